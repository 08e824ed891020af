/*
 * Records a host's key events and window toggles, one flushed line each, and reports a failed
 * write to stderr only once while the host keeps running.
 */
#include "event_log_file.h"

#include <iostream>
#include <stdexcept>

#include "names.h"

namespace view {

// The stream is opened in the member initializer, in std::ofstream's default mode, which empties
// an existing file.
EventLogFile::EventLogFile(const std::filesystem::path& file) : file_(file), out_(file) {
    if (!out_) throw std::runtime_error("cannot write the event log " + file.string());
}

void EventLogFile::on_key_event(const host::KeyEvent& event) {
    write("event " + host::key_event_label(event.id) + " " + host::hex(event.value));
}

void EventLogFile::on_window_toggle(std::uint32_t window_id) {
    write("window toggle " + std::to_string(window_id));
}

void EventLogFile::write(const std::string& line) {
    out_ << line << '\n' << std::flush;
    // Later failed writes keep trying but stay silent.
    if (!out_ && !failed_) {
        failed_ = true;  // a full disk is no reason to stop flying
        std::cerr << "gaugeview: cannot write the event log " << file_.string() << "\n";
    }
}

}  // namespace view
