/*
 * Turns the tab-separated print table written beside a module's bitmaps into a map from bitmap id
 * to that bitmap's prints. Any malformed line is refused with a std::runtime_error naming the file
 * and line. parse_prints checks the header, then splits each data line into seven fields and
 * converts them with the number and bitmap-id helpers. prints_of reads a module's print.tsv under
 * ART_DIR and keeps each parse for later calls. is_caption separates words from numerals.
 */
#include "art_print.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace panel_checks {
namespace {

// A line with n tabs gives n + 1 fields, and empty fields are kept: "a\t\tb" gives "a", "", "b".
// On the last field find returns npos, so substr takes the rest of the line.
std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// from_chars must use up the whole field, so "nan?" is refused even though "nan" alone would
// parse.
double number(const std::string& field, const std::string& where) {
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc{} || end != field.data() + field.size())
        throw std::runtime_error(where + ": \"" + field + "\" is not a number");
    return value;
}

// Only a 0x or 0X prefix followed by hex digits to the field's end is accepted. "101" fails the
// prefix test, and "0x1G" stops at G.
std::uint32_t bitmap_id(const std::string& field, const std::string& where) {
    std::uint32_t id = 0;
    const bool hex = field.size() > 2 && field[0] == '0' && (field[1] == 'x' || field[1] == 'X');
    const char* begin = field.data() + 2;
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(begin, end, id, 16);
    if (!hex || error != std::errc{} || stop != end)
        throw std::runtime_error(where + ": \"" + field + "\" is not a bitmap id like 0x101");
    return id;
}

}  // namespace

PrintsByBitmap parse_prints(const std::string& table, const std::string& where) {
    PrintsByBitmap prints;
    std::istringstream lines(table);
    std::string line;
    int number_of_line = 0;
    while (std::getline(lines, line)) {
        ++number_of_line;
        const std::string at = where + ":" + std::to_string(number_of_line);
        // Only the "bitmap\t" start of the first line is checked. The rest of the header is
        // ignored.
        if (number_of_line == 1) {
            if (line.rfind("bitmap\t", 0) != 0) throw std::runtime_error(at + ": no header line");
            continue;
        }
        const std::vector<std::string> fields = split_tabs(line);
        if (fields.size() != 7)
            throw std::runtime_error(at + ": " + std::to_string(fields.size()) +
                                     " fields, expected 7");
        const InkBox box{number(fields[1], at), number(fields[2], at), number(fields[3], at),
                         number(fields[4], at)};
        if (!(box.x0 <= box.x1 && box.y0 <= box.y1))
            throw std::runtime_error(at + ": the ink box is upside down");
        // The field order is bitmap, x0, y0, x1, y1, size, text. The text is kept byte for byte.
        // Prints of one bitmap are kept in file order.
        prints[bitmap_id(fields[0], at)].push_back({fields[6], box, number(fields[5], at)});
    }
    // A table with no lines is refused, while a header alone gives an empty map.
    if (number_of_line == 0) throw std::runtime_error(where + ": empty");
    return prints;
}

// The returned reference stays valid because std::map nodes do not move when later modules are
// added. A missing file or failed parse throws before anything is stored, so a later call tries
// again.
const PrintsByBitmap& prints_of(const std::string& module) {
    static std::map<std::string, PrintsByBitmap> read;
    const auto known = read.find(module);
    if (known != read.end()) return known->second;
    const std::string path = std::string(ART_DIR) + "/" + module + "/out/print.tsv";
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + ": cannot be read (is the module built?)");
    std::ostringstream table;
    table << file.rdbuf();
    return read.emplace(module, parse_prints(table.str(), path)).first->second;
}

// Any ASCII letter makes a caption. In the default C locale, the bytes of a UTF-8 degree sign are
// not letters, so "°" alone is not a caption while "°C" is.
bool is_caption(const std::string& text) {
    for (const char c : text)
        if (std::isalpha(static_cast<unsigned char>(c))) return true;
    return false;
}

}  // namespace panel_checks
