// Fuzz target: the state file reader, applied to a host with no modules (so
// nothing is loaded from anywhere and nothing is written). A bad line is an
// error naming its line; nothing may crash.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "gauge_renderer.h"
#include "host.h"
#include "state_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    host::Host host;
    render::GaugeRenderer renderer;
    render::RenderOptions options;
    try {
        render::apply_state_text(std::string(reinterpret_cast<const char*>(data), size),
                                 "fuzz.state", host, renderer, options);
    } catch (const std::runtime_error&) {
        // A bad line: the error names it, which is the reader's whole duty.
    }
    return 0;
}
