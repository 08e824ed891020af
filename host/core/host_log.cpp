#include "host_log.h"

#include "host.h"

namespace host {
namespace {

// Drops the oldest entries once the log holds more than twice `keep`, so a
// log trimmed after every frame is copied only once per `keep` new entries.
template <typename Entry>
void keep_newest(std::vector<Entry>& log, std::size_t keep) {
    // At most twice `keep` stays, said without 2 * keep, which could overflow.
    if (log.size() <= keep || log.size() - keep <= keep) return;
    log.erase(log.begin(), log.end() - static_cast<std::ptrdiff_t>(keep));
}

}  // namespace

HostLog::HostLog(Host& host) : host_(host) {
    host_.attach(*this);
}

HostLog::~HostLog() {
    host_.detach(*this);
}

void HostLog::trim(std::size_t keep) {
    keep_newest(key_events_, keep);
    keep_newest(lookups_, keep);
    keep_newest(window_toggles_, keep);
    keep_newest(element_list_calls_, keep);
    keep_newest(errors_, keep);
}

}  // namespace host
