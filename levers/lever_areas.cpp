// Each lever area remembers where the pointer was at the press and at every
// move since, and sends its lever's event for the direction of each move. The
// host only reports moves while the button is held, and those calls lack the
// click bit: that is how a press is told from a move.
#include "lever_areas.h"

#include <cstdint>

#include "bitmaps.h"
#include "declare.h"
#include "ids.h"
#include "mouse_rects.h"
#include "services.h"

namespace levers {
namespace {

using namespace gauge;

// The pointer's height at the press, then at the latest move; one per gauge.
constinit std::int32_t flaps_anchor = 0;
constinit std::int32_t throttle_anchor = 0;
constinit std::int32_t mixture_anchor = 0;
constinit std::int32_t propeller_anchor = 0;

// Throttle, mixture and propeller: every move sends, whatever its distance;
// a move with no height change counts as downwards.
template <std::uint32_t Up, std::uint32_t Down, int Times>
void step_each_move(std::int32_t anchor, std::int32_t y) {
    const std::uint32_t event = y < anchor ? Up : Down;
    for (int sent = 0; sent < Times; ++sent) trigger_key_event(event, 0);
}

// The flap lever takes notches: only a jump of four pixels or more between two
// moves sends. The difference is taken in 64 bits, since the host may hand any
// 32-bit height.
void step_flaps(std::int32_t anchor, std::int32_t y) {
    const std::int64_t moved = std::int64_t{y} - anchor;
    if (moved < -3)
        trigger_key_event(ids::event::kFlapsRetract, 0);
    else if (moved > 3)
        trigger_key_event(ids::event::kFlapsExtend, 0);
}

template <std::int32_t& Anchor, void (*Step)(std::int32_t, std::int32_t)>
std::int32_t GAUGE_CALL lever_drag(MousePosition* position, std::uint32_t flags) {
    if (position == nullptr) return 0;
    if ((flags & kMouseLeftClick) == 0) Step(Anchor, position->y);
    Anchor = position->y;
    return 0;
}

// One root image drawing nothing, and one drag area from (10,10), 255 pixels
// square, whatever the picture's size.
template <GaugeHeader& Header, std::uint32_t Bitmap, std::uint32_t Help, MouseFunction Drag>
struct LeverArea {
    static inline constinit StaticImage face =
        declare_face({.gauge = &Header, .bitmap = Bitmap, .image_flags = kImageTransparent});
    static constexpr Element* elements[] = {&face.common, nullptr};
    static constexpr MouseRect mouse[] = {
        mouse_parent(0, 0, 0, 0, Help),
        mouse_function(10, 10, 255, 255, kCursorHand, kMouseClickDrag, Drag),
        kMouseRectEndParent,
        kMouseRectEnd,
    };

    static constexpr GaugeHeader header(const char* name, std::uint32_t width_mm) {
        return declare_header({.name = name,
                               .elements = elements,
                               .mouse_rects = mouse,
                               .default_width_mm = width_mm});
    }
};

using namespace ids::event;

constexpr auto kFlapsDrag = lever_drag<flaps_anchor, step_flaps>;
constexpr auto kThrottleDrag =
    lever_drag<throttle_anchor, step_each_move<kThrottleIncrease, kThrottleDecrease, 1>>;
constexpr auto kMixtureDrag =
    lever_drag<mixture_anchor, step_each_move<kMixtureRicher, kMixtureLeaner, 2>>;
constexpr auto kPropellerDrag =
    lever_drag<propeller_anchor, step_each_move<kPropellerIncrease, kPropellerDecrease, 2>>;

}  // namespace

constinit GaugeHeader flaps =
    LeverArea<flaps, bitmap::kFlapsArea, ids::help::kFlapIndicator, kFlapsDrag>::header("Flaps",
                                                                                        100);
constinit GaugeHeader throttle =
    LeverArea<throttle, bitmap::kLeverArea, ids::help::kEngineControlLevers, kThrottleDrag>::header(
        "Acelerador", 70);
constinit GaugeHeader mixture =
    LeverArea<mixture, bitmap::kLeverArea, ids::help::kEngineControlLevers, kMixtureDrag>::header(
        "Mescla", 70);
constinit GaugeHeader propeller =
    LeverArea<propeller, bitmap::kLeverArea, ids::help::kEngineControlLevers,
              kPropellerDrag>::header("Paso", 70);

}  // namespace levers
