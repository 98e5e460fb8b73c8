// The spirit-orb page: the ten skills, those learned in black; Right switches the skill under the
// marker on, Left off; the description of the skill under the marker below.
#include <algorithm>

#include "engine/menu_keys.h"
#include "engine/text.h"
#include "menus/pause_menu.h"
#include "state/heroine_state.h"

namespace {

constexpr int kRowTop = 60, kRowStep = 30;
constexpr int kNameX = 250, kSwitchX = 300, kMarkerX = 200;
constexpr std::uint32_t kLearned = 0xFF000000, kGrey = 0xFFC8C8C8, kRed = 0xFFFF0000;

// Index k stands for the same skill here, in kSkillDescriptions and in g_OrbSkillOn, and skill k
// counts as learned from orb level k + 1.
constexpr const char* kSkillNames[kOrbSkillCount] = {"燕足", "雷脚", "飛高", "飛爆", "影抜",
                                                     "流抜", "神脚", "鬼脚", "死抜", "殺光"};
constexpr const char* kSkillDescriptions[kOrbSkillCount] = {
    "燕足（えんそく）：駿足術\n\t\t\t\t\t\t 気分を上昇させて足早にさせる。\n\t\t\t\t\t\t 雨天決行！\n\t\t\t\t\t\t "
    "～使用方法～\n\t\t\t\t\t\t 寄生状態でＡを押す",
    "雷脚（らいきゃく）：駿足術\n\t\t\t\t\t急がなくちゃという気持ちで足早にさせる。\n\t\t\t\t\t～使用方法～\n\t\t\t\t\t"
    "寄生状態でＡを押す",
    "飛高（ひこう）：跳躍術\n\t\t\t\t\t\t 空を飛びたい気持ちで飛ぶ。\n\t\t\t\t\t\t 飛びすぎに注意！\n\t\t\t\t\t\t "
    "～使用方法～\n\t\t\t\t\t\t 寄生状態でＡを押す",
    "飛爆（ひばく）：跳躍術\n\t\t\t\t\t\t 地面が爆発した気持ちで飛ぶ。\n\t\t\t\t\t\t 飛びすぎに注意！！\n\t\t\t\t\t\t "
    "～使用方法～\n\t\t\t\t\t\t 寄生状態でＡを押す",
    "影抜（かげぬき）：抜刀術\n\t\t\t\t\t\t 影になる前に抜こうと頑張る。\n\t\t\t\t\t\t "
    "出来るだけ暗いところでやる。\n\t\t\t\t\t\t ～使用方法～\n\t\t\t\t\t\t 寄生状態にする",
    "流抜（りゅうばつ）：抜刀術\n\t\t\t\t\t\t 流れるように抜けたらなって気持ちで頑張る。\n\t\t\t\t\t\t "
    "鞘に当たらないよう頑張る。\n\t\t\t\t\t\t ～使用方法～\n\t\t\t\t\t\t 寄生状態にする",
    "神脚（しんきゃく）：駿足術\n\t\t\t\t\t\t 足の速さじゃ誰にも負けないと思い込む。\n\t\t\t\t\t\t "
    "早すぎて目がついていかなくなる。\n\t\t\t\t\t\t ～使用方法～\n\t\t\t\t\t\t 寄生状態でＡを押す",
    "鬼脚（ききゃく）：跳躍術\n\t\t\t\t\t\t 重力もなく空を飛ぶつもりで飛ぶ。\n\t\t\t\t\t\t "
    "飛びすぎて着地が不安になる\n\t\t\t\t\t\t ～使用方法～\n\t\t\t\t\t\t 寄生状態でＡを押す",
    "死抜（しばつ）：抜刀術\n\t\t\t\t\t\t 刀を抜く前に斬るつもりにで頑張る。\n\t\t\t\t\t\t "
    "上二つより不安要素がないのがいいとこ。\n\t\t\t\t\t\t ～使用方法～\n\t\t\t\t\t\t 寄生状態にする",
    "殺光（さっこう）：駿足術\n\t\t\t\t\t\t 背後取れれば勝ちと思って全力で回りこむ。\n\t\t\t\t\t\t "
    "全力で行くので足が痛くて連続でできない。\n\t\t\t\t\t\t ～使用方法～\n\t\t\t\t\t\t "
    "寄生状態でＡを押しながらでＳを押す",
};

// Row 9, the last, lands at 60 + 30 * 9 = 330, above the description at 355.
int RowY(int k) { return kRowTop + kRowStep * k; }

}  // namespace

// One tick of the page, input and drawing together. The cursor and the switches are settled before
// the marker and the switch labels are drawn, so a key press shows in the same tick.
void RunSpiritOrbPage(PlatformWindow* window) {
    for (int k = 0; k < kOrbSkillCount; ++k)
        DrawString(kSkillNames[k], kNameX, RowY(k), g_SpiritOrbLevel >= k + 1 ? kLearned : kGrey);
    // The marker keeps to the learned skills, and to the ten there are however high the level.
    const std::int32_t learned = std::min<std::int32_t>(g_SpiritOrbLevel, kOrbSkillCount);
    const bool up = menu_keys::UpHeld(), down = menu_keys::DownHeld();
    const bool right = menu_keys::RightHeld(), left = menu_keys::LeftHeld();
    // At level 3 the learned test stops the cursor at index 2, the third skill; at level 0 or 1 it
    // cannot leave the first row.
    if (down && g_OrbKeyLatch == 0 && learned > g_OrbCursor + 1) ++g_OrbCursor;
    if (up && g_OrbKeyLatch == 0 && g_OrbCursor > 0) --g_OrbCursor;
    SetSpritePos(g_MenuMarkerQuad, kMarkerX, static_cast<float>(RowY(g_OrbCursor)));
    // The learned test matters at level 0, where the cursor still rests on index 0 though no skill
    // is learned.
    if (right && g_OrbKeyLatch == 0 && learned > g_OrbCursor) g_OrbSkillOn[g_OrbCursor] = 1;
    if (left && g_OrbKeyLatch == 0) g_OrbSkillOn[g_OrbCursor] = 0;
    for (int k = 0; k < kOrbSkillCount; ++k) {
        if (g_OrbSkillOn[k] == 1)
            DrawString("寄生", kSwitchX, RowY(k), kRed);
        else
            DrawString("無効", kSwitchX, RowY(k), kGrey);
    }
    // Set last, after the tests above have used the old value. An arrow still held keeps it at 1,
    // so one press gives one step, and a second arrow pressed meanwhile does nothing until all
    // four are up.
    g_OrbKeyLatch = up || down || right || left ? 1 : 0;
    if (g_SpiritOrbLevel > 0)
        DrawString(kSkillDescriptions[g_OrbCursor], 155, 355, kRed);
    else
        DrawString("まだ使えません。", 300, 355, kRed);
    DrawSprite(window, g_MenuTextures[kRowMarkerPic], g_MenuMarkerQuad);
    // Takes effect on the next tick, since RunPauseMenu has already chosen this page for the
    // current one.
    if (menu_keys::BackHeld()) g_MenuPage = kTopList;
}
