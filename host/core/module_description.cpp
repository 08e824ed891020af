/*
 * Writes a listing of a module for people: for each gauge a header line, then its elements with
 * the fields their kind declares, then its mouse rectangles, each line indented by nesting depth.
 * describe_module runs one Describer over the gauges in Linkage order. For each gauge the
 * Describer builds a Placement, which supplies the element numbers and depths and the mouse areas
 * with their positions on the gauge, so the listing follows the host's own order.
 * inspect_module_file first loads through a Host; when that load reports host fields in read-only
 * memory, it loads the file again, lists those fields and describes the module anyway.
 */
#include "module_description.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "declared_lists.h"
#include "host.h"
#include "module_error.h"
#include "names.h"
#include "placement.h"
#include "services_table.h"
#include "value_text.h"

namespace host {
namespace {

using namespace gauge;

std::string variable_text(const ModuleVar& variable) {
    // Token 0 means no variable is attached.
    return variable.token == 0 ? "none" : token_label(variable.token);
}

std::string scaled(const char* axis, const ModuleVar& variable, double scale) {
    return std::string(axis) + " variable " + variable_text(variable) + " scale " +
           format_number(scale);
}

std::string yes_no(bool value) {
    return value ? "yes" : "no";
}

// 0x00BBGGRR with all six digits, as colours are read.
std::string colour(std::uint32_t value) {
    // 16 bytes hold "0x", up to eight hex digits and the null. %06X pads to six digits, so 0xFF
    // prints as "0x0000FF"; larger values print all their digits.
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(value));
    return text;
}

std::string mouse_flags_text(std::uint32_t flags) {
    // The hex value comes first, then one word for each known bit that is set, so click and drag
    // give "<hex> click drag"; any other bits show only in the hex.
    std::string text = hex(flags);
    if (flags & kMouseLeftClick) text += " click";
    if (flags & kMouseRepeat) text += " repeat";
    if (flags & kMouseMove) text += " drag";
    return text;
}

// Said after the entries of a list that has no end entry within the bound.
std::string unended(bool ended) {
    // Empty when the list ended, so callers can append it unconditionally.
    return ended ? ""
                 : " ... (no end entry within " + std::to_string(records::kMaxListEntries) +
                       " entries: the rest is not read)";
}

// " characters 0-2", with what the range covers of the longest text when that
// is not all of it.
std::string highlight_text(const HighlightEntry& entry, std::uint32_t max_chars) {
    std::string text =
        " characters " + std::to_string(entry.first) + "-" + std::to_string(entry.last);
    // covered is half-open, [begin, end). It is compared with first and last + 1 in 64-bit
    // arithmetic, so last + 1 cannot overflow. If entry 0-9 with max_chars 5 gave [0, 5), the text
    // would read " characters 0-9 (0-4 of 5)".
    const records::CharacterRange covered = records::highlighted_characters(entry, max_chars);
    if (covered.begin == covered.end) return text + " (none)";
    if (static_cast<std::int64_t>(covered.begin) != entry.first ||
        static_cast<std::int64_t>(covered.end) != std::int64_t{entry.last} + 1)
        text += " (" + std::to_string(covered.begin) + "-" + std::to_string(covered.end - 1) +
                " of " + std::to_string(max_chars) + ")";
    return text;
}

// Holds a reference to the stream, which must outlive it.
class Describer {
  public:
    explicit Describer(std::ostream& out) : out_(out) {}

    void gauge(const LoadedModule& module, GaugeHeader& header) {
        out_ << "gauge " << header.name << ": version " << header.version << ", default width "
             << header.default_width_mm << " mm, height " << header.default_height_mm
             << " mm, gauge callback " << yes_no(header.callback != nullptr) << "\n";
        // The Placement is built only to read its element and mouse area lists; nothing is drawn.
        Placement layout("inspect", module, header, {});
        out_ << "  elements (drawing order):\n";
        for (const ElementState& state : layout.elements()) element(state);
        out_ << "  mouse rectangles:\n";
        for (const MouseArea& area : layout.mouse().areas()) mouse_area(area);
    }

  private:
    void line(int depth, const std::string& text) {
        // Four spaces plus two per level: depth 0 gives 4 spaces, and the details of a depth 0
        // element, written at depth 2, get 8.
        out_ << std::string(static_cast<std::size_t>(4 + 2 * depth), ' ') << text << "\n";
    }

    void element(const ElementState& state) {
        const Element& element = *state.element;
        const int depth = state.depth;
        std::string head = std::to_string(state.number) + " " + element_kind_name(element.kind);
        // String elements are listed without a bitmap id.
        if (element.kind != kString) head += ", bitmap " + hex(element.bitmap);
        head += ", at (" + std::to_string(element.x) + "," + std::to_string(element.y) + ")";
        if (element.offset_x != 0 || element.offset_y != 0)
            head += ", offset (" + std::to_string(element.offset_x) + "," +
                    std::to_string(element.offset_y) + ")";
        head += ", image flags " + hex(element.image_flags);
        if (element.special_flags != 0) head += ", special flags " + hex(element.special_flags);
        line(depth, head);
        // details takes a non-const pointer for the as<> casts; it only reads.
        details(const_cast<Element*>(&element), depth + 2);
        if (element.failures != nullptr) {
            // failure_list stops at the end entry or at the list bound; when it found no end,
            // unended appends a note.
            const auto failures = records::failure_list(element.failures);
            std::string text = "failures:";
            for (const FailureEntry& entry : failures.entries)
                text += " key " + std::to_string(entry.key) + " action " +
                        std::to_string(entry.action) + ";";
            line(depth + 2, text + unended(failures.ended));
        }
    }

    void details(Element* element, int depth) {
        switch (element->kind) {
            case kNeedle: {
                const Needle& needle = *as<Needle>(element);
                line(depth, "variable " + variable_text(needle.variable) + ", callback " +
                                yes_no(needle.callback != nullptr) + ", max degrees per update " +
                                std::to_string(needle.max_degrees_per_update));
                if (needle.table == nullptr) {
                    line(depth, "no nonlinearity table: the value is an angle in degrees");
                    break;
                }
                std::string text = "table:";
                // A count above kMaxTableEntries prints only the first kMaxTableEntries entries,
                // followed by a note giving the claimed count.
                const std::uint32_t shown =
                    std::min(needle.table_entries, records::kMaxTableEntries);
                for (std::uint32_t index = 0; index < shown; ++index) {
                    const NonlinearityEntry& entry = needle.table[index];
                    text += " " + format_number(entry.value) + "->(" + std::to_string(entry.x) +
                            "," + std::to_string(entry.y) + ")";
                }
                if (shown < needle.table_entries)
                    text += " ... (" + std::to_string(needle.table_entries) +
                            " entries claimed, more than any gauge has)";
                line(depth, text);
                break;
            }
            case kString: {
                const String& string = *as<String>(element);
                line(depth, "box " + std::to_string(string.box_width) + " x " +
                                std::to_string(string.box_height) + ", max chars " +
                                std::to_string(string.max_chars) + ", callback " +
                                yes_no(string.callback != nullptr));
                // strnlen caps the font name at 32 bytes, so a name with no null in that span is
                // cut at 32 characters.
                line(depth, "font \"" + std::string(string.font, strnlen(string.font, 32)) +
                                "\" weight " + std::to_string(string.font_weight) +
                                ", character set " + std::to_string(string.character_set) +
                                ", format " + hex(string.text_format));
                line(depth, "colours: text " + colour(string.text_colour) + ", background " +
                                colour(string.background_colour) + ", highlight " +
                                colour(string.highlight_colour));
                // Three variable slots exist; those with token 0 are left out, and the rest keep
                // their slot number from 1.
                for (int index = 0; index < 3; ++index)
                    if (string.variables[index].token != 0)
                        line(depth, "variable " + std::to_string(index + 1) + ": " +
                                        variable_text(string.variables[index]));
                if (string.highlights != nullptr) {
                    const auto highlights = records::highlight_list(string.highlights);
                    std::string text = "highlights:";
                    for (const HighlightEntry& entry : highlights.entries)
                        text += " selection " + std::to_string(entry.selection_id) +
                                highlight_text(entry, string.max_chars) + ";";
                    line(depth, text + unended(highlights.ended));
                }
                break;
            }
            case kSlider: {
                const Slider& slider = *as<Slider>(element);
                line(depth, scaled("x", slider.x_variable, slider.x_scale) + ", " +
                                scaled("y", slider.y_variable, slider.y_scale));
                break;
            }
            case kIcon: {
                const Icon& icon = *as<Icon>(element);
                line(depth, "variable " + variable_text(icon.variable) + ", images " +
                                std::to_string(icon.icon_count) + ", switch type " +
                                std::to_string(icon.switch_type) + ", callback " +
                                yes_no(icon.callback != nullptr));
                break;
            }
            case kMovingImage: {
                const MovingImage& moving = *as<MovingImage>(element);
                line(depth, "x variable " + variable_text(moving.x_variable) + " from " +
                                format_number(moving.x_min) + " to " + format_number(moving.x_max) +
                                ", callback " + yes_no(moving.x_callback != nullptr));
                line(depth, "y variable " + variable_text(moving.y_variable) + " from " +
                                format_number(moving.y_min) + " to " + format_number(moving.y_max) +
                                ", callback " + yes_no(moving.y_callback != nullptr));
                break;
            }
            case kSprite: {
                const Sprite& sprite = *as<Sprite>(element);
                line(depth, scaled("x", sprite.x_variable, sprite.x_scale) + ", " +
                                scaled("y", sprite.y_variable, sprite.y_scale));
                line(depth, scaled("rotation", sprite.rotation_variable, sprite.rotation_scale) +
                                ", texture scale " + format_number(sprite.texture_scale_x) + " x " +
                                format_number(sprite.texture_scale_y));
                break;
            }
            default:
                break;
        }
    }

    void mouse_area(const MouseArea& area) {
        const MouseRect& rect = *area.rect;
        // area.number and depth come from the Placement; (rect.x, rect.y) is as declared, while
        // (left, top) is the area's position on the gauge.
        std::string text = std::to_string(area.number) + (area.parent ? " parent" : " child") +
                           " (" + std::to_string(rect.x) + "," + std::to_string(rect.y) + ") " +
                           std::to_string(rect.width) + " x " + std::to_string(rect.height) +
                           ", at gauge (" + std::to_string(area.left) + "," +
                           std::to_string(area.top) + ")";
        // Parent rectangles list only a help id; child rectangles list cursor, flags, key event
        // and whether they have a function.
        if (area.parent) {
            if (rect.help_id != 0) text += ", help " + help_id_label(rect.help_id);
        } else {
            text += ", cursor " + std::to_string(rect.cursor) + ", flags " +
                    mouse_flags_text(rect.flags);
            if (rect.key_event != 0) text += ", key event " + key_event_label(rect.key_event);
            text += ", function " + yes_no(rect.function != nullptr);
        }
        line(area.depth, text);
    }

    std::ostream& out_;
};

}  // namespace

// The Host stays alive while the loaded module is described. Only ReadOnlyRecords is caught; other
// ModuleErrors propagate.
bool inspect_module_file(const std::filesystem::path& file, std::ostream& out) {
    Host host;
    try {
        describe_module(host.load_module(file), out);
        return true;
    } catch (const ReadOnlyRecords& error) {
        // Constructing LoadedModule directly does not run module init, so the module is described
        // as its file declares it, without the services-table load failing on the read-only
        // fields.
        const LoadedModule module(file, services_table());
        out << "host fields in read-only memory (the module cannot be loaded):\n";
        for (const std::string& problem : error.problems()) out << "  " << problem << "\n";
        describe_module(module, out);
        return false;
    }
}

void describe_module(const LoadedModule& module, std::ostream& out) {
    // One line for the module, then each gauge in Linkage order.
    out << "module " << module.name() << " (" << module.file().string() << "): Linkage version "
        << hex(module.linkage().version) << ", " << module.gauges().size() << " gauges\n";
    Describer describer(out);
    for (GaugeHeader* header : module.gauges()) describer.gauge(module, *header);
}

}  // namespace host
