// Bitmap files (.bmp), as panel backgrounds come: a 14-byte file header and
// then what a bitmap resource holds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "module_file.h"

namespace module_file {

// Throws std::runtime_error naming the file when it cannot be read or is not a
// bitmap this host reads.
Bitmap read_bmp_file(const std::filesystem::path& file);
// The same from the file's bytes; `name` names it in errors.
Bitmap decode_bmp(std::span<const std::uint8_t> bytes, const std::string& name);

}  // namespace module_file
