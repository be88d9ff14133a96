#pragma once

#include <string>
#include <string_view>

namespace tabelix {

// What a competition text of a season played in groups says: the leagues it
// is for, and the group or the play-off round. Texts are code page 932.
struct CompetitionGroup {
    bool grouped = false; // a competition of groups at all
    bool playOff = false; // the play-off round, no group
    std::string leagues; // the league names run together: "J1", "J2J3"
    std::string group; // "EAST", "WEST-A"; empty for the play-off

    // The bytes of "百年構想", which every competition of groups holds.
    static constexpr size_t ShortestText = 8;

    // Whether the category ("J1", "J2", "J3") plays in this competition.
    bool takes(std::string_view category) const;
};

// Reads a competition such as "明治安田Ｊ１百年構想 EASTグループ" by its parts:
// full- or half-width letters, digits, hyphens and katakana, with or without
// spaces, give the same answer. Any other competition is not grouped.
CompetitionGroup readCompetitionGroup(std::string_view competition);

// A group name as the competitions give it: "east", "ＷＥＳＴ－Ａ" and
// "West A" read "EAST", "WEST-A", "WEST-A".
std::string groupName(std::string_view text);

} // namespace tabelix
