/*
 * Registers the scenario command "render". A single GaugeRenderer is created per registration and
 * shared, through the captured shared_ptr, by every call of the command. Each call parses the
 * line's words, forbids --modules, resolves the subject and state file beside the scenario file,
 * draws on the scenario's host and writes the PNG.
 */
#include "scenario_render.h"

#include <memory>
#include <stdexcept>

#include "render_words.h"

namespace render {

void add_render_command(host::ScenarioOptions& options) {
    auto renderer = std::make_shared<GaugeRenderer>();
    const std::filesystem::path modules = options.module_folder;
    options.extra_commands["render"] = [renderer, modules](
                                           host::Host& host, const std::vector<std::string>& words,
                                           const std::filesystem::path& scenario_file) {
        std::string problem;
        // The first word is the command name itself, so parsing starts at the second.
        auto command = parse_render_words({words.begin() + 1, words.end()}, problem);
        // Set even when parsing succeeded, so the check below still rejects the line.
        if (command && !command->request.modules.empty())
            problem = "a scenario's pictures use its module folder: no --modules";
        if (!command || !problem.empty())
            throw std::runtime_error(
                problem +
                " (render PANEL_CFG|Module!Gauge --out FILE.png [--window NUMBER|TITLE] "
                "[--width PIXELS] [--selection ID] [--fail KEY]... [--state FILE])");
        RenderRequest& request = command->request;
        request.modules = modules;
        const std::filesystem::path folder = scenario_file.parent_path();
        // Only a panel configuration path is resolved against the scenario's folder. A
        // Module!Gauge subject is left as it is, and the output path is never changed.
        if (!names_gauge(request.subject)) request.subject = (folder / request.subject).string();
        if (request.state) request.state = folder / *request.state;
        // The host keeps its errors: the scenario reports those it does not expect.
        render_picture(request, host, *renderer).picture.write_png(command->out);
    };
}

}  // namespace render
