/*
 * Turns a RenderRequest into a picture and a list of problems. render_picture opens a HostLog, and
 * names_gauge chooses between drawing one gauge and drawing a panel configuration. Each path first
 * places what is missing, then apply_situation applies the state file, selection, lighting and
 * failures, and then the host updates and the picture is drawn. Problems start with everything the
 * log held at that point, followed by the errors raised while drawing, each named after its gauge.
 */
#include "panel_render.h"

#include <algorithm>
#include <stdexcept>

#include "host_log.h"
#include "panel_config.h"
#include "panel_scene.h"
#include "state_file.h"

namespace render {
namespace {

// The request's situation: its state file, then its selection and failures,
// which win over the state file's. Errors the host records until the drawing
// (loading, the state file's clicks) go to `problems` as they are.
RenderOptions apply_situation(const RenderRequest& request, host::Host& host,
                              GaugeRenderer& renderer, const host::HostLog& log,
                              std::vector<std::string>& problems) {
    // Cleared first so that failures from an earlier picture on the same renderer do not carry
    // over into this one.
    renderer.clear_failures();
    RenderOptions options;
    if (request.state) apply_state_file(*request.state, host, renderer, options);
    // Set after the state file, so the request's selection replaces any that the state file's
    // selection command chose.
    if (request.selection) options.selection_id = *request.selection;
    options.night = request.night;
    options.panel_lights = request.panel_lights;
    for (const std::uint32_t key : request.failures) renderer.set_failure(key, true);
    // Replaces the vector's contents with every error the log holds so far, including any from
    // loading and placing done before this call.
    problems = log.errors();
    return options;
}

Image draw_gauge(const RenderRequest& request, host::Host& host, GaugeRenderer& renderer,
                 const host::HostLog& log, std::vector<std::string>& problems) {
    // Only the first '!' splits the subject: Radios!RadioComNav1 gives module Radios and gauge
    // RadioComNav1. names_gauge has already made sure a '!' is present.
    const auto bang = request.subject.find('!');
    const std::string module = request.subject.substr(0, bang);
    const std::string gauge = request.subject.substr(bang + 1);
    host::Placement* placement = host.placement(request.subject);
    if (placement == nullptr) {
        // An existing placement is drawn as it stands. Otherwise the module is loaded only if the
        // host lacks it, and then the gauge is placed.
        if (host.module(module) == nullptr) host.load_module_named(module, request.modules);
        placement = &host.place(module, gauge);
    }
    const RenderOptions options = apply_situation(request, host, renderer, log, problems);
    // Errors from this index on come from the update and the drawing, so only those get the
    // placement's alias in front.
    const std::size_t since = log.errors().size();
    host.update(*placement);
    Image picture = [&] {
        if (!request.width) return renderer.draw(*placement, options);
        const auto [width, height] = renderer.gauge_size(*placement);
        // Keeps the aspect ratio with integer division: a 400 x 300 gauge at width 200 gives 200 *
        // 300 / 400 = 150. The max keeps at least one row.
        const int scaled_height = std::max(1, *request.width * height / width);
        return renderer.draw_scaled(*placement, *request.width, scaled_height, options);
    }();
    for (std::string& problem : errors_naming(log.errors(), since, placement->alias()))
        problems.push_back(std::move(problem));
    return picture;
}

std::string problems_text(const panel::PanelConfig& config) {
    std::string text =
        std::to_string(config.problems.size()) + " problem(s) in the panel configuration:";
    for (const panel::Problem& problem : config.problems) text += "\n" + problem.text();
    return text;
}

Image draw_panel(const RenderRequest& request, host::Host& host, GaugeRenderer& renderer,
                 const host::HostLog& log, std::vector<std::string>& problems) {
    const panel::PanelConfig config = panel::read_panel_config(request.subject);
    // Every problem in the configuration goes into the one exception, so nothing is placed or
    // drawn when any problem exists.
    if (!config.problems.empty()) throw std::runtime_error(problems_text(config));
    PanelScene scene(host, config, request.modules, renderer);
    const RenderOptions options = apply_situation(request, host, renderer, log, problems);
    const panel::Window* window = nullptr;
    if (request.window) {
        window = config.find_window(*request.window);
        // Throws instead of silently drawing every window when the named window is not in the
        // configuration.
        if (window == nullptr)
            throw std::runtime_error(config.file.string() + " has no window '" + *request.window +
                                     "'");
    }
    Image picture =
        window == nullptr ? scene.draw_all(options) : scene.draw_window(*window, options);
    // The scene's errors are already named by gauge, and they follow the log's errors copied by
    // apply_situation.
    problems.insert(problems.end(), scene.problems().begin(), scene.problems().end());
    return picture;
}

}  // namespace

bool names_gauge(const std::string& subject) {
    // A subject that contains '!' but names an existing file is treated as a panel configuration.
    return subject.find('!') != std::string::npos && !std::filesystem::exists(subject);
}

RenderResult render_picture(const RenderRequest& request, host::Host& host,
                            GaugeRenderer& renderer) {
    // The errors of this picture only.
    host::HostLog log(host);
    std::vector<std::string> problems;
    Image picture = names_gauge(request.subject)
                        ? draw_gauge(request, host, renderer, log, problems)
                        : draw_panel(request, host, renderer, log, problems);
    return {std::move(picture), std::move(problems)};
}

}  // namespace render
