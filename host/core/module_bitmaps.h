// The bitmaps of the loaded modules, read once from each module file and kept:
// what a gauge measures (its root element's bitmap) and what a renderer paints.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "module_file.h"

namespace host {

class LoadedModule;
class Placement;

class ModuleBitmaps {
  public:
    // Throws std::runtime_error naming the module and id when the module file
    // cannot be read, holds no such bitmap, or the bitmap has no pixels.
    const module_file::Bitmap& bitmap(const LoadedModule& module, std::uint32_t id);
    // True when the module file holds bitmap `id` (throws like bitmap() when the
    // file cannot be read).
    bool carries(const LoadedModule& module, std::uint32_t id);
    // A placed gauge's own size in pixels: its root element's bitmap. Throws
    // like bitmap().
    std::pair<int, int> gauge_size(const Placement& placement);

  private:
    const module_file::ModuleFile& file_of(const LoadedModule& module);

    std::map<std::string, module_file::ModuleFile> files_;
};

}  // namespace host
