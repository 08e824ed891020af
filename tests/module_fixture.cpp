/*
 * Thin forwards to host::Host and its HostLog: loading modules from the build's module folder,
 * placing gauges, updating and reading elements, setting host variables, mouse input and draining
 * logged key events. Either load call records the first module's name, and later loads never
 * change it, so place(gauge) can default to that module. Placements are found by alias before any
 * new one is made, so placing the same alias twice returns the first placement. TearDown requires
 * the log to hold no error once each test ends.
 */
#include "module_fixture.h"

namespace test {

namespace {
// Where the build puts the modules it builds.
const std::filesystem::path kBuiltModules = GAUGE_MODULE_DIR;
}  // namespace

ModuleFixture::ModuleFixture(const std::string& module) {
    if (!module.empty()) load(module);
}

host::LoadedModule& ModuleFixture::load(const std::string& module) {
    host::LoadedModule& loaded = host.load_module_named(module, kBuiltModules);
    if (first_module_.empty()) first_module_ = loaded.name();
    return loaded;
}

host::LoadedModule& ModuleFixture::load_file(const std::filesystem::path& file) {
    host::LoadedModule& loaded = host.load_module(file);
    if (first_module_.empty()) first_module_ = loaded.name();
    return loaded;
}

host::Placement& ModuleFixture::place(const std::string& gauge) {
    // The gauge's own name doubles as its alias, so calling place("X") twice yields the same
    // placement rather than a second one.
    return place(first_module_, gauge, gauge);
}

host::Placement& ModuleFixture::place(const std::string& module, const std::string& gauge,
                                      const std::string& alias) {
    // An existing placement under the alias is returned as is, even when `module` or `gauge` name
    // something else.
    if (host::Placement* placed = host.placement(alias)) return *placed;
    return host.place(module, gauge, alias);
}

const host::ElementState& ModuleFixture::updated(host::Placement& placed, int element) {
    // The update runs first so the returned state reflects the variables as they are now set.
    host.update(placed);
    return placed.element(element);
}

const host::ElementState& ModuleFixture::updated(const std::string& gauge, int element) {
    return updated(place(gauge), element);
}

gauge::Element& ModuleFixture::element_record(host::Placement& placed, int element) {
    // Reads the declared record behind the element's state; no update runs, so values set since
    // are not applied.
    return *placed.element(element).element;
}

void ModuleFixture::set(std::uint32_t token, double value) {
    host.variables().set_number(token, value);
}

void ModuleFixture::set_whole(std::uint32_t token, std::uint32_t value) {
    host.variables().set_whole(token, value);
}

bool ModuleFixture::press(host::Placement& placed, host::Point point) {
    return host.press(placed, point);
}

void ModuleFixture::release() {
    host.release();
}

bool ModuleFixture::click(host::Placement& placed, host::Point point) {
    return host.click(placed, point);
}

bool ModuleFixture::hold(host::Placement& placed, host::Point point, std::int64_t milliseconds) {
    // The press result is kept because the release comes only after the time advance, and repeats
    // during that advance land in the log.
    const bool taken = host.press(placed, point);
    host.advance_time_ms(milliseconds);
    host.release();
    return taken;
}

std::vector<host::KeyEvent> ModuleFixture::take_events() {
    std::vector<host::KeyEvent> events = log.key_events();
    // Clearing after the copy means the next take sees only events sent after this one.
    log.clear_key_events();
    return events;
}

std::vector<std::uint32_t> ModuleFixture::take_event_ids() {
    std::vector<std::uint32_t> ids;
    for (const host::KeyEvent& event : take_events()) ids.push_back(event.id);
    return ids;
}

void ModuleFixture::TearDown() {
    // Google Test evaluates the streamed message only when the check fails, so front() is reached
    // only when an error exists, and it reports the first.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

}  // namespace test
