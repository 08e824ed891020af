// The system cursor for a gauge's cursor code: arrow, hand, and the up and
// down arrows of the areas that raise and lower a setting.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace viewer {

class Cursors {
  public:
    Cursors();
    ~Cursors();
    Cursors(const Cursors&) = delete;
    Cursors& operator=(const Cursors&) = delete;

    // Shows the cursor for the code (-1: the arrow); unknown codes show a hand.
    void show(std::int32_t code);

  private:
    SDL_Cursor* arrow_;
    SDL_Cursor* hand_;
    SDL_Cursor* up_;
    SDL_Cursor* down_;
    SDL_Cursor* shown_ = nullptr;
};

}  // namespace viewer
