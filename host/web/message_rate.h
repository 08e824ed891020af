// A bound on how fast one client may send: a bucket of `burst` units of cost
// that refills at `per_second`; each message takes its cost, and a client that
// empties it is closed.
#pragma once

#include <algorithm>

namespace web {

class MessageRate {
  public:
    MessageRate(double per_second, double burst)
        : per_second_(per_second), burst_(burst), left_(burst) {}

    // One message of `cost` at `seconds` (a steady clock): false when over the bound.
    bool take(double seconds, double cost = 1) {
        if (last_ >= 0 && seconds > last_)
            left_ = std::min(burst_, left_ + (seconds - last_) * per_second_);
        if (seconds > last_) last_ = seconds;
        if (left_ < cost) return false;
        left_ -= cost;
        return true;
    }

  private:
    double per_second_;
    double burst_;
    double left_;
    double last_ = -1;
};

}  // namespace web
