// Fuzz target: the panel configuration reader, from text. It reports every
// line it cannot use as a problem; it must never crash or throw.
#include <cstdint>
#include <string>

#include "panel_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const panel::PanelConfig config = panel::parse_panel_config(text, "fuzz/panel.cfg");
    for (const panel::Problem& problem : config.problems) (void)problem.text();
    for (const panel::Window& window : config.windows) (void)config.find_window(window.title);
    return 0;
}
