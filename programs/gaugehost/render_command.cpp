/*
 * Uses the default module folder when the command named none, then draws with a fresh host and
 * renderer. The PNG is written even when modules faulted; each fault then goes to standard error,
 * and any fault gives status 1.
 */
#include "render_command.h"

#include <iostream>

#include "panel_render.h"

namespace tools {

int render_command(render::RenderCommand command,
                   const std::filesystem::path& default_module_folder) {
    if (command.request.modules.empty()) command.request.modules = default_module_folder;
    host::Host host;
    render::GaugeRenderer renderer;
    const render::RenderResult result = render::render_picture(command.request, host, renderer);
    result.picture.write_png(command.out);
    for (const std::string& problem : result.problems) std::cerr << "host: " << problem << "\n";
    std::cout << "wrote " << command.out.string() << " (" << result.picture.width() << " x "
              << result.picture.height() << ")\n";
    // The picture is already on disk here, so status 1 reports faults, not a missing file.
    if (!result.problems.empty()) {
        std::cerr << "gaugehost: " << result.problems.size()
                  << " fault(s) of the modules while drawing\n";
        return 1;
    }
    return 0;
}

}  // namespace tools
