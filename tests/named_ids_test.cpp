// Every number a built module declares is one the host knows: each key event a
// rectangle sends has a name and an effect, each help id and each token a name.
// A typo in a declaration shows here rather than as a click that does nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "element_tree.h"
#include "host.h"
#include "key_events.h"
#include "mouse_nesting.h"
#include "names.h"
#include "test_paths.h"

namespace {

using namespace gauge;

// Sets, so an id declared by several rectangles, elements or gauges is checked only once.
struct Declared {
    std::set<std::uint32_t> key_events, help_ids, tokens;
};

// A token of 0 marks an unused variable slot and is skipped.
void add_tokens(Declared& declared, std::initializer_list<const ModuleVar*> variables) {
    for (const ModuleVar* variable : variables)
        if (variable->token != 0) declared.tokens.insert(variable->token);
}

// Collects, across every gauge of the module, the key events and help ids of its mouse rectangles
// (nested as the host nests them) and the tokens of its elements; a zero id means none and is left
// out.
Declared declared_by(const host::LoadedModule& module) {
    Declared declared;
    for (const GaugeHeader* header : module.gauges()) {
        for (const records::NestedRect& area : records::nest_mouse_rects(header->mouse_rects)) {
            if (area.rect->key_event != 0) declared.key_events.insert(area.rect->key_event);
            if (area.rect->help_id != 0) declared.help_ids.insert(area.rect->help_id);
        }
        // The tree is walked from each gauge's first element, and only element kinds that carry
        // variables add tokens; all other kinds fall through to the default case.
        for (const records::TreeElement& walked : records::walk_element_tree(header->elements[0])) {
            Element* element = walked.element;
            switch (element->kind) {
                case kNeedle:
                    add_tokens(declared, {&as<Needle>(element)->variable});
                    break;
                case kString: {
                    const String& string = *as<String>(element);
                    // All three string slots are offered; the unused ones carry token 0 and are
                    // filtered out by add_tokens.
                    add_tokens(declared,
                               {&string.variables[0], &string.variables[1], &string.variables[2]});
                    break;
                }
                case kSlider:
                    add_tokens(declared, {&as<Slider>(element)->x_variable,
                                          &as<Slider>(element)->y_variable});
                    break;
                case kIcon:
                    add_tokens(declared, {&as<Icon>(element)->variable});
                    break;
                case kMovingImage:
                    add_tokens(declared, {&as<MovingImage>(element)->x_variable,
                                          &as<MovingImage>(element)->y_variable});
                    break;
                case kSprite:
                    // Sprites carry three variables: x, y and rotation.
                    add_tokens(declared,
                               {&as<Sprite>(element)->x_variable, &as<Sprite>(element)->y_variable,
                                &as<Sprite>(element)->rotation_variable});
                    break;
                default:
                    break;
            }
        }
    }
    return declared;
}

class NamedIds : public testing::TestWithParam<const char*> {};

TEST_P(NamedIds, EveryDeclaredNumberIsKnownToTheHost) {
    host::Host host;
    const Declared declared = declared_by(host.load_module_named(GetParam(), test::kModuleFolder));
    // Guards against passing with nothing checked, as when the walk finds no key event and no
    // token at all.
    EXPECT_FALSE(declared.key_events.empty() && declared.tokens.empty());
    for (std::uint32_t id : declared.key_events) {
        // A key event must have both a name and a host effect; a named event with no effect would
        // be a click that does nothing.
        EXPECT_NE(host::find_key_event(id), nullptr) << host::hex(id) << " has no name";
        EXPECT_NE(host::find_effect(id), nullptr) << host::key_event_label(id) << " has no effect";
    }
    for (std::uint32_t id : declared.help_ids)
        EXPECT_NE(host::find_help_id(id), nullptr) << host::hex(id) << " has no name";
    for (std::uint32_t token : declared.tokens)
        EXPECT_NE(host::find_token(token), nullptr) << "token " << token << " has no name";
}

// Each built module runs as its own test, which the lambda names after the module.
INSTANTIATE_TEST_SUITE_P(BuiltModules, NamedIds,
                         testing::Values("Radios", "Ostrel0", "Ostrel1", "Ostrel2", "Ostrel3",
                                         "Ostrel4"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
