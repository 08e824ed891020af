/*
 * Compares every fault a check reports on one panel with the reviewed list. report finds a fault
 * by check, panel, gauge and subject, fails at once on an unlisted one, and stores a listed one
 * with its message. The destructor then fails each listed fault that never arrived and prints the
 * rest.
 */
#include "known_faults.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace panel_checks {

namespace {

// Only a whole space-separated word matches: "nav" matches "default nav", but "na" does not.
bool on_panel(const char* panels, const std::string& panel) {
    std::istringstream words(panels);
    std::string word;
    while (words >> word)
        if (word == panel) return true;
    return false;
}

}  // namespace

FaultLedger::FaultLedger(std::string check, std::string panel)
    : check_(std::move(check)), panel_(std::move(panel)) {}

// The pointer goes into known_faults()'s static list, so it stays valid as a key of seen_.
const KnownFault* FaultLedger::listed(const std::string& gauge, const std::string& subject) const {
    for (const KnownFault& fault : known_faults())
        if (check_ == fault.check && on_panel(fault.panels, panel_) && gauge == fault.gauge &&
            subject == fault.subject)
            return &fault;
    return nullptr;
}

void FaultLedger::report(const std::string& gauge, const std::string& subject,
                         const std::string& message) {
    const KnownFault* fault = listed(gauge, subject);
    if (!fault) {
        ADD_FAILURE() << message << "\n(not a known fault: " << check_ << ", panel " << panel_
                      << ", " << gauge << ", " << subject << ")";
        return;
    }
    // Several reports of one fault collect under one key and are all printed later.
    seen_[fault].push_back(message);
}

FaultLedger::~FaultLedger() {
    for (const KnownFault& fault : known_faults()) {
        // Entries for other checks or panels are skipped, so they can never fail here.
        if (check_ != fault.check || !on_panel(fault.panels, panel_)) continue;
        const auto found = seen_.find(&fault);
        if (found == seen_.end()) {
            ADD_FAILURE() << "known fault now passes: remove it from the list: " << fault.check
                          << ", panel " << panel_ << ", " << fault.gauge << ", " << fault.subject;
            continue;
        }
        std::cout << "[ KNOWN    ] " << fault.check << ", panel " << panel_ << ", " << fault.gauge
                  << ", " << fault.subject << " (open: " << fault.why << ")\n";
        for (const std::string& message : found->second)
            std::cout << "               " << message << "\n";
    }
}

}  // namespace panel_checks
