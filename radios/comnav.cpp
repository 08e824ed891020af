// Each unit shows the COM and NAV active frequencies (host variables) in USE
// windows and its own standby frequencies in STBY windows. Clicks over a STBY
// window tune it; the transfer buttons send the standby frequency to the host
// and keep the old active one; the power knob blanks or shows all four windows.
#include "comnav.h"

#include "bitmaps.h"
#include "ids.h"
#include "mouse_rects.h"
#include "numbers.h"
#include "radio_bands.h"
#include "services.h"
#include "stack_style.h"
#include "text.h"

namespace radios {
namespace {

using namespace gauge;

// What tells the two units apart.
struct UnitValues {
    // The gauge's name, handed to stack_gauge as the header's name.
    const char* name;
    std::uint32_t com_active_token;
    std::uint32_t nav_active_token;
    std::uint32_t com_transfer_event;
    std::uint32_t nav_transfer_event;
    std::uint32_t face_bitmap;
    // The first field of the two highlight entries of the active COM window: index 0 covers
    // characters 0 to 2 (the MHz digits), index 1 characters 4 to 5 (the fraction digits).
    std::int32_t com_selection[2];  // MHz digits; fraction digits
    std::int32_t nav_selection[2];
    // Must equal the key of the third entry of this unit's NAV failure list; the static_asserts
    // below check it.
    std::uint32_t nav_failure_key;
    std::uint32_t com_help_id;
    std::uint32_t nav_help_id;
};

// Indexed by the Unit template parameter: 0 declares comnav1, 1 declares comnav2.
constexpr UnitValues kUnits[2] = {
    {"RadioComNav1",
     ids::token::kCom1Active,
     ids::token::kNav1Active,
     ids::event::kCom1SetActive,
     ids::event::kNav1SetActive,
     bitmap::kComNav1Face,
     {4, 5},
     {6, 7},
     14,
     ids::help::kCom1Tuning,
     ids::help::kNav1Tuning},
    {"RadioComNav2",
     ids::token::kCom2Active,
     ids::token::kNav2Active,
     ids::event::kCom2SetActive,
     ids::event::kNav2SetActive,
     bitmap::kComNav2Face,
     {27, 28},
     {8, 9},
     15,
     ids::help::kCom2Tuning,
     ids::help::kNav2Tuning},
};

enum class Radio { kCom, kNav };

// The gauge's own state, one copy per unit.
struct UnitState {
    // 1 shows the four windows' text, any other value blanks them. It starts at 0, so the windows
    // stay empty until the knob is clicked on.
    std::int8_t power;
    // 1 until the first-values service has copied the active frequencies into the standby ones;
    // then 0, so a later call cannot overwrite what the user has tuned.
    std::int8_t first_initialization;
    // Four 4-bit digits, highest first, in the same packing as the host's active frequencies.
    std::uint32_t com_standby;
    std::uint32_t nav_standby;
    // Read with lookup_var in first_initialization and transfer; the active windows read the host
    // through their own element tokens instead.
    ModuleVar com_active;
    ModuleVar nav_active;
};

// Both units start off, not yet initialized, with standby frequencies of zero.
UnitState unit_state[2] = {
    {0, 1, 0, 0, {.token = kUnits[0].com_active_token}, {.token = kUnits[0].nav_active_token}},
    {0, 1, 0, 0, {.token = kUnits[1].com_active_token}, {.token = kUnits[1].nav_active_token}},
};

template <int Unit>
std::uint32_t& standby(Radio radio) {
    // Returns a reference, so the mouse functions change the unit's state in place.
    return radio == Radio::kCom ? unit_state[Unit].com_standby : unit_state[Unit].nav_standby;
}

// "1%d%d.%d%d" of the four digits while the unit is on, else the empty text.
template <int Unit>
void write_frequency(Element* element, std::uint32_t frequency) {
    String* display = as<String>(element);
    // Any power value but 1 blanks the window, including a value other than 0.
    if (unit_state[Unit].power != 1) {
        clear_text(display);
        return;
    }
    // The leading 1 is fixed and the four nibbles follow, so 0x2345 is written as "123.45",
    // exactly the window's six characters.
    write_text(display, "1%d%d.%d%d", static_cast<int>((frequency >> 12) & 15),
               static_cast<int>((frequency >> 8) & 15), static_cast<int>((frequency >> 4) & 15),
               static_cast<int>(frequency & 15));
}

// ---------------------------------------------------------------------------
// Element callbacks.

template <int Unit>
double GAUGE_CALL power_icon(Element*) {
    // Used as the knob's image index: 0 the off image, 1 the on image (image_count is 2).
    return unit_state[Unit].power;
}

template <int Unit>
double GAUGE_CALL active_display(Element* element) {
    // The host's value as packed digits; the same number is returned as the element's value.
    const std::uint32_t frequency = low_bits(as<String>(element)->variables[0].value);
    write_frequency<Unit>(element, frequency);
    return frequency;
}

template <int Unit, Radio R>
double GAUGE_CALL standby_display(Element* element) {
    // Standby windows have no host token (token 0) and read the gauge's own state instead.
    const std::uint32_t frequency = standby<Unit>(R);
    write_frequency<Unit>(element, frequency);
    return frequency;
}

// ---------------------------------------------------------------------------
// Mouse functions.

template <int Unit, int Power>
std::int32_t GAUGE_CALL set_power(MousePosition*, std::uint32_t) {
    // The two mouse areas set 0 (left half of the knob) or 1 (right half); clicking the same half
    // again changes nothing.
    unit_state[Unit].power = Power;
    return 0;
}

template <int Unit, Radio R, bool Up>
std::int32_t GAUGE_CALL step_whole_mhz(MousePosition*, std::uint32_t) {
    std::uint32_t& frequency = standby<Unit>(R);
    // The whole-MHz step gets the COM or NAV band; the fraction step below gets no band and is the
    // same for both radios.
    frequency = bands::step_mhz(frequency, R == Radio::kCom ? bands::kComMhz : bands::kNavMhz, Up);
    return 0;
}

template <int Unit, Radio R, bool Up>
std::int32_t GAUGE_CALL step_fraction(MousePosition*, std::uint32_t) {
    std::uint32_t& frequency = standby<Unit>(R);
    // Only the fraction digits are passed through step_khz; the result replaces the whole standby
    // value.
    frequency = bands::step_khz(frequency, Up);
    return 0;
}

template <int Unit, Radio R>
std::int32_t GAUGE_CALL transfer(MousePosition*, std::uint32_t) {
    UnitState& state = unit_state[Unit];
    // Picks the ModuleVar, event and standby value that belong to the same radio of the same unit.
    ModuleVar& active = R == Radio::kCom ? state.com_active : state.nav_active;
    const std::uint32_t event =
        R == Radio::kCom ? kUnits[Unit].com_transfer_event : kUnits[Unit].nav_transfer_event;
    std::uint32_t& frequency = standby<Unit>(R);
    // The active value is read before the event is sent, so the standby takes the active frequency
    // as it stood at the click. The send and this read do not depend on the event having taken
    // effect yet.
    lookup_var(active);
    // The standby frequency goes to the host as the event's parameter, in the same packed-digit
    // form.
    trigger_key_event(event, frequency);
    // Completes the swap: the old active frequency becomes the new standby one.
    frequency = low_bits(active.value);
    return 0;
}

// ---------------------------------------------------------------------------
// Gauge callback: once the host variables hold values, the standby frequencies
// start out as the active ones.

template <int Unit>
void GAUGE_CALL first_initialization(GaugeHeader*, std::int32_t service_id, std::uint32_t) {
    UnitState& state = unit_state[Unit];
    // Other services are ignored, and so is this one once the unit has been seeded.
    if (service_id != kServiceFirstValues || state.first_initialization != 1) return;
    lookup_var(state.com_active);
    lookup_var(state.nav_active);
    state.com_standby = low_bits(state.com_active.value);
    state.nav_standby = low_bits(state.nav_active.value);
    // Cleared only after both copies, so a later first-values call does not seed the unit again.
    state.first_initialization = 0;
}

// ---------------------------------------------------------------------------
// Declarations.

constexpr FailureEntry kComFailures[] = {failure(20, kFailureHide), failure(21, kFailureHide),
                                         failure(9, kFailureNone), kFailureListEnd};
constexpr FailureEntry kNav1Failures[] = {failure(20, kFailureHide), failure(21, kFailureHide),
                                          failure(14, kFailureNone), kFailureListEnd};
constexpr FailureEntry kNav2Failures[] = {failure(20, kFailureHide), failure(21, kFailureHide),
                                          failure(15, kFailureNone), kFailureListEnd};
constexpr const FailureEntry* kNavFailures[2] = {kNav1Failures, kNav2Failures};
// Ties each unit's third NAV failure entry to the key in kUnits; reordering either list breaks the
// build rather than the failure.
static_assert(kNav1Failures[2].key == kUnits[0].nav_failure_key);
static_assert(kNav2Failures[2].key == kUnits[1].nav_failure_key);

// The standby windows use index 1 for both character ranges, for both units and both radios.
constexpr HighlightEntry kStandbyHighlights[] = {highlight(1, 0, 2), highlight(1, 4, 5),
                                                 kHighlightListEnd};

template <int Unit>
constexpr GaugeHeader* gauge_of() {
    // Evaluated at compile time, so each unit's elements point at that unit's header.
    return Unit == 0 ? &comnav1.record : &comnav2.record;
}

// One of the four frequency windows: box 120 x 40, six characters, amber segment
// digits on black, highlighted in white.
template <int Unit>
constexpr String800 frequency_window(std::int32_t x, std::uint32_t image_flags,
                                     const FailureEntry* failures, std::uint32_t token,
                                     const HighlightEntry* highlights, ElementCallback callback) {
    // All four windows share y 20 and differ only in x, flags, failures, token, highlights and
    // callback.
    return stack_display({.gauge = gauge_of<Unit>(),
                          .x = x,
                          .y = 20,
                          .box_width = 120,
                          .box_height = 40,
                          .max_chars = 6,
                          .image_flags = image_flags,
                          .tokens = {token},
                          .failures = failures,
                          .highlights = highlights,
                          .callback = callback});
}

template <int Unit>
struct Declaration {
    // A reference into kUnits, so the static members below can read this unit's values at compile
    // time.
    static constexpr const UnitValues& unit = kUnits[Unit];

    // Built from the unit's selection values, so the two units highlight the same characters under
    // different indexes.
    static constexpr HighlightEntry com_highlights[] = {
        {unit.com_selection[0], 0, 2}, {unit.com_selection[1], 4, 5}, {0, 0, 0}};
    static constexpr HighlightEntry nav_highlights[] = {
        {unit.nav_selection[0], 0, 2}, {unit.nav_selection[1], 4, 5}, {0, 0, 0}};

    // The knob sits at x 30, y 120; the off area covers x 30 to 54 and the on area x 56 to 80.
    static inline Icon800 power_knob = stack_icon({.gauge = gauge_of<Unit>(),
                                                   .bitmap = bitmap::kPowerKnobOff,
                                                   .x = 30,
                                                   .y = 120,
                                                   .image_count = 2,
                                                   .image_flags = kImageTransparent,
                                                   .callback = power_icon<Unit>});

    // Reads the host's active COM frequency through the unit's token; the NAV active window below
    // uses the same callback.
    static inline String800 com_active = frequency_window<Unit>(
        20, kLitFlags, kComFailures, unit.com_active_token, com_highlights, active_display<Unit>);
    // Token 0: this window shows the gauge's standby state, not a host variable.
    static inline String800 com_standby = frequency_window<Unit>(
        160, kLitFlags, kComFailures, 0, kStandbyHighlights, standby_display<Unit, Radio::kCom>);
    // The only window whose image flags differ from kLitFlags.
    static inline String800 nav_active =
        frequency_window<Unit>(325, kImageLuminous | kImageMoving, kNavFailures[Unit],
                               unit.nav_active_token, nav_highlights, active_display<Unit>);
    static inline String800 nav_standby =
        frequency_window<Unit>(465, kLitFlags, kNavFailures[Unit], 0, kStandbyHighlights,
                               standby_display<Unit, Radio::kNav>);

    // The knob first, then the windows from left to right: COM active, COM standby, NAV active,
    // NAV standby.
    static constexpr Element* face_children[] = {
        &power_knob.record.common, &com_active.record.common,  &com_standby.record.common,
        &nav_active.record.common, &nav_standby.record.common, nullptr};

    static inline StaticImage face = declare_face({.gauge = gauge_of<Unit>(),
                                                   .bitmap = unit.face_bitmap,
                                                   .image_flags = kImageTransparent,
                                                   .children = face_children});

    // One top-level element, the face, with everything else as its children.
    static constexpr Element* elements[] = {&face.common, nullptr};

    // clang-format off
    static constexpr MouseRect mouse_rects[] = {
        mouse_parent(0, 0, 0, 0, 0),
        mouse_function(30, 120, 25, 60, kCursorDown, kMouseLeftClick, set_power<Unit, 0>),
        mouse_function(56, 120, 25, 60, kCursorUp, kMouseLeftClick, set_power<Unit, 1>),
        mouse_parent(160, 20, 120, 100, unit.com_help_id),
            mouse_function(0, 0, 29, 44, kCursorDown, kMouseClickRepeat, step_whole_mhz<Unit, Radio::kCom, false>),
            mouse_function(30, 0, 29, 44, kCursorUp, kMouseClickRepeat, step_whole_mhz<Unit, Radio::kCom, true>),
            mouse_function(80, 0, 19, 44, kCursorDown, kMouseClickRepeat, step_fraction<Unit, Radio::kCom, false>),
            mouse_function(100, 0, 19, 44, kCursorUp, kMouseClickRepeat, step_fraction<Unit, Radio::kCom, true>),
        kMouseRectEndParent,
        mouse_function(100, 90, 45, 30, kCursorHand, kMouseLeftClick, transfer<Unit, Radio::kCom>),
        mouse_parent(465, 20, 120, 100, unit.nav_help_id),
            mouse_function(0, 0, 29, 44, kCursorDown, kMouseClickRepeat, step_whole_mhz<Unit, Radio::kNav, false>),
            mouse_function(30, 0, 29, 44, kCursorUp, kMouseClickRepeat, step_whole_mhz<Unit, Radio::kNav, true>),
            mouse_function(80, 0, 19, 44, kCursorDown, kMouseClickRepeat, step_fraction<Unit, Radio::kNav, false>),
            mouse_function(100, 0, 19, 44, kCursorUp, kMouseClickRepeat, step_fraction<Unit, Radio::kNav, true>),
        kMouseRectEndParent,
        mouse_function(412, 90, 45, 30, kCursorHand, kMouseLeftClick, transfer<Unit, Radio::kNav>),
        kMouseRectEndParent,
        kMouseRectEnd,
    };
    // clang-format on

    static constexpr GaugeHeader800 declared_header =
        stack_gauge(unit.name, elements, mouse_rects, first_initialization<Unit>);
};

}  // namespace

// Copied from the template's compile-time header, so each unit has its own header built from its
// own kUnits entry and state.
GaugeHeader800 comnav1 = Declaration<0>::declared_header;
GaugeHeader800 comnav2 = Declaration<1>::declared_header;

}  // namespace radios
