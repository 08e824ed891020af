/*
 * Stores each token's 8 raw bytes in a vector for tokens below kDirectTokens and in a map for the
 * rest; numbers and whole numbers are read as reinterpretations of those bits.
 */
#include "variables.h"

#include <bit>

namespace host {

HostVariables::HostVariables() : direct_(kDirectTokens, 0) {}

std::uint64_t HostVariables::other_bits(std::uint32_t token) const {
    const auto found = others_.find(token);
    return found == others_.end() ? 0 : found->second;
}

double HostVariables::number(std::uint32_t token) const {
    return std::bit_cast<double>(bits(token));
}

std::uint32_t HostVariables::whole(std::uint32_t token) const {
    // Only the low 32 bits are kept, so a token written by set_whole reads back unchanged.
    return static_cast<std::uint32_t>(bits(token));
}

void HostVariables::set_bits(std::uint32_t token, std::uint64_t bits) {
    if (token < kDirectTokens)
        direct_[token] = bits;
    else
        others_[token] = bits;
}

void HostVariables::set_number(std::uint32_t token, double value) {
    set_bits(token, std::bit_cast<std::uint64_t>(value));
}

void HostVariables::set_whole(std::uint32_t token, std::uint32_t value) {
    set_bits(token, value);
}

void HostVariables::advance_time_base(double seconds) {
    // At 18 units a second, half a second of host time adds 9.
    set_number(kTokenTimeBase, number(kTokenTimeBase) + seconds * kTimeBaseUnitsPerSecond);
}

}  // namespace host
