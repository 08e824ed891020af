// The host: plays the simulator's part for gauge modules. It loads modules,
// places gauges, keeps the host variables, updates elements, routes the mouse,
// carries out key events and tells its observers (host_observer.h) what
// happens.
//
// Single-threaded: the services reach the host through one process-wide
// pointer that the host sets around each call into a module (services_table.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "aircraft.h"
#include "host_log.h"
#include "host_observer.h"
#include "key_events.h"
#include "loaded_module.h"
#include "panel_windows.h"
#include "placement.h"
#include "variables.h"

namespace host {

enum class GaugeRoutine { kQuery, kInstall, kInitialize, kUpdate, kGenerate, kDraw, kKill };

// Repeat of a held button: first after this delay, then at this interval.
inline constexpr std::int64_t kRepeatDelayMs = 400;
inline constexpr std::int64_t kRepeatIntervalMs = 100;
// One advance repeats a held click at most this often (1000 s of holding);
// the rest of a longer advance passes without clicks.
inline constexpr int kMostRepeatsPerAdvance = 10000;
// Host time goes no further than this (about 285,000 years, whole
// milliseconds still exact as a double); an advance beyond stops there.
inline constexpr std::int64_t kLatestTimeMs = std::int64_t{1} << 53;

class Host {
  public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // --- Modules ---------------------------------------------------------
    // Loads the module file and calls its module init. Throws ModuleError.
    LoadedModule& load_module(const std::filesystem::path& file);
    // Loads NAME.so / NAME.gau from `folder`.
    LoadedModule& load_module_named(const std::string& name, const std::filesystem::path& folder);
    // Removes the module's placements, calls module deinit, unloads the file.
    void unload_module(const std::string& name);
    LoadedModule* module(const std::string& name);

    // --- Placements ------------------------------------------------------
    // Places gauge `gauge_name` of a loaded module; the alias names the
    // placement (default "MODULE!GAUGE"). Throws std::runtime_error.
    Placement& place(const std::string& module_name, const std::string& gauge_name,
                     std::string alias = {}, PlacementOptions options = {});
    Placement* placement(const std::string& alias);
    std::vector<Placement*> placements();

    // Sends service id 4 if still due, service id 6, then gives every element
    // its value, text, image and hidden state.
    void update(Placement& placement);
    void update_all();
    // Calls the gauge callback, if the gauge has one, with this service id.
    void send_service(Placement& placement, std::int32_t service_id, std::uint32_t extra = 0);
    // Calls one gauge routine through the placement's header.
    void call_routine(Placement& placement, GaugeRoutine routine, std::uintptr_t value = 0);

    // --- Mouse -----------------------------------------------------------
    // Left button press at gauge pixel `point`. Returns false when no child
    // there takes a click.
    bool press(Placement& placement, Point point);
    // Pointer movement; drags the held rectangle when it takes movement.
    void move(Point point);
    void release();
    // press and release at once.
    bool click(Placement& placement, Point point);
    bool holding() const { return held_.has_value(); }

    // --- Time ------------------------------------------------------------
    // Moves host time on: the time base grows and a held repeat rectangle
    // repeats its click (at most kMostRepeatsPerAdvance times). Time stops at
    // kLatestTimeMs. Throws std::invalid_argument for negative times.
    void advance_time_ms(std::int64_t milliseconds);
    std::int64_t time_ms() const { return time_ms_; }

    // --- Variables and events ----------------------------------------------
    HostVariables& variables() { return variables_; }
    // Writes the variable's current host value into a module variable (token 0:
    // left alone).
    void refresh(gauge::ModuleVar& variable);
    // A module's own lookup_var call, before the variable is refreshed: counts
    // it and tells the observers.
    void note_lookup(std::uint32_t token);
    // The aircraft that carries out key events and moves the variables with
    // time: the plain effect table until another is given. Throws
    // std::invalid_argument for none.
    void set_aircraft(std::unique_ptr<Aircraft> aircraft);
    Aircraft& aircraft() { return *aircraft_; }
    // Tells the observers and has the aircraft carry the event out.
    void send_key_event(const KeyEvent& event);
    // How often an event whose effect is to be counted (the primer's strokes)
    // has been sent since the host started.
    std::uint64_t count(std::uint32_t event_id) const;
    // How often modules have looked the token up through lookup_var since the
    // host started.
    std::uint64_t lookups(std::uint32_t token) const;

    // --- Panel windows -------------------------------------------------------
    // Tells the observers and opens or closes the window of the panel
    // configuration in use whose identifier it is: 1 when there is one, 0
    // (nothing changes) when there is none.
    std::int32_t toggle_panel_window(std::uint32_t window_id);
    PanelWindows& panel_windows() { return panel_windows_; }
    const PanelWindows& panel_windows() const { return panel_windows_; }

    // What the last mouse function called returned; none before the first.
    std::optional<std::int32_t> last_mouse_result() const { return last_mouse_result_; }

    void record_element_list_call(const ElementListCall& call);

    // Faults of the modules the host caught: unknown service slot, text overrun,
    // a crash in a gauge's code ("Radios!RadioComNav1 element 3: callback
    // crashed (segmentation fault)"; the gauge is then faulted and not called).
    // Told to the observers.
    void record_error(const std::string& message);

    // --- Observers -----------------------------------------------------------
    // The observer hears of everything from now until it is detached; it must
    // outlive its attachment. Attaching one twice tells it twice.
    void attach(HostObserver& observer);
    // Detaching one that is not attached changes nothing.
    void detach(HostObserver& observer);

  private:
    struct Held {
        Placement* placement;
        const MouseArea* area;
        Point point;
        std::int64_t next_repeat_ms;
    };

    void send_first_values_if_due(Placement& placement);
    // Each returns false when the gauge's code faulted (reported, the gauge
    // marked faulted).
    bool update_element(Placement& placement, ElementState& state);
    bool update_string(Placement& placement, ElementState& state);
    bool value_of(Placement& placement, ElementState& state, gauge::ModuleVar& variable,
                  gauge::ElementCallback callback, double& value);
    bool call_element(Placement& placement, ElementState& state, gauge::ElementCallback callback,
                      double& value);
    void act(Placement& placement, const MouseArea& area, Point point, std::uint32_t flags);
    // Records "ALIAS WHAT crashed (FAULT)" and marks the placement faulted.
    void report_crash(Placement& placement, const std::string& what, const char* fault);
    void remove_placements_of(const LoadedModule& module);

    HostVariables variables_;
    std::unique_ptr<Aircraft> aircraft_ = std::make_unique<EffectTableAircraft>();
    std::map<std::string, std::unique_ptr<LoadedModule>> modules_;
    std::vector<std::unique_ptr<Placement>> placements_;
    std::optional<Held> held_;
    std::int64_t time_ms_ = 0;
    std::map<std::uint32_t, std::uint64_t> event_counts_;
    std::map<std::uint32_t, std::uint64_t> lookup_counts_;
    PanelWindows panel_windows_;
    std::optional<std::int32_t> last_mouse_result_;
    std::vector<HostObserver*> observers_;
};

}  // namespace host
