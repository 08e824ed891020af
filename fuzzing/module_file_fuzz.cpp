// Fuzz target: the module file readers (ELF and PE, exports, resources,
// version information, DIB bitmaps) given any bytes, and the DIB decoder
// given them directly.
#include <cstdint>
#include <span>

#include "module_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const module_file::ModuleFile module = module_file::parse_module_file(bytes, "fuzz.gau");
        for (const module_file::Bitmap& bitmap : module.bitmaps)
            if (bitmap.width > 0 && bitmap.height > 0)
                (void)bitmap.at(bitmap.width - 1, bitmap.height - 1);
    } catch (const module_file::Error&) {
        // Malformed: the error names the file and the fault.
    }
    try {
        (void)module_file::decode_dib(bytes, 1, 1033);
    } catch (const module_file::Error&) {
    }
    return 0;
}
