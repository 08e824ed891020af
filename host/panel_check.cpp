/*
 * Checks a parsed panel configuration by loading its modules and placing its gauges into a fresh
 * Host, and gathers every fault it finds as "FILE:LINE: message" text. The reader's own problems
 * come first. After them, for each window in order, comes a missing background file, and for each
 * of that window's gauges, any exception raised while loading its module or placing the gauge. The
 * window and gauge counts include entries that produced problems.
 */
#include "panel_check.h"

#include <exception>
#include <map>
#include <system_error>

#include "host.h"

namespace host {

namespace {

// Formats a fault found here the same way as the reader's problems, so the report reads as one
// list.
std::string at(const panel::PanelConfig& config, int line, const std::string& message) {
    return panel::Problem{config.file.string(), line, message}.text();
}

}  // namespace

PanelCheck check_panel(const panel::PanelConfig& config,
                       const std::filesystem::path& module_folder) {
    PanelCheck check;
    for (const panel::Problem& problem : config.problems) check.problems.push_back(problem.text());

    Host host;
    // Each module is loaded once; a module that cannot be loaded is reported
    // at its first gauge only.
    std::map<std::string, std::string> unloadable;
    // Background files are looked up beside the configuration file, not in the working directory.
    const std::filesystem::path folder = config.file.parent_path();
    for (const panel::Window& window : config.windows) {
        ++check.windows;
        if (!window.background_file.empty()) {
            // The error_code overload does not throw, so a folder that cannot be read simply
            // counts as the file not being found.
            std::error_code error;
            if (!std::filesystem::is_regular_file(folder / window.background_file, error))
                check.problems.push_back(at(config, window.line,
                                            "background file '" + window.background_file +
                                                "' not found beside the configuration"));
        }
        for (const panel::GaugeEntry& entry : window.gauges) {
            ++check.gauges;
            // Later gauges of a module that failed to load are counted but skipped, so its error
            // is reported once.
            if (unloadable.contains(entry.module)) continue;
            try {
                // The module is loaded on its first gauge only. The line number in the placement
                // name keeps two entries for the same gauge apart.
                if (host.module(entry.module) == nullptr)
                    host.load_module_named(entry.module, module_folder);
                host.place(entry.module, entry.gauge,
                           entry.module + "!" + entry.gauge + "#" + std::to_string(entry.line));
            } catch (const std::exception& error) {
                // If the module is still absent, loading was at fault and the module is marked. If
                // it is present, only this gauge's placement failed, and later gauges of the
                // module are still tried.
                if (host.module(entry.module) == nullptr) unloadable[entry.module] = error.what();
                check.problems.push_back(at(config, entry.line, error.what()));
            }
        }
    }
    return check;
}

}  // namespace host
