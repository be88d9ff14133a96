#include "TempFolder.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <string>

namespace tabelix {
namespace {

using test::lines;

test::ToolRun tabelix(const std::vector<std::string>& args)
{
    static test::TempFolder scratch;
    return test::runTool(args, scratch);
}

std::string realSeason(const char* file)
{
    return std::string(TABELIX_TEST_DATA) + "/" + file;
}

TEST(OutlookCommand, jsonOfAFinishedSeason)
{
    const test::ToolRun run = tabelix({ "outlook", realSeason("2019VK.VKG"), "--seasons", "0", "--format", "json" });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("{\"year\":2019,\"category\":\"J1\",\"afterMatchday\":34,\"seasons\":0,\"seed\":1,"
                            "\"rules\":\"standard\",\"teams\":[{\"name\":\"横浜FM\",\"rank\":1,\"points\":70,"
                            "\"played\":34,\"goalDifference\":30,\"goalsFor\":68,\"wins\":22,\"decidedBy\":\"勝点\","
                            "\"remaining\":0,\"maxPoints\":70,\"bestRank\":1,\"worstRank\":1,"
                            "\"positionProbabilities\":[],\"expectedPoints\":70}",
                            0),
              0u)
        << run.out.substr(0, 400);
    // G大阪, 神戸 and 大分 on 47 points are parted by goal difference.
    EXPECT_NE(run.out.find("\"name\":\"G大阪\",\"rank\":7,\"points\":47,\"played\":34,\"goalDifference\":6,"
                           "\"goalsFor\":54,\"wins\":12,\"decidedBy\":\"得失点差\""),
              std::string::npos);
}

TEST(OutlookCommand, sameSeedSameBytesWhateverTheThreads)
{
    const std::vector<std::string> base {
        "outlook", realSeason("2019VK.VKG"), "--after-matchday", "30", "--seasons", "3000", "--seed", "11"
    };
    std::vector<std::string> one = base;
    one.insert(one.end(), { "--threads", "1" });
    std::vector<std::string> two = base;
    two.insert(two.end(), { "--threads", "2" });
    const test::ToolRun a = tabelix(one);
    const test::ToolRun b = tabelix(two);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    const std::vector<std::string> rows = lines(a.out);
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_EQ(rows[0].rfind("順位\tチーム\t決定\t勝点", 0), 0u);
    // 18 position columns after the expected points.
    EXPECT_EQ(std::count(rows[1].begin(), rows[1].end(), '\t'), 12 + 18);
}

TEST(OutlookCommand, rulesAndCategoryFromTheArguments)
{
    const test::ToolRun run = tabelix({ "outlook", realSeason("2021VK.VKG"), "--category", "J3", "--seasons", "0",
                                        "--rules", "2020", "--format", "json", "--after-matchday", "10" });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("{\"year\":2021,\"category\":\"J3\",\"afterMatchday\":10,\"seasons\":0,\"seed\":1,"
                            "\"rules\":\"2020\"",
                            0),
              0u);
}

TEST(OutlookCommand, wrongArgumentsGiveTheUsage)
{
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>> {
             { "outlook", realSeason("2019VK.VKG"), "--rules", "2019" },
             { "outlook", realSeason("2019VK.VKG"), "--format", "xml" },
             { "outlook", realSeason("2019VK.VKG"), "--seasons", "-1" },
             { "outlook", realSeason("2019VK.VKG"), "--threads", "0" },
             { "outlook" },
         }) {
        const test::ToolRun run = tabelix(args);
        EXPECT_EQ(run.exitCode, 2) << args.back();
        EXPECT_NE(run.err.find("usage: tabelix outlook FILE"), std::string::npos) << run.err;
    }
    EXPECT_EQ(tabelix({ "outlook", "/nonexistent/file.VKG" }).exitCode, 1);
}

} // namespace
} // namespace tabelix
