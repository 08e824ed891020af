// One datagram of the live feed: the values of every field (flightgear_fields.h) in
// FlightGear's units, read from the generic protocol's text, and written into
// the host variables in the units the gauges read.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "flightgear_fields.h"
#include "variables.h"

namespace feed {

struct Record {
    std::array<double, kFieldCount> values{};
    double operator[](Field field) const { return values[field]; }
};

// Reads "v1,v2,...,vN" with an optional line end. Returns no record, and says
// why in `problem`, for a datagram that is short, long, or holds a value that
// is not a finite number.
std::optional<Record> parse_datagram(std::string_view text, std::string& problem);

// Writes the record into the host variables the gauges read.
void apply(const Record& record, host::HostVariables& variables);

}  // namespace feed
