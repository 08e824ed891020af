/*
 * Converts module bitmaps into cairo ARGB32 pictures for one of four uses: every pixel drawn, pure
 * black left out, a window frame, or a window hole. BitmapLibrary caches each conversion per
 * module file, bitmap id and use, so each picture is built once. On a miss it reads the bitmap
 * through ModuleBitmaps. The reference it returns stays valid while the library lives, because
 * std::map elements do not move when others are inserted.
 */
#include "bitmaps.h"

#include <stdexcept>
#include <tuple>

#include "loaded_module.h"
#include "names.h"

namespace render {

// A hole is black or near-black, with every channel at 0 or 1: (1,0,1) is a hole, (2,0,0) is not.
bool is_window_hole(const module_file::Rgb& pixel) {
    return pixel.r <= 1 && pixel.g <= 1 && pixel.b <= 1;
}

Image picture_of(const module_file::Bitmap& bitmap, BitmapUse use) {
    Image image(bitmap.width, bitmap.height);
    cairo_surface_t* surface = image.surface();
    // cairo needs a flush before its pixel data is written directly, and mark_dirty afterwards.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are addressed by the surface's stride, which may exceed width × 4 bytes. Each pixel
        // is one native 32-bit word with alpha in the top byte.
        auto* row =
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < bitmap.width; ++x) {
            const module_file::Rgb& p = bitmap.at(x, y);
            bool drawn = true;
            switch (use) {
                case BitmapUse::kOpaque:
                    break;
                case BitmapUse::kTransparent:
                    drawn = p.r != 0 || p.g != 0 || p.b != 0;
                    break;
                case BitmapUse::kWindowFrame:
                    drawn = !is_window_hole(p);
                    break;
                case BitmapUse::kWindowHole:
                    // The hole picture is a mask: opaque black where the window lets its picture
                    // through, fully transparent elsewhere, whatever the pixel's colour.
                    row[x] = is_window_hole(p) ? 0xFF000000u : 0u;
                    continue;
            }
            // Opaque pixels need no premultiplying; undrawn ones are all zero.
            row[x] =
                drawn ? 0xFF000000u | std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b : 0u;
        }
    }
    cairo_surface_mark_dirty(surface);
    return image;
}

const Image& BitmapLibrary::picture(const host::LoadedModule& module, std::uint32_t id,
                                    BitmapUse use) {
    // Keyed by the module's file path, so two loaded modules from the same file share their
    // pictures.
    const auto key = std::make_tuple(module.file().string(), id, use);
    auto found = pictures_.find(key);
    if (found == pictures_.end())
        found = pictures_.emplace(key, picture_of(files_.bitmap(module, id), use)).first;
    return found->second;
}

}  // namespace render
