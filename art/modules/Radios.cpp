// Who paints the bitmaps of Radios.
#include "module_art.h"
#include "radios/comnav_art.h"
#include "radios/stack_art.h"

namespace art {

// Both COM/NAV radios share comnav_art, while each other radio gauge in the stack has a painter of
// its own, one name apiece.
std::vector<PainterUse> module_painters() {
    return {
        {{"RadioComNav1", "RadioComNav2"}, radios::comnav_art},
        {{"RadioTrans"}, radios::transponder_art},
        {{"RadioAdf"}, radios::adf_art},
        {{"RadioAP"}, radios::autopilot_art},
        {{"RadioDME"}, radios::dme_art},
        {{"RadioAudio"}, radios::audio_art},
    };
}

}  // namespace art
