/*
 * Maps an element's kind to the bitmap resource ids it draws, counting up from the element's own
 * bitmap id.
 */
#include "element_bitmaps.h"

namespace records {

std::vector<std::uint32_t> bitmaps_drawn_by(const gauge::Element& element) {
    switch (element.kind) {
        case gauge::kString:
            return {};
        case gauge::kIcon: {
            std::vector<std::uint32_t> ids;
            const auto& icon = reinterpret_cast<const gauge::Icon&>(element);
            // An icon_count of 0 yields an empty list.
            for (std::uint32_t i = 0; i < icon.icon_count; ++i) ids.push_back(element.bitmap + i);
            return ids;
        }
        case gauge::kMovingImage:
        case gauge::kSprite:
            return {element.bitmap, element.bitmap + 1};
        default:
            return {element.bitmap};
    }
}

}  // namespace records
