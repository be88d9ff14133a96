/*
 * Makes deadlines and answers whether a search must stop; a set cancel flag wins over the time,
 * and time_point::max() stands for no time limit.
 */
#include "outlook/SearchDeadline.h"

namespace tabelix::outlook {

SearchDeadline SearchDeadline::in(std::chrono::milliseconds budget, const std::atomic<bool>* cancel)
{
    SearchDeadline deadline;
    deadline.m_until = Clock::now() + budget;
    deadline.m_cancel = cancel;
    return deadline;
}

SearchDeadline SearchDeadline::passedAlready()
{
    SearchDeadline deadline;
    // The clock's epoch rather than max(), so the time check in passed() is not skipped.
    deadline.m_until = Clock::time_point {};
    return deadline;
}

bool SearchDeadline::passed() const
{
    if (m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed))
        return true;
    // A default deadline without a flag therefore never passes.
    return m_until != Clock::time_point::max() && Clock::now() >= m_until;
}

double SearchDeadline::secondsLeft() const
{
    if (m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed))
        return 0.0;
    if (m_until == Clock::time_point::max())
        return 1e9;
    const double left = std::chrono::duration<double>(m_until - Clock::now()).count();
    return left > 0.0 ? left : 0.0;
}

} // namespace tabelix::outlook
