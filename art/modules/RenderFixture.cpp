// Who paints the bitmaps of RenderFixture, the renderer's test module.
#include "module_art.h"
#include "render_fixture/render_fixture_art.h"

namespace art {

std::vector<PainterUse> module_painters() {
    return {
        // BadLists, Overrun and NoWidth draw only the background the others share.
        {{"WrapNeedle", "TurnNeedle", "FreeNeedle", "Elements", "BadLists", "Overrun", "NoWidth"},
         render_fixture_art},
    };
}

}  // namespace art
