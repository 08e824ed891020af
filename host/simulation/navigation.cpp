/*
 * Turns the aircraft's position, altitude and heading into what each navigation radio shows, then
 * writes those readings into the host variables. Small geometry helpers feed the pure reader
 * functions: plane distance, compass bearing and the tuning test. Each reader returns its "nothing
 * received" value when power, tuning or range fail. write_navigation calls the readers once per
 * call: NAV 1 feeds VOR 1, the glideslope and DME 1, and NAV 2 feeds VOR 2 and DME 2.
 */
#include "navigation.h"

#include <algorithm>
#include <cmath>

#include "flight.h"
#include "ids.h"
#include "units.h"

namespace aircraft {
namespace {

using namespace ids::token;

double distance(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Degrees clockwise from north of the line from `from` to `to`.
double bearing(Point from, Point to) {
    // atan2 takes the east difference first, so the angle runs from north towards east: from (0,0)
    // to (1,0) it gives atan2(1, 0) = 90 degrees.
    return wrap360(degrees(std::atan2(to.x - from.x, to.y - from.y)));
}

bool tuned_to_vor(std::uint32_t frequency, bool powered) {
    // Only the low 16 bits of the tuned word are compared, so bits above them do not affect
    // tuning.
    return powered && (frequency & 0xFFFF) == kVorFrequency;
}

}  // namespace

VorReading read_vor(const AircraftState& s, double course, std::uint32_t frequency, bool powered) {
    // Any failed check returns the default reading: not received, deviation 0, to_from 0.
    if (!tuned_to_vor(frequency, powered) || distance(s.position, kVor) > kVorRange) return {};
    const double to_station = bearing(s.position, kVor);
    // ahead is how far the station lies off the selected course, -180 to 180. At (-10, 1) on
    // course 90, the station bears about 95.2. That gives ahead 5.2, TO, and a deviation of 0.52
    // with the course to the right.
    const double ahead = wrap180(to_station - course);
    VorReading reading{true, 0, 0};
    if (std::fabs(ahead) <= 90) {
        reading.to_from = 1;
        reading.deviation = ahead / 10;
    } else {
        reading.to_from = 2;
        // FROM compares the course with the radial, which is the bearing back from the station.
        // The operands are swapped so that positive still means the course lies to the right.
        reading.deviation = wrap180(course - wrap360(to_station + 180)) / 10;
    }
    // Beyond 10 degrees off course, the needle stays pinned at full scale.
    reading.deviation = std::clamp(reading.deviation, -1.0, 1.0);
    return reading;
}

DmeReading read_dme(const AircraftState& s, std::uint32_t frequency, bool powered) {
    const double across = distance(s.position, kVor);
    if (!tuned_to_vor(frequency, powered) || across > kVorRange) return {};
    // Height above the field is turned into nautical miles so it combines with the ground distance
    // into a slant range.
    const double height = (s.altitude - kFieldElevation) / kFeetPerNauticalMile;
    DmeReading reading;
    reading.distance = std::hypot(across, height);
    // Directly above the station the direction to it is undefined, so the speed stays 0 there
    // rather than dividing by zero.
    if (across > 1e-9) {
        const double track = radians(s.heading);
        // away is the cosine between the heading and the line outward from the station. At (-10,
        // 0), heading 90, it is -11/11 = -1, so the whole true airspeed is shown.
        const double away = ((s.position.x - kVor.x) * std::sin(track) +
                             (s.position.y - kVor.y) * std::cos(track)) /
                            across;
        reading.speed = std::fabs(away * true_airspeed(s));
    }
    return reading;
}

GlideslopeReading read_glideslope(const AircraftState& s, std::uint32_t frequency, bool powered) {
    if (!tuned_to_vor(frequency, powered)) return {};
    // before is positive only while the aircraft is west of the origin; at or past the origin,
    // nothing is received.
    const double before = kGlidePathOrigin.x - s.position.x;  // along the final approach
    const double aside = std::fabs(s.position.y - kGlidePathOrigin.y);
    // The lateral limit is a wedge that widens with distance: at 8.15 NM out it allows 8.15 * tan
    // 10 degrees, about 1.44 NM either side.
    if (before <= 0 || before > kGlideslopeRange ||
        aside > before * std::tan(radians(kGlideslopeSector)))
        return {};
    const double height = (s.altitude - kFieldElevation) / kFeetPerNauticalMile;
    const double angle = degrees(std::atan2(height, std::hypot(before, aside)));
    // An angle of 3.7 degrees gives (3.7 - 3) / 0.7 = 1, a full needle; exactly 3 degrees gives 0.
    return {true, std::clamp((angle - kGlidePathDegrees) / kGlideslopeFullScale, -1.0, 1.0)};
}

double read_adf_bearing(const AircraftState& s, const Cockpit& c) {
    // Both the masked frequency word and the masked extra-digits word must match the NDB's.
    const bool tuned =
        (c.adf & 0x0FFF) == kNdbFrequency && (c.adf_extra & 0x0F0F) == kNdbExtraDigits;
    // Power is taken from the state here rather than from a parameter as in the other readers.
    if (!s.avionics_powered || !tuned || distance(s.position, kNdb) > kNdbRange) return 90;
    // Bearing to the NDB minus the heading gives the angle from the nose: heading 90 with the NDB
    // due east yields 0.
    return wrap360(bearing(s.position, kNdb) - s.heading);
}

int read_marker(const AircraftState& s, bool powered) {
    const double height = s.altitude - kFieldElevation;
    if (!powered || height > kMarkerCeiling) return 0;
    for (const MarkerBeacon& marker : kMarkers)
        if (distance(s.position, marker.at) <= 0.05 + 0.8 * height / kFeetPerNauticalMile)
            return marker.lamp;
    return 0;
}

void write_navigation(const AircraftState& s, const Cockpit& c, host::HostVariables& v) {
    const bool powered = s.avionics_powered;
    const VorReading vor1 = read_vor(s, c.vor1_course, c.nav1, powered);
    v.set_number(kVor1Deviation, vor1.deviation);
    v.set_whole(kVor1ToFrom, static_cast<std::uint32_t>(vor1.to_from));
    const GlideslopeReading glideslope = read_glideslope(s, c.nav1, powered);
    // The glideslope flag is written as the number 1 or 0, and only NAV 1 drives the glideslope.
    v.set_number(kVor1GlideslopeReceived, glideslope.received ? 1 : 0);
    v.set_number(kVor1GlideslopeDeviation, glideslope.deviation);
    const VorReading vor2 = read_vor(s, c.vor2_course, c.nav2, powered);
    // VOR 2's deviation is scaled to -127..127, while VOR 1's stays within -1..1.
    v.set_number(kVor2Deviation, vor2.deviation * 127);
    v.set_whole(kVor2ToFrom, static_cast<std::uint32_t>(vor2.to_from));
    const DmeReading dme1 = read_dme(s, c.nav1, powered);
    v.set_number(kDme1Distance, dme1.distance);
    v.set_number(kDme1Speed, dme1.speed);
    const DmeReading dme2 = read_dme(s, c.nav2, powered);
    v.set_number(kDme2Distance, dme2.distance);
    v.set_number(kDme2Speed, dme2.speed);
    v.set_number(kAdfBearing, read_adf_bearing(s, c));
    v.set_number(kMarkerBeacon, read_marker(s, powered));
}

}  // namespace aircraft
