/*
 * Locates the running executable's folder, falling back to the working directory, and derives from
 * that folder's parent the gauge module folder, the shared data folder and the default panel path.
 */
#include "program_folder.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace programs {

std::filesystem::path program_folder() {
    std::error_code error;
#if defined(_WIN32)
    wchar_t path[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
    // A length of zero means the call failed, and one reaching the buffer size means the path was
    // cut off.
    if (length == 0 || length >= MAX_PATH * 4) return std::filesystem::current_path(error);
    return std::filesystem::path(path).parent_path();
#else
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path(error);
    return self.parent_path();
#endif
}

std::filesystem::path module_folder() {
    const std::filesystem::path beside = program_folder().parent_path();
    const std::filesystem::path built = beside / "gauges";
    std::error_code error;
    // A gauges folder beside the program folder is used first; otherwise the installed lib layout
    // is used.
    if (std::filesystem::is_directory(built, error)) return built;
    return beside / "lib" / "ostrel-panel" / "gauges";
}

std::filesystem::path data_folder() {
    return program_folder().parent_path() / "share" / "ostrel-panel";
}

std::filesystem::path default_panel() {
    return data_folder() / "panels" / "default" / "panel.cfg";
}

}  // namespace programs
