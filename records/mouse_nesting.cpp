/*
 * Walks a mouse rectangle list entry by entry and turns each entry's coordinates, which are
 * relative to its innermost parent, into absolute ones. Every entry is checked against one
 * snapshot of readable memory before it is read. A stack of parent origins tracks the nesting: a
 * parent pushes its own absolute corner, an end-of-parent entry pops it, and each parent or child
 * adds its offset to the origin on top. The end entry stops the walk and is accepted only when no
 * parent is still open.
 */
#include "mouse_nesting.h"

#include <stdexcept>
#include <string>

#include "readable_memory.h"

namespace records {
namespace {

constexpr int kMaxEntries = 4096;

std::runtime_error malformed(int number, const std::string& problem) {
    return std::runtime_error("mouse rectangle " + std::to_string(number) + ": " + problem);
}

}  // namespace

std::vector<NestedRect> nest_mouse_rects(const gauge::MouseRect* list) {
    std::vector<NestedRect> nested;
    if (list == nullptr) return nested;
    struct Origin {
        std::int64_t left, top;
    };
    std::vector<Origin> parents;
    // One snapshot serves the whole walk, so the process's mappings are read once rather than once
    // per entry.
    const ReadableMemory memory;
    for (int index = 0;; ++index) {
        const int number = index + 1;
        if (index >= kMaxEntries) throw malformed(number, "list has no end entry");
        const std::string unreadable = unreadable_record(
            memory, list + index, sizeof(gauge::MouseRect), alignof(gauge::MouseRect));
        if (!unreadable.empty())
            throw malformed(number, "entry at " + pointer_text(list + index) + " " + unreadable);
        const gauge::MouseRect& rect = list[index];
        // Example: a parent at (10, 20) pushes origin (10, 20), and a child inside it at (5, 5)
        // comes out at (15, 25) with depth 1.
        const Origin origin = parents.empty() ? Origin{0, 0} : parents.back();
        const std::int64_t left = origin.left + rect.x;
        const std::int64_t top = origin.top + rect.y;
        const int depth = static_cast<int>(parents.size());
        switch (rect.kind) {
            case gauge::kMouseEnd:
                if (!parents.empty()) throw malformed(number, "list ends inside a parent");
                return nested;
            case gauge::kMouseParent:
                nested.push_back({&rect, number, depth, true, left, top});
                parents.push_back({left, top});
                break;
            case gauge::kMouseChild:
                nested.push_back({&rect, number, depth, false, left, top});
                break;
            case gauge::kMouseEndParent:
                if (parents.empty()) throw malformed(number, "end of parent without a parent");
                parents.pop_back();
                break;
            default:
                throw malformed(number, "unknown kind " + std::to_string(rect.kind));
        }
    }
}

}  // namespace records
