#include "ending_pictures.h"

#include <string>

#include "cast.h"
#include "figures.h"
#include "sheets.h"

namespace datagen {

namespace {

using namespace pal;

constexpr int kW = 340, kH = 480;
constexpr int kPlateTop = 404;  // the name plate along the bottom

struct Bust {
    int sheet, cell;  // the face it is drawn from
    Mood mood;
};

// One picture: where the fight was, who stood there (one bust, or two side by side), and the name
// plate.
struct Portrait {
    std::string_view file;
    std::string_view scene;
    Bust first;
    Bust second;  // sheet -1: none
    const char* name;
    const char* title;
};

constexpr Bust kNone{-1, 0, Mood::Calm};

// In the order of the profiles that announce them.
const Portrait kPortraits[] = {
    {Code(kPictureStaffRollKageboshi),
     Code(kPictureBackdropStronghold),
     {0, 40, Mood::Grim},
     kNone,
     "影法師",
     "砦を破る者"},
    {Code(kPictureStaffRollHozuki), Code(kPictureBackdropHighwayDusk), {0, 42, Mood::Smile}, kNone, "鬼灯", "仮面の男"},
    {Code(kPictureStaffRollJin), Code(kPictureBackdropWildHills), {0, 35, Mood::Calm}, kNone, "迅", "宿敵"},
    {Code(kPictureStaffRollMadara), Code(kPictureBackdropHighwayDay), {1, 1, Mood::Smile}, kNone, "斑", "猫又の剣士"},
    {Code(kPictureStaffRollHazame), Code(kPictureBackdropShip), {1, 4, Mood::Grim}, kNone, "刃鮫", "甲板の鮫"},
    {Code(kPictureStaffRollTwins),
     Code(kPictureBackdropCaves),
     {2, 17, Mood::Smile},
     {2, 18, Mood::Smile},
     "朝霧・夕霧",
     "洞の双子"},
    {Code(kPictureStaffRollAi), Code(kPictureBackdropIsland), {1, 24, Mood::Sad}, kNone, "藍", "島の薬師"},
    {Code(kPictureStaffRollGantetsu), Code(kPictureBackdropCaves), {1, 32, Mood::Calm}, kNone, "岩鉄", "関の門番"},
    {Code(kPictureStaffRollGeiha), Code(kPictureBackdropShip), {1, 8, Mood::Smile}, kNone, "鯨波", "海賊船長"},
    {Code(kPictureStaffRollJakotsu), Code(kPictureBackdropDarkSky), {1, 40, Mood::Grim}, kNone, "蛇骨", "妖玉使い"},
    {Code(kPictureStaffRollSayo), Code(kPictureBackdropDarkSky), {2, 10, Mood::Smile}, kNone, "小夜", "頼綱の娘"},
    {Code(kPictureStaffRollYoichi), Code(kPictureLoadingGate), {0, 48, Mood::Smile}, kNone, "与市", "流れの用心棒"},
    {Code(kPictureStaffRollGado), Code(kPictureBackdropIsland), {1, 56, Mood::Angry}, kNone, "牙堂", "黒鉄砦の主"},
    {Code(kPictureStaffRollKito), Code(kPictureBackdropHighwayDay), {1, 42, Mood::Calm}, kNone, "鬼頭", "将軍"},
    {Code(kPictureStaffRollSogen), Code(kPictureLoadingTower), {0, 56, Mood::Smile}, kNone, "宗玄", "老剣士"},
    {Code(kPictureStaffRollChigusa), Code(kPictureBackdropForest), {1, 14, Mood::Calm}, kNone, "千草", "三戦の主"},
    {Code(kPictureStaffRollSogetsu),
     Code(kPictureBackdropLastCastle),
     {0, 53, Mood::Calm},
     kNone,
     "蒼月",
     "狐面の術師"},
    {Code(kPictureStaffRollWayHome),
     Code(kPictureLoadingRoad),
     {0, 19, Mood::Smile},
     {2, 10, Mood::Smile},
     "鴇羽と小夜",
     "帰り道"},
};

// Head and shoulders of whoever's face is in the bust's cell, as the face sheets and the fights show
// them, s pixels a unit, the head's box at (x, y), the shoulders running down under the plate.
void DrawBust(Canvas& c, float x, float y, float s, const Bust& b) {
    datagen::DrawBust(c, x, y, s, FaceCellOf(b.sheet, b.cell).who, b.mood, 130);
}

void PaintPortrait(Canvas& c, const Portrait& p) {
    PaintBackdrop(c, p.scene, kW, kH);
    // A darker ground under the figure so the face stands out from any sky.
    c.VGradient(0, kH * 0.55f, kW, kPlateTop, Shade(Night, 0.9f), Ink);
    if (p.second.sheet < 0) {
        DrawBust(c, 26, 70, 3.0f, p.first);
    } else {
        DrawBust(c, -4, 150, 1.9f, p.first);
        DrawBust(c, 162, 150, 1.9f, p.second);
    }
    c.Rect(0, kPlateTop, kW, kH, Ink);
    c.Rect(0, kPlateTop, kW, kPlateTop + 3, Gold);
    CentreText(c, kW / 2.0f, kPlateTop + 14, p.name, 30, White);
    CentreText(c, kW / 2.0f, kPlateTop + 52, p.title, 16, Sand);
    c.Frame(0, 0, kW, kH, 3, Bark);
}

}  // namespace

bool PaintEndingPicture(Canvas& c, std::string_view name) {
    for (const Portrait& p : kPortraits)
        if (name == p.file) {
            PaintPortrait(c, p);
            return true;
        }
    return false;
}

}  // namespace datagen
