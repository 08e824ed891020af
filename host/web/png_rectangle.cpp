#include "png_rectangle.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace web {

void append_png(const render::Image& picture, const render::Box& box,
                std::vector<std::uint8_t>& out) {
    cairo_surface_t* surface = picture.surface();
    cairo_surface_flush(surface);
    const int x0 = std::clamp(box.x0, 0, picture.width());
    const int y0 = std::clamp(box.y0, 0, picture.height());
    const int x1 = std::clamp(box.x1, x0, picture.width());
    const int y1 = std::clamp(box.y1, y0, picture.height());
    const int width = std::max(1, x1 - x0);
    const int height = std::max(1, y1 - y0);

    // Cairo's ARGB32 pixels are 32-bit words; the panel's windows are opaque,
    // so the colour alone goes out, as RGB bytes.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = y0; y < y1; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint8_t* to = rgb.data() + static_cast<std::size_t>(y - y0) * width * 3;
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t pixel = row[x];
            *to++ = static_cast<std::uint8_t>(pixel >> 16);
            *to++ = static_cast<std::uint8_t>(pixel >> 8);
            *to++ = static_cast<std::uint8_t>(pixel);
        }
    }

    // libpng's simplified interface: no setjmp on our side, errors come back
    // as a message.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    const std::size_t start = out.size();
    out.resize(start + size);
    if (png_image_write_to_memory(&image, out.data() + start, &size, 0, rgb.data(), width * 3,
                                  nullptr) == 0) {
        out.resize(start);
        const std::string why = image.message;
        png_image_free(&image);
        throw std::runtime_error("cannot make a PNG picture: " + why);
    }
    // The room reserved above is that of the raw pixels, many times the PNG:
    // a queue of pictures bounded by their bytes must not hold it.
    out.resize(start + size);
    out.shrink_to_fit();
}

}  // namespace web
