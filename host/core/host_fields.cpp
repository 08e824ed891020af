/*
 * Checks, when a module loads, that every record field the host writes lies in writable memory,
 * and then writes the needles' nonlinearity table angles. An internal helper lists the
 * host-written spans of one element by its kind. read_only_host_fields walks each gauge's element
 * tree and tests the header and each span, giving one message per span that cannot be written.
 * fill_table_degrees walks the same trees and writes each table entry's degrees. It is meant to
 * run only once the check comes back empty.
 */
#include "host_fields.h"

#include <cstddef>
#include <stdexcept>

#include "element_tree.h"
#include "names.h"
#include "needle_table.h"
#include "writable_memory.h"

namespace host {
namespace {

using namespace gauge;

// One host-written span: the label used in problem messages, its start address and its size in
// bytes, in the form WritableMemory::writable takes.
struct Field {
    std::string name;
    const void* address;
    std::size_t size;
};

// The whole ModuleVar record counts as host-written, not just its value.
void add_variable(std::vector<Field>& fields, std::string name, const ModuleVar& variable) {
    fields.push_back({std::move(name), &variable, sizeof variable});
}

// The host's fields of one element, by kind.
std::vector<Field> host_fields_of(Element* element) {
    std::vector<Field> fields;
    switch (element->kind) {
        case kNeedle: {
            const Needle& needle = *as<Needle>(element);
            add_variable(fields, "variable", needle.variable);
            // A null table or one longer than kMaxTableEntries adds no entries here, so a bad
            // count never drives this loop; read_only_host_fields reports the overlong case
            // itself. For example, 3 entries give the spans "nonlinearity table entry 1 degrees"
            // to "entry 3 degrees", each one double in size.
            if (needle.table != nullptr && needle.table_entries <= records::kMaxTableEntries)
                for (std::uint32_t at = 0; at < needle.table_entries; ++at)
                    fields.push_back(
                        {"nonlinearity table entry " + std::to_string(at + 1) + " degrees",
                         &needle.table[at].host_degrees, sizeof(double)});
            break;
        }
        case kString: {
            const String& string = *as<String>(element);
            // A string element carries three module variables, named "variable 1" to "variable 3"
            // in messages.
            for (int at = 0; at < 3; ++at)
                add_variable(fields, "variable " + std::to_string(at + 1), string.variables[at]);
            fields.push_back({"text buffer pointer", &string.text, sizeof string.text});
            break;
        }
        case kSlider: {
            const Slider& slider = *as<Slider>(element);
            add_variable(fields, "x variable", slider.x_variable);
            add_variable(fields, "y variable", slider.y_variable);
            break;
        }
        case kIcon:
            add_variable(fields, "variable", as<Icon>(element)->variable);
            break;
        case kMovingImage: {
            const MovingImage& moving = *as<MovingImage>(element);
            add_variable(fields, "x variable", moving.x_variable);
            add_variable(fields, "y variable", moving.y_variable);
            break;
        }
        case kSprite: {
            const Sprite& sprite = *as<Sprite>(element);
            add_variable(fields, "x variable", sprite.x_variable);
            add_variable(fields, "y variable", sprite.y_variable);
            add_variable(fields, "rotation variable", sprite.rotation_variable);
            break;
        }
        // Element kinds not listed here have no fields the host writes.
        default:
            break;
    }
    return fields;
}

std::size_t header_size(const GaugeHeader& header) {
    // A version-800 header is checked over the extent of GaugeHeader800 and any other version over
    // GaugeHeader.
    return header.version == 800 ? sizeof(GaugeHeader800) : sizeof(GaugeHeader);
}

// The gauge's elements, or none when its tree cannot be walked.
std::vector<records::TreeElement> elements_of(const GaugeHeader& header,
                                              const records::ReadableMemory& readable) {
    // Only std::runtime_error is caught. A gauge whose tree fails to walk yields no elements, so
    // only its header is checked.
    try {
        return records::walk_element_tree(root_of(header), readable);
    } catch (const std::runtime_error&) {
        return {};
    }
}

}  // namespace

std::vector<std::string> read_only_host_fields(const LoadedModule& module) {
    const WritableMemory memory;
    const records::ReadableMemory readable;
    std::vector<std::string> problems;
    // The header check runs even when the gauge's tree cannot be walked.
    for (const GaugeHeader* header : module.gauges()) {
        const std::string gauge = "gauge '" + std::string(header->name) + "'";
        if (!memory.writable(header, header_size(*header)))
            problems.push_back(gauge + ": header lies in read-only memory");
        for (const records::TreeElement& tree : elements_of(*header, readable)) {
            const std::string element = gauge + ", element " + std::to_string(tree.number) + " (" +
                                        element_kind_name(tree.element->kind) + ")";
            // This is the counterpart of the cap in host_fields_of: an overlong table is reported
            // instead of having its entries checked.
            if (tree.element->kind == kNeedle) {
                const std::uint32_t entries = as<Needle>(tree.element)->table_entries;
                if (as<Needle>(tree.element)->table != nullptr &&
                    entries > records::kMaxTableEntries)
                    problems.push_back(element + ": nonlinearity table of " +
                                       std::to_string(entries) + " entries, at most " +
                                       std::to_string(records::kMaxTableEntries));
            }
            for (const Field& field : host_fields_of(tree.element))
                if (!memory.writable(field.address, field.size))
                    problems.push_back(element + ": " + field.name + " lies in read-only memory");
        }
    }
    return problems;
}

void fill_table_degrees(const LoadedModule& module) {
    const records::ReadableMemory readable;
    for (const GaugeHeader* header : module.gauges()) {
        for (const records::TreeElement& tree : elements_of(*header, readable)) {
            if (tree.element->kind != kNeedle) continue;
            Needle& needle = *as<Needle>(tree.element);
            // Tables that are null, empty or overlong are skipped; these are the same limits the
            // check applies.
            if (needle.table == nullptr || needle.table_entries == 0 ||
                needle.table_entries > records::kMaxTableEntries)
                continue;
            // The angles come from needle_table_of, and entry `at` gets the angle at the same
            // index.
            const records::NeedleTable table = records::needle_table_of(needle);
            for (std::uint32_t at = 0; at < needle.table_entries; ++at)
                needle.table[at].host_degrees = table.entry_angles()[at];
        }
    }
}

}  // namespace host
