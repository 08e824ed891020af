// Where the painters print text: each text's ink box in the pixels of the
// bitmap being painted, so that the panel's tests know every caption's place
// without repeating the painters' layouts.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace art {

// The bitmap the following prints belong to.
void begin_print_log(std::uint32_t bitmap_id);

// Notes `text` as about to be shown (or turned into a path) at `cr`'s current
// point, in its current font and transformation. Call it right before
// cairo_show_text or cairo_text_path.
void note_print(cairo_t* cr, std::string_view text);

// Every print noted so far, a line each:
// bitmap id (hex), x0, y0, x1, y1 (ink box in bitmap pixels), font size in
// bitmap pixels, the text. Tab-separated, with a header line.
std::string print_log_table();

}  // namespace art
