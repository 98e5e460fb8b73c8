// The weapon page: the nine plates (blank for a weapon not owned), the mark beside the equipped
// one, a row marker with the weapon's description, X equips an owned weapon.
#include "engine/menu_keys.h"
#include "engine/text.h"
#include "menus/pause_menu.h"
#include "state/heroine_state.h"

namespace {

// Row i has its top at 115 + 35 * i: the first plate spans 115 to 145, the ninth (i = 8) 395 to
// 425, with 5 between neighbours.
constexpr float kPlateTop = 115, kPlateStep = 35, kPlateHeight = 30;
// The plate picture is cut into ten bands of a tenth each: the blank plate first, then the nine
// weapons.
constexpr float kPlateBand = 0.1f;
constexpr float kMarkerX = 145, kMarkerTop = 120;
constexpr std::int32_t kLastWeapon = kWeaponCount - 1;

// Indexed by the cursor, so the order must match the plates and g_WeaponOwned; an entry left out
// would leave a null pointer at the end.
constexpr const char* kWeaponDescriptions[kWeaponCount] = {
    "～鈍刀～\n\t\t\t\t 中古品。\n\t\t\t\t 刃こぼれ有り。",
    "～青葉鶴～\n\t\t\t\t 丈夫な鉄で出来ていて\n\t\t\t\t 刃こぼれしにくい。\n\t\t\t\t 錆防止有り。",
    "～緑黄刀～\n\t\t\t\t 攻撃力重視の刀。\n\t\t\t\t 重い。",
    "～鍔無刃～\n\t\t\t\t 軽くて切味がいい。\n\t\t\t\t 鍔が無いので\n\t\t\t\t 手が滑ったら危険。",
    "～紫牙烈刀～\n\t\t\t\t 鍔無刃に\n\t\t\t\t 鍔を付けた感じ。\n\t\t\t\t 持ち主があれなので\n\t\t\t\t 錆防止完璧。",
    "～鬼殺刀～\n\t\t\t\t 攻撃力重視。\n\t\t\t\t 少しでも軽くする為\n\t\t\t\t いろいろ削ってある。\n\t\t\t\t "
    "軽量化の予定だったが\n\t\t\t\t 逆によく斬れるように\n\t\t\t\t なった。",
    "～赤刃刀～\n\t\t\t\t 血吸刀の模造品。\n\t\t\t\t 切味良くて\n\t\t\t\t 刃こぼれしにくい\n\t\t\t\t 反則刀。",
    "～血吸刀～\n\t\t\t\t 妖玉の中味の骨で\n\t\t\t\t 作った刀。\n\t\t\t\t 中味を出さなくちゃ\n\t\t\t\t "
    "作れないので\n\t\t\t\t "
    "一本につき一人殺す。\n\t\t\t\t さらに中味を倒すのに\n\t\t\t\t さらに大勢死亡\n\t\t\t\t 刃こぼれは自己再生。",
    "～血吸刀×２～\n\t\t\t\t 妖玉の中味の骨で\n\t\t\t\t 作った刀。\n\t\t\t\t 妖刀系列で\n\t\t\t\t "
    "切味が良すぎて\n\t\t\t\t "
    "使う持ち主が\n\t\t\t\t 殺人鬼になりやすい。",
};

void SetRows(Sprite& s, float top, float bottom) {
    s.v[0].y = s.v[1].y = top;
    s.v[2].y = s.v[3].y = bottom;
}

void DrawPlates(PlatformWindow* window) {
    for (int i = 0; i < kWeaponCount; ++i) {
        const float top = kPlateTop + kPlateStep * static_cast<float>(i);
        SetRows(g_WeaponPlateQuad, top, top + kPlateHeight);
        // An owned weapon 2 shows the band from 0.3 to 0.4; one not owned shows band 0, the blank.
        const float band = g_WeaponOwned[i] == 1 ? kPlateBand * static_cast<float>(i + 1) : 0;
        Pose(g_WeaponPlateQuad, OnRow(kWholeWidth, band, band + kPlateBand));
        if (i == g_Weapon) SetRows(g_EquippedMarkQuad, top, top + kPlateHeight);
        DrawSprite(window, g_MenuTextures[kWeaponPlatesPic], g_WeaponPlateQuad);
        DrawSprite(window, g_MenuTextures[kEquippedMarkPic], g_EquippedMarkQuad);
    }
}

}  // namespace

// The plates are drawn before the keys are read, so a newly equipped weapon gets its mark on the
// next tick, while the row marker follows the cursor at once.
void RunWeaponPage(PlatformWindow* window) {
    DrawPlates(window);
    // The latch allows one step per press. A step down sets it, so Up cannot undo that step in the
    // same tick.
    if (menu_keys::DownHeld() && g_WeaponKeyLatch == 0 && g_WeaponCursor < kLastWeapon) {
        ++g_WeaponCursor;
        g_WeaponKeyLatch = 1;
    }
    if (menu_keys::UpHeld() && g_WeaponKeyLatch == 0 && g_WeaponCursor > 0) {
        --g_WeaponCursor;
        g_WeaponKeyLatch = 1;
    }
    SetSpritePos(g_MenuMarkerQuad, kMarkerX, kMarkerTop + kPlateStep * static_cast<float>(g_WeaponCursor));
    // Ownership is not tested here: a blank plate's description shows too.
    DrawString(kWeaponDescriptions[g_WeaponCursor], 370, 120, 0xFF000000);
    DrawSprite(window, g_MenuTextures[kRowMarkerPic], g_MenuMarkerQuad);
    // Held, X equips on every tick: choosing the same weapon again changes nothing.
    if (menu_keys::ConfirmHeld() && g_WeaponOwned[g_WeaponCursor] == 1) g_Weapon = g_WeaponCursor;
    // Both keys must be up before the cursor can step again.
    if (!menu_keys::UpHeld() && !menu_keys::DownHeld()) g_WeaponKeyLatch = 0;
    if (menu_keys::BackHeld()) {
        // The next visit starts on the first row, whichever weapon is equipped.
        g_WeaponCursor = 0;
        g_MenuPage = kTopList;
    }
}
