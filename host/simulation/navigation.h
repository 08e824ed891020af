// The radios' view of the world (world.h): what the NAV receivers, the DME,
// the ADF and the marker receiver make of the aircraft's position. Nothing is
// received without avionics power or with another frequency tuned.
//
// VOR: the radial is the bearing from the station to the aircraft. Against
// the selected course C, TO when the station lies within 90 degrees of C ahead
// (deviation = bearing to the station - C), FROM otherwise (deviation =
// C - radial); the needle shows the deviation over 10 degrees, full scale at
// 10 (VOR 1 -1 to 1, VOR 2 -127 to 127), positive when the course lies to the
// right. TO/FROM 1 TO, 2 FROM, 0 nothing received.
// Glideslope: (elevation angle above the glide path's origin - 3 degrees) /
// 0.7, held within -1 to 1: negative below the path, where the needle points up
// to fly up. Received within 10 NM before the origin and 10 degrees either side
// of the centreline.
// DME: slant distance in nautical miles (-1 when nothing is received) and the
// ground speed toward or away from the station in knots.
// ADF: the relative bearing of the NDB, clockwise from the nose; without a
// signal the needle parks at 90.
// Markers: lit within 0.05 NM + 0.8 * height (in NM) of a beacon, below 5000 ft.
#pragma once

#include "state.h"
#include "variables.h"

namespace aircraft {

struct VorReading {
    bool received = false;
    double deviation = 0;  // -1 to 1, positive: course to the right
    int to_from = 0;       // 0 nothing, 1 TO, 2 FROM
};

struct DmeReading {
    double distance = -1;  // nautical miles, -1 nothing received
    double speed = 0;      // knots
};

struct GlideslopeReading {
    bool received = false;
    double deviation = 0;  // -1 (aircraft below: needle up) to 1
};

VorReading read_vor(const AircraftState& state, double course, std::uint32_t frequency,
                    bool powered);
DmeReading read_dme(const AircraftState& state, std::uint32_t frequency, bool powered);
GlideslopeReading read_glideslope(const AircraftState& state, std::uint32_t frequency,
                                  bool powered);
double read_adf_bearing(const AircraftState& state, const Cockpit& cockpit);
int read_marker(const AircraftState& state, bool powered);

// Writes every navigation token from the state and the cockpit.
void write_navigation(const AircraftState& state, const Cockpit& cockpit,
                      host::HostVariables& variables);

}  // namespace aircraft
