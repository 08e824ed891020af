// Who paints the bitmaps of Ostrel3.
#include "combo/trim_wheel_art.h"
#include "module_art.h"

namespace art {

std::vector<PainterUse> module_painters() {
    return {
        {{"TrimMove"}, combo::trim_wheel_art},
    };
}

}  // namespace art
