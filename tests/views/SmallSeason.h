#pragma once

#include "ViewFixture.h"

namespace tabelix::test {

// Four teams, three matchdays.
//   1: Alpha 2-1 Bravo (03/01)          Charlie VS Delta (03/01, no result)
//   2: Bravo 1-3 Charlie (03/08)        Delta 1-0 Alpha (03/08)
//   3: Bravo 2-2 Delta (03/05, played before matchday 2); Alpha and Charlie idle
// Standings after 3: Delta 4, Charlie 3 (+2), Alpha 3 (0), Bravo 1.
inline std::string smallSeason()
{
    return j1(1, "19/03/01(金)", "Alpha", "2-1", "Bravo", "19:00")
        + j1(1, "19/03/01(金)", "Charlie", "VS", "Delta", "19:30")
        + j1(2, "19/03/08(金)", "Bravo", "1-3", "Charlie", "14:00")
        + j1(2, "19/03/08(金)", "Delta", "1-0", "Alpha", "15:00")
        + j1(3, "19/03/05(火)", "Bravo", "2-2", "Delta", "19:00");
}

} // namespace tabelix::test
