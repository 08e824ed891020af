// A gauge's element tree in drawing order, walked with bounds.
#pragma once

#include <vector>

#include "gauge.h"
#include "readable_memory.h"

namespace records {

struct TreeElement {
    gauge::Element* element{};
    int number{};  // 1-based position in drawing order; the root is 1
    int depth{};   // 0 for the root
};

// Every element under `root` (included): an element before its child list, the
// entries of a list in order. Throws std::runtime_error on a tree deeper than
// 32 levels, one of more than 4096 elements (taken for a cycle or a stray
// pointer), an element of unknown kind, and a record, child list entry or
// failure list entry that is null where one is needed, misaligned or outside
// the process's readable memory (checked before it is read): "element 3:
// child list entry 2 at 0x10 lies outside readable memory".
std::vector<TreeElement> walk_element_tree(gauge::Element* root);
// The same against a snapshot of the readable memory already taken: a caller
// that walks many trees at once reads the process's mappings once.
std::vector<TreeElement> walk_element_tree(gauge::Element* root, const ReadableMemory& memory);

}  // namespace records
