// The panel's faults that are known and still open, reviewed one by one: a
// check reports each fault it finds to a ledger, which lets a listed fault
// pass (printing it), fails on any fault not listed, and fails when a listed
// fault no longer occurs, so the list can only shrink.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace panel_checks {

struct KnownFault {
    const char* check;    // the test that finds it
    const char* panels;   // the panels it occurs on, separated by spaces
    const char* gauge;    // Module!Gauge
    const char* subject;  // the element or area, as the check names it
    const char* why;      // why it is still open
};

const std::vector<KnownFault>& known_faults();

// One check over one panel.
class FaultLedger {
  public:
    FaultLedger(std::string check, std::string panel);
    FaultLedger(const FaultLedger&) = delete;
    FaultLedger& operator=(const FaultLedger&) = delete;
    // Fails unless the list names this fault; a listed one is printed.
    void report(const std::string& gauge, const std::string& subject, const std::string& message);
    // Fails for each listed fault of this check and panel that did not occur.
    ~FaultLedger();

  private:
    const KnownFault* listed(const std::string& gauge, const std::string& subject) const;

    std::string check_, panel_;
    std::map<const KnownFault*, std::vector<std::string>> seen_;
};

}  // namespace panel_checks
