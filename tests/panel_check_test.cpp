// A panel configuration checked against the modules it names: each fault a
// pilot's simulator would meet is reported with the configuration's line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "panel_placement.h"
#include "test_paths.h"

namespace {

struct Case {
    const char* name;
    const char* gauge_line;
    const char* problem;  // empty: none
};

class PanelCheck : public testing::TestWithParam<Case> {};

// A 1 x 1 24-bit bitmap file: a background the simulator reads.
void write_bitmap(const std::filesystem::path& file) {
    const unsigned char bytes[] = {
        'B',  'M',  58,   0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header
        40,   0,    0,    0, 1, 0, 0, 0, 1, 0, 0,  0, 1, 0,
        24,   0,    0,    0, 0, 0,  // size, planes, bits
        4,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0,
        0,    0,    0,    0, 0, 0,  // image size ...
        0x40, 0x40, 0x40, 0};       // one pixel, padded
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Writes the configuration into a fresh folder with its background beside it.
std::filesystem::path write_panel(const std::string& text, const std::string& folder_name) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / folder_name;
    std::filesystem::create_directories(folder);
    write_bitmap(folder / "background.bmp");
    std::ofstream(folder / "panel.cfg") << text;
    return folder / "panel.cfg";
}

TEST_P(PanelCheck, ReportsEachFaultWithItsLine) {
    const Case& c = GetParam();
    const std::string text =
        std::string("[Window00]\nfile=background.bmp\nsize_mm=100,100\n") + c.gauge_line + "\n";
    const std::filesystem::path file = write_panel(text, std::string("panel_check_") + c.name);
    const host::PanelCheck check =
        host::check_panel(panel::read_panel_config(file), test::kModuleFolder);
    EXPECT_EQ(check.windows, 1);
    if (std::string(c.problem).empty()) {
        EXPECT_TRUE(check.problems.empty()) << check.problems.front();
        return;
    }
    ASSERT_EQ(check.problems.size(), 1u);
    EXPECT_NE(check.problems[0].find("panel.cfg:4: "), std::string::npos) << check.problems[0];
    EXPECT_NE(check.problems[0].find(c.problem), std::string::npos) << check.problems[0];
}

INSTANTIATE_TEST_SUITE_P(
    Gauges, PanelCheck,
    testing::Values(Case{"whole", "gauge00=Radios!RadioComNav1, 0, 0, 100", ""},
                    Case{"unknown_gauge", "gauge00=Radios!RadioComNav3, 0, 0, 100",
                         "has no gauge 'RadioComNav3'"},
                    Case{"unknown_module", "gauge00=Radio!RadioComNav1, 0, 0, 100", "Radio"},
                    Case{"malformed_line", "gauge00=Radios", "gauge00"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// What drawing the panel would stumble on, check finds first: a gauge whose
// header declares no default width, a gauge whose face has no bitmap in its
// module file, and a background that is no bitmap.
TEST(PanelCheckDrawing, FailsWhereDrawingTheGaugesWouldFail) {
    struct DrawingCase {
        const char* lines;
        const char* problem;  // empty: none
    } cases[] = {
        {"gauge00=RenderFixture!WrapNeedle, 0, 0", ""},
        {"gauge00=RenderFixture!NoWidth, 0, 0", "declares no default width"},
        {"gauge00=RenderFixture!NoWidth, 0, 0, 50", ""},
        // The test modules carry no bitmaps at all.
        {"gauge00=HostFixture!Shapes, 0, 0, 50", "module HostFixture has no bitmap"},
    };
    for (const DrawingCase& c : cases) {
        const std::string text =
            std::string("[Window00]\nfile=background.bmp\nsize_mm=100,100\n") + c.lines + "\n";
        const host::PanelCheck check =
            host::check_panel(panel::read_panel_config(write_panel(text, "panel_check_drawing")),
                              test::kFixtureFolder);
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(check.problems.empty()) << c.lines << ": " << check.problems.front();
            continue;
        }
        ASSERT_EQ(check.problems.size(), 1u) << c.lines;
        EXPECT_NE(check.problems[0].find("panel.cfg:4: "), std::string::npos) << check.problems[0];
        EXPECT_NE(check.problems[0].find(c.problem), std::string::npos) << check.problems[0];
    }

    const std::filesystem::path file =
        write_panel("[Window00]\nfile=background.bmp\n", "panel_check_not_a_bitmap");
    std::ofstream(file.parent_path() / "background.bmp") << "BM";
    const host::PanelCheck check =
        host::check_panel(panel::read_panel_config(file), test::kFixtureFolder);
    ASSERT_EQ(check.problems.size(), 1u);
    EXPECT_NE(check.problems[0].find("panel.cfg:1: "), std::string::npos) << check.problems[0];
    EXPECT_NE(check.problems[0].find("background.bmp"), std::string::npos) << check.problems[0];
}

TEST(PanelCheckModules, AModuleTheSimulatorWouldRefuseIsReportedOnceWithItsFault) {
    const std::string text =
        "[Window00]\nsize_mm=100,100\n"
        "gauge00=ReadOnlyRecords!ReadOnly, 0, 0, 50\n"
        "gauge01=ReadOnlyRecords!ReadOnly, 50, 0, 50\n"
        "file=missing.bmp\n";
    const std::filesystem::path file = write_panel(text, "panel_check_read_only");
    const host::PanelCheck check =
        host::check_panel(panel::read_panel_config(file), test::kFixtureFolder);
    EXPECT_EQ(check.gauges, 2);
    ASSERT_EQ(check.problems.size(), 2u);
    EXPECT_NE(check.problems[0].find("missing.bmp"), std::string::npos) << check.problems[0];
    EXPECT_NE(check.problems[1].find("panel.cfg:3: "), std::string::npos) << check.problems[1];
    EXPECT_NE(check.problems[1].find("read-only memory"), std::string::npos) << check.problems[1];
}

}  // namespace
