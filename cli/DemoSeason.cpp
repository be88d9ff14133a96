/*
 * Generates the demo league's results table from one fixed-seed generator. Each category gets
 * random team strengths, a double round robin by the circle method, Saturday and Sunday dates
 * counted from its first Saturday, and scores and attendances for about the first two thirds of
 * its matchdays. Each match becomes a line with a sort key, and all categories' lines are sorted
 * by date and kick-off, put under the heading and converted to code page 932. Every draw comes
 * from the same generator in a fixed order, so adding, removing or reordering one draw changes
 * every later match.
 */
#include "cli/DemoSeason.h"

#include "season/Cp932.h"
#include "season/Format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

namespace tabelix::cli {

namespace {

// A small generator of our own: the standard distributions may differ between
// libraries, and the demo must be the same everywhere.
class Random {
public:
    explicit Random(uint64_t seed)
        : m_state(seed)
    { }
    // Each call adds a fixed increment to the state and mixes the result with shifts and
    // multiplications, so the same seed always yields the same sequence.
    uint64_t next()
    {
        m_state += 0x9E3779B97F4A7C15ull;
        uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The top 53 bits divided by 2^53 give a double in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
    // Goals of one side: Poisson with the given mean, at most 7.
    int goals(double mean)
    {
        // Multiplies uniform draws until the product falls to exp(-mean) or below, and the number
        // of multiplications is the goal count. Each goal costs one more draw, so every score
        // moves the generator's later output.
        const double limit = std::exp(-mean);
        double p = unit();
        int k = 0;
        while (p > limit && k < 7) {
            p *= unit();
            ++k;
        }
        return k;
    }

private:
    uint64_t m_state;
};

struct Category {
    const char* name;
    std::vector<const char*> teams;
    int firstMonth, firstDay; // the first matchday's Saturday is on or after this date
    int attendanceLow, attendanceHigh;
};

// Invented clubs; any likeness to a real club is chance.
const std::array<Category, 3> categories = { {
    { "J1",
      { "青葉FC", "白浜SC", "緑川", "星野台", "桜ヶ丘", "風見FC", "月岡",   "琴浦SC", "雪峰",   "朝霧",
        "紅葉台", "北斗FC", "若潮", "銀杏",   "東雲",   "蒼海",   "水無月", "大鷲",   "春日野", "灯台岬" },
      2,
      14,
      9000,
      42000 },
    { "J2",
      { "鳴海", "霧島台", "浅葱FC", "鶴見野", "花園SC", "松風", "千鳥",   "岩清水", "夕凪",   "高嶺",
        "藤波", "翡翠FC", "白鷺",   "稲穂",   "黒潮",   "山吹", "萩原SC", "紫苑",   "飛鳥野", "波止場" },
      2,
      21,
      3000,
      16000 },
    { "J3",
      { "小石川", "楓FC", "暁", "駒鳥", "葵SC", "柊", "椿台", "深雪", "潮見", "錦野", "早瀬FC", "橘", "野分", "菖蒲",
        "砂丘", "天竜台", "柳川SC", "鈴蘭" },
      3,
      7,
      900,
      6500 },
} };

const char* const weekdays[] = { "日", "月", "火", "水", "木", "金", "土" };
const char* const kickOffs[] = { "13:00", "14:00", "15:00", "16:00", "18:00", "19:00" };

// Days since 1970-01-01 of a civil date.
int64_t daysFromCivil(int y, int m, int d)
{
    // Counts years from March so that the leap day ends the year. For 1970-01-01, y becomes 1969,
    // era 4, yoe 369, doy 306 and doe 135080, and 4*146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(int64_t z, int& y, int& m, int& d)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int weekday(int64_t days) // 0 = Sunday
{
    // Day 0 is a Thursday (4). Adding 11 keeps the sum positive for negative days, since days % 7
    // is at least -6.
    return static_cast<int>(((days % 7) + 11) % 7);
}

std::string dateText(int64_t days)
{
    int y, m, d;
    civilFromDays(days, y, m, d);
    return format("%02d/%02d/%02d(", y % 100, m, d) + weekdays[weekday(days)] + ")";
}

std::string thousands(int n)
{
    std::string digits = std::to_string(n);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits after it, so 42000
        // gives "42,000". Only positive attendances reach this.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

struct Line {
    int64_t day; // sort key; not fixed dates last
    std::string kickOff;
    int category;
    int matchday;
    int seq;
    std::string text; // UTF-8, without line end
};

// Round robin by the circle method: matchday r of the first half pairs team
// list positions; the second half repeats it with home and away swapped.
std::vector<std::vector<std::pair<int, int>>> schedule(int teamCount)
{
    // teamCount must be even, as all three team lists are. It gives teamCount - 1 rounds of
    // teamCount / 2 pairs, then the same number mirrored: 38 matchdays for 20 teams.
    const int rounds = teamCount - 1;
    std::vector<int> ring(teamCount);
    for (int i = 0; i < teamCount; ++i)
        ring[i] = i;
    std::vector<std::vector<std::pair<int, int>>> days;
    for (int r = 0; r < rounds; ++r) {
        std::vector<std::pair<int, int>> pairs;
        for (int i = 0; i < teamCount / 2; ++i) {
            int a = ring[i], b = ring[teamCount - 1 - i];
            // The home side alternates with round and pair position; the team fixed at ring
            // position 0 is at home in every even round.
            pairs.push_back((r + i) % 2 == 0 ? std::make_pair(a, b) : std::make_pair(b, a));
        }
        days.push_back(pairs);
        std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
    }
    for (int r = 0; r < rounds; ++r) {
        std::vector<std::pair<int, int>> pairs;
        for (auto [h, a] : days[r])
            pairs.emplace_back(a, h);
        days.push_back(pairs);
    }
    return days;
}

} // namespace

std::string demoFileName(int year)
{
    return format("%dVK.VKG", year);
}

std::string demoTable(int year)
{
    Random random(20260214);
    std::vector<Line> lines;
    for (int c = 0; c < static_cast<int>(categories.size()); ++c) {
        const Category& cat = categories[c];
        const int teamCount = static_cast<int>(cat.teams.size());
        std::vector<double> strength(teamCount);
        // Strengths lie in [0.75, 1.25). The ratio of two strengths sets the goal means, and the
        // home side's own strength sets its crowd.
        for (double& s : strength)
            s = 0.75 + 0.5 * random.unit();

        int64_t first = daysFromCivil(year, cat.firstMonth, cat.firstDay);
        while (weekday(first) != 6)
            ++first;
        const auto days = schedule(teamCount);
        const int matchdays = static_cast<int>(days.size());
        // Played matchdays, rounded: 38 matchdays give 26, and 34 give 23.
        const int played = (matchdays * 2 + 2) / 3;
        for (int md = 1; md <= matchdays; ++md) {
            const int64_t saturday = first + 7 * (md - 1);
            const auto& pairs = days[md - 1];
            for (int i = 0; i < static_cast<int>(pairs.size()); ++i) {
                const auto [home, away] = pairs[i];
                // The last third of a matchday's pairs play on Sunday: indexes 6 to 9 with 10
                // pairs, and 6 to 8 with 9 pairs.
                const bool sunday = i >= static_cast<int>(pairs.size()) * 2 / 3;
                const int64_t day = saturday + (sunday ? 1 : 0);
                const bool calledOff = c == 0 && md == 9 && i == 2;
                const bool notFixed = c == 1 && md > matchdays - 2 && i < 2;
                // Drawn for every match, including called-off and unfixed ones, so the draws that
                // follow do not depend on those cases.
                std::string kickOff = kickOffs[random.below(6)];
                std::string score = "vs";
                std::string attendance;
                if (calledOff) {
                    score = "中止";
                } else if (md <= played) {
                    const double h = strength[home], a = strength[away];
                    score = format("%d-%d", random.goals(1.35 * h / a), random.goals(1.05 * a / h));
                    // Scales from the category's low to its high attendance by home strength, then
                    // by a random 0.8 to 1.2. A J1 home side of strength 1.0 gives 25500, and so
                    // 20400 to 30600.
                    const double base = cat.attendanceLow + (cat.attendanceHigh - cat.attendanceLow) * (h - 0.75) * 2;
                    attendance = thousands(static_cast<int>(base * (0.8 + 0.4 * random.unit())));
                }
                const std::string homeName = cat.teams[home];
                Line line;
                // INT64_MAX sorts the matches that have no date after all dated ones.
                line.day = notFixed ? INT64_MAX : day;
                line.kickOff = notFixed ? "" : kickOff;
                line.category = c;
                line.matchday = md;
                line.seq = i;
                line.text = format("%d\t%s\t第%d節第%d日\t", year, cat.name, md, sunday ? 2 : 1)
                    + (notFixed ? std::string("未定") : dateText(day)) + "\t" + line.kickOff + "\t" + homeName + "\t"
                    + score + "\t" + cat.teams[away] + "\t" + (notFixed ? std::string("●未定●") : homeName + "ｽﾀｼﾞｱﾑ")
                    + "\t" + attendance + "\tﾈｯﾄ中継";
                lines.push_back(std::move(line));
            }
        }
    }
    // Kick-off times compare as text, which orders them correctly because all are five-character
    // HH:MM; unfixed matches have an empty time.
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        return std::tie(a.day, a.kickOff, a.category, a.matchday, a.seq)
            < std::tie(b.day, b.kickOff, b.category, b.matchday, b.seq);
    });

    std::string utf8 = "年度\t大会\t節\t試合日\tK/O時刻\tﾎｰﾑ\tｽｺｱ\tｱｳｪｲ\tｽﾀｼﾞｱﾑ\t入場者数\tｲﾝﾀｰﾈｯﾄ中継･TV放送\r\n";
    for (const Line& line : lines)
        utf8 += line.text + "\r\n";
    return toCp932(utf8);
}

} // namespace tabelix::cli
