// The fields of a module's records that the host writes, as the simulator does:
// needle table degrees at load, text buffer pointers at placement, and a module
// that keeps such fields in read-only memory refused with a clear error.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "element_tree.h"
#include "host.h"
#include "module_description.h"
#include "module_error.h"
#include "test_paths.h"

namespace {

using namespace gauge;

TEST(HostFields, ReadOnlyRecordsAreALoadErrorNamingEachField) {
    host::Host host;
    const std::string gauge = "gauge 'ReadOnly', ";
    const std::vector<std::string> expected = {
        gauge + "element 2 (needle): nonlinearity table entry 1 degrees lies in read-only memory",
        gauge + "element 2 (needle): nonlinearity table entry 2 degrees lies in read-only memory",
        gauge + "element 3 (string): variable 1 lies in read-only memory",
        gauge + "element 3 (string): variable 2 lies in read-only memory",
        gauge + "element 3 (string): variable 3 lies in read-only memory",
        gauge + "element 3 (string): text buffer pointer lies in read-only memory",
    };
    try {
        host.load_module(test::fixture("ReadOnlyRecords"));
        FAIL() << "a module with read-only host fields loaded";
    } catch (const host::ReadOnlyRecords& error) {
        EXPECT_EQ(error.problems(), expected);
        const std::string message = error.what();
        EXPECT_NE(message.find(host::module_file_name("ReadOnlyRecords")), std::string::npos)
            << message;
        EXPECT_NE(message.find(expected.front() + " (and 5 more host fields)"), std::string::npos)
            << message;
    }
    // The host goes on: the module is not kept, others load.
    EXPECT_EQ(host.module("ReadOnlyRecords"), nullptr);
    EXPECT_NO_THROW(host.load_module_named("Ostrel0", test::kModuleFolder));
}

TEST(HostFields, InspectListsTheReadOnlyFieldsThenTheDeclarations) {
    std::ostringstream refused;
    EXPECT_FALSE(host::inspect_module_file(test::fixture("ReadOnlyRecords"), refused));
    const std::string text = refused.str();
    EXPECT_EQ(text.rfind("host fields in read-only memory (the module cannot be loaded):\n", 0), 0u)
        << text;
    EXPECT_NE(text.find("  gauge 'ReadOnly', element 3 (string): text buffer pointer lies in "
                        "read-only memory\n"),
              std::string::npos);
    EXPECT_NE(text.find("gauge ReadOnly: version 700"), std::string::npos) << text;

    std::ostringstream loaded;
    EXPECT_TRUE(
        host::inspect_module_file(test::kModuleFolder / host::module_file_name("Ostrel0"), loaded));
    EXPECT_EQ(loaded.str().find("read-only"), std::string::npos);
}

// Clockwise from twelve o'clock, screen y down, in [0, 360).
double angle_of(const NonlinearityEntry& entry, const Element& needle) {
    const double dx = entry.x - needle.x;
    const double dy = entry.y - needle.y;
    const double degrees = std::atan2(dx, -dy) * 180 / std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

// Every table of the flight instruments: each entry's degrees name the angle
// its point lies at (unwrapped along the table, which runs clockwise), written
// at load before anything is drawn.
TEST(HostFields, LoadingFillsEveryTableEntrysDegrees) {
    host::Host host;
    const host::LoadedModule& module = host.load_module_named("Ostrel0", test::kModuleFolder);
    int tables = 0;
    for (const GaugeHeader* header : module.gauges()) {
        for (const records::TreeElement& walked : records::walk_element_tree(header->elements[0])) {
            if (walked.element->kind != kNeedle) continue;
            const Needle& needle = *as<Needle>(walked.element);
            if (needle.table == nullptr) continue;
            ++tables;
            SCOPED_TRACE(std::string(header->name) + " element " + std::to_string(walked.number));
            for (std::uint32_t at = 0; at < needle.table_entries; ++at) {
                const double degrees = needle.table[at].host_degrees;
                const double turn =
                    std::remainder(degrees - angle_of(needle.table[at], needle.common), 360.0);
                // Points one pixel apart stand for a whole turn: within a degree.
                EXPECT_NEAR(turn, 0.0, 1.0) << "entry " << at + 1 << " degrees " << degrees;
                if (at > 0) {
                    EXPECT_GT(degrees, needle.table[at - 1].host_degrees);
                }
            }
        }
    }
    // Vsi, Asi, Rpm, the altimeter's three pointers and the turn coordinator.
    EXPECT_EQ(tables, 7);
}

// One turn less the pixel between its points: at 999 the needles point at
// the table's second point, a pixel left of twelve.
TEST(HostFields, TheAltimeterTableIsOneTurnToItsSecondPoint) {
    host::Host host;
    host.load_module_named("Ostrel0", test::kModuleFolder);
    host::Placement& altimeter = host.place("Ostrel0", "Altimetro");
    const Needle& hundreds = *as<Needle>(altimeter.element(5).element);
    ASSERT_EQ(hundreds.table_entries, 2u);
    EXPECT_DOUBLE_EQ(hundreds.table[0].host_degrees, 0.0);
    EXPECT_NEAR(hundreds.table[1].host_degrees,
                360.0 - std::atan(1.0 / 113.0) * 180.0 / std::numbers::pi, 1e-9);
}

TEST(HostFields, PlacingAGaugeGivesEachStringItsBuffer) {
    host::Host host;
    host.load_module_named("Radios", test::kModuleFolder);
    host::Placement& com1 = host.place("Radios", "RadioComNav1");
    int strings = 0;
    for (host::ElementState& state : com1.elements()) {
        if (state.element->kind != kString) continue;
        ++strings;
        // Before any update: the host has installed the gauge.
        EXPECT_EQ(as<String>(state.element)->text, state.buffer->text()) << state.number;
    }
    EXPECT_EQ(strings, 4);
}

}  // namespace
