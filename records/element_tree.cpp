#include "element_tree.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace records {
namespace {

// Bounds that no declared gauge comes near; beyond them the tree is taken to
// be corrupt (a cycle, a stray pointer) rather than walked for ever.
constexpr int kMaxDepth = 32;
constexpr std::size_t kMaxElements = 4096;

void walk(gauge::Element* element, int depth, std::vector<TreeElement>& out) {
    if (depth > kMaxDepth) throw std::runtime_error("element tree deeper than 32 levels");
    if (out.size() >= kMaxElements) throw std::runtime_error("element tree too large");
    const int number = static_cast<int>(out.size()) + 1;
    if (element->kind > gauge::kSprite)
        throw std::runtime_error("element " + std::to_string(number) + ": unknown kind " +
                                 std::to_string(element->kind));
    out.push_back({element, number, depth});
    if (element->children == nullptr) return;
    for (gauge::Element* const* child = element->children; *child != nullptr; ++child)
        walk(*child, depth + 1, out);
}

}  // namespace

std::vector<TreeElement> walk_element_tree(gauge::Element* root) {
    std::vector<TreeElement> elements;
    walk(root, 0, elements);
    return elements;
}

}  // namespace records
