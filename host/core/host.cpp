/*
 * Keeps the loaded modules by name, the gauges placed from them, the host variables, the aircraft,
 * the observers, host time and any mouse hold, and drives every call into module code. Each such
 * call runs under an ActiveHostScope and through guarded; a fault marks the placement faulted, and
 * from then on that gauge is not called, and observers are told. A module must be loaded before
 * its gauges are placed, and unloading removes its placements before deinit runs. An update sends
 * the gauge's services and then walks its elements, copying variable bits in and calling element
 * callbacks one by one. Presses hold a mouse area that advance_time_ms clicks again while time
 * moves the aircraft on.
 */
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
    // The default alias that place builds is exactly this name, so a gauge placed without an alias
    // is named once.
    return placement.alias() == name ? name : placement.alias() + " (" + name + ")";
}

}  // namespace

void Host::report_crash(Placement& placement, const std::string& what, const char* fault) {
    // The flag is set before observers hear of the error; send_service, call_routine, update and
    // act check it before calling the gauge again.
    placement.faulted = true;
    record_error(crash_site(placement) + " " + what + " crashed (" + fault + ")");
}

Host::Host() = default;

// Each module goes through unload_module, so its placements go first and its deinit still runs
// guarded; taking begin() afresh each time avoids holding an iterator that the erase invalidates.
Host::~Host() {
    while (!modules_.empty()) unload_module(modules_.begin()->first);
}

// ---------------------------------------------------------------------------
// Modules and placements.

LoadedModule& Host::load_module(const std::filesystem::path& file) {
    // The name comes from the LoadedModule itself, so it is built before the duplicate check; any
    // throw before emplace leaves the host unchanged, as the unique_ptr destroys the module.
    auto module = std::make_unique<LoadedModule>(file, services_table());
    const std::string name = module->name();
    if (modules_.contains(name)) throw std::runtime_error("module " + name + " is already loaded");
    // The simulator writes these fields; in read-only memory that would crash it.
    if (const auto problems = read_only_host_fields(*module); !problems.empty())
        throw ReadOnlyRecords(file, problems);
    fill_table_degrees(*module);
    // Inserted before init runs; if init crashes, the entry is erased again so a refused module
    // never stays loaded.
    LoadedModule& loaded = *modules_.emplace(name, std::move(module)).first->second;
    if (ModuleRoutine init = loaded.linkage().module_init) {
        ActiveHostScope scope(*this);
        // guarded returns null when init returned and the fault's name otherwise; the lambda
        // captures by reference and runs in this frame.
        if (const char* fault = guarded([&] { init(); })) {
            modules_.erase(name);
            throw ModuleError(file, std::string("module init crashed (") + fault + ")");
        }
    }
    return loaded;
}

LoadedModule& Host::load_module_named(const std::string& name,
                                      const std::filesystem::path& folder) {
    // Example: name "Radios" in folder "gauges" loads gauges/Radios.gau on Windows and
    // gauges/Radios.so elsewhere.
    return load_module(folder / module_file_name(name));
}

void Host::unload_module(const std::string& name) {
    const auto found = modules_.find(name);
    if (found == modules_.end()) return;
    // Placements go before deinit, so nothing updates or holds a gauge of a module being shut
    // down; a crash in deinit is only recorded, and the module is erased all the same.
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
    // A mouse hold on one of these placements would keep a pointer into a removed placement, so it
    // is dropped first.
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
        // The error lists every gauge the module has, comma separated.
        std::string names;
        for (const GaugeHeader* gauge : loaded->gauges())
            names += std::string(names.empty() ? "" : ", ") + gauge->name;
        throw std::runtime_error("module " + module_name + " has no gauge '" + gauge_name +
                                 "' (it has: " + names + ")");
    }
    // An empty alias becomes MODULE!GAUGE, so placing the same gauge a second time needs an alias
    // of its own.
    if (alias.empty()) alias = module_name + "!" + gauge_name;
    if (placement(alias) != nullptr)
        throw std::runtime_error("a gauge is already placed as '" + alias + "'");
    // placements_ holds unique_ptrs, so the Placement references handed out stay valid when the
    // vector grows.
    placements_.push_back(std::make_unique<Placement>(alias, *loaded, *header, options));
    Placement& placed = *placements_.back();
    // Installing the gauge: each string's record gets its text buffer.
    for (ElementState& state : placed.elements())
        if (state.buffer) as<String>(state.element)->text = state.buffer->text();
    return placed;
}

Placement* Host::placement(const std::string& alias) {
    // Linear search in placing order; place refuses a duplicate alias, so the first match is the
    // only one.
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
    // Set before the null-callback and faulted checks, so send_first_values_if_due never tries
    // again, even for a gauge without a callback or one already faulted.
    if (service_id == kServiceFirstValues) placement.first_values_sent = true;
    GaugeCallback callback = placement.gauge().callback;
    if (callback == nullptr || placement.faulted) return;
    ActiveHostScope scope(*this);
    if (const char* fault = guarded([&] { callback(&placement.gauge(), service_id, extra); }))
        report_crash(placement, "gauge callback (service id " + std::to_string(service_id) + ")",
                     fault);
}

void Host::send_first_values_if_due(Placement& placement) {
    // Only placements whose options ask for first values get them, once, before the first update
    // or press (a click presses too).
    if (placement.options().send_first_values && !placement.first_values_sent)
        send_service(placement, kServiceFirstValues);
}

void Host::call_routine(Placement& placement, GaugeRoutine routine, std::uintptr_t value) {
    const GaugeRoutines& routines = placement.gauge().routines;
    // A faulted gauge gets no routine at all; a null routine is skipped inside call without error.
    if (placement.faulted) return;
    ActiveHostScope scope(*this);
    // A generic lambda, so each routine is called with its own arguments: install and generate
    // take value, the others nothing.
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
    // The before-draw service can itself fault the gauge, hence the check right after it.
    send_service(placement, kServiceBeforeDraw);
    if (placement.faulted) return;
    ActiveHostScope scope(*this);
    // Each callback is guarded on its own (call_element); the host's code
    // between them is not, so a fault of the host's is never taken for the
    // gauge's.
    for (ElementState& state : placement.elements())
        if (!update_element(placement, state)) return;
}

void Host::update_all() {
    // By index: a gauge callback cannot add placements, and the pass makes no
    // list of its own.
    for (std::size_t at = 0; at < placements_.size(); ++at) update(*placements_[at]);
}

namespace {

// Copied as bytes: any bit pattern, signalling NaNs included, arrives intact.
[[gnu::always_inline]] inline void copy_value(const HostVariables& variables, ModuleVar& variable) {
    // A variable with no token is left as the gauge set it.
    if (variable.token == kTokenNone) return;
    const std::uint64_t bits = variables.bits(variable.token);
    std::memcpy(reinterpret_cast<char*>(&variable) + offsetof(ModuleVar, value), &bits,
                sizeof bits);
}

}  // namespace

void Host::refresh(ModuleVar& variable) {
    copy_value(variables_, variable);
}

void Host::note_lookup(std::uint32_t token) {
    // operator[] starts a token's count at zero on its first look-up; observers hear of each
    // look-up after the count grows.
    ++lookup_counts_[token];
    for (HostObserver* observer : observers_) observer->on_lookup(token);
}

bool Host::call_element(Placement& placement, ElementState& state, ElementCallback callback,
                        double& value) {
    // value is written only when the callback returns; after a fault it keeps what it held.
    if (const char* fault = guarded([&] { value = callback(state.element); })) {
        report_crash(placement, "element " + std::to_string(state.number) + ": callback", fault);
        return false;
    }
    return true;
}

[[gnu::always_inline]] inline bool Host::value_of(Placement& placement, ElementState& state,
                                                  ModuleVar& variable, ElementCallback callback,
                                                  double& value) {
    copy_value(variables_, variable);
    // Without a callback the element takes the variable's copied value; with one, the callback's
    // result is used instead.
    if (callback == nullptr) {
        value = variable.value;
        return true;
    }
    return call_element(placement, state, callback, value);
}

bool Host::update_string(Placement& placement, ElementState& state) {
    auto* string = as<String>(state.element);
    // Every variable of the string is refreshed, though without a callback only the first becomes
    // its value.
    for (ModuleVar& variable : string->variables) copy_value(variables_, variable);
    TextBuffer& buffer = *state.buffer;
    // The buffer is reset and the record's text pointer set again before each callback, so the
    // callback writes into this state's buffer.
    buffer.reset();
    string->text = buffer.text();
    const void* fault_address = nullptr;
    const char* fault = nullptr;
    // The fault address is kept so an overrun of the buffer can be told from any other crash.
    if (string->callback != nullptr)
        fault = guarded([&] { state.values[0] = string->callback(state.element); }, &fault_address);
    else
        state.values[0] = string->variables[0].value;
    state.value_count = 1;
    // The text up to its NUL, at most the maximum characters, copied into the
    // string the state keeps (no new string each update); after an overrun,
    // what fitted.
    const std::string_view written(buffer.text(), strnlen(buffer.text(), buffer.size() - 1));
    // Assigning only on change keeps the kept string's storage when the text is unchanged.
    if (state.text != written) state.text.assign(written);
    // A fault at an address past the buffer's end is reported as writing past it; a callback that
    // returned after writing before the start is caught here too. Both mark the gauge faulted.
    const bool past_end = fault != nullptr && buffer.beyond_end(fault_address);
    if (past_end || (fault == nullptr && buffer.written_before_start())) {
        placement.faulted = true;
        record_error(crash_site(placement) + " element " + std::to_string(state.number) +
                     ": text callback wrote " + (past_end ? "past" : "before") + " its buffer of " +
                     std::to_string(buffer.size() - 1) + " characters and NUL");
        return false;
    }
    // Any other fault of the callback is reported as an ordinary crash.
    if (fault != nullptr) {
        report_crash(placement, "element " + std::to_string(state.number) + ": callback", fault);
        return false;
    }
    return true;
}

// Inlined into the update loop: it runs for every element of every update.
// False when the gauge's code faulted: the pass stops there.
[[gnu::always_inline]] inline bool Host::update_element(Placement& placement, ElementState& state) {
    Element* element = state.element;
    // hidden is recomputed every pass from the element's flags, so a change to image_flags shows
    // or hides the element at the next update.
    state.hidden = (element->image_flags & kImageHidden) != 0;
    auto& values = state.values;
    switch (element->kind) {
        case kStaticImage:
            state.value_count = 0;
            return true;
        case kNeedle: {
            auto* needle = as<Needle>(element);
            state.value_count = 1;
            return value_of(placement, state, needle->variable, needle->callback, values[0]);
        }
        case kString:
            return update_string(placement, state);
        case kSlider: {
            auto* slider = as<Slider>(element);
            state.value_count = 2;
            return value_of(placement, state, slider->x_variable, nullptr, values[0]) &&
                   value_of(placement, state, slider->y_variable, nullptr, values[1]);
        }
        case kIcon: {
            auto* icon = as<Icon>(element);
            state.value_count = 1;
            if (!value_of(placement, state, icon->variable, icon->callback, values[0]))
                return false;
            // The icon's value picks its image, made an int32 by truncate_to_int32.
            state.image = truncate_to_int32(values[0]);
            return true;
        }
        case kMovingImage: {
            auto* moving = as<MovingImage>(element);
            state.value_count = 2;
            // && stops at the first fault: a crashed x callback leaves the y value unread and its
            // callback uncalled.
            return value_of(placement, state, moving->x_variable, moving->x_callback, values[0]) &&
                   value_of(placement, state, moving->y_variable, moving->y_callback, values[1]);
        }
        case kSprite: {
            auto* sprite = as<Sprite>(element);
            state.value_count = 3;
            return value_of(placement, state, sprite->x_variable, nullptr, values[0]) &&
                   value_of(placement, state, sprite->y_variable, nullptr, values[1]) &&
                   value_of(placement, state, sprite->rotation_variable, nullptr, values[2]);
        }
        default:
            return true;  // kinds are checked when the gauge is placed
    }
}

// ---------------------------------------------------------------------------
// Mouse and time.

void Host::act(Placement& placement, const MouseArea& area, Point point, std::uint32_t flags) {
    // An area with a mouse function has it called; otherwise its key event fires, and only on a
    // left click.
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
        // Only a call that returned updates last_mouse_result_; after a fault the previous result
        // stays.
        last_mouse_result_ = result;
    } else if (area.rect->key_event != 0 && (flags & kMouseLeftClick) != 0) {
        // Sent through send_key_event, so observers, the aircraft and the counts see it as any
        // other event.
        send_key_event({area.rect->key_event, 0});
    }
}

bool Host::press(Placement& placement, Point point) {
    // A new press first ends any hold, so at most one area is held at a time.
    release();
    send_first_values_if_due(placement);
    if (placement.faulted) return false;
    const MouseArea* area = placement.mouse().target(point, kMouseLeftClick);
    if (area == nullptr) return false;
    act(placement, *area, point, kMouseLeftClick);
    // The first repeat is due kRepeatDelayMs after the press; advance_time_ms repeats the click
    // from then on when the area has kMouseRepeat.
    held_ = Held{&placement, area, point, time_ms_ + kRepeatDelayMs};
    return true;
}

void Host::move(Point point) {
    if (!held_) return;
    held_->point = point;
    // The held point always moves, and later repeats click there; the area hears of the move only
    // when its flags ask with kMouseMove.
    if ((held_->area->rect->flags & kMouseMove) != 0)
        act(*held_->placement, *held_->area, point, kMouseMove);
}

void Host::release() {
    held_.reset();
}

bool Host::click(Placement& placement, Point point) {
    // A click is a press released at once, so it never repeats.
    const bool taken = press(placement, point);
    release();
    return taken;
}

void Host::advance_time_ms(std::int64_t milliseconds) {
    if (milliseconds < 0)
        throw std::invalid_argument("host time cannot go back (" + std::to_string(milliseconds) +
                                    " ms)");
    // Host time stops at its latest: a caller's huge advance never overflows it.
    const std::int64_t end = time_ms_ + std::min(milliseconds, kLatestTimeMs - time_ms_);
    // Each step grows the time base and moves the aircraft on by the seconds elapsed, then sets
    // the clock. Example: from 1000 ms to 1250 ms is 0.25 s.
    auto step_to = [&](std::int64_t when) {
        const double seconds = static_cast<double>(when - time_ms_) / 1000.0;
        variables_.advance_time_base(seconds);
        aircraft_->advance(seconds, variables_);
        time_ms_ = when;
    };
    int repeats = 0;
    // Time steps to each due repeat before its click acts, so the gauge sees the time of its
    // click. Example: a press at 0 and an advance of delay plus two intervals click at delay,
    // delay+interval and delay+2·interval, the last due exactly at end.
    while (held_ && (held_->area->rect->flags & kMouseRepeat) != 0 &&
           held_->next_repeat_ms <= end) {
        if (repeats == kMostRepeatsPerAdvance) {
            // The rest of the hold passes without clicks, in step with the
            // repeat interval, so one huge advance cannot run for hours.
            const std::int64_t skipped = (end - held_->next_repeat_ms) / kRepeatIntervalMs + 1;
            held_->next_repeat_ms += skipped * kRepeatIntervalMs;
            break;
        }
        step_to(held_->next_repeat_ms);
        held_->next_repeat_ms += kRepeatIntervalMs;
        ++repeats;
        act(*held_->placement, *held_->area, held_->point, kMouseLeftClick);
    }
    // Runs even when no repeat fired, covering whatever time is left after the last repeat.
    step_to(end);
}

// ---------------------------------------------------------------------------
// Events, look-ups, windows and errors: counted where the host needs the
// count, and told to the observers.

void Host::send_key_event(const KeyEvent& event) {
    // Observers hear the event before the aircraft acts on it; only events whose table effect is
    // kCount are counted, whatever the aircraft did.
    for (HostObserver* observer : observers_) observer->on_key_event(event);
    aircraft_->carry_out(event, variables_);
    const EventEffect* effect = find_effect(event.id);
    if (effect != nullptr && effect->effect == Effect::kCount) ++event_counts_[event.id];
}

void Host::set_aircraft(std::unique_ptr<Aircraft> aircraft) {
    // A null aircraft is refused, since advance_time_ms and send_key_event call it without
    // checking.
    if (!aircraft) throw std::invalid_argument("the host needs an aircraft");
    aircraft_ = std::move(aircraft);
}

std::uint64_t Host::lookups(std::uint32_t token) const {
    const auto found = lookup_counts_.find(token);
    // A token never looked up reports zero without adding an entry.
    return found == lookup_counts_.end() ? 0 : found->second;
}

std::uint64_t Host::count(std::uint32_t event_id) const {
    const auto found = event_counts_.find(event_id);
    return found == event_counts_.end() ? 0 : found->second;
}

std::int32_t Host::toggle_panel_window(std::uint32_t window_id) {
    for (HostObserver* observer : observers_) observer->on_window_toggle(window_id);
    return panel_windows_.toggle(window_id) ? 1 : 0;
}

void Host::record_element_list_call(const ElementListCall& call) {
    for (HostObserver* observer : observers_) observer->on_element_list_call(call);
}

void Host::record_error(const std::string& message) {
    // Errors reach only the observers; with none attached, a crash report goes nowhere.
    for (HostObserver* observer : observers_) observer->on_error(message);
}

void Host::attach(HostObserver& observer) {
    // Observers are held by pointer, not owned, so each must be detached before it is destroyed;
    // one attached twice hears everything twice, and detach removes every copy.
    observers_.push_back(&observer);
}

void Host::detach(HostObserver& observer) {
    std::erase(observers_, &observer);
}

}  // namespace host
