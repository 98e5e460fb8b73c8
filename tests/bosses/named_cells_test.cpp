// The bosses and the story's figures give their pictures by the named cells of their sheets: `SetBossCells(r.attackBox,
// 3, 1, 4, 1, m)` or `SetSpriteUV(r.body, 0.124f, 0, 0, 0.125f)` says nothing of the frame it shows, `kBoss03DashTrail`
// or `kBoss05WalkLeft` does. A cell computed from a stage table or a choice keeps its computation, with its constant
// parts named.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/source_text.h"
#include "support/std_regex.h"

namespace {

using testing_support::ForEachSourceFile;

// A picture call (the cells of a boss sheet, texture coordinates, a pose or a picture helper) with a
// bare number among its cells or coordinates, also as a choice's arm or in a cell written out in
// braces; the indexes of a named table and the numbers a computation adds do not count.
std::vector<std::string> RawCells(const std::string& file, const std::string& text) {
    static const std::regex call(R"(\b(SetBossCells?|SetSpriteUV4?|\w*Pose|\w*Picture|\w*Columns?)\([^,]*,(.*))");
    static const std::regex bareNumber(R"((^|[,?:({])\s*\d)");
    static const std::regex index(R"(\[[^\[\]]*\])");
    std::vector<std::string> found;
    std::istringstream lines(text);
    std::string line;
    std::smatch m;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string code = line.substr(0, line.find("//"));
        if (!std::regex_search(code, m, call)) continue;
        const std::string cells = std::regex_replace(m[2].str(), index, "[]");
        if (std::regex_search(cells, bareNumber)) found.push_back(file + ":" + std::to_string(number) + ": " + line);
    }
    return found;
}

TEST(NamedBossCells, TheCheckFindsARawCell) {
    struct Case {
        const char* text;
        bool found;
    };
    const Case cases[] = {
        {"    SetBossCells(r.attackBox, 3, 1, 4, 1, MirrorFor(r.facing, Mirror::Exact));\n", true},
        {"    SetBossCell(r.body, 6, 0, MirrorFor(r.facing));\n", true},
        {"    SetBossCell(r.body, shout ? 0 : 5, 2, m);\n", true},
        {"    SetBossCells(r.attackBox, 6, jab ? 1 : 0, 6, 1, M(r));\n", true},
        {"    SetBossCells(r.part[1], 2, 2);\n", true},
        {"    SetBossCells(r.attackBox, kBoss03DashTrail, MirrorFor(r.facing, Mirror::Exact));\n", false},
        {"    SetBossCells(r.body, shout ? kBoss04ShoutPose : kBoss04BlastPose, m);\n", false},
        {"    SetBossCell(r.body, kFrames[r.walkCounter / 10], kBoss03WalkRow, MirrorFor(r.facing));\n", false},
        {"    SetBossCells(r.part[1], kSetUpOrb);\n", false},
        {"    SetBossCells(r.attackBox, sweep[opening ? 0 : 1], m);\n", false},
        {"    SetBossCells(r.body, kStand);  // once SetBossCell(r.body, 0, 0)\n", false},
        {"    SetSpriteUV(r.body, 0.124f, 0, 0, 0.125f);\n", true},
        {"    SetSpriteUV(s, right ? 0.0f : 0.625f, right ? 0.125f : 0.75f, 0.375f, 0.5f);\n", true},
        {"    SetSpriteUV4(s, 0, 1, 1, 0, 0, 0, 1, 1);\n", true},
        {"    Pose(s, {0.124f, 0, 0.25f, 0.375f});\n", true},
        {"    Boss00Pose(0.25f, 0.375f);\n", true},
        {"    Picture(r.part, left, 0, 0.25f, 0.375f, 0.5f);\n", true},
        {"    Pose(r.strike, left ? kStrikeLeft : kStrikeRight);\n", false},
        {"    Pose(b, (facesRight ? kStrideRight : kStrideLeft)[second ? 1 : 0]);\n", false},
        {"    SetSpriteUV(s, c.u1 - 0.001f, c.u0, c.v0, c.v1);\n", false},
        {"    Pose(r.quad2, ShiftedCell(kBoss12Flurry, kCellWidth * static_cast<float>(t % 3)));\n", false},
        {"    SetSpriteUV(g_BossNamePlate, left, left + 0.5f, row / kPlateRows, (row + 1) / kPlateRows);\n", false},
        {"    BodyColumn(0.125f, 0.25f);\n", true},
        {"    PoseColumns(Masked(), kMaskedRightColumns);\n", false},
        {"    Pose(t.body, OnRow(kTwinLeftColumns, t.rowV, t.rowV + kTwinRowHeight));\n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(!RawCells("planted.cpp", c.text).empty(), c.found) << c.text;
}

// The bosses, and the story's figures on their sheets and the events' own.
TEST(NamedBossCells, EveryBossAndFigureGivesItsPicturesByNamedCells) {
    std::vector<std::string> found;
    ForEachSourceFile({"src/bosses", "src/story"}, [&](const std::string& file, const std::string& text) {
        for (const std::string& hit : RawCells(file, text)) found.push_back(hit);
    });
    std::string listed;
    for (const std::string& hit : found) listed += hit + "\n";
    EXPECT_TRUE(found.empty()) << found.size() << " raw:\n" << listed;
}

}  // namespace
