// What every gauge module must do, each of the six built modules loaded through
// the host as the simulator loads it: its two exports with their declared
// values, its gauges in their declared order at their declared sizes, elements
// that update without a fault, its bitmaps and version information, and names
// for every number it declares or key event it sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "dynamic_library.h"
#include "element_tree.h"
#include "first_gauge_routines.h"
#include "host.h"
#include "key_events.h"
#include "module_file.h"
#include "module_fixture.h"
#include "mouse_nesting.h"
#include "names.h"

namespace {

// The expected values for one gauge. `width_mm` is compared with the header's default width.
// `callback` says whether the header's callback pointer must be set. `background` and the pixel
// size are checked against the root element and the bitmap the file carries under that id.
struct DeclaredGauge {
    const char* name;
    std::uint32_t width_mm;
    bool callback;
    std::uint32_t background;  // bitmap of the root element
    int width_px, height_px;   // of that bitmap: the gauge's pixel grid
};

// One row of `kModules` and the suite's parameter. `linkage_version` is checked against the
// Linkage record, and `header_version` against every gauge header. `bitmaps` must equal the set of
// ids the file carries exactly, with no id listed twice.
struct DeclaredModule {
    const char* name;
    std::uint32_t linkage_version;
    std::uint32_t header_version;
    const char* description;  // of the version information
    std::vector<DeclaredGauge> gauges;
    std::vector<std::uint32_t> bitmaps;
};

// Tests show a module by its name.
void PrintTo(const DeclaredModule& module, std::ostream* out) {
    *out << module.name;
}

// Both ends are included, so `id_range(0x116, 0x119)` yields the four ids 0x116, 0x117, 0x118 and
// 0x119. A first id above the last yields an empty list.
std::vector<std::uint32_t> id_range(std::uint32_t first, std::uint32_t last) {
    std::vector<std::uint32_t> ids;
    for (std::uint32_t id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// Concatenates the parts in the order given and keeps repeats, so an id placed in two parts shows
// up twice and is caught by the size check in the bitmap test.
std::vector<std::uint32_t> joined(std::initializer_list<std::vector<std::uint32_t>> parts) {
    std::vector<std::uint32_t> all;
    for (const std::vector<std::uint32_t>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The `FileDescription` string a module's version information must carry; each module row uses one
// of the two.
constexpr const char* k2002 = "Flight Simulator 2002 Gauge";
constexpr const char* k2000 = "Flight Simulator 2000 Gauge";

// The switch strip and carburettor heat, declared in Ostrel2 and again in Ostrel4.
const std::vector<std::uint32_t> kSwitchBitmaps =
    joined({{0x114}, id_range(0x116, 0x119), id_range(0x120, 0x129), {0x197, 0x198}});
// Shared by the Ostrel2 and Ostrel4 rows, so both must carry exactly these three ids.
const std::vector<std::uint32_t> kCarbheatBitmaps = {0x130, 0x132, 0x133};

// Each row runs the whole suite once under the module's name. Gauge order matters because the
// gauge-list test compares headers position by position. Bitmap order does not matter, since
// bitmaps are compared as sets.
const DeclaredModule kModules[] = {
    {"Radios",
     0x800,
     800,
     k2002,
     {
         {"RadioComNav1", 200, true, 0x101, 603, 200},
         {"RadioComNav2", 200, true, 0x111, 603, 200},
         {"RadioTrans", 200, false, 0x120, 352, 90},
         {"RadioAdf", 200, false, 0x135, 500, 111},
         {"RadioAP", 200, false, 0x150, 500, 130},
         {"RadioDME", 200, false, 0x160, 495, 110},
         {"RadioAudio", 200, false, 0x170, 603, 126},
     },
     joined({{0x101, 0x111, 0x103, 0x104, 0x120, 0x121, 0x122, 0x123},
             id_range(0x125, 0x129),
             {0x135, 0x137, 0x138, 0x150},
             id_range(0x151, 0x156),
             {0x160, 0x162, 0x163, 0x165, 0x166, 0x170, 0x172, 0x173, 0x174, 0x176}})},
    {"Ostrel0",
     0,
     700,
     k2002,
     {
         {"Vsi", 115, false, 0x100, 302, 302},
         {"Asi", 115, false, 0x110, 302, 302},
         {"Rpm", 115, false, 0x120, 302, 302},
         {"Altimetro", 115, false, 0x130, 302, 302},
         {"Turn", 115, false, 0x151, 302, 302},
         {"Gyro", 115, false, 0x180, 300, 332},
     },
     {0x100, 0x101, 0x110, 0x111, 0x120, 0x121, 0x130, 0x131, 0x132, 0x133, 0x151, 0x152, 0x153,
      0x155, 0x180, 0x181, 0x182, 0x184}},
    {"Ostrel1",
     0,
     700,
     k2000,
     {
         {"Vor1", 110, false, 0x100, 302, 302},
         {"Adf", 110, false, 0x130, 302, 302},
         {"Clock", 70, false, 0x150, 306, 302},
         {"Vor2", 100, false, 0x160, 302, 302},
         {"Rpm2", 115, true, 0x180, 302, 302},
     },
     {0x100, 0x101, 0x103, 0x104, 0x105, 0x107, 0x108, 0x109, 0x10A, 0x130,
      0x131, 0x132, 0x134, 0x135, 0x150, 0x151, 0x152, 0x153, 0x160, 0x161,
      0x162, 0x164, 0x165, 0x166, 0x168, 0x169, 0x180, 0x181, 0x182}},
    {"Ostrel2",
     0,
     700,
     k2002,
     {
         {"EngineL", 250, false, 0x104, 800, 109}, {"Wiskey", 50, false, 0x110, 118, 124},
         {"Switch", 184, false, 0x114, 453, 116},  {"Controls", 100, false, 0x100, 180, 326},
         {"EngineR", 250, false, 0x107, 800, 109}, {"Carbheat", 100, false, 0x130, 49, 212},
         {"TempAir", 100, false, 0x135, 302, 302}, {"Fuel_Selector", 150, false, 0x140, 240, 229},
         {"Amps", 80, false, 0x150, 302, 302},     {"Engine primer", 60, false, 0x156, 70, 70},
         {"Flap", 60, false, 0x153, 45, 95},       {"SWavionics", 50, false, 0x162, 75, 73},
         {"Warning", 100, false, 0x170, 204, 61},  {"Toggle20", 30, false, 0x160, 50, 50},
         {"Toggle10", 30, false, 0x160, 50, 50},   {"Toggle75", 30, false, 0x160, 50, 50},
         {"Toggle125", 30, false, 0x160, 50, 50},  {"Toggle200", 30, false, 0x160, 50, 50},
         {"Toggle30", 30, false, 0x160, 50, 50},   {"start", 50, false, 0x180, 81, 95},
         {"swnavlight", 30, false, 0x162, 75, 73}, {"trim", 20, false, 0x190, 45, 94},
         {"swgpsnav", 30, false, 0x194, 20, 19},
     },
     // The 61 of the module's inventory.
     joined({{0x100, 0x101, 0x102, 0x104, 0x105, 0x106, 0x107, 0x110, 0x111, 0x112},
             kSwitchBitmaps,
             kCarbheatBitmaps,
             {0x135, 0x136, 0x140, 0x142, 0x143, 0x144, 0x150, 0x151, 0x153, 0x154, 0x156,
              0x157, 0x158, 0x160, 0x162, 0x164, 0x165, 0x170, 0x172, 0x173, 0x174, 0x180},
             id_range(0x182, 0x186),
             {0x190, 0x191, 0x194, 0x195}})},
    {"Ostrel3",
     0,
     700,
     k2000,
     {
         {"Vor2rpm", 100, true, 0x120, 302, 302},
         {"TrimMove", 20, false, 0x140, 10, 93},
     },
     joined({{0x120, 0x121, 0x122, 0x110, 0x111, 0x112},
             id_range(0x114, 0x116),
             {0x118, 0x119, 0x140},
             id_range(0x142, 0x146)})},
    {"Ostrel4",
     0,
     700,
     k2000,
     {
         {"Flaps", 100, false, 0x100, 100, 236},
         {"Acelerador", 70, false, 0x110, 256, 256},
         {"Mescla", 70, false, 0x110, 256, 256},
         {"Paso", 70, false, 0x110, 256, 256},
         {"Switch", 184, false, 0x114, 453, 116},
         {"Carbheat", 100, false, 0x130, 49, 212},
     },
     joined({{0x100, 0x110}, kSwitchBitmaps, kCarbheatBitmaps})},
};

// Leans on the base fixture's host, `load`, `place`, `press`, `release`, `errors` and
// `element_record`, and reads everything it expects from `GetParam()`.
class EveryModule : public test::ModuleFixture, public testing::WithParamInterface<DeclaredModule> {
  protected:
    // Every test starts with the parameter's module already loaded, which `module()` and `file()`
    // rely on.
    void SetUp() override { load(GetParam().name); }

    // Dereferenced without a check, so it is only valid while the module is loaded. After
    // `unload_module` the lookup is null, which is why the unload test reloads before calling it
    // again.
    const host::LoadedModule& module() { return *host.module(GetParam().name); }
    const module_file::ModuleFile& file() {
        // The module's file on disk is parsed at most once per test, on first use, then served
        // from `file_`.
        if (!file_) file_ = module_file::read_module_file(module().file());
        return *file_;
    }

    // Every gauge of the module placed under its own name.
    std::vector<host::Placement*> place_all() {
        // The pointers come back in the table's gauge order, one per declared gauge.
        std::vector<host::Placement*> placements;
        for (const DeclaredGauge& gauge : GetParam().gauges)
            placements.push_back(&place(gauge.name));
        return placements;
    }

  private:
    std::optional<module_file::ModuleFile> file_;
};

TEST_P(EveryModule, LoadsAndUnloadsCleanly) {
    const std::string name = GetParam().name;
    // Placements are made and updated first, so the unload has live placements it must take down
    // with the module.
    place_all();
    host.update_all();
    host.unload_module(name);
    EXPECT_EQ(host.module(name), nullptr);
    // Placements must not outlive their module. An empty list here shows the unload removed every
    // placement made from it.
    EXPECT_TRUE(host.placements().empty()) << "placements outlive their module";
    // Loaded again, it is whole again.
    load(name);
    ASSERT_NE(host.module(name), nullptr);
    EXPECT_EQ(module().gauges().size(), GetParam().gauges.size());
    place_all();
    host.update_all();
}

TEST_P(EveryModule, ExportsImportTableAndLinkageWithTheirDeclaredValues) {
    // The exports are copied and sorted by name, so their order in the file does not matter. The
    // module must export exactly these two names, each with the flag set to true.
    std::vector<module_file::Export> exports = file().exports;
    std::sort(exports.begin(), exports.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    EXPECT_EQ(exports,
              (std::vector<module_file::Export>{{"ImportTable", true}, {"Linkage", true}}));

    // The loaded module's own ImportTable, with the host's services table in it.
    const host::DynamicLibrary library(module().file());
    const auto* imports =
        static_cast<const gauge::ImportTableRecord*>(library.symbol("ImportTable"));
    ASSERT_NE(imports, nullptr);
    // The first entry must have id 0x0F and a filled services pointer. It must be followed by a
    // terminating entry whose id is 0 and whose services pointer is null.
    EXPECT_EQ(imports->services_entry.id, 0x0000000Fu);
    const bool services_written = imports->services_entry.services != nullptr;
    EXPECT_TRUE(services_written);
    EXPECT_EQ(imports->end.id, 0u);
    const bool end_empty = imports->end.services == nullptr;
    EXPECT_TRUE(end_empty);

    // Read from the loaded module. Only `version` differs between rows: 0x800 for Radios and 0 for
    // the Ostrel modules.
    const gauge::LinkageRecord& linkage = module().linkage();
    EXPECT_EQ(linkage.module_id, 0x13u);
    const bool has_init = linkage.module_init != nullptr;
    const bool has_deinit = linkage.module_deinit != nullptr;
    EXPECT_TRUE(has_init);
    EXPECT_TRUE(has_deinit);
    EXPECT_EQ(linkage.flags, 0u);
    EXPECT_EQ(linkage.status, 0u);
    EXPECT_EQ(linkage.version, GetParam().linkage_version);
}

TEST_P(EveryModule, ListsItsGaugesInTheirDeclaredOrderAndSizes) {
    std::vector<std::string> names, declared_names;
    for (const gauge::GaugeHeader* header : module().gauges()) names.push_back(header->name);
    for (const DeclaredGauge& gauge : GetParam().gauges) declared_names.push_back(gauge.name);
    // This is an ASSERT rather than an EXPECT, so the loop below only runs when both lists match
    // name for name, and indexing by position is sound.
    ASSERT_EQ(names, declared_names);
    for (std::size_t at = 0; at < names.size(); ++at) {
        const DeclaredGauge& declared = GetParam().gauges[at];
        const gauge::GaugeHeader& header = *module().gauges()[at];
        SCOPED_TRACE(declared.name);
        // `find_gauge` must return the very header found at that position, not merely one with an
        // equal name.
        EXPECT_EQ(module().find_gauge(declared.name), &header);
        EXPECT_EQ(header.version, GetParam().header_version);
        EXPECT_EQ(header.default_width_mm, declared.width_mm);
        EXPECT_EQ(header.default_height_mm, 0u);
        // Read by value: the packed header's pointer fields are not aligned.
        const bool has_callback = header.callback != nullptr;
        EXPECT_EQ(has_callback, declared.callback);
    }
}

// For every gauge, element 1 must be a static image at (0, 0) showing the declared background. For
// example, EngineL's 0x104 must be 800 by 109 pixels in the file.
TEST_P(EveryModule, EveryGaugePlacesOnItsBackgroundAtItsDefaultSize) {
    for (const DeclaredGauge& declared : GetParam().gauges) {
        SCOPED_TRACE(declared.name);
        host::Placement& placed = place(declared.name);
        // Stops this gauge before `element_record` is asked for the root of an empty placement.
        ASSERT_FALSE(placed.elements().empty());
        const gauge::Element& root = element_record(placed, 1);
        EXPECT_EQ(root.kind, gauge::kStaticImage);
        EXPECT_EQ(root.bitmap, declared.background);
        EXPECT_EQ(root.x, 0);
        EXPECT_EQ(root.y, 0);
        const module_file::Bitmap* background = file().bitmap(declared.background);
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->width, declared.width_px);
        EXPECT_EQ(background->height, declared.height_px);
    }
}

TEST_P(EveryModule, EveryGaugesRoutinesActOnTheFirstGaugesRoot) {
    test::expect_routines_act_on_first_root(host, module());
}

// Three rounds, each advancing the host clock by a second before updating, so elements that depend
// on time see it move. Both each placement's fault flag and the host's error list must stay clean.
TEST_P(EveryModule, EveryElementUpdatesWithoutAHostError) {
    const std::vector<host::Placement*> placements = place_all();
    for (int update = 0; update < 3; ++update) {
        host.advance_time_ms(1000);
        host.update_all();
    }
    for (const host::Placement* placed : placements)
        EXPECT_FALSE(placed->faulted) << placed->alias();
    // gtest evaluates the streamed message only when the check fails, so `front()` is only reached
    // when the error list is not empty.
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_P(EveryModule, CarriesItsBitmapsUnderTheirDeclaredIdsInUsEnglish) {
    // Those and no others.
    std::set<std::uint32_t> carried;
    for (const module_file::Bitmap& bitmap : file().bitmaps) carried.insert(bitmap.id);
    const std::set<std::uint32_t> declared(GetParam().bitmaps.begin(), GetParam().bitmaps.end());
    // A repeated id would collapse in the set. If 0x160 were listed twice, for instance, the set
    // would be one smaller than the vector.
    EXPECT_EQ(declared.size(), GetParam().bitmaps.size()) << "an id listed twice";
    EXPECT_EQ(carried, declared);
    for (const std::uint32_t id : GetParam().bitmaps) {
        SCOPED_TRACE(host::hex(id));
        const module_file::Bitmap* bitmap = file().bitmap(id);
        ASSERT_NE(bitmap, nullptr);
        // 1033 is the US English language id named in the test; every bitmap must be stored under
        // it with a non-zero size.
        EXPECT_EQ(bitmap->language, 1033u);
        EXPECT_GT(bitmap->width, 0);
        EXPECT_GT(bitmap->height, 0);
    }
}

TEST_P(EveryModule, CarriesVersionOneAndItsDescription) {
    ASSERT_TRUE(file().version.has_value());
    const module_file::VersionInfo& version = *file().version;
    const std::array<std::uint16_t, 4> one = {1, 0, 0, 0};
    EXPECT_EQ(version.file_version, one);
    EXPECT_EQ(version.product_version, one);
    EXPECT_EQ(version.string("FileVersion"), "1.0.0.0");
    EXPECT_EQ(version.string("ProductVersion"), "1.0.0.0");
    EXPECT_EQ(version.string("FileDescription"), GetParam().description);
    // The translation table is only checked for PE32 files. Its language 0x409 is the same id as
    // the 1033 required of the bitmaps, paired with either of two accepted code pages.
    if (file().format == module_file::Format::kPe32) {
        ASSERT_EQ(version.translations.size(), 1u);
        EXPECT_EQ(version.translations[0].first, 0x409);
        EXPECT_TRUE(version.translations[0].second == 1200 ||
                    version.translations[0].second == 1252);
    }
}

// Every number a module declares is one the host knows: each key event a
// rectangle sends has a name and an effect, each help id and each token a
// name. A typo in a declaration shows here rather than as a click that does
// nothing.
struct DeclaredNumbers {
    // Sets, so a number used by many elements or rectangles is checked once.
    std::set<std::uint32_t> key_events, help_ids, tokens;

    // A variable with token 0 is skipped, so empty variable slots add nothing.
    void add(std::initializer_list<const gauge::ModuleVar*> variables) {
        for (const gauge::ModuleVar* variable : variables)
            if (variable->token != 0) tokens.insert(variable->token);
    }
};

DeclaredNumbers declared_by(const host::LoadedModule& module) {
    using namespace gauge;
    DeclaredNumbers declared;
    for (const GaugeHeader* header : module.gauges()) {
        // Every mouse rectangle the nesting yields, nested or not, contributes its non-zero key
        // event and help id.
        for (const records::NestedRect& area : records::nest_mouse_rects(header->mouse_rects)) {
            if (area.rect->key_event != 0) declared.key_events.insert(area.rect->key_event);
            if (area.rect->help_id != 0) declared.help_ids.insert(area.rect->help_id);
        }
        // The walk starts from the gauge's first element and visits the whole tree hanging below
        // it.
        for (const records::TreeElement& walked : records::walk_element_tree(header->elements[0])) {
            Element* element = walked.element;
            // Only these kinds have their variables read. A string contributes three slots, a
            // sprite three, a slider or moving image two, and a needle or icon one; any other kind
            // adds nothing.
            switch (element->kind) {
                case kNeedle:
                    declared.add({&as<Needle>(element)->variable});
                    break;
                case kString: {
                    const String& string = *as<String>(element);
                    declared.add(
                        {&string.variables[0], &string.variables[1], &string.variables[2]});
                    break;
                }
                case kSlider:
                    declared.add(
                        {&as<Slider>(element)->x_variable, &as<Slider>(element)->y_variable});
                    break;
                case kIcon:
                    declared.add({&as<Icon>(element)->variable});
                    break;
                case kMovingImage:
                    declared.add({&as<MovingImage>(element)->x_variable,
                                  &as<MovingImage>(element)->y_variable});
                    break;
                case kSprite:
                    declared.add({&as<Sprite>(element)->x_variable,
                                  &as<Sprite>(element)->y_variable,
                                  &as<Sprite>(element)->rotation_variable});
                    break;
                default:
                    break;
            }
        }
    }
    return declared;
}

TEST_P(EveryModule, EveryDeclaredNumberIsKnownToTheHost) {
    const DeclaredNumbers declared = declared_by(module());
    // Guards against passing with nothing to check: a module that declares neither a key event nor
    // a token fails.
    EXPECT_FALSE(declared.key_events.empty() && declared.tokens.empty());
    for (std::uint32_t id : declared.key_events) {
        EXPECT_NE(host::find_key_event(id), nullptr) << host::hex(id) << " has no name";
        // A key event needs both a name and an effect; a name alone would still be a click that
        // does nothing.
        EXPECT_NE(host::find_effect(id), nullptr) << host::key_event_label(id) << " has no effect";
    }
    for (std::uint32_t id : declared.help_ids)
        EXPECT_NE(host::find_help_id(id), nullptr) << host::hex(id) << " has no name";
    for (std::uint32_t token : declared.tokens)
        EXPECT_NE(host::find_token(token), nullptr) << "token " << token << " has no name";
}

// The events the gauges' own code sends, found by clicking, holding and
// dragging in the middle of every area, have names too.
TEST_P(EveryModule, EveryKeyEventItSendsHasAName) {
    std::set<std::uint32_t> sent;
    for (host::Placement* placed : place_all()) {
        for (const host::MouseArea& area : placed->mouse().areas()) {
            // Only areas without a parent are pressed, each at its own middle.
            if (area.parent) continue;
            // Taken from the area's position plus half its rectangle. An area at left 100 with
            // width 50 is pressed at x 125.
            const host::Point middle = {
                static_cast<std::int32_t>(area.left + area.rect->width / 2),
                static_cast<std::int32_t>(area.top + area.rect->height / 2)};
            press(*placed, middle);
            // The press is held 450 ms before the drag, which is long enough for a repeating area
            // to fire again.
            host.advance_time_ms(450);  // a repeating area repeats
            // A drag 20 pixels up and then 20 down reaches areas that act on movement rather than
            // on a click.
            host.move({middle.x, middle.y - 20});
            host.move({middle.x, middle.y + 20});
            release();
        }
        // The events are collected once all of a placement's areas have been worked.
        for (const host::KeyEvent& event : take_events()) sent.insert(event.id);
    }
    // At least one area of the module must send something, or the name check below would pass
    // vacuously.
    EXPECT_FALSE(sent.empty()) << "no area sent anything";
    for (std::uint32_t id : sent)
        EXPECT_NE(host::find_key_event(id), nullptr) << host::hex(id) << " has no name";
}

// Each instance is named after its module, for example
// `BuiltModules/EveryModule.LoadsAndUnloadsCleanly/Ostrel2`.
INSTANTIATE_TEST_SUITE_P(BuiltModules, EveryModule, testing::ValuesIn(kModules),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
