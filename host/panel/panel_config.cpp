// A small reader of our own rather than an INI library: it must build for the
// 32-bit Windows host as well (Debian ships no MinGW builds of inih or the
// like), and it must report every bad line with its number and go on, where
// the common INI readers stop at the first error or give no line numbers.
#include "panel_config.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "text_fields.h"

namespace panel {

std::string Problem::text() const {
    return file + ":" + std::to_string(line) + ": " + message;
}

// Returns the first window with the number; the reader never adds two windows with the same
// number.
const Window* PanelConfig::window(int number) const {
    for (const Window& candidate : windows)
        if (candidate.number == number) return &candidate;
    return nullptr;
}

const Window* PanelConfig::find_window(const std::string& number_or_title) const {
    // Text that parses as a whole number is looked up only as a window number, so a window titled
    // "3" cannot be found by its title.
    if (const auto number = parse_int(number_or_title)) return window(*number);
    for (const Window& candidate : windows)
        if (candidate.title == number_or_title) return &candidate;
    return nullptr;
}

namespace {

// The kind of section being read: kNone before any header, and kUnknown for a section whose lines
// are ignored.
enum class SectionKind { kNone, kTitles, kWindow, kUnknown };

// Reads one text in a single pass, collecting problems instead of stopping at the first one;
// finish then attaches titles and sorts. `read` moves config_ out, so each Reader serves one read.
class Reader {
  public:
    Reader(const std::filesystem::path& file) { config_.file = file; }

    PanelConfig read(const std::string& text) {
        std::istringstream in(text);
        std::string raw;
        while (std::getline(in, raw)) {
            // `line_` counts every line, blank and comment lines included, so problems carry the
            // file's own line numbers.
            ++line_;
            // Comments are stripped before trimming, so a line holding only a comment is skipped
            // like a blank one.
            const std::string content = trim(strip_comment(raw));
            if (content.empty()) continue;
            if (content.front() == '[')
                section(content);
            else
                entry(content);
        }
        finish();
        return std::move(config_);
    }

  private:
    // A negative line means the current line. finish passes stored line numbers, since by then
    // line_ is the last line of the file.
    void problem(std::string message, int line = -1) {
        config_.problems.push_back(
            {config_.file.string(), line < 0 ? line_ : line, std::move(message)});
    }

    void section(const std::string& content) {
        // A malformed header still ends the previous section, so the lines after it are skipped
        // instead of landing in the earlier window.
        if (content.back() != ']') {
            problem("malformed section header '" + content + "': expected [NAME]");
            kind_ = SectionKind::kUnknown;
            return;
        }
        const std::string name = trim(content.substr(1, content.size() - 2));
        // The duplicate-key check is per section, so the seen keys are cleared at each well-formed
        // header.
        keys_seen_.clear();
        if (lower(name) == "window titles") {
            kind_ = SectionKind::kTitles;
        } else if (const auto number = numbered(name, "window")) {
            // A number above kLastWindowNumber is refused, and that section's lines are then
            // skipped like those of an unknown section.
            if (*number > kLastWindowNumber) {
                problem("section [" + name + "]: window numbers run 0 to " +
                        std::to_string(kLastWindowNumber) + "; its lines are skipped");
                kind_ = SectionKind::kUnknown;
                return;
            }
            // A repeated window section is skipped whole rather than merged, so the first
            // section's keys stand.
            if (config_.window(*number) != nullptr) {
                problem("section [" + name + "] appears twice; its second part is skipped");
                kind_ = SectionKind::kUnknown;
                return;
            }
            kind_ = SectionKind::kWindow;
            // The window is added as soon as its header is read. entry writes into windows.back(),
            // which is the current section's window whenever kind_ is kWindow.
            config_.windows.push_back({});
            config_.windows.back().number = *number;
            config_.windows.back().line = line_;
        } else {
            problem("unknown section [" + name + "]; its lines are skipped");
            kind_ = SectionKind::kUnknown;
        }
    }

    void entry(const std::string& content) {
        // Lines of an ignored section are dropped without further problems, since its header
        // already reported one.
        if (kind_ == SectionKind::kUnknown) return;
        // The first '=' splits the key from the value, so a value may itself contain '='.
        const auto equals = content.find('=');
        if (equals == std::string::npos) {
            problem("expected KEY=VALUE, got '" + content + "'");
            return;
        }
        const std::string key = trim(content.substr(0, equals));
        const std::string value = trim(content.substr(equals + 1));
        if (key.empty()) {
            problem("a value without a key: '" + content + "'");
            return;
        }
        // This check comes after the syntax checks, so a malformed line before any section is
        // reported as malformed rather than as outside a section.
        if (kind_ == SectionKind::kNone) {
            problem("'" + key + "' is outside any section");
            return;
        }
        if (!keys_seen_.insert({lower(key), line_}).second) {
            problem("'" + key + "' appears twice in this section (first on line " +
                    std::to_string(keys_seen_[lower(key)]) + ")");
            return;
        }
        if (kind_ == SectionKind::kTitles)
            title(key, value);
        else
            window_key(config_.windows.back(), key, value);
    }

    void title(const std::string& key, const std::string& value) {
        const auto number = numbered(key, "window");
        if (!number) {
            problem("unknown key '" + key + "' in [Window Titles]: expected WindowNN=TITLE");
            return;
        }
        // Titles are only gathered here, and finish attaches them, so [Window Titles] may come
        // before the windows it names. A second [Window Titles] section replaces titles given
        // earlier for the same numbers.
        titles_[*number] = {value, line_};
    }

    void window_key(Window& window, const std::string& key, const std::string& value) {
        const std::string name = lower(key);
        if (name == "file") {
            // An empty file= is reported but still stored, which leaves background_file empty.
            if (value.empty()) problem("file= names no file");
            window.background_file = value;
        } else if (name == "size_mm") {
            const auto numbers = parse_int_list(value);
            // Exactly two numbers, both above zero, are required; "210,0" or "210" alone is
            // refused, and the size stays unset.
            if (!numbers || numbers->size() != 2 || (*numbers)[0] <= 0 || (*numbers)[1] <= 0)
                problem("size_mm= expects two positive whole numbers WIDTH,HEIGHT, got '" + value +
                        "'");
            else
                window.size = Size{(*numbers)[0], (*numbers)[1]};
        } else if (name == "position") {
            const auto position = parse_int(value);
            if (!position || *position < 0 || *position > 8)
                problem("position= expects 0 to 8, got '" + value + "'");
            else
                window.position = *position;
        } else if (name == "visible") {
            // Only the exact texts 0 and 1 are accepted; "yes" or "true" is refused.
            if (value != "0" && value != "1")
                problem("visible= expects 0 or 1, got '" + value + "'");
            else
                window.visible = value == "1";
        } else if (name == "ident") {
            const auto ident = parse_unsigned32(value);
            if (!ident)
                problem("ident= expects a whole number, got '" + value + "'");
            else
                window.ident = *ident;
        } else if (const auto number = numbered(key, "gauge")) {
            // A key made of the gauge prefix and a number becomes a gauge line; file and the other
            // fixed keys are matched before it.
            gauge(window, *number, value);
        } else {
            problem("unknown key '" + key + "' in [Window" + two_digits(window.number) + "]");
        }
    }

    void gauge(Window& window, int number, const std::string& value) {
        // Comma-separated fields: Module!Gauge, X, Y, then an optional width and height, so three
        // to five fields in all.
        const std::vector<std::string> fields = split(value, ',');
        const std::string usage = "expected Module!Gauge, X, Y[, WIDTH[, HEIGHT]]";
        if (fields.size() < 3 || fields.size() > 5) {
            problem("gauge" + two_digits(number) + "= " + usage + ", got '" + value + "'");
            return;
        }
        const auto bang = fields[0].find('!');
        // The '!' needs text on both sides, so "!Needle" and "Panel!" are both refused.
        if (bang == std::string::npos || bang == 0 || bang + 1 == fields[0].size()) {
            problem("gauge" + two_digits(number) + "= names no Module!Gauge: '" + fields[0] + "'");
            return;
        }
        GaugeEntry entry;
        entry.number = number;
        entry.module = trim(fields[0].substr(0, bang));
        entry.gauge = trim(fields[0].substr(bang + 1));
        entry.line = line_;
        const auto x = parse_int(fields[1]);
        const auto y = parse_int(fields[2]);
        // A bad gauge line is dropped whole, and no partial entry is added to the window.
        if (!x || !y) {
            problem("gauge" + two_digits(number) + "= position is not two whole numbers: '" +
                    fields[1] + "," + fields[2] + "'");
            return;
        }
        entry.x = *x;
        entry.y = *y;
        // Field 3 is the width and field 4 the height, so a height can only be given together with
        // a width.
        for (std::size_t at = 3; at < fields.size(); ++at) {
            const auto size = parse_int(fields[at]);
            if (!size || *size <= 0) {
                problem("gauge" + two_digits(number) + "= " + (at == 3 ? "width" : "height") +
                        " must be a positive whole number, got '" + fields[at] + "'");
                return;
            }
            (at == 3 ? entry.width : entry.height) = *size;
        }
        window.gauges.push_back(entry);
    }

    void finish() {
        // titles_ is keyed by window number, so titles are attached in number order. A title for a
        // missing window is reported at its own line in [Window Titles].
        for (const auto& [number, title] : titles_) {
            Window* window = nullptr;
            for (Window& candidate : config_.windows)
                if (candidate.number == number) window = &candidate;
            if (window == nullptr)
                problem("title for Window" + two_digits(number) + ", which has no section",
                        title.second);
            else
                window->title = title.first;
        }
        for (Window& window : config_.windows) {
            // A window with neither size_mm= nor file= is reported at its header line but kept in
            // the configuration.
            if (!window.size && window.background_file.empty())
                problem("[Window" + two_digits(window.number) +
                            "] has neither size_mm= nor file=, so it has no size",
                        window.line);
            // Two lines for one gauge number are caught as a repeated key.
            std::stable_sort(window.gauges.begin(), window.gauges.end(),
                             [](const auto& a, const auto& b) { return a.number < b.number; });
        }
        // Windows are sorted by number at the end, so their order does not depend on the order of
        // the sections in the file.
        std::stable_sort(config_.windows.begin(), config_.windows.end(),
                         [](const auto& a, const auto& b) { return a.number < b.number; });
        // Problems from finish carry earlier line numbers than the last line read, so sorting by
        // line puts them in file order; the stable sort keeps problems on one line in the order
        // they were found.
        std::stable_sort(config_.problems.begin(), config_.problems.end(),
                         [](const auto& a, const auto& b) { return a.line < b.line; });
    }

    PanelConfig config_;
    SectionKind kind_ = SectionKind::kNone;
    // The number of the line being read, starting at 1; after read returns it stays at the last
    // line.
    int line_ = 0;
    std::map<std::string, int> keys_seen_;               // lower-case key, line
    std::map<int, std::pair<std::string, int>> titles_;  // window, (title, line)
};

}  // namespace

// The file name only labels problems; the text is parsed as given.
PanelConfig parse_panel_config(const std::string& text, const std::filesystem::path& file) {
    return Reader(file).read(text);
}

PanelConfig read_panel_config(const std::filesystem::path& file) {
    // Opened in binary mode so the file's bytes reach the parser unchanged.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read panel configuration " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return parse_panel_config(text.str(), file);
}

}  // namespace panel
