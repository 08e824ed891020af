// The Ostrel2 module: the engine, electrical and systems panel, in the order
// the panel configuration and the gauge routines rely on (the routines act on
// the first gauge, EngineL).
#include "declare.h"
#include "electrical.h"
#include "engine_controls.h"
#include "engines.h"
#include "indicators.h"
#include "services.h"
#include "switch_panel.h"
#include "window_buttons.h"

GAUGE_EXPORT constinit gauge::LinkageRecord Linkage =
    gauge::declare_linkage(0, {&systems::engine_l,          &systems::compass,
                               &systems::switch_strip,      &systems::controls,
                               &systems::engine_r,          &systems::carburettor_heat,
                               &systems::air_temperature,   &systems::fuel_selector,
                               &systems::ammeter,           &systems::engine_primer,
                               &systems::flap_marks,        &systems::avionics_switch,
                               &systems::warning_lights,    &systems::toggle20,
                               &systems::toggle10,          &systems::toggle75,
                               &systems::toggle125,         &systems::toggle200,
                               &systems::toggle30,          &systems::start,
                               &systems::nav_lights_switch, &systems::trim_marks,
                               &systems::nav_source_switch});
