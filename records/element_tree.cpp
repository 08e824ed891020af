/*
 * Walks an element tree depth first from its root and returns each element once in preorder with a
 * 1-based number and its depth. Before any record, child-list entry or failure-list entry is read,
 * its address, size and alignment are checked against readable memory. An unreadable record, an
 * unknown kind, a tree deeper than kMaxDepth or larger than kMaxElements throws runtime_error
 * naming the element's number.
 */
#include "element_tree.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "declared_lists.h"
#include "readable_memory.h"

namespace records {
namespace {

// Bounds that no declared gauge comes near; beyond them the tree is taken to
// be corrupt (a cycle, a stray pointer) rather than walked for ever.
constexpr int kMaxDepth = 32;
constexpr std::size_t kMaxElements = 4096;

// The bytes the host reads of an element of each kind.
std::size_t record_size(std::uint32_t kind) {
    switch (kind) {
        case gauge::kStaticImage:
            return sizeof(gauge::StaticImage);
        case gauge::kNeedle:
            return sizeof(gauge::Needle);
        case gauge::kString:
            return sizeof(gauge::String);
        case gauge::kSlider:
            return sizeof(gauge::Slider);
        case gauge::kIcon:
            return sizeof(gauge::Icon);
        case gauge::kMovingImage:
            return sizeof(gauge::MovingImage);
        default:
            // Covers kSprite and any other unlisted kind; visit rejects kinds above kSprite before
            // calling this.
            return sizeof(gauge::Sprite);
    }
}

class Walk {
  public:
    Walk(std::vector<TreeElement>& out, const ReadableMemory& memory)
        : out_(out), memory_(memory) {}

    void visit(gauge::Element* element, int depth) {
        if (depth > kMaxDepth) throw std::runtime_error("element tree deeper than 32 levels");
        if (out_.size() >= kMaxElements) throw std::runtime_error("element tree too large");
        // Matches the element's 1-based position in the result, since it is pushed before its
        // children.
        const int number = static_cast<int>(out_.size()) + 1;
        // Only the shared header is checked first, so that kind can be read before the kind's full
        // size is known.
        check(number, "record", element, sizeof(gauge::Element), alignof(gauge::Element));
        if (element->kind > gauge::kSprite)
            throw std::runtime_error("element " + std::to_string(number) + ": unknown kind " +
                                     std::to_string(element->kind));
        // Now the full record for its kind, checked as the host reads it.
        check(number, "record", element, record_size(element->kind), alignof(gauge::Element),
              Reader::kHost);
        check_failures(number, element->failures);
        // Pushed before its children are visited, so each parent comes before its descendants in
        // the result.
        out_.push_back({element, number, depth});
        gauge::Element* const* children = element->children;
        if (children == nullptr) return;
        for (std::size_t index = 0;; ++index) {
            // Entries are checked one at a time: the list ends at its null entry.
            check(number, "child list entry " + std::to_string(index + 1), children + index,
                  sizeof(gauge::Element*), alignof(gauge::Element*));
            if (children[index] == nullptr) return;
            // A cycle or stray child pointer ends at the depth or size bound rather than recursing
            // for ever.
            visit(children[index], depth + 1);
        }
    }

  private:
    void check(int number, const std::string& what, const void* address, std::size_t size,
               std::size_t alignment, Reader reader = Reader::kWalk) const {
        const std::string problem = unreadable_record(memory_, address, size, alignment, reader);
        if (!problem.empty())
            throw std::runtime_error("element " + std::to_string(number) + ": " + what + " at " +
                                     pointer_text(address) + " " + problem);
    }

    void check_failures(int number, const gauge::FailureEntry* failures) const {
        // walk_list runs the check before reading each entry, the end entry included, and stops at
        // key 0 or after kMaxListEntries.
        walk_list(failures, [&](std::size_t index, const gauge::FailureEntry* entry) {
            check(number, "failure list entry " + std::to_string(index + 1), entry,
                  sizeof(gauge::FailureEntry), alignof(gauge::FailureEntry));
        });
    }

    std::vector<TreeElement>& out_;
    const ReadableMemory& memory_;
};

}  // namespace

std::vector<TreeElement> walk_element_tree(gauge::Element* root) {
    // Uses a default-constructed ReadableMemory.
    return walk_element_tree(root, ReadableMemory());
}

std::vector<TreeElement> walk_element_tree(gauge::Element* root, const ReadableMemory& memory) {
    std::vector<TreeElement> elements;
    Walk(elements, memory).visit(root, 0);
    return elements;
}

}  // namespace records
