// The panel windows of the panel configuration in use, and which are open.
// Gauges open and close them by identifier (the ident= of a window) through
// the host's panel_window_toggle service; the renderer draws the open ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace panel {
struct PanelConfig;
}

namespace host {

struct PanelWindow {
    int number = 0;  // NN of [WindowNN]
    std::optional<std::uint32_t> ident;
    std::string title;
    bool open = true;
};

class PanelWindows {
  public:
    // The windows of a configuration read from `source`, open as their visible=
    // says. Using the same source again keeps which windows are open.
    void use(const std::string& source, std::vector<PanelWindow> windows);
    void use(const panel::PanelConfig& config);

    // Opens the window with this identifier if closed, closes it if open.
    // False, and nothing changes, when no window has the identifier.
    bool toggle(std::uint32_t ident);

    const PanelWindow* with_ident(std::uint32_t ident) const;
    // Windows of a configuration not in use count as open.
    bool is_open(int number) const;
    const std::vector<PanelWindow>& windows() const { return windows_; }

  private:
    std::string source_;
    std::vector<PanelWindow> windows_;
};

}  // namespace host
