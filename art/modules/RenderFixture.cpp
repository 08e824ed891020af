// Who paints the bitmaps of RenderFixture, the renderer's test module.
#include "module_art.h"
#include "render_fixture/render_fixture_art.h"

namespace art {

std::vector<PainterUse> module_painters() {
    return {
        // BadLists and Overrun draw only the background the others share.
        {{"WrapNeedle", "TurnNeedle", "FreeNeedle", "Elements", "BadLists", "Overrun"},
         render_fixture_art},
    };
}

}  // namespace art
