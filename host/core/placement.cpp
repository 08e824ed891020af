/*
 * Builds a placement by resolving the gauge's mouse rectangles and walking its element tree into
 * one ElementState per element, and gives each string element its own text buffer. Construction
 * errors are rethrown prefixed with Module!Gauge. The destructor unhooks any string text that
 * still points into those buffers.
 */
#include "placement.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "element_tree.h"
#include "loaded_module.h"

namespace host {
namespace {

// A text buffer beyond this is taken for a corrupt record, not allocated.
constexpr std::uint32_t kMaxTextChars = 1024;

}  // namespace

Placement::Placement(std::string alias, const LoadedModule& module, gauge::GaugeHeader& gauge,
                     PlacementOptions options)
    : alias_(std::move(alias)), module_(&module), gauge_(&gauge), options_(options) {
    const std::string where = module.name() + "!" + gauge.name;
    try {
        mouse_ = MouseMap(gauge.mouse_rects);
        collect(root_of(gauge));
    } catch (const std::exception& error) {
        throw std::runtime_error(where + ": " + error.what());
    }
}

Placement::~Placement() {
    // The records outlive the placement: leave no pointer to a freed buffer.
    for (ElementState& state : elements_) {
        if (!state.buffer) continue;
        auto* string = gauge::as<gauge::String>(state.element);
        // Only text still pointing at this placement's buffer is cleared; text the gauge pointed
        // elsewhere is left alone.
        if (string->text == state.buffer->text()) string->text = nullptr;
    }
}

void Placement::collect(gauge::Element* root) {
    for (const records::TreeElement& walked : records::walk_element_tree(root)) {
        ElementState state;
        state.element = walked.element;
        state.number = walked.number;
        state.depth = walked.depth;
        if (walked.element->kind == gauge::kString) {
            const std::uint32_t max_chars = gauge::as<gauge::String>(walked.element)->max_chars;
            // The check runs before allocating: a max_chars of 1024 is accepted and 2000 throws.
            if (max_chars > kMaxTextChars)
                throw std::runtime_error("element " + std::to_string(walked.number) +
                                         ": maximum characters " + std::to_string(max_chars) +
                                         " beyond " + std::to_string(kMaxTextChars));
            state.buffer = std::make_unique<TextBuffer>(max_chars);
        }
        elements_.push_back(std::move(state));
    }
}

ElementState& Placement::element(int number) {
    // Numbers run from 1 to size. With 5 elements, 0 and 6 throw and 5 reads elements_[4].
    if (number < 1 || number > static_cast<int>(elements_.size()))
        throw std::out_of_range("gauge " + alias_ + " has no element " + std::to_string(number) +
                                " (it has " + std::to_string(elements_.size()) + ")");
    return elements_[static_cast<std::size_t>(number - 1)];
}

}  // namespace host
