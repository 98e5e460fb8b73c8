// The bosses, the story's figures, the maps' waiting figures, the menus and the heroine's own poses give their
// pictures by the named cells of their sheets: `SetBossCells(r.attackBox, 3, 1, 4, 1, m)` or
// `SetSpriteUV(r.body, 0.124f, 0, 0, 0.125f)` says nothing of the frame it shows, `kBoss03DashTrail` or
// `kBoss05WalkLeft` does. A cell computed from a stage table or a choice keeps its computation, with its constant
// parts named. A cell's fractions stand only where a named cell is defined (a sheet's own table of cells); a
// walk's frames, a table's rows and a call's arguments give column and row through the grid routine
// (`FigureCell(1, kRow)`) or a named cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/source_text.h"
#include "support/std_regex.h"

namespace {

using testing_support::CodeOf;
using testing_support::FoundInTree;
using testing_support::LinesWhere;
using testing_support::Listed;

// A picture call (the cells of a boss sheet, texture coordinates, a pose or a picture helper) with a
// bare number among its cells or coordinates, also as a choice's arm or in a cell written out in
// braces; the indexes of a named table and the numbers a computation adds do not count. A map's
// actor is given its cell and then its place: only the cell counts. The attack tables' rows give
// column and row as `Cell(col, row)` and are not picture calls.
// Besides, a cell written out in braces with a fraction among its columns (`{0.124f, 0, kRow, kRowEnd}`) on any
// line but a named constant's definition: a walk's frames, a row of a table, the next line of a call.
bool RawCellInBraces(const std::string& code) {
    static const std::regex cell(R"(\{\s*(\d*\.?\d+f?)\s*,\s*(\d*\.?\d+f?)\s*,[^{},]*,[^{},]*\})");
    static const std::regex definition(R"(^\s*(static\s+)?constexpr\s[^=({]*\bk[A-Z]\w*)");
    if (std::regex_search(code, definition)) return false;
    for (auto it = std::sregex_iterator(code.begin(), code.end(), cell); it != std::sregex_iterator(); ++it)
        if (((*it)[1].str() + (*it)[2].str()).find('.') != std::string::npos) return true;
    return false;
}

std::vector<std::string> RawCells(const std::string& file, const std::string& text) {
    static const std::regex call(
        R"(\b(?:(?:SetBossCells?|SetSpriteUV4?|Cell(?=\(\s*[A-Za-z_])|\w*Pose|\w*Picture|\w*Columns?|Walk\w*Heroine\w*)\([^,]*,(.*)|Actor\(\w+,([^,]*)))");
    static const std::regex bareNumber(R"((^|[,?:({])\s*\d)");
    static const std::regex index(R"(\[[^\[\]]*\])");
    return LinesWhere(file, text, [](const std::string& line) {
        const std::string code = CodeOf(line);
        if (RawCellInBraces(code)) return true;
        std::smatch m;
        if (!std::regex_search(code, m, call)) return false;
        const std::string cells = std::regex_replace(m[m[1].matched ? 1 : 2].str(), index, "[]");
        return std::regex_search(cells, bareNumber);
    });
}

TEST(NamedBossCells, TheCheckFindsARawCell) {
    const testing_support::Planted cases[] = {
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
        {"        Cell(g_BossRec07, 0.124f, 0, 0.5f, 0.625f);\n", true},
        {"        Cell(g_BossRec07, kBoss07FacingLeft);\n", false},
        {"     {.from = 2, .to = 3, .box = Move(5), .cell = Cell(2, 0)},\n", false},
        {"        MoveSprite(Actor(), 0, -12);\n", false},
        {"        Actor(1, 0.125f, 0.25f, 0.1875f, 0.25f, 820, 320);\n", true},
        {"        Actor(0, {0.124f, 0, 0.125f, 0.25f}, 900, 320);\n", true},
        {"        Actor(0, kElderFacingLeft, 900, 320);\n", false},
        {"        SetPose({6, 4});\n", true},
        {"        SetPose(kBlinkRight);\n", false},
        {"    SetSpriteUV(g_MusicRoomListQuad, 0, 1, kBand * entry, kBand * (entry + 1));\n", true},
        {"    Pose(g_MusicRoomListQuad, OnRow(kWholeWidth, kBand * entry, kBand * (entry + 1)));\n", false},
        // A walk's frames: in the call, on its next lines, as rows of a table of frames, and her row given bare.
        {"        WalkActor(r.body, r.animCounter, {0.124f, 0, kRow0, kRow0End},\n", true},
        {"                  {0.249f, 0.125f, kRow0, kRow0End}, {0.374f, 0.25f, kRow0, kRow0End});\n", true},
        {"    WalkFrames(r.body, r.animCounter, {{0, 0.125f, v0, v1}, {0.125f, 0.25f, v0, v1}}, 10);\n", true},
        {"    {4, {0.0f, 0.125f, kLaterTop, kLaterBottom}},\n", true},
        {"    WalkHeroineFrames(Sayo(), kFacingRight, 0.25f, 0.375f);\n", true},
        {"    WalkEarlyHeroine(stride > 0 ? kFacingLeft : kFacingRight, 0.125f);\n", true},
        {"    {0.124f, 0, 0, 0.125f}, {0.249f, 0.125f, 0, 0.125f}};\n", true},
        {"        WalkActor(r.body, r.animCounter, FigureCell(0, kRow), FigureCell(1, kRow), FigureCell(2, kRow));\n",
         false},
        {"    {4, HeroineSheetCell(0, kLaterRow, kLeft)},\n", false},
        {"    WalkHeroineFrames(her, kFacingLeft, kLaterTop, kLaterBottom);\n", false},
        {"    WalkEarlyHeroine(kFacingLeft);\n", false},
        // The sheet's own table of named cells, and tables whose rows are not cells.
        {"constexpr SheetCell kGunnerStanding{0, 0.125f, 0, 0.125f};\n", false},
        {"constexpr SheetCell kBoss05WalkLeft[2] = {{0.124f, 0, 0, 0.125f}, {0.249f, 0.125f, 0, 0.125f}};\n", false},
        {"    {1, 2, 10, true}, {2, 2, 8},   {3, 2, 10},\n", false},
        {"constexpr FigureWalk kCompanionWalk{{0, 1, 2}, 0};\n", false},
    };
    testing_support::ExpectFinds(RawCells, cases);
}

// The bosses, the story's figures on their sheets and the events' own, the maps' figures, the
// menus, the heroine's poses on the field and the shell.
TEST(NamedBossCells, EveryBossAndFigureGivesItsPicturesByNamedCells) {
    const std::vector<std::string> found =
        FoundInTree({"src/bosses", "src/story", "src/scene", "src/menus", "src/field", "src/shell"}, RawCells);
    EXPECT_TRUE(found.empty()) << "raw cells, " << Listed(found);
}

}  // namespace
