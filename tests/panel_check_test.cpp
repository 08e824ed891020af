// A panel configuration checked against the modules it names: each fault a
// pilot's simulator would meet is reported with the configuration's line.
#include "panel_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "test_paths.h"

namespace {

struct Case {
    const char* name;
    const char* gauge_line;
    const char* problem;  // empty: none
};

class PanelCheck : public testing::TestWithParam<Case> {};

// Writes the configuration into a fresh folder with its background beside it.
std::filesystem::path write_panel(const std::string& text, const std::string& folder_name) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / folder_name;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "background.bmp") << "BM";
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
