#pragma once

#include <vector>

namespace tabelix::outlook {

// Steps `pick`, a rising list of k of the numbers 0..n-1, to the next such
// list in lexicographic order; false after the last one.
inline bool nextCombination(std::vector<int>& pick, int n)
{
    const int size = static_cast<int>(pick.size());
    int i = size - 1;
    while (i >= 0 && pick[i] == n - size + i)
        --i;
    if (i < 0)
        return false;
    ++pick[i];
    for (int j = i + 1; j < size; ++j)
        pick[j] = pick[j - 1] + 1;
    return true;
}

} // namespace tabelix::outlook
