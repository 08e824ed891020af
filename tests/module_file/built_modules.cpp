/*
 * Helpers the module-file tests share for finding and reading the build's modules. Paths are
 * formed from GAUGE_MODULE_DIR and the platform suffix. Module files are parsed once and cached by
 * name, and bitmap lookups throw when an id is absent. LoadedDeclarations loads a module with the
 * platform loader only to reach its exported Linkage record, and unloads it when destroyed. The
 * gauge helpers flatten an element tree and the top-level mouse rectangles, and
 * expect_dark_window_under checks a display's box on a face bitmap.
 */
#include "built_modules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "element_tree.h"
#include "mouse_nesting.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace module_file_test {

namespace fs = std::filesystem;

namespace {
#if defined(_WIN32)
// Both module_path and built_modules use this suffix, so the paths they form and the files they
// list agree.
constexpr const char* kSuffix = ".gau";
#else
constexpr const char* kSuffix = ".so";
#endif
}  // namespace

fs::path module_dir() {
    return GAUGE_MODULE_DIR;
}

fs::path module_path(const std::string& name) {
    return module_dir() / (name + kSuffix);
}

const module_file::ModuleFile& module_file_named(const std::string& name) {
    // The cache lives for the whole test program, keyed by name; std::map keeps references to its
    // values valid as other names are added, so returned references stay usable.
    static std::map<std::string, module_file::ModuleFile> files;
    auto found = files.find(name);
    if (found == files.end())
        found = files.emplace(name, module_file::read_module_file(module_path(name))).first;
    return found->second;
}

const module_file::Bitmap& bitmap_of(const std::string& module, std::uint32_t id) {
    const module_file::Bitmap* found = module_file_named(module).bitmap(id);
    if (found == nullptr) throw std::runtime_error(module + " has no bitmap " + std::to_string(id));
    return *found;
}

std::vector<fs::path> built_modules() {
    std::vector<fs::path> modules;
    for (const auto& entry : fs::directory_iterator(module_dir())) {
        if (entry.path().extension() == kSuffix) modules.push_back(entry.path());
    }
    // Sorted so tests over every module run in a fixed order, since directory_iterator promises
    // none.
    std::sort(modules.begin(), modules.end());
    return modules;
}

module_file::Format native_format() {
#if defined(_WIN32)
    return module_file::Format::kPe32;
#else
    // The ELF class follows the test program's own pointer width, e.g. 8-byte pointers give
    // kElf64.
    return sizeof(void*) == 8 ? module_file::Format::kElf64 : module_file::Format::kElf32;
#endif
}

std::vector<std::uint8_t> file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    // Binary mode keeps every byte as stored, and the two stream iterators read to end of file.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

LoadedDeclarations::LoadedDeclarations(const fs::path& path) {
#if defined(_WIN32)
    HMODULE module = LoadLibraryW(path.wstring().c_str());
    handle_ = reinterpret_cast<void*>(module);
    if (module != nullptr) {
        linkage_ = reinterpret_cast<const gauge::LinkageRecord*>(
            reinterpret_cast<void*>(GetProcAddress(module, "Linkage")));
    }
#else
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ != nullptr) {
        // RTLD_NOW resolves all symbols at load time, so a module with an unresolved reference
        // fails at dlopen. Only the address of Linkage is taken.
        linkage_ = static_cast<const gauge::LinkageRecord*>(dlsym(handle_, "Linkage"));
    }
#endif
    // Either failure throws, so a constructed object always has a record for linkage() to
    // dereference.
    if (handle_ == nullptr || linkage_ == nullptr) {
        throw std::runtime_error("cannot load the declarations of " + path.string());
    }
}

LoadedDeclarations::~LoadedDeclarations() {
#if defined(_WIN32)
    FreeLibrary(reinterpret_cast<HMODULE>(handle_));
#else
    dlclose(handle_);
#endif
}

std::vector<const gauge::Element*> elements_of(const gauge::GaugeHeader& gauge) {
    std::vector<const gauge::Element*> elements;
    // The walk starts at the gauge's first element as root, and the list keeps the walk's order.
    for (const records::TreeElement& walked : records::walk_element_tree(gauge.elements[0]))
        elements.push_back(walked.element);
    return elements;
}

std::vector<Area> child_areas(const gauge::GaugeHeader& gauge) {
    std::vector<Area> areas;
    for (const records::NestedRect& nested : records::nest_mouse_rects(gauge.mouse_rects)) {
        // Rectangles with a parent are skipped. Left and top come from nest_mouse_rects, while
        // width and height come from the rectangle itself.
        if (nested.parent) continue;
        areas.push_back({static_cast<int>(nested.left), static_cast<int>(nested.top),
                         static_cast<int>(nested.rect->width),
                         static_cast<int>(nested.rect->height), nested.rect});
    }
    return areas;
}

void expect_dark_window_under(const module_file::Bitmap& face, const gauge::String& display,
                              int darkest) {
    const gauge::Element& element = display.common;
    // ASSERT returns from this function at the first bad pixel, so a bad window reports one
    // failure, not one per pixel.
    for (int y = element.y; y < element.y + static_cast<int>(display.box_height); ++y) {
        for (int x = element.x; x < element.x + static_cast<int>(display.box_width); ++x) {
            const module_file::Rgb& c = face.at(x, y);
            // Pure black counts as transparent, so the window must be painted. Its brightest
            // channel must also stay below darkest, e.g. darkest 60 rejects {10, 70, 20}.
            ASSERT_NE(c, (module_file::Rgb{0, 0, 0})) << "transparent at " << x << ", " << y;
            ASSERT_LT(std::max({c.r, c.g, c.b}), darkest) << "at " << x << ", " << y;
        }
    }
}

}  // namespace module_file_test
