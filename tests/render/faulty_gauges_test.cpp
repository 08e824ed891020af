// Gauges whose own declarations are faulty: lists without an end entry,
// highlight ranges at the ends of 32-bit numbers, a display that writes past
// its buffer. The host describes and draws them without crashing, and says
// what was wrong.
#include "faulty_gauges.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fixture_layout.h"
#include "module_description.h"
#include "panel_placement.h"
#include "panel_render.h"
#include "panel_scene.h"
#include "render_probes.h"

namespace render_test {
namespace {

using namespace render_fixture;

// The two displays of BadLists, one below the other.
constexpr int kBoxX = 10;
constexpr int kExtremeY = 10;
constexpr int kUnendedY = 70;

struct Drawing {
    host::Host host;
    render::GaugeRenderer renderer;

    render::RenderResult render(const std::string& gauge, std::optional<std::int32_t> selection,
                                std::vector<std::uint32_t> failures = {}) {
        render::RenderRequest request;
        request.subject = "RenderFixture!" + gauge;
        request.modules = RENDER_FIXTURE_DIR;
        request.selection = selection;
        request.failures = std::move(failures);
        return render::render_picture(request, host, renderer);
    }
};

int white_in_box(const render::Image& image, int y) {
    return count_in(image, kBoxX, y, kStringWidth, kStringHeight, is_white);
}
int orange_in_box(const render::Image& image, int y) {
    return count_in(image, kBoxX, y, kStringWidth, kStringHeight, is_orange);
}

TEST(FaultyGauges, ExtremeHighlightRangesCoverWhatTheyReachOfTheText) {
    struct Case {
        std::int32_t selection;
        bool highlighted;  // some of "123.45" in the highlight colour
        bool all;          // none of it in the text colour
    };
    const Case cases[] = {
        {kWholeRange, true, true},  {kTopOnly, false, false},   {kReversed, false, false},
        {kNegative, false, false},  {kEveryNumber, true, true}, {kBottomOnly, false, false},
        {kAcrossZero, true, false},
    };
    Drawing drawing;
    for (const Case& c : cases) {
        SCOPED_TRACE("selection " + std::to_string(c.selection));
        const render::RenderResult result = drawing.render("BadLists", c.selection);
        EXPECT_TRUE(result.problems.empty()) << result.problems.front();
        EXPECT_EQ(white_in_box(result.picture, kExtremeY) > 20, c.highlighted);
        EXPECT_EQ(orange_in_box(result.picture, kExtremeY) == 0, c.all);
    }
}

TEST(FaultyGauges, ListsWithoutAnEndEntryAreReadUpToTheBound) {
    Drawing drawing;
    // Every entry of the unended lists is live: the selection highlights the
    // whole text, the failure hides the display.
    const render::Image highlighted = drawing.render("BadLists", kUnendedSelection).picture;
    EXPECT_GT(white_in_box(highlighted, kUnendedY), 20);
    EXPECT_EQ(orange_in_box(highlighted, kUnendedY), 0);
    const render::Image failed = drawing.render("BadLists", {}, {kUnendedFailure}).picture;
    EXPECT_EQ(orange_in_box(failed, kUnendedY), 0);
    EXPECT_EQ(white_in_box(failed, kUnendedY), 0);
    EXPECT_TRUE(is_grey(failed.pixel(kBoxX + 1, kUnendedY + 1)));
    EXPECT_GT(orange_in_box(failed, kExtremeY), 20) << "the other display is drawn";
}

TEST(FaultyGauges, InspectionSaysWhereListsHaveNoEnd) {
    host::Host host;
    const host::LoadedModule& module = host.load_module_named("RenderFixture", RENDER_FIXTURE_DIR);
    std::ostringstream out;
    host::describe_module(module, out);
    const std::string text = out.str();
    const std::string unended = " ... (no end entry within 256 entries: the rest is not read)";
    const char* const parts[] = {
        "failures: key 50 action 3;",
        "highlights: selection 8 characters 0-2147483647 (0-5 of 6);",
        "selection 1 characters 0-2147483647 (0-5 of 6);",
        "selection 2 characters 2147483647-2147483647 (none);",
        "selection 3 characters 5-2 (none);",
        "selection 4 characters -3--1 (none);",
        "selection 5 characters -2147483648-2147483647 (0-5 of 6);",
        "selection 6 characters -2147483648--2147483648 (none);",
        "selection 7 characters -1-1 (0-1 of 6);",
    };
    for (const std::string part : parts)
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    // Both unended lists, each cut at the bound.
    const auto first = text.find(unended);
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find(unended, first + 1), std::string::npos) << text;
}

TEST(FaultyGauges, ADisplayWritingPastItsBufferIsAProblemNamingTheGauge) {
    Drawing drawing;
    const render::RenderResult result = drawing.render("Overrun", {});
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(
        result.problems[0].rfind("RenderFixture!Overrun element 2: text callback wrote past", 0),
        0u)
        << result.problems[0];
    // A later picture on the same host reports only its own problems.
    EXPECT_TRUE(drawing.render("BadLists", {}).problems.empty());
}

}  // namespace
}  // namespace render_test

namespace render_test {
namespace {

// A panel the simulator could not draw: drawing stops at the same line, with
// the same words, as gaugehost check does.
TEST(UnplaceableGauges, DrawingFailsWhereTheCheckFails) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "unplaceable_gauges";
    std::filesystem::create_directories(folder);
    // HostFixture's gauges have faces its module file carries no bitmap for.
    for (const char* gauge : {"RenderFixture!NoWidth, 100, 0", "HostFixture!Shapes, 100, 0, 50"}) {
        const std::filesystem::path file = folder / "unplaceable.cfg";
        std::ofstream(file) << "[Window00]\nsize_mm=300,300\ngauge00=RenderFixture!WrapNeedle, "
                               "0, 0, 100\ngauge01="
                            << gauge << "\n";
        const panel::PanelConfig config = panel::read_panel_config(file);
        const host::PanelCheck check = host::check_panel(config, RENDER_FIXTURE_DIR);
        ASSERT_EQ(check.problems.size(), 1u) << gauge;

        host::Host host;
        render::GaugeRenderer renderer;
        try {
            render::PanelScene scene(host, config, RENDER_FIXTURE_DIR, renderer);
            ADD_FAILURE() << gauge << " drawn";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), check.problems.front());
            EXPECT_NE(std::string(error.what()).find(".cfg:4: "), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace render_test
