/*
 * Reads and writes the viewer's settings as NAME = VALUE lines. read_settings loads a file and
 * hands its text to parse_settings, which starts from the Settings defaults and overwrites one
 * field for each line it accepts. Each line it rejects adds a warning tagged with the label and
 * line number. settings_text writes the fields back in the same NAME = VALUE form, and
 * write_settings puts that text in a file after creating its folder. settings_path only chooses
 * the location; it reads no environment itself, so callers pass both variables.
 */
#include "settings.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "value_text.h"

namespace view {
namespace {

// Bound on the size of any integer parse_int accepts, used alike for coordinates, sizes and window
// numbers.
constexpr int kLargestCoordinate = 100000;

std::string trimmed(const std::string& text) {
    // Strips spaces, tabs and carriage returns from both ends, so CRLF lines read like LF ones; a
    // line holding only those gives an empty string.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Only these six exact spellings are taken and case matters, so "True" or "yes" give none.
std::optional<bool> parse_flag(const std::string& text) {
    if (text == "1" || text == "true" || text == "on") return true;
    if (text == "0" || text == "false" || text == "off") return false;
    return std::nullopt;
}

std::optional<int> parse_int(const std::string& text) {
    // Accepts only a whole number within plus or minus kLargestCoordinate: "12" gives 12, "12.5"
    // fails the floor test and 200000 is over the bound. Infinity and NaN fail isfinite, so the
    // cast below always gets a value in int range.
    const std::optional<double> value = host::parse_number(trimmed(text));
    if (!value || !std::isfinite(*value) || std::floor(*value) != *value ||
        std::fabs(*value) > kLargestCoordinate)
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<WindowPlace> parse_place(const std::string& text) {
    // Splits on commas and needs exactly four whole numbers with positive width and height: "40,
    // 30, 1320, 700" gives x 40 and y 30, while "40, 30, 0, 700" or three numbers give none. One
    // part that is not a number rejects the whole value.
    std::vector<int> numbers;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        const std::optional<int> number = parse_int(part);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
    return WindowPlace{numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace

// XDG_CONFIG_HOME wins when it is set and non-empty, else HOME/.config is used: with HOME
// "/home/u" and no XDG value the result is /home/u/.config/ostrel-panel/viewer.ini.
std::optional<std::filesystem::path> settings_path(const char* xdg_config_home, const char* home) {
    std::filesystem::path folder;
    if (xdg_config_home != nullptr && *xdg_config_home != '\0')
        folder = xdg_config_home;
    else if (home != nullptr && *home != '\0')
        folder = std::filesystem::path(home) / ".config";
    else
        return std::nullopt;
    return folder / "ostrel-panel" / "viewer.ini";
}

ReadSettings parse_settings(const std::string& text, const std::string& label) {
    ReadSettings read;
    Settings& settings = read.settings;
    std::stringstream in(text);
    std::string line;
    // number counts every line, blank and comment lines included, so a warning points at the real
    // line in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        line = trimmed(line);
        // Only a line that starts with # or ; is a comment; a # after a value stays part of that
        // value.
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        const auto warn = [&](const std::string& what) {
            read.warnings.push_back(label + ":" + std::to_string(number) + ": " + what);
        };
        // The line is split at its first = only.
        const auto equals = line.find('=');
        if (equals == std::string::npos) {
            warn("expected NAME = VALUE, got '" + line + "'");
            continue;
        }
        const std::string name = trimmed(line.substr(0, equals));
        const std::string value = trimmed(line.substr(equals + 1));
        // A later line for the same name overwrites an earlier one, and a rejected line keeps the
        // earlier or default value.
        if (name == "night" || name == "hotspots" || name == "tools") {
            // The flag is then assigned through a conditional that yields a reference to the
            // matching field, so a single assignment sets night, hotspots or tools.
            const std::optional<bool> flag = parse_flag(value);
            if (!flag) {
                warn(name + " must be 0 or 1, got '" + value + "'");
                continue;
            }
            (name == "night"      ? settings.night
             : name == "hotspots" ? settings.hotspots
                                  : settings.tools) = *flag;
        } else if (name == "time_scale") {
            const std::optional<double> scale = host::parse_number(value);
            // The range test is negated so that NaN, which fails both comparisons, is rejected
            // too; 0.0625 and 16 themselves are accepted.
            if (!scale || !(*scale >= 1.0 / 16 && *scale <= 16)) {
                warn("time_scale must be a number from 0.0625 to 16, got '" + value + "'");
                continue;
            }
            settings.time_scale = *scale;
        } else if (name == "tools window") {
            const std::optional<WindowPlace> place = parse_place(value);
            if (!place) {
                warn("expected tools window = X, Y, WIDTH, HEIGHT, got '" + line + "'");
                continue;
            }
            settings.tools_window = *place;
        } else if (name.starts_with("window ")) {
            // The text after "window " is the number, trimmed by parse_int: "window 2" gives 2,
            // and "window -1" or "window x" are rejected.
            const std::optional<int> window = parse_int(name.substr(7));
            const std::optional<WindowPlace> place = parse_place(value);
            if (!window || *window < 0 || !place) {
                warn("expected window NUMBER = X, Y, WIDTH, HEIGHT, got '" + line + "'");
                continue;
            }
            settings.windows[*window] = *place;
        } else {
            warn("unknown setting '" + name + "'");
        }
    }
    return read;
}

ReadSettings read_settings(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file, or one whose existence cannot be checked, gives the defaults with no
    // warning. Anything else that is not a regular file, such as a folder, gives the defaults with
    // one warning.
    if (!std::filesystem::exists(file, error)) return {};
    if (!std::filesystem::is_regular_file(file, error))
        return {{}, {file.string() + ": is not a file; using the default settings"}};
    // Opened in binary so the bytes arrive unchanged; trimmed later drops the \r at the end of
    // each line.
    std::ifstream in(file, std::ios::binary);
    if (!in) return {{}, {file.string() + ": cannot be read; using the default settings"}};
    std::stringstream text;
    text << in.rdbuf();
    return parse_settings(text.str(), file.string());
}

namespace {

std::string place_text(const WindowPlace& place) {
    return std::to_string(place.x) + ", " + std::to_string(place.y) + ", " +
           std::to_string(place.width) + ", " + std::to_string(place.height);
}

}  // namespace

// Windows come out in ascending number because std::map is ordered. tools window is written only
// when set, so an unset one reads back as unset.
std::string settings_text(const Settings& settings) {
    std::string text = "# gaugeview settings, written when the viewer closes\n";
    text += "night = " + std::to_string(settings.night ? 1 : 0) + "\n";
    text += "hotspots = " + std::to_string(settings.hotspots ? 1 : 0) + "\n";
    text += "tools = " + std::to_string(settings.tools ? 1 : 0) + "\n";
    text += "time_scale = " + host::format_number(settings.time_scale) + "\n";
    for (const auto& [number, place] : settings.windows)
        text += "window " + std::to_string(number) + " = " + place_text(place) + "\n";
    if (settings.tools_window)
        text += "tools window = " + place_text(*settings.tools_window) + "\n";
    return text;
}

// create_directories also succeeds when the folder already exists. The stream is closed before its
// state is checked, so a failure to open, write or flush shows up as this one error.
std::string write_settings(const std::filesystem::path& file, const Settings& settings) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return file.parent_path().string() + ": cannot be made: " + error.message();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << settings_text(settings);
    out.close();
    if (!out) return file.string() + ": cannot be written";
    return {};
}

}  // namespace view
