/*
 * Queues one browser's outgoing messages and keeps waiting_ in step with their bytes. A message's
 * bytes are counted when it is queued and uncounted when its write starts or when it is dropped; a
 * catch-up picture is never counted. offer() chooses whether a message joins the queue. due() and
 * catch_up() then feed back whole windows one at a time, but only once the queue has drained.
 */
#include "send_queue.h"

#include <algorithm>

namespace web {

SendQueue::Offer SendQueue::offer(const OutgoingPtr& message) {
    if (!message->binary) {
        // Text is refused only past twice the bound, so the usual texts still go out while
        // pictures are being dropped.
        if (waiting_ > 2 * bound_) return Offer::too_far_behind;
    } else if (all_due_ || due_.contains(message->window)) {
        // Only a whole picture may end a window's wait, and only within the
        // bound (due() asks for it once nothing waits).
        if (!message->whole || all_due_ || waiting_ + message->bytes.size() > bound_)
            return Offer::skipped;
        due_.erase(message->window);
    } else if (waiting_ + message->bytes.size() > bound_) {
        // The picture on offer is not queued either: its window becomes due, so the window's whole
        // picture will carry this change.
        drop_pictures();
        due_.insert(message->window);
        return Offer::dropped;
    }
    queue_.push_back(message);
    waiting_ += message->bytes.size();
    return Offer::kept;
}

std::optional<int> SendQueue::due(std::span<const int> open) {
    if (!queue_.empty()) return std::nullopt;
    if (all_due_) {
        all_due_ = false;
        due_.insert(open.begin(), open.end());
    }
    // A window that closed meanwhile is no longer due; its next opening sends
    // it whole to everyone.
    std::erase_if(due_, [&](int window) { return std::ranges::find(open, window) == open.end(); });
    if (due_.empty()) return std::nullopt;
    // std::set is ordered, so the lowest-numbered due window goes first.
    const int window = *due_.begin();
    due_.erase(due_.begin());
    return window;
}

void SendQueue::catch_up(const OutgoingPtr& whole) {
    queue_.push_back(whole);
    catching_up_ = whole.get();
}

OutgoingPtr SendQueue::start_write() {
    if (writing_ || queue_.empty()) return nullptr;
    writing_ = true;
    // The in-flight message's bytes are taken off here, so waiting() leaves it out. The catch-up
    // picture was never added, so nothing is taken off for it.
    if (queue_.front().get() != catching_up_) waiting_ -= queue_.front()->bytes.size();
    return queue_.front();
}

void SendQueue::written() {
    if (!writing_) return;
    writing_ = false;
    if (queue_.front().get() == catching_up_) catching_up_ = nullptr;
    queue_.pop_front();
}

void SendQueue::drop_pictures() {
    std::deque<OutgoingPtr> kept;
    for (std::size_t at = 0; at < queue_.size(); ++at) {
        const OutgoingPtr& message = queue_[at];
        // The front message is kept while it is being written, because its bytes were already
        // taken off and its write is under way; the catch-up picture is kept too. Text stays.
        if (message->binary && !(at == 0 && writing_) && message.get() != catching_up_) {
            due_.insert(message->window);
            waiting_ -= message->bytes.size();
            continue;
        }
        kept.push_back(message);
    }
    queue_ = std::move(kept);
}

}  // namespace web
