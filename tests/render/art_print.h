// The text each module's artwork prints, as its generator noted it while
// painting (print.tsv beside the module's bitmaps): which bitmap, the ink box
// in the bitmap's pixels, the font size and the text. The checks place captions
// from it instead of repeating the painters' layouts.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "printed_text.h"

namespace panel_checks {

struct Print {
    std::string text;
    InkBox box;   // in the bitmap's pixels
    double size;  // font size in the bitmap's pixels
};

using PrintsByBitmap = std::map<std::uint32_t, std::vector<Print>>;

// The prints of `module`'s bitmaps, read once. Throws std::runtime_error naming
// the file and line when the table is missing or malformed.
const PrintsByBitmap& prints_of(const std::string& module);

// Reads one table; `where` names it in errors.
PrintsByBitmap parse_prints(const std::string& table, const std::string& where);

// A caption is print with a letter in it; numerals are what needles point at.
bool is_caption(const std::string& text);

}  // namespace panel_checks
