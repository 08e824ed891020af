/*
 * Reads each module's file once, keyed by its path string, and serves its bitmaps from that cache.
 * bitmap() rejects ids the file lacks and bitmaps whose pixel count does not equal width times
 * height; carries() tests presence only. gauge_size measures a placed gauge by the bitmap of its
 * first element.
 */
#include "module_bitmaps.h"

#include <stdexcept>

#include "loaded_module.h"
#include "names.h"
#include "placement.h"

namespace host {

const module_file::ModuleFile& ModuleBitmaps::file_of(const LoadedModule& module) {
    const std::string key = module.file().string();
    auto found = files_.find(key);
    // When read_module_file throws, nothing is stored, so the next call for that path reads the
    // file again.
    if (found == files_.end())
        found = files_.emplace(key, module_file::read_module_file(module.file())).first;
    // std::map nodes stay put when others are inserted, so this reference stays valid while the
    // ModuleBitmaps lives.
    return found->second;
}

const module_file::Bitmap& ModuleBitmaps::bitmap(const LoadedModule& module, std::uint32_t id) {
    const module_file::Bitmap* bitmap = file_of(module).bitmap(id);
    if (bitmap == nullptr)
        throw std::runtime_error("module " + module.name() + " has no bitmap " + hex(id));
    // Width and height are checked positive before the product, so the cast cannot wrap; a 4 x 3
    // bitmap must hold exactly 12 pixels.
    if (bitmap->width <= 0 || bitmap->height <= 0 ||
        bitmap->pixels.size() != static_cast<std::size_t>(bitmap->width) * bitmap->height)
        throw std::runtime_error("bitmap " + hex(id) + " of module " + module.name() +
                                 " has no pixels to draw");
    return *bitmap;
}

bool ModuleBitmaps::carries(const LoadedModule& module, std::uint32_t id) {
    return file_of(module).bitmap(id) != nullptr;
}

std::pair<int, int> ModuleBitmaps::gauge_size(const Placement& placement) {
    // The first element is taken as the root, so its bitmap sets the size.
    if (placement.elements().empty()) throw std::runtime_error("the gauge has no elements");
    const gauge::Element* root = placement.elements().front().element;
    const module_file::Bitmap& background = bitmap(placement.module(), root->bitmap);
    return {background.width, background.height};
}

}  // namespace host
