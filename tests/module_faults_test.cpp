// Modules that cannot take the host down: a crash in a gauge's code becomes a
// host error naming the module, gauge and element or rectangle, the gauge is
// not called again, and its neighbours and the next module work on; records
// whose pointers lead out of readable memory are refused before they are read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "element_tree.h"
#include "host.h"
#include "module_error.h"
#include "mouse_nesting.h"
#include "test_paths.h"

namespace {

using gauge::Element;

// The Steady gauge's needle follows token 100 and its click sends 0x4000.
void expect_steady_works(host::Host& host, host::HostLog& log) {
    host::Placement& steady = host.placement("CrashingGauges!Steady") != nullptr
                                  ? *host.placement("CrashingGauges!Steady")
                                  : host.place("CrashingGauges", "Steady");
    host.variables().set_number(100, 37.5);
    host.update(steady);
    EXPECT_EQ(steady.element(2).values[0], 37.5);
    log.clear_key_events();
    EXPECT_TRUE(host.click(steady, {5, 5}));
    ASSERT_EQ(log.key_events().size(), 1u);
    EXPECT_EQ(log.key_events()[0].id, 0x4000u);
}

// A HostFixture gauge loaded after the crash updates and takes clicks.
void expect_next_module_works(host::Host& host, host::HostLog& log) {
    host.load_module(test::fixture("HostFixture"));
    host::Placement& shapes = host.place("HostFixture", "Shapes");
    host.variables().set_number(100, 12.0);
    host.update(shapes);
    EXPECT_EQ(shapes.element(2).values[0], 12.0);
    log.clear_key_events();
    EXPECT_TRUE(host.click(shapes, {15, 15}));
    EXPECT_FALSE(log.key_events().empty());
}

struct Crash {
    const char* gauge;
    std::function<void(host::Host&, host::Placement&)> act;
    const char* error;
};

class CrashingGauge : public testing::TestWithParam<Crash> {};

TEST_P(CrashingGauge, IsReportedFaultedAndLeavesTheHostRunning) {
    const Crash& crash = GetParam();
    host::Host host;
    host::HostLog log{host};
    host.load_module(test::fixture("CrashingGauges"));
    host::Placement& placement = host.place("CrashingGauges", crash.gauge);

    crash.act(host, placement);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(log.errors()[0], crash.error);
    EXPECT_TRUE(placement.faulted);

    // A faulted gauge is called no more: no second crash, no second error.
    host.update(placement);
    EXPECT_FALSE(host.click(placement, {5, 5}));
    EXPECT_EQ(log.errors().size(), 1u);

    expect_steady_works(host, log);
    expect_next_module_works(host, log);
    EXPECT_EQ(log.errors().size(), 1u);
}

void update(host::Host& host, host::Placement& placement) {
    host.update(placement);
}
void click(host::Host& host, host::Placement& placement) {
    host.click(placement, {5, 5});
}

INSTANTIATE_TEST_SUITE_P(
    ModuleFaults, CrashingGauge,
    testing::Values(
        Crash{"ElementCrash", update,
              "CrashingGauges!ElementCrash element 2: callback crashed (segmentation fault)"},
        Crash{"DivideCrash", update,
              "CrashingGauges!DivideCrash element 2: callback crashed (arithmetic fault)"},
        Crash{"MouseCrash", click,
              "CrashingGauges!MouseCrash mouse rectangle 2: mouse function crashed "
              "(segmentation fault)"},
        Crash{"ServiceCrash", update,
              "CrashingGauges!ServiceCrash gauge callback (service id 6) crashed "
              "(segmentation fault)"},
        // Past a six-character display's buffer, a little and far: both stop at
        // its end, before the host's memory.
        Crash{"Overrun100", update,
              "CrashingGauges!Overrun100 element 2: text callback wrote past its buffer of 6 "
              "characters and NUL"},
        Crash{"Overrun5000", update,
              "CrashingGauges!Overrun5000 element 2: text callback wrote past its buffer of 6 "
              "characters and NUL"}),
    [](const auto& info) { return std::string(info.param.gauge); });

TEST(ModuleFaults, AnAliasedGaugeIsNamedByAliasAndByModule) {
    host::Host host;
    host::HostLog log{host};
    host.load_module(test::fixture("CrashingGauges"));
    host::Placement& placement = host.place("CrashingGauges", "ElementCrash", "left");
    host.update(placement);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(log.errors()[0],
              "left (CrashingGauges!ElementCrash) element 2: callback crashed (segmentation "
              "fault)");
}

TEST(ModuleFaults, RefusedModulesLeaveTheHostLoadingTheNext) {
    host::Host host;
    host::HostLog log{host};
    for (const char* name : {"NoExports", "WrongImportId", "WrongLinkageId", "ReadOnlyRecords"}) {
        try {
            host.load_module(test::fixture(name));
            ADD_FAILURE() << name << " loaded";
        } catch (const host::ModuleError& error) {
            EXPECT_NE(std::string(error.what()).find(host::module_file_name(name)),
                      std::string::npos)
                << error.what();
        }
        EXPECT_EQ(host.module(name), nullptr) << name;
    }
    expect_next_module_works(host, log);
    // Unknown service slots are errors of their own, and the host goes on.
    EXPECT_TRUE(host.click(*host.placement("HostFixture!Shapes"), {305, 5}));
    EXPECT_EQ(log.errors().size(), 2u);
    expect_steady_works(
        *[&] {
            host.load_module(test::fixture("CrashingGauges"));
            return &host;
        }(),
        log);
}

// Pointers a walk must not follow: each is refused, naming the element or
// rectangle, before it is read.
Element* at(std::uintptr_t address) {
    return reinterpret_cast<Element*>(address);
}

std::string tree_error(Element* root) {
    try {
        records::walk_element_tree(root);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

TEST(ModuleFaults, WildElementPointersAreRefusedByElement) {
    alignas(Element) static unsigned char bytes[2 * sizeof(gauge::Sprite)]{};
    Element* misaligned = reinterpret_cast<Element*>(bytes + 1);
    Element* wild_children[] = {at(0x10), nullptr};
    Element* misaligned_children[] = {misaligned, nullptr};
    Element with_wild{.children = wild_children};
    Element with_misaligned{.children = misaligned_children};
    Element wild_list{.children = reinterpret_cast<Element* const*>(0x20)};
    Element wild_failures{.failures = reinterpret_cast<const gauge::FailureEntry*>(0x30)};

    EXPECT_EQ(tree_error(nullptr), "element 1: record at 0x0 is null");
    EXPECT_EQ(tree_error(at(0x1000)), "element 1: record at 0x1000 lies outside readable memory");
    EXPECT_EQ(tree_error(&with_wild), "element 2: record at 0x10 lies outside readable memory");
    EXPECT_TRUE(tree_error(&with_misaligned).starts_with("element 2: record at 0x"));
    EXPECT_NE(tree_error(&with_misaligned).find("is not aligned"), std::string::npos);
    EXPECT_EQ(tree_error(&wild_list),
              "element 1: child list entry 1 at 0x20 lies outside readable memory");
    EXPECT_EQ(tree_error(&wild_failures),
              "element 1: failure list entry 1 at 0x30 lies outside readable memory");
}

TEST(ModuleFaults, AWildMouseListIsRefusedByRectangle) {
    try {
        records::nest_mouse_rects(reinterpret_cast<const gauge::MouseRect*>(0x40));
        FAIL() << "walked";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "mouse rectangle 1: entry at 0x40 lies outside readable memory");
    }
}

}  // namespace
