/*
 * Applies a state file, or state text, to a host through the scenario language, and adds two
 * picture commands. "selection" writes the selection into the RenderOptions, and "fail" switches a
 * failure on in the renderer. The command map captures both by reference, so it is built afresh
 * for each call and used only during it.
 */
#include "state_file.h"

#include <charconv>
#include <map>
#include <stdexcept>
#include <vector>

#include "scenario.h"

namespace render {
namespace {

using Words = std::vector<std::string>;

std::int32_t whole_number(const std::string& word, const char* what) {
    std::int32_t value = 0;
    const char* end = word.data() + word.size();
    // from_chars rejects a leading '+', accepts '-', and reports values outside std::int32_t as an
    // error.
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // Both empty words and trailing characters fail: "12a" stops before the 'a', so stop differs
    // from end.
    if (word.empty() || error != std::errc() || stop != end)
        throw std::runtime_error(std::string("bad ") + what + " '" + word + "'");
    return value;
}

void need(const Words& w, std::size_t count, const char* usage) {
    // The count includes the command word, so "selection 5" is two words, and any extra word is a
    // usage error.
    if (w.size() != count) throw std::runtime_error(std::string("usage: ") + usage);
}

// The picture's own commands, added to the scenario language's.
std::map<std::string, host::ScenarioCommand> picture_commands(GaugeRenderer& renderer,
                                                              RenderOptions& options) {
    return {
        {"selection",
         [&options](host::Host&, const Words& w, const std::filesystem::path&) {
             need(w, 2, "selection ID");
             // Any std::int32_t is accepted here, including zero and negative numbers.
             options.selection_id = whole_number(w[1], "selection id");
         }},
        {"fail",
         [&renderer](host::Host&, const Words& w, const std::filesystem::path&) {
             need(w, 2, "fail KEY");
             const std::int32_t key = whole_number(w[1], "failure key");
             // Rejects "0" and "-3" before the cast, which would otherwise turn a negative key
             // into a large unsigned one.
             if (key <= 0) throw std::runtime_error("failure keys are positive, not " + w[1]);
             renderer.set_failure(static_cast<std::uint32_t>(key), true);
         }},
    };
}

}  // namespace

void apply_state_text(const std::string& text, const std::string& label, host::Host& host,
                      GaugeRenderer& renderer, RenderOptions& options) {
    host::apply_state_text(text, label, host, picture_commands(renderer, options));
}

void apply_state_file(const std::filesystem::path& file, host::Host& host, GaugeRenderer& renderer,
                      RenderOptions& options) {
    host::apply_state_file(file, host, picture_commands(renderer, options));
}

}  // namespace render
