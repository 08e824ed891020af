// Amps, Warning, SWavionics, swnavlight and swgpsnav: the ammeter, the
// annunciator lights and the three small switches.
#pragma once

#include "gauge.h"

namespace systems {

extern gauge::GaugeHeader ammeter;
extern gauge::GaugeHeader warning_lights;
extern gauge::GaugeHeader avionics_switch;
extern gauge::GaugeHeader nav_lights_switch;
extern gauge::GaugeHeader nav_source_switch;

}  // namespace systems
