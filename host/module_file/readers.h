// The format readers behind read_module_file; each fills in what its format
// holds and throws Error on anything malformed or past the file's budget.
#pragma once

#include <vector>

#include "byte_view.h"
#include "module_file.h"
#include "read_budget.h"

namespace module_file {

void read_elf(const ByteView& file, ModuleFile& module, ReadBudget& budget);
void read_pe(const ByteView& file, ModuleFile& module, ReadBudget& budget);

// The native store sections (store_format.h).
std::vector<Bitmap> read_bitmap_store(const ByteView& section, ReadBudget& budget);
VersionInfo read_version_store(const ByteView& section);

// A VERSIONINFO resource (VS_VERSIONINFO with its string and variable blocks).
VersionInfo read_version_resource(const ByteView& resource);

// A BITMAP resource's bytes, as decode_dib; `dib` names it in errors, and its
// decoded size counts against `budget` before its pixels are decoded.
Bitmap decode_dib(const ByteView& dib, std::uint32_t id, std::uint32_t language,
                  ReadBudget& budget);

// Orders bitmaps by id and rejects an id given twice.
void sort_bitmaps(const ByteView& where, std::vector<Bitmap>& bitmaps);

}  // namespace module_file
