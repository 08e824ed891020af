/*
 * Keeps a process-wide list of printed texts. begin_print_log sets the bitmap id stamped on later
 * notes. note_print records each text's ink box and font size in device pixels from the context's
 * current point, font and matrix. print_log_table formats the whole list as tab-separated lines.
 * The list only grows, so the table covers every bitmap painted in the run, in painting order.
 */
#include "print_log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace art {
namespace {

struct Print {
    std::uint32_t bitmap;
    double x0, y0, x1, y1;
    double size;
    std::string text;
};

// One generator paints one bitmap at a time, on one thread.
std::uint32_t current_bitmap = 0;
std::vector<Print>& prints() {
    static std::vector<Print> all;
    return all;
}

}  // namespace

void begin_print_log(std::uint32_t bitmap_id) {
    current_bitmap = bitmap_id;
}

void note_print(cairo_t* cr, std::string_view text) {
    std::string owned(text);
    // The table keeps a print to a line.
    std::replace(owned.begin(), owned.end(), '\t', ' ');
    std::replace(owned.begin(), owned.end(), '\n', ' ');
    // Text that is empty, or a context with no current point to place it, records nothing.
    if (owned.empty() || !cairo_has_current_point(cr)) return;
    double x = 0, y = 0;
    cairo_get_current_point(cr, &x, &y);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, owned.c_str(), &ink);
    // The ink box's corners, turned and scaled into the bitmap's pixels.
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    // Transforming all four corners, not just two, keeps the box right under rotation, since the
    // min and max of the turned corners bound the ink.
    for (const double dx : {ink.x_bearing, ink.x_bearing + ink.width})
        for (const double dy : {ink.y_bearing, ink.y_bearing + ink.height}) {
            double px = x + dx, py = y + dy;
            cairo_user_to_device(cr, &px, &py);
            x0 = std::min(x0, px);
            y0 = std::min(y0, py);
            x1 = std::max(x1, px);
            y1 = std::max(y1, py);
        }
    cairo_matrix_t font;
    cairo_get_font_matrix(cr, &font);
    // The font's vertical scale vector is taken into device space, and its length is the size even
    // when the text is turned. Example: font size 12 under a scale of 2 gives 24.
    double size_x = 0, size_y = font.yy;
    cairo_user_to_device_distance(cr, &size_x, &size_y);
    prints().push_back(
        {current_bitmap, x0, y0, x1, y1, std::hypot(size_x, size_y), std::move(owned)});
}

std::string print_log_table() {
    std::string table = "bitmap\tx0\ty0\tx1\ty1\tsize\ttext\n";
    char line[160];
    for (const Print& print : prints()) {
        std::snprintf(line, sizeof line, "0x%X\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t", print.bitmap,
                      print.x0, print.y0, print.x1, print.y1, print.size);
        // The text is appended after the fixed buffer, so only the numbers must fit in its 160
        // bytes.
        table += line;
        table += print.text;
        table += '\n';
    }
    return table;
}

}  // namespace art
