// Fuzz target: the background bitmap (.bmp) decoder, from bytes.
#include <cstdint>
#include <span>
#include <stdexcept>

#include "panel_scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)render::decode_bmp(std::span(data, size), "fuzz.bmp");
    } catch (const std::runtime_error&) {
        // Not a bitmap this host reads: the error says why.
    }
    return 0;
}
