// The host's doings kept in order, for tests, the scenario player and the
// programs: key events, look-ups, window toggles, element-list calls and
// errors. Attached to its host for its whole life; declare it after the host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host_observer.h"

namespace host {

class Host;

class HostLog final : public HostObserver {
  public:
    explicit HostLog(Host& host);
    ~HostLog() override;
    HostLog(const HostLog&) = delete;
    HostLog& operator=(const HostLog&) = delete;

    const std::vector<KeyEvent>& key_events() const { return key_events_; }
    void clear_key_events() { key_events_.clear(); }
    // Tokens of the modules' lookup_var calls, so the order of a callback's
    // look-ups can be checked.
    const std::vector<std::uint32_t>& lookups() const { return lookups_; }
    void clear_lookups() { lookups_.clear(); }
    const std::vector<std::uint32_t>& panel_window_toggles() const { return window_toggles_; }
    const std::vector<ElementListCall>& element_list_calls() const { return element_list_calls_; }
    void clear_element_list_calls() { element_list_calls_.clear(); }
    const std::vector<std::string>& errors() const { return errors_; }
    void clear_errors() { errors_.clear(); }

    // A program that runs for hours calls this between frames so that the logs
    // stay bounded: each keeps at least its newest `keep` entries and never
    // more than twice that. Positions into a log hold only until the next trim.
    void trim(std::size_t keep = kKeep);
    static constexpr std::size_t kKeep = 1000;

    void on_key_event(const KeyEvent& event) override { key_events_.push_back(event); }
    void on_lookup(std::uint32_t token) override { lookups_.push_back(token); }
    void on_window_toggle(std::uint32_t window_id) override {
        window_toggles_.push_back(window_id);
    }
    void on_element_list_call(const ElementListCall& call) override {
        element_list_calls_.push_back(call);
    }
    void on_error(const std::string& message) override { errors_.push_back(message); }

  private:
    Host& host_;
    std::vector<KeyEvent> key_events_;
    std::vector<std::uint32_t> lookups_;
    std::vector<std::uint32_t> window_toggles_;
    std::vector<ElementListCall> element_list_calls_;
    std::vector<std::string> errors_;
};

}  // namespace host
