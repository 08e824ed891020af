/*
 * Holds the window list of the configuration in use, each window with an open flag that is toggled
 * by ident and read by number.
 */
#include "panel_windows.h"

#include <filesystem>

#include "panel_config.h"

namespace host {

void PanelWindows::use(const std::string& source, std::vector<PanelWindow> windows) {
    // The same non-empty source returns early so the open flags survive; an empty source always
    // replaces the list.
    if (source == source_ && !source.empty()) return;
    source_ = source;
    windows_ = std::move(windows);
}

void PanelWindows::use(const panel::PanelConfig& config) {
    std::vector<PanelWindow> windows;
    for (const panel::Window& window : config.windows)
        windows.push_back({window.number, window.ident, window.title, window.visible});
    // An absolute, normalized path makes two spellings of one file count as the same source.
    use(std::filesystem::absolute(config.file).lexically_normal().string(), std::move(windows));
}

bool PanelWindows::toggle(std::uint32_t ident) {
    for (PanelWindow& window : windows_) {
        if (window.ident == ident) {
            window.open = !window.open;
            return true;
        }
    }
    return false;
}

const PanelWindow* PanelWindows::with_ident(std::uint32_t ident) const {
    for (const PanelWindow& window : windows_)
        if (window.ident == ident) return &window;
    return nullptr;
}

bool PanelWindows::is_open(int number) const {
    for (const PanelWindow& window : windows_)
        if (window.number == number) return window.open;
    return true;
}

}  // namespace host
