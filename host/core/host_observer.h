// What the host tells whoever watches it, as it happens: the key events it
// carries out, the look-ups modules make, panel window toggles, element-list
// service calls and the faults of modules it caught. The host keeps no log
// itself; tests, the scenario player and the programs attach an observer
// (a HostLog, host_log.h, or one of their own).
#pragma once

#include <cstdint>
#include <string>

#include "gauge.h"
#include "key_events.h"
#include "service_contract.h"

namespace host {

struct ElementListCall {
    gauge::ServiceSlot slot;
    gauge::Element* element;
    std::uintptr_t value;  // install and generate only
};

// Every call comes on the host's thread, during the host call that caused it.
// An observer must not attach or detach observers from inside a call.
class HostObserver {
  public:
    virtual ~HostObserver() = default;
    virtual void on_key_event(const KeyEvent&) {}
    // A module's own lookup_var call, by token.
    virtual void on_lookup(std::uint32_t) {}
    // A module's panel_window_toggle call, by window identifier.
    virtual void on_window_toggle(std::uint32_t) {}
    virtual void on_element_list_call(const ElementListCall&) {}
    // A fault of a module the host caught: unknown service slot, text overrun,
    // a crash in a gauge's code ("Radios!RadioComNav1 element 3: callback
    // crashed (segmentation fault)").
    virtual void on_error(const std::string&) {}
};

}  // namespace host
