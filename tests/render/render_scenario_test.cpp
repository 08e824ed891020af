// The scenario command "render": pictures drawn from a scenario's own
// placements, each with only the failures its own line gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "fixture_layout.h"
#include "render_probes.h"
#include "scenario.h"
#include "scenario_render.h"

namespace render_test {
namespace {

using namespace render_fixture;

// One scenario run: how many of its lines failed, and everything the runner printed, which each
// test streams into its failure message.
struct ScenarioRun {
    int failures;
    std::string output;
};

// The render command is added to the options before the run; without it the runner skips "render"
// lines with a note instead of drawing. Reports carry the name "pictures.scn", so a problem on the
// second line reads "pictures.scn:2:".
ScenarioRun run_scenario(const std::string& text) {
    host::ScenarioOptions options{.module_folder = RENDER_FIXTURE_DIR};
    render::add_render_command(options);
    std::ostringstream out;
    const int failures = host::run_scenario_text(text, "pictures.scn", options, out);
    return {failures, out.str()};
}

// Reads a picture the render command wrote back into an Image through cairo, passing the surface
// to render::check with a label for the read.
render::Image read_png(const std::filesystem::path& file) {
    render::SurfacePtr surface(cairo_image_surface_create_from_png(file.c_str()));
    render::check(surface.get(), "reading a picture back");
    return render::Image(std::move(surface));
}

class RenderScenario : public ::testing::Test {
  protected:
    // Each test writes into its own folder, named after the test, so two tests never share a PNG.
    // SetUp creates it and TearDown deletes it with everything in it.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("render_scenario_" +
         std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string out(const char* name) const { return (folder / name).string(); }
};

// The same gauge is rendered twice on one placement: the first line hides the text display with
// the string failure, and the second names no failure. The orange count in the text box must drop
// to 0 and then rise above 50, so a failure stays with its own line.
TEST_F(RenderScenario, FailuresOfOnePictureDoNotReachTheNext) {
    const ScenarioRun run = run_scenario(
        "load RenderFixture\n"
        "place RenderFixture!Elements\n"
        "render RenderFixture!Elements --out " +
        out("failed.png") + " --fail " + std::to_string(kStringFailure) +
        "\n"
        "render RenderFixture!Elements --out " +
        out("clear.png") + "\n");
    // Asserted before any PNG is read: after a failed line the pictures may not exist.
    ASSERT_EQ(run.failures, 0) << run.output;
    const auto orange = [](const render::Image& image) {
        return count_in(image, kStringX, kStringY, kStringWidth, kStringHeight, is_orange);
    };
    EXPECT_EQ(orange(read_png(folder / "failed.png")), 0) << "the failure hides the display";
    EXPECT_GT(orange(read_png(folder / "clear.png")), 50) << "the next picture shows it again";
}

TEST_F(RenderScenario, ErrorsWhileDrawingAreTheScenariosToExpect) {
    const std::string render_line = "render RenderFixture!Overrun --out " + out("o.png") + "\n";
    const ScenarioRun unexpected = run_scenario("load RenderFixture\n" + render_line);
    EXPECT_EQ(unexpected.failures, 1);
    EXPECT_NE(unexpected.output.find("pictures.scn:2: host error: expected none, got "
                                     "\"RenderFixture!Overrun element 2: text callback wrote past"),
              std::string::npos)
        << unexpected.output;
    // The same run with an "expect error" line whose quoted text is part of the host's message
    // takes the error as expected, and no failure is left.
    const ScenarioRun expected = run_scenario("load RenderFixture\n" + render_line +
                                              "expect error \"wrote past its buffer\"\n");
    EXPECT_EQ(expected.failures, 0) << expected.output;
}

}  // namespace
}  // namespace render_test
