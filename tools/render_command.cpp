/*
 * Runs "gaugehost render": it parses the words into a render request and an output path, fills in
 * the module folder, and draws with a fresh Host and GaugeRenderer. The picture is written before
 * the modules' faults are reported, so exit status 1 still leaves a PNG on disk.
 */
#include "render_command.h"

#include <iostream>

#include "panel_render.h"
#include "render_words.h"

namespace tools {

const char* const kRenderUsage =
    "       gaugehost render PANEL_CFG|Module!Gauge --out FILE.png [--modules DIR]\n"
    "                 [--state FILE] [--window NUMBER|TITLE] [--width PIXELS]\n"
    "                 [--selection ID] [--fail KEY]... [--night [--panel-lights]]\n";

int render_command(const std::vector<std::string>& arguments,
                   const std::filesystem::path& default_module_folder) {
    auto command = render::parse_render_words(arguments);
    if (!command) {
        std::cerr << "usage:\n" << kRenderUsage;
        return 2;
    }
    // An empty folder means --modules was not given.
    if (command->request.modules.empty()) command->request.modules = default_module_folder;
    host::Host host;
    render::GaugeRenderer renderer;
    const render::RenderResult result = render::render_picture(command->request, host, renderer);
    result.picture.write_png(command->out);
    for (const std::string& problem : result.problems) std::cerr << "host: " << problem << "\n";
    std::cout << "wrote " << command->out.string() << " (" << result.picture.width() << " x "
              << result.picture.height() << ")\n";
    if (!result.problems.empty()) {
        std::cerr << "gaugehost: " << result.problems.size()
                  << " fault(s) of the modules while drawing\n";
        return 1;
    }
    return 0;
}

}  // namespace tools
