// Fuzz target: the live feed's datagram reader and the recorded-flight reader,
// from bytes as they arrive off the network or from a file. A datagram is read
// whole or refused with a reason, and a good one is written into host
// variables; a recording is read or refused naming its line. Neither may crash.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "feed_record.h"
#include "recording.h"
#include "variables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string problem;
    if (const std::optional<feed::Record> record = feed::parse_datagram(bytes, problem)) {
        host::HostVariables variables;
        feed::apply(*record, variables);
    }
    try {
        (void)feed::parse_recording(std::string(bytes), "fuzz/flight.txt");
    } catch (const std::runtime_error&) {
        // Refused with the file and line: what a bad recording gets.
    }
    return 0;
}
