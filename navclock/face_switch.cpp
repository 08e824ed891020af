/*
 * Shows or hides a run of elements down a gauge's first-child chain by setting or clearing the
 * hide bit, and finds a gauge's root element.
 */
#include "face_switch.h"

#include "list_elements.h"

namespace navclock {

void show_chain(gauge::Element* root, std::uint32_t first, std::uint32_t last, bool shown) {
    // Both ends are inclusive: steps 1 to 2 reach the dial, then its needle.
    for (std::uint32_t step = first; step <= last; ++step) {
        if (shown)
            gauge::clear_list_element_flags(root, step, gauge::kImageHidden);
        else
            gauge::set_list_element_flags(root, step, gauge::kImageHidden);
    }
}

gauge::Element* root_of(const gauge::GaugeHeader* gauge) {
    if (gauge == nullptr || gauge->elements == nullptr) return nullptr;
    return gauge->elements[0];
}

}  // namespace navclock
