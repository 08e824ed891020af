// A file that every key event and panel window toggle of a host goes into as
// it happens, one line each and written through at once, so that the file is
// whole however the program ends:
//   event 0x100AB (COM 1 set active frequency) 0x2250
//   window toggle 10
#pragma once

#include <filesystem>
#include <fstream>

#include "host.h"

namespace view {

class EventLogFile final : public host::HostObserver {
  public:
    // Creates (or empties) the file; throws std::runtime_error naming the file
    // when it cannot be written. The host it is attached to writes into it.
    explicit EventLogFile(const std::filesystem::path& file);
    EventLogFile(const EventLogFile&) = delete;
    EventLogFile& operator=(const EventLogFile&) = delete;

    void on_key_event(const host::KeyEvent& event) override;
    void on_window_toggle(std::uint32_t window_id) override;

  private:
    void write(const std::string& line);

    std::filesystem::path file_;
    std::ofstream out_;
    bool failed_ = false;  // reported once
};

}  // namespace view
