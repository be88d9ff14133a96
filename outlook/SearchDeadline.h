#pragma once

#include <atomic>
#include <chrono>

namespace tabelix::outlook {

// When the exact searches must stop and answer with what they have proven:
// a point in time, a flag another thread sets, or both. The default never
// stops a search.
class SearchDeadline {
public:
    using Clock = std::chrono::steady_clock;

    SearchDeadline() = default;
    // `budget` from now; `cancel`, when given, stops the searches as soon as
    // it is set.
    static SearchDeadline in(std::chrono::milliseconds budget, const std::atomic<bool>* cancel = nullptr);
    // Already passed: every search that is not settled by its quick rules
    // answers with its proven bound at once.
    static SearchDeadline passedAlready();

    bool passed() const;
    // Seconds until it passes, 0 when it has; a large number without a time.
    double secondsLeft() const;

private:
    Clock::time_point m_until = Clock::time_point::max();
    const std::atomic<bool>* m_cancel = nullptr;
};

// The time an outlook gives its exact searches together by default: with
// the rest of the work the answer stays within a second.
inline constexpr std::chrono::milliseconds ExactSearchBudget { 700 };

} // namespace tabelix::outlook
