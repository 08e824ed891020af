#include "render_words.h"

#include "text_fields.h"

namespace render {
namespace {

std::optional<int> positive(const std::string& word, int largest) {
    const auto number = panel::parse_int(word);
    if (!number || *number <= 0 || *number > largest) return std::nullopt;
    return number;
}

}  // namespace

std::optional<RenderCommand> parse_render_words(const std::vector<std::string>& words) {
    RenderCommand command;
    RenderRequest& request = command.request;
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::string& word = words[at];
        const bool has_value = at + 1 < words.size();
        if (word == "--out" && has_value) {
            command.out = words[++at];
        } else if (word == "--modules" && has_value) {
            request.modules = words[++at];
        } else if (word == "--state" && has_value) {
            request.state = words[++at];
        } else if (word == "--window" && has_value) {
            request.window = words[++at];
        } else if (word == "--width" && has_value) {
            request.width = positive(words[++at], 16384);
            if (!request.width) return std::nullopt;
        } else if (word == "--selection" && has_value) {
            request.selection = panel::parse_int(words[++at]);
            if (!request.selection) return std::nullopt;
        } else if (word == "--fail" && has_value) {
            const auto key = positive(words[++at], 0x7FFFFFFF);
            if (!key) return std::nullopt;
            request.failures.push_back(static_cast<std::uint32_t>(*key));
        } else if (word == "--night") {
            request.night = true;
        } else if (word == "--panel-lights") {
            request.panel_lights = true;
        } else if (word.starts_with("--") || !request.subject.empty()) {
            return std::nullopt;
        } else {
            request.subject = word;
        }
    }
    if (request.subject.empty() || command.out.empty()) return std::nullopt;
    return command;
}

}  // namespace render
