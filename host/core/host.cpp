#include "host.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "guarded_call.h"
#include "host_fields.h"
#include "module_error.h"
#include "numbers.h"
#include "services_table.h"

namespace host {

using namespace gauge;

// ---------------------------------------------------------------------------
// Calls into module code are guarded (guarded_call.h): a crash in a gauge's
// code becomes a host error and marks the gauge faulted, so it is not called
// again; a crash in module init refuses the module.
namespace {

// "Radios!RadioComNav1", or "com1 (Radios!RadioComNav1)" for another alias.
std::string crash_site(const Placement& placement) {
    const std::string name = placement.module().name() + "!" + placement.gauge().name;
    return placement.alias() == name ? name : placement.alias() + " (" + name + ")";
}

}  // namespace

void Host::report_crash(Placement& placement, const std::string& what, const char* fault) {
    placement.faulted = true;
    record_error(crash_site(placement) + " " + what + " crashed (" + fault + ")");
}

Host::Host() = default;

Host::~Host() {
    while (!modules_.empty()) unload_module(modules_.begin()->first);
}

// ---------------------------------------------------------------------------
// Modules and placements.

LoadedModule& Host::load_module(const std::filesystem::path& file) {
    auto module = std::make_unique<LoadedModule>(file, services_table());
    const std::string name = module->name();
    if (modules_.contains(name)) throw std::runtime_error("module " + name + " is already loaded");
    // The simulator writes these fields; in read-only memory that would crash it.
    if (const auto problems = read_only_host_fields(*module); !problems.empty())
        throw ReadOnlyRecords(file, problems);
    fill_table_degrees(*module);
    LoadedModule& loaded = *modules_.emplace(name, std::move(module)).first->second;
    if (ModuleRoutine init = loaded.linkage().module_init) {
        ActiveHostScope scope(*this);
        if (const char* fault = guarded([&] { init(); })) {
            modules_.erase(name);
            throw ModuleError(file, std::string("module init crashed (") + fault + ")");
        }
    }
    return loaded;
}

LoadedModule& Host::load_module_named(const std::string& name,
                                      const std::filesystem::path& folder) {
    return load_module(folder / module_file_name(name));
}

void Host::unload_module(const std::string& name) {
    const auto found = modules_.find(name);
    if (found == modules_.end()) return;
    remove_placements_of(*found->second);
    if (ModuleRoutine deinit = found->second->linkage().module_deinit) {
        ActiveHostScope scope(*this);
        if (const char* fault = guarded([&] { deinit(); }))
            record_error(name + " module deinit crashed (" + std::string(fault) + ")");
    }
    modules_.erase(found);
}

LoadedModule* Host::module(const std::string& name) {
    const auto found = modules_.find(name);
    return found == modules_.end() ? nullptr : found->second.get();
}

void Host::remove_placements_of(const LoadedModule& module) {
    if (held_ && &held_->placement->module() == &module) held_.reset();
    std::erase_if(placements_,
                  [&](const auto& placement) { return &placement->module() == &module; });
}

Placement& Host::place(const std::string& module_name, const std::string& gauge_name,
                       std::string alias, PlacementOptions options) {
    LoadedModule* loaded = module(module_name);
    if (loaded == nullptr) throw std::runtime_error("module " + module_name + " is not loaded");
    GaugeHeader* header = loaded->find_gauge(gauge_name);
    if (header == nullptr) {
        std::string names;
        for (const GaugeHeader* gauge : loaded->gauges())
            names += std::string(names.empty() ? "" : ", ") + gauge->name;
        throw std::runtime_error("module " + module_name + " has no gauge '" + gauge_name +
                                 "' (it has: " + names + ")");
    }
    if (alias.empty()) alias = module_name + "!" + gauge_name;
    if (placement(alias) != nullptr)
        throw std::runtime_error("a gauge is already placed as '" + alias + "'");
    placements_.push_back(std::make_unique<Placement>(alias, *loaded, *header, options));
    Placement& placed = *placements_.back();
    // Installing the gauge: each string's record gets its text buffer.
    for (ElementState& state : placed.elements())
        if (state.buffer) as<String>(state.element)->text = state.buffer->text();
    return placed;
}

Placement* Host::placement(const std::string& alias) {
    for (const auto& placed : placements_)
        if (placed->alias() == alias) return placed.get();
    return nullptr;
}

std::vector<Placement*> Host::placements() {
    std::vector<Placement*> all;
    for (const auto& placed : placements_) all.push_back(placed.get());
    return all;
}

// ---------------------------------------------------------------------------
// Updates and services.

void Host::send_service(Placement& placement, std::int32_t service_id, std::uint32_t extra) {
    if (service_id == kServiceFirstValues) placement.first_values_sent = true;
    GaugeCallback callback = placement.gauge().callback;
    if (callback == nullptr || placement.faulted) return;
    ActiveHostScope scope(*this);
    if (const char* fault = guarded([&] { callback(&placement.gauge(), service_id, extra); }))
        report_crash(placement, "gauge callback (service id " + std::to_string(service_id) + ")",
                     fault);
}

void Host::send_first_values_if_due(Placement& placement) {
    if (placement.options().send_first_values && !placement.first_values_sent)
        send_service(placement, kServiceFirstValues);
}

void Host::call_routine(Placement& placement, GaugeRoutine routine, std::uintptr_t value) {
    const GaugeRoutines& routines = placement.gauge().routines;
    if (placement.faulted) return;
    ActiveHostScope scope(*this);
    auto call = [&](auto function, auto... arguments) {
        if (function == nullptr) return;
        if (const char* fault = guarded([&] { function(arguments...); }))
            report_crash(placement, "gauge routine", fault);
    };
    switch (routine) {
        case GaugeRoutine::kQuery:
            call(routines.query);
            break;
        case GaugeRoutine::kInstall:
            call(routines.install, value);
            break;
        case GaugeRoutine::kInitialize:
            call(routines.initialize);
            break;
        case GaugeRoutine::kUpdate:
            call(routines.update);
            break;
        case GaugeRoutine::kGenerate:
            call(routines.generate, value);
            break;
        case GaugeRoutine::kDraw:
            call(routines.draw);
            break;
        case GaugeRoutine::kKill:
            call(routines.kill);
            break;
    }
}

void Host::update(Placement& placement) {
    send_first_values_if_due(placement);
    send_service(placement, kServiceBeforeDraw);
    if (placement.faulted) return;
    ActiveHostScope scope(*this);
    // One guard for the whole pass; `running` says which element crashed.
    int running = 0;
    const char* fault = guarded([&] {
        for (ElementState& state : placement.elements()) {
            running = state.number;
            update_element(placement, state);
        }
    });
    if (fault != nullptr)
        report_crash(placement, "element " + std::to_string(running) + ": callback", fault);
}

void Host::update_all() {
    // By index: a gauge callback cannot add placements, and the pass makes no
    // list of its own.
    for (std::size_t at = 0; at < placements_.size(); ++at) update(*placements_[at]);
}

namespace {

// Copied as bytes: any bit pattern, signalling NaNs included, arrives intact.
[[gnu::always_inline]] inline void copy_value(const HostVariables& variables, ModuleVar& variable) {
    if (variable.token == kTokenNone) return;
    const std::uint64_t bits = variables.bits(variable.token);
    std::memcpy(reinterpret_cast<char*>(&variable) + offsetof(ModuleVar, value), &bits,
                sizeof bits);
}

}  // namespace

void Host::refresh(ModuleVar& variable) {
    copy_value(variables_, variable);
}

void Host::look_up(ModuleVar& variable) {
    lookups_.push_back(variable.token);
    ++lookup_counts_[variable.token];
    refresh(variable);
}

[[gnu::always_inline]] inline double Host::value_of(ElementState& state, ModuleVar& variable,
                                                    ElementCallback callback) {
    copy_value(variables_, variable);
    return callback != nullptr ? callback(state.element) : variable.value;
}

// Inlined into the update loop: it runs for every element of every update.
[[gnu::always_inline]] inline void Host::update_element(Placement& placement, ElementState& state) {
    Element* element = state.element;
    state.hidden = (element->image_flags & kImageHidden) != 0;
    auto& values = state.values;
    switch (element->kind) {
        case kStaticImage:
            state.value_count = 0;
            break;
        case kNeedle: {
            auto* needle = as<Needle>(element);
            values[0] = value_of(state, needle->variable, needle->callback);
            state.value_count = 1;
            break;
        }
        case kString: {
            auto* string = as<String>(element);
            for (ModuleVar& variable : string->variables) copy_value(variables_, variable);
            state.buffer->reset();
            string->text = state.buffer->text();
            values[0] = string->callback != nullptr ? string->callback(element)
                                                    : string->variables[0].value;
            state.value_count = 1;
            // The text up to its NUL, at most the maximum characters, copied
            // into the string the state keeps (no new string each update).
            const char* text = state.buffer->text();
            const std::string_view written(text, strnlen(text, string->max_chars));
            if (state.text != written) state.text.assign(written);
            if (state.buffer->overrun()) {
                record_error(placement.alias() + " element " + std::to_string(state.number) +
                             ": text callback wrote past its buffer of " +
                             std::to_string(string->max_chars) + " characters and NUL");
            }
            break;
        }
        case kSlider: {
            auto* slider = as<Slider>(element);
            values[0] = value_of(state, slider->x_variable, nullptr);
            values[1] = value_of(state, slider->y_variable, nullptr);
            state.value_count = 2;
            break;
        }
        case kIcon: {
            auto* icon = as<Icon>(element);
            values[0] = value_of(state, icon->variable, icon->callback);
            state.value_count = 1;
            state.image = truncate_to_int32(values[0]);
            break;
        }
        case kMovingImage: {
            auto* moving = as<MovingImage>(element);
            values[0] = value_of(state, moving->x_variable, moving->x_callback);
            values[1] = value_of(state, moving->y_variable, moving->y_callback);
            state.value_count = 2;
            break;
        }
        case kSprite: {
            auto* sprite = as<Sprite>(element);
            values[0] = value_of(state, sprite->x_variable, nullptr);
            values[1] = value_of(state, sprite->y_variable, nullptr);
            values[2] = value_of(state, sprite->rotation_variable, nullptr);
            state.value_count = 3;
            break;
        }
        default:
            break;  // kinds are checked when the gauge is placed
    }
}

// ---------------------------------------------------------------------------
// Mouse and time.

void Host::act(Placement& placement, const MouseArea& area, Point point, std::uint32_t flags) {
    if (MouseFunction function = area.rect->function) {
        MousePosition position{area.relative(point).x, area.relative(point).y};
        if (placement.faulted) return;
        ActiveHostScope scope(*this);
        std::int32_t result = 0;
        if (const char* fault = guarded([&] { result = function(&position, flags); })) {
            report_crash(placement,
                         "mouse rectangle " + std::to_string(area.number) + ": mouse function",
                         fault);
            return;
        }
        last_mouse_result_ = result;
    } else if (area.rect->key_event != 0 && (flags & kMouseLeftClick) != 0) {
        send_key_event({area.rect->key_event, 0});
    }
}

bool Host::press(Placement& placement, Point point) {
    release();
    send_first_values_if_due(placement);
    if (placement.faulted) return false;
    const MouseArea* area = placement.mouse().target(point, kMouseLeftClick);
    if (area == nullptr) return false;
    act(placement, *area, point, kMouseLeftClick);
    held_ = Held{&placement, area, point, time_ms_ + kRepeatDelayMs};
    return true;
}

void Host::move(Point point) {
    if (!held_) return;
    held_->point = point;
    if ((held_->area->rect->flags & kMouseMove) != 0)
        act(*held_->placement, *held_->area, point, kMouseMove);
}

void Host::release() {
    held_.reset();
}

bool Host::click(Placement& placement, Point point) {
    const bool taken = press(placement, point);
    release();
    return taken;
}

void Host::advance_time_ms(std::int64_t milliseconds) {
    if (milliseconds < 0) throw std::invalid_argument("host time cannot go back");
    const std::int64_t end = time_ms_ + milliseconds;
    auto step_to = [&](std::int64_t when) {
        const double seconds = static_cast<double>(when - time_ms_) / 1000.0;
        variables_.advance_time_base(seconds);
        aircraft_->advance(seconds, variables_);
        time_ms_ = when;
    };
    while (held_ && (held_->area->rect->flags & kMouseRepeat) != 0 &&
           held_->next_repeat_ms <= end) {
        step_to(held_->next_repeat_ms);
        held_->next_repeat_ms += kRepeatIntervalMs;
        act(*held_->placement, *held_->area, held_->point, kMouseLeftClick);
    }
    step_to(end);
}

// ---------------------------------------------------------------------------
// Logs.

void Host::send_key_event(const KeyEvent& event) {
    key_events_.push_back(event);
    aircraft_->carry_out(event, variables_);
    const EventEffect* effect = find_effect(event.id);
    if (effect != nullptr && effect->effect == Effect::kCount) ++event_counts_[event.id];
}

void Host::set_aircraft(std::unique_ptr<Aircraft> aircraft) {
    if (!aircraft) throw std::invalid_argument("the host needs an aircraft");
    aircraft_ = std::move(aircraft);
}

std::uint64_t Host::lookups(std::uint32_t token) const {
    const auto found = lookup_counts_.find(token);
    return found == lookup_counts_.end() ? 0 : found->second;
}

std::uint64_t Host::count(std::uint32_t event_id) const {
    const auto found = event_counts_.find(event_id);
    return found == event_counts_.end() ? 0 : found->second;
}

std::int32_t Host::toggle_panel_window(std::uint32_t window_id) {
    window_toggles_.push_back(window_id);
    return panel_windows_.toggle(window_id) ? 1 : 0;
}

void Host::record_element_list_call(const ElementListCall& call) {
    element_list_calls_.push_back(call);
}

void Host::record_error(std::string message) {
    errors_.push_back(std::move(message));
}

namespace {

// Drops the oldest entries once the log holds more than twice `keep`, so a
// log trimmed after every frame is copied only once per `keep` new entries.
template <typename Entry>
void keep_newest(std::vector<Entry>& log, std::size_t keep) {
    if (log.size() <= 2 * keep) return;
    log.erase(log.begin(), log.end() - static_cast<std::ptrdiff_t>(keep));
}

}  // namespace

void Host::trim_logs(std::size_t keep) {
    keep_newest(key_events_, keep);
    keep_newest(lookups_, keep);
    keep_newest(window_toggles_, keep);
    keep_newest(element_list_calls_, keep);
    keep_newest(errors_, keep);
}

}  // namespace host
