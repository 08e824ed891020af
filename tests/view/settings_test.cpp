// The settings file: where it lives, what reads, what is warned about, and
// that what is written reads back the same.
#include "settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// settings_path prefers the XDG config directory, then falls back to HOME plus ".config",
// appending "ostrel-panel/viewer.ini" in either case.
TEST(Settings, PathFollowsXdgConfigHomeThenHome) {
    EXPECT_EQ(view::settings_path("/x/config", "/home/u"),
              fs::path("/x/config/ostrel-panel/viewer.ini"));
    // An empty XDG value counts as unset, just as a null one does.
    EXPECT_EQ(view::settings_path("", "/home/u"),
              fs::path("/home/u/.config/ostrel-panel/viewer.ini"));
    EXPECT_EQ(view::settings_path(nullptr, "/home/u"),
              fs::path("/home/u/.config/ostrel-panel/viewer.ini"));
    // With neither directory given, the result tests false, so callers must check it before using
    // it as a path.
    EXPECT_FALSE(view::settings_path(nullptr, nullptr));
}

TEST(Settings, ReadsEverySetting) {
    // The parser skips blank lines and '#' comments, allows spaces around '=' or none, and reads
    // "on" as true for a flag.
    const view::ReadSettings read = view::parse_settings(
        "# comment\n\nnight = 1\nhotspots=on\ntools = 0\ntime_scale = 0.5\n"
        "window 0 = 10, 20, 1320, 700\ntools window = 1, 2, 3, 4\n",
        "viewer.ini");
    // The streamed warnings[0] is only evaluated when the check fails, which is exactly when the
    // list is non-empty.
    EXPECT_TRUE(read.warnings.empty()) << read.warnings[0];
    EXPECT_TRUE(read.settings.night);
    EXPECT_TRUE(read.settings.hotspots);
    EXPECT_FALSE(read.settings.tools);
    EXPECT_EQ(read.settings.time_scale, 0.5);
    // Main windows are keyed by their number, so windows.at(0) is the place read from "window 0".
    EXPECT_EQ(read.settings.windows.at(0), (view::WindowPlace{10, 20, 1320, 700}));
    EXPECT_EQ(read.settings.tools_window, (view::WindowPlace{1, 2, 3, 4}));
}

// Each bad line follows a good one, so every warning must carry the "f.ini:2: " prefix. Zero or
// overflowing sizes, a non-numeric or negative window number, and NaN or huge time scales are all
// refused.
TEST(Settings, MalformedLinesAreWarnedAboutAndLeaveDefaults) {
    const struct {
        const char* line;
        const char* warning;
    } cases[] = {
        {"night", "expected NAME = VALUE"},
        {"night = maybe", "night must be 0 or 1"},
        {"time_scale = nan", "time_scale must be"},
        {"time_scale = 1e300", "time_scale must be"},
        {"window 0 = 1, 2, 3", "expected window NUMBER"},
        {"window 0 = 1, 2, 0, 4", "expected window NUMBER"},
        {"window 0 = 1, 2, 3e9, 4", "expected window NUMBER"},
        {"window zero = 1, 2, 3, 4", "expected window NUMBER"},
        {"window -1 = 1, 2, 3, 4", "expected window NUMBER"},
        {"tools window = 1, 2", "expected tools window"},
        {"colour = red", "unknown setting 'colour'"},
        {"\x01\xff\xfe = \x80", "unknown setting"},
    };
    for (const auto& c : cases) {
        const view::ReadSettings read =
            view::parse_settings(std::string("hotspots = 1\n") + c.line + "\n", "f.ini");
        // One bad line gives exactly one warning, and the parser goes on to the next line rather
        // than stopping.
        ASSERT_EQ(read.warnings.size(), 1u) << c.line;
        EXPECT_NE(read.warnings[0].find("f.ini:2: "), std::string::npos) << read.warnings[0];
        EXPECT_NE(read.warnings[0].find(c.warning), std::string::npos) << read.warnings[0];
        view::Settings expected;
        expected.hotspots = true;  // the good line still counts
        // Only the good line's value changes; a rejected line leaves its setting at the default.
        EXPECT_EQ(read.settings, expected) << c.line;
    }
}

TEST(Settings, WrittenSettingsReadBackTheSame) {
    const fs::path folder = fs::temp_directory_path() / "view-settings-test";
    fs::remove_all(folder);
    const fs::path file = folder / "ostrel-panel" / "viewer.ini";
    // A file that does not exist yields defaults with no warning.
    EXPECT_EQ(view::read_settings(file).settings, view::Settings{});  // missing: defaults
    EXPECT_TRUE(view::read_settings(file).warnings.empty());
    view::Settings settings;
    settings.night = true;
    settings.time_scale = 0.25;
    // A negative x, a window placed partly off screen, must survive the round trip.
    settings.windows[0] = {-20, 30, 1320, 700};
    settings.tools_window = view::WindowPlace{5, 6, 500, 600};
    // An empty string means success. The "ostrel-panel" folder was removed above, so the write
    // must create it.
    ASSERT_EQ(view::write_settings(file, settings), "");
    const view::ReadSettings read = view::read_settings(file);
    EXPECT_TRUE(read.warnings.empty()) << read.warnings[0];
    EXPECT_EQ(read.settings, settings);
    fs::remove_all(folder);
}

// A directory at the settings path produces defaults plus one warning that names the path, and
// writing to it returns a non-empty error.
TEST(Settings, AFolderInPlaceOfTheFileIsAWarning) {
    const fs::path folder = fs::temp_directory_path() / "view-settings-folder";
    fs::remove_all(folder);
    fs::create_directories(folder / "viewer.ini");
    const view::ReadSettings read = view::read_settings(folder / "viewer.ini");
    EXPECT_EQ(read.settings, view::Settings{});
    ASSERT_EQ(read.warnings.size(), 1u);
    EXPECT_NE(read.warnings[0].find("viewer.ini"), std::string::npos);
    EXPECT_NE(view::write_settings(folder / "viewer.ini", {}), "");
    fs::remove_all(folder);
}

}  // namespace
