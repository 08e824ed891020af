// A gauge's mouse rectangle list with its parents' origins applied.
#pragma once

#include <cstdint>
#include <vector>

#include "gauge.h"

namespace records {

struct NestedRect {
    const gauge::MouseRect* rect{};
    int number{};  // 1-based position in the declared list
    int depth{};   // parents around it; 0 for the outermost parent
    bool parent{};
    std::int64_t left{}, top{};  // absolute, gauge pixels
};

// The parents and children of `list` in list order, end entries left out; an
// empty list for none. Throws std::runtime_error naming the entry ("mouse
// rectangle N: ...") on an unknown kind, unbalanced parents, a list with no
// end entry among its first 4096 and an entry that is misaligned or outside
// the process's readable memory (checked before it is read).
std::vector<NestedRect> nest_mouse_rects(const gauge::MouseRect* list);

}  // namespace records
