// A few milliseconds of a frame for work spread over frames (the map's
// loading behind the start-up prompt, pictures readied ahead). The work
// checks Spent() between items and stops there: an item is never cut
// short, so a long item may overrun the budget by its own length.
#pragma once

#include <chrono>

namespace tern_engine {

class TimeBudget {
public:
    explicit TimeBudget(double ms) : ms_(ms), start_(std::chrono::steady_clock::now()) {}
    bool Spent() const {
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start_;
        return spent.count() >= ms_;
    }

private:
    double ms_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace tern_engine
