/*
 * Turns the module's linkage record into plain values the painters read. For each listed gauge it
 * walks the element tree from its root and the mouse-rect list, copying what painters need into
 * ElementInfo and AreaInfo. Any error from those walks is rethrown with the gauge's name in front.
 * The lookup helpers search these vectors in order and throw instead of returning nothing, so a
 * painter asking for something its gauge lacks stops the run. bitmaps_used gathers the ids for
 * paint_module's completeness check.
 */
#include "declarations.h"

#include <stdexcept>
#include <string>

#include "element_bitmaps.h"
#include "element_tree.h"
#include "mouse_nesting.h"

namespace art {
namespace {

using namespace gauge;

ElementInfo element_info(const records::TreeElement& walked) {
    const Element* element = walked.element;
    ElementInfo info;
    info.kind = element->kind;
    info.bitmap = element->bitmap;
    info.x = element->x;
    info.y = element->y;
    info.image_flags = element->image_flags;
    info.record = element;
    info.depth = walked.depth;
    // Only strings and icons carry extra fields, read by casting the record to the struct its kind
    // names; other kinds keep an empty string_box and an image_count of 1.
    if (element->kind == kString) {
        const auto* text = reinterpret_cast<const String*>(element);
        info.string_box = {element->x, element->y, static_cast<int>(text->box_width),
                           static_cast<int>(text->box_height)};
        info.first_token = text->variables[0].token;
    } else if (element->kind == kIcon) {
        info.image_count = reinterpret_cast<const Icon*>(element)->icon_count;
    }
    return info;
}

AreaInfo area_info(const records::NestedRect& nested) {
    const MouseRect& rect = *nested.rect;
    // The position comes from the nesting walk, while the size, cursor and events come from the
    // rect itself; has_function records only whether a callback pointer is set.
    return {nested.parent,
            {static_cast<int>(nested.left), static_cast<int>(nested.top),
             static_cast<int>(rect.width), static_cast<int>(rect.height)},
            rect.cursor,
            rect.help_id,
            rect.flags,
            rect.key_event,
            rect.function != nullptr};
}

}  // namespace

std::vector<GaugeInfo> read_declarations(const LinkageRecord& linkage) {
    std::vector<GaugeInfo> gauges;
    // The gauge list ends at a null pointer, so a list holding only that end entry yields an empty
    // vector.
    for (GaugeHeader* const* header = linkage.gauges; *header != nullptr; ++header) {
        const GaugeHeader& record = **header;
        GaugeInfo info;
        info.name = record.name != nullptr ? record.name : "";
        if (record.elements == nullptr || record.elements[0] == nullptr) {
            throw std::runtime_error(info.name + ": gauge has no root element");
        }
        // elements[0] is both where the tree walk starts and the source of root_bitmap, which
        // paint_module uses to leave roots out.
        info.root_bitmap = record.elements[0]->bitmap;
        try {
            for (const auto& walked : records::walk_element_tree(record.elements[0]))
                info.elements.push_back(element_info(walked));
            for (const auto& nested : records::nest_mouse_rects(record.mouse_rects))
                info.areas.push_back(area_info(nested));
        } catch (const std::exception& error) {
            throw std::runtime_error(info.name + ": " + error.what());
        }
        gauges.push_back(std::move(info));
    }
    return gauges;
}

std::set<std::uint32_t> bitmaps_used(const std::vector<GaugeInfo>& gauges) {
    std::set<std::uint32_t> used;
    for (const GaugeInfo& gauge : gauges) {
        for (const ElementInfo& element : gauge.elements) {
            // One element may draw several ids, e.g. an icon at R with image_count 3 draws R, R+1
            // and R+2; the set drops ids shared between gauges and keeps them sorted.
            for (std::uint32_t id : records::bitmaps_drawn_by(*element.record)) used.insert(id);
        }
    }
    return used;
}

const GaugeInfo& gauge_named(const std::vector<const GaugeInfo*>& gauges, std::string_view name) {
    for (const GaugeInfo* gauge : gauges)
        if (gauge->name == name) return *gauge;
    throw std::runtime_error("no gauge " + std::string(name) + " is given to this painter");
}

const ElementInfo& element_of_kind(const GaugeInfo& gauge, std::uint32_t kind) {
    for (const ElementInfo& element : gauge.elements)
        if (element.kind == kind) return element;
    throw std::runtime_error(gauge.name + " has no element of kind " + std::to_string(kind));
}

const ElementInfo& element_drawing(const GaugeInfo& gauge, std::uint32_t bitmap) {
    // Strings are skipped even when their bitmap field matches; the first other element in drawing
    // order wins.
    for (const ElementInfo& element : gauge.elements)
        if (element.kind != gauge::kString && element.bitmap == bitmap) return element;
    throw std::runtime_error(gauge.name + " has no element drawing bitmap " +
                             std::to_string(bitmap));
}

}  // namespace art
