// The module's binding to the host services table (service_contract.h): the
// calls a module makes, and its exports.
#pragma once

#include <cstdint>

#include "gauge.h"
#include "service_contract.h"

namespace gauge {

// Calls a module makes. Each does nothing (and returns 0) while no host table is
// installed, so a module used outside a host never jumps through a null pointer.
void lookup_var(ModuleVar& variable);
void trigger_key_event(std::uint32_t event_id, std::uint32_t value);
std::int32_t panel_window_toggle(std::uint32_t window_id);
void element_list_service(ServiceSlot slot, Element* element);
void element_list_service(ServiceSlot slot, Element* element, std::uintptr_t value);

}  // namespace gauge

extern "C" GAUGE_EXPORT gauge::ImportTableRecord ImportTable;
extern "C" GAUGE_EXPORT gauge::LinkageRecord Linkage;
