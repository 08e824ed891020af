// The viewer's settings file: where its windows were and which options were
// on, in the user's configuration folder.
//
//   # gaugeview settings
//   night = 1
//   hotspots = 0
//   time_scale = 1
//   tools = 1
//   window 0 = 40, 30, 1320, 700       window number: x, y, width, height
//   tools window = 0, 0, 560, 720      the tool panels' window
//
// A line that does not read is reported with its file and line and leaves
// that setting at its default; a file that cannot be read gives the defaults.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace view {

struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

struct Settings {
    bool night = false;
    bool hotspots = false;
    bool tools = true;
    double time_scale = 1;
    std::map<int, WindowPlace> windows;  // by window number
    std::optional<WindowPlace> tools_window;
    friend bool operator==(const Settings&, const Settings&) = default;
};

struct ReadSettings {
    Settings settings;
    std::vector<std::string> warnings;  // "FILE:LINE: ..."
};

// $XDG_CONFIG_HOME/ostrel-panel/viewer.ini, or ~/.config/... when it is unset
// or empty; none when neither variable is set.
std::optional<std::filesystem::path> settings_path(const char* xdg_config_home, const char* home);

ReadSettings parse_settings(const std::string& text, const std::string& label);
// A missing file gives the defaults without a warning.
ReadSettings read_settings(const std::filesystem::path& file);

std::string settings_text(const Settings& settings);
// Creates the folder. Returns an error naming the file, empty on success.
std::string write_settings(const std::filesystem::path& file, const Settings& settings);

}  // namespace view
