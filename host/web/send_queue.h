// What waits to go to one browser, and what to do when it falls behind; no
// sockets here, so that the policy can be tried case by case.
//
// Text messages are few and small and always kept. A picture is a rectangle
// of a window that changed, or a whole window. When the pictures waiting would
// pass the bound, the waiting ones are dropped and their windows are due
// whole: until its whole picture goes, a due window's changed rectangles are
// not kept (the whole picture will hold them). A due window's whole picture is
// asked for only when nothing waits (due()), one window at a time, and taken
// whatever its size: a window larger than the bound still arrives, each due
// window is encoded once per fall, and the browser ends with what a browser
// that kept up shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace web {

struct Outgoing {
    bool binary = false;
    int window = -1;     // a picture's window
    bool whole = false;  // a picture of the whole window
    std::vector<std::uint8_t> bytes;
};
using OutgoingPtr = std::shared_ptr<const Outgoing>;

class SendQueue {
  public:
    explicit SendQueue(std::size_t bound) : bound_(bound) {}

    enum class Offer {
        kept,
        skipped,         // a rectangle of a window due whole
        dropped,         // fell behind: the waiting pictures went, their windows are due
        too_far_behind,  // texts past twice the bound: the browser is not reading
    };
    Offer offer(const OutgoingPtr& message);

    // Every window is due whole (a browser that has just arrived).
    void all_due() { all_due_ = true; }
    // When nothing waits: the next window of `open` whose whole picture should
    // go, no longer due from now; none when none is due or something waits.
    std::optional<int> due(std::span<const int> open);
    // The whole picture of the window due() gave: kept whatever its size, not
    // counted against the bound and never dropped.
    void catch_up(const OutgoingPtr& whole);

    // The message to write next, kept in the queue while it is written (it is
    // never dropped); null when none waits or one is being written.
    OutgoingPtr start_write();
    void written();  // the one being written went out

    bool empty() const { return queue_.empty(); }
    // Bytes waiting, not counting the one being written.
    std::size_t waiting() const { return waiting_; }

  private:
    void drop_pictures();

    std::size_t bound_;
    std::deque<OutgoingPtr> queue_;
    std::size_t waiting_ = 0;
    bool writing_ = false;
    bool all_due_ = false;
    const Outgoing* catching_up_ = nullptr;  // the whole picture catch_up() took
    std::set<int> due_;
};

}  // namespace web
