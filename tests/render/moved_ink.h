// The ink of a moving picture: the pixels of a window that change as the
// picture goes through its positions. Each position's look is added in turn;
// a pixel is moved ink when the picture covers it (alpha at least half) in
// some position and does not paint it the same in all of them (within a few
// levels: moved_ink.cpp). What stays put (a selector's hub, the pivot a key
// turns about) is not.
#pragma once

#include <cstdint>
#include <vector>

#include "element_look.h"

namespace panel_checks {

class MovedInk {
  public:
    MovedInk(int width, int height);

    void add(const render::ElementLook& look);
    int positions() const { return positions_; }

    // After the last position: whether the pixel is moved ink; pixels
    // outside the window are not.
    bool moved(int x, int y) const;
    // How many pixels are.
    int count() const;

  private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_, height_;
    int positions_ = 0;
    std::vector<std::uint32_t> first_;  // what the first position to paint it painted
    std::vector<std::uint16_t> seen_;   // how many positions painted it
    std::vector<bool> differs_;
    std::vector<bool> covered_;
};

}  // namespace panel_checks
