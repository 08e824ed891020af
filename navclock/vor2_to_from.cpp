#include "numbers.h"
#include "vor2_parts.h"

namespace navclock {

double GAUGE_CALL vor2_to_from_image(gauge::Element* element) {
    const std::uint32_t state = gauge::low_bits(gauge::as<gauge::Icon>(element)->variable.value);
    switch (state & 0xFFFF) {
        case 1:
            return 0;  // TO
        case 2:
            return 1;  // FROM
        case 0:
            return 2;  // striped flag
        default:
            return -1;  // the face's dark window shows
    }
}

}  // namespace navclock
