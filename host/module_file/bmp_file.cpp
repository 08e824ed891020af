/*
 * Reads a whole .bmp file into memory, checks its 14-byte file header for the BM signature, and
 * decodes the rest as a device-independent bitmap with id and language 0, naming the file in every
 * error.
 */
#include "bmp_file.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace module_file {

Bitmap read_bmp_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read background bitmap " + file.string());
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return decode_bmp(bytes, file.string());
}

Bitmap decode_bmp(std::span<const std::uint8_t> bytes, const std::string& name) {
    constexpr std::size_t kFileHeader = 14;
    if (bytes.size() < kFileHeader || bytes[0] != 'B' || bytes[1] != 'M')
        throw std::runtime_error(name + " is not a bitmap file (no BM header)");
    try {
        // The header's pixel-data offset is not read; the rows are located from the DIB header and
        // palette size.
        return decode_dib(bytes.subspan(kFileHeader), 0, 0);
    } catch (const std::exception& error) {
        throw std::runtime_error(name + ": " + error.what());
    }
}

}  // namespace module_file
