#include "support/later_fights.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "bosses/bosses.h"
#include "engine/input.h"
#include "menus/pause_menu.h"
#include "platform/headless/headless.h"
#include "scene/game_over.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"

namespace later_fights {

namespace {

using playthrough::Press;

constexpr int kHurtTenths = 4;    // below four tenths of her hit points she takes medicine
constexpr int kHealedTenths = 8;  // and goes on until eight tenths
constexpr std::uint8_t kTopList = 5, kItemPage = 0;

bool OnMapTick() { return g_FrameNo == kGameRunScene && g_GameFrameNo % 2 == 1 && g_GameFrameNo > kPauseMenuRunState; }

}  // namespace

// The medicine that heals most of what she carries; -1 for none.
int Medicine() {
    for (int item : {kBlueHerb, kMedicine, kRiceBall, kHerb})
        if (g_ItemCount[item] > 0) return item;
    return -1;
}

bool Hurt() { return g_Hp * 10 < g_MaxHp * kHurtTenths; }

// In the pause menu: the item page, the medicine until she is healed, and back to the fight.
void TakeMedicine(int frame) {
    const int medicine = Medicine();
    const bool healed = g_Hp * 10 >= g_MaxHp * kHealedTenths || medicine < 0;
    if (g_MenuPage == kTopList) {
        if (healed) {
            if (g_PauseKeyDelay == 0) Press(vk::kSpace);
        } else {
            Press(g_MenuCursor != 0 ? vk::kUp : vk::kX);
        }
        return;
    }
    if (g_MenuPage != kItemPage || healed) return Press(vk::kC);
    if (g_ItemCursor != medicine) {
        if (frame % 2 == 0) Press(g_ItemCursor < medicine ? vk::kRight : vk::kLeft);
        return;
    }
    Press(vk::kX);
}

namespace {

// Each try of a fight she takes her first step a moment later than in the last (a person's keys
// never come on the same frames twice).
constexpr int kStartWaits[] = {0, 23, 61};

// The honest fighter at a story fight. Her eyes need the frame's draws kept (the driver lets them
// go again each frame); a talk that holds the fight she reads on, only looking meanwhile.
class HonestPlayer {
public:
    explicit HonestPlayer(honest::Plan plan) : plan_(plan) {}
    void operator()(int frame) {
        if (frame != lastFrame_ + 1) {  // a try of her own, from a fresh start of the program
            honest::ForgetDrawnText();
            fighter_.emplace(TryPlan());
            wait_ = kStartWaits[tries_++ % std::size(kStartWaits)];
        }
        lastFrame_ = frame;
        headless::KeepRecords(true);
        headless::ClearCalls();
        if (g_FrameNo == kGameRunScene && g_EventActive == 1 && OnMapTick()) {
            fighter_->Watch();
            if (frame % 2 == 0) Press(vk::kX);
        } else if (wait_ > 0) {
            --wait_;
            fighter_->Watch();
        } else if (g_FrameNo == kGameRunScene && g_GameOverTimer == 0) {
            fighter_->Frame();
        }
        honest::ForgetDrawnText();
    }

private:
    // Lost, she meets the fight another way in the next try: the plan's tactic first, then the
    // others in this order; a fight she fights sparing what the foe carries she meets so each time.
    honest::Plan TryPlan() const {
        constexpr honest::Tactic kOrder[] = {honest::Tactic::kCloseIn, honest::Tactic::kJumpWhatFlies,
                                             honest::Tactic::kStrikeAndBackOff};
        honest::Plan p = plan_;
        if (p.tactic == honest::Tactic::kStrikeFromOutside) return p;  // the others would cut what it carries
        int other = 0;
        for (honest::Tactic t : kOrder) {
            if (t == plan_.tactic) continue;
            if (++other == tries_) p.tactic = t;
        }
        return p;
    }
    honest::Plan plan_;
    std::optional<honest::Fighter> fighter_;
    int lastFrame_ = -10, wait_ = 0, tries_ = 0;
};

// How the honest fighter meets a story fight: its tactic and the weapon she takes as it begins.
struct StoryPlan {
    int boss;
    honest::Plan plan;
    Way way = Way::kWin;
};
constexpr int kInHand = -1;
// Every story fight, at the level and gear the from-start playthrough brings to it.
constexpr honest::Tactic kCloseIn = honest::Tactic::kCloseIn;
constexpr honest::Tactic kJumpWhatFlies = honest::Tactic::kJumpWhatFlies;
constexpr honest::Tactic kStrikeAndBackOff = honest::Tactic::kStrikeAndBackOff;
constexpr honest::Tactic kMeetTheRush = honest::Tactic::kMeetTheRush;
constexpr honest::Tactic kStrikeFromOutside = honest::Tactic::kStrikeFromOutside;
constexpr honest::Tactic kStrikeInTheAir = honest::Tactic::kStrikeInTheAir;
constexpr honest::Tactic kBehindTheWindUp = honest::Tactic::kBehindTheWindUp;
constexpr StoryPlan kHonestFights[] = {
    {0, {kBehindTheWindUp, kInHand}},                         // the intruder, behind him as he stands to slash
    {1, {kCloseIn, kInHand}},                                 // 鬼灯 at the fire
    {3, {kJumpWhatFlies, kInHand}},                           // 斑 at the captives, over his shots and dash
    {5, {kMeetTheRush, kInHand}},                             // 刃鮫 on the deck, met in his rush
    {16, {kCloseIn, 1}},                                      // the twins, with 青葉鶴's quick strokes
    {6, {kStrikeInTheAir, 2}},                                // 藍 on the island, struck from over her sweep
    {7, {kCloseIn, 3}},                                       // 岩鉄 at the gate
    {4, {kCloseIn, 3}},                                       // 鯨波 in the cove
    {11, {kCloseIn, 3}},                                      // the temple's monster, the way 小夜 is lost
    {11, {kStrikeFromOutside, 3}, Way::kSpareWhatItCarries},  // and sparing her
    {8, {kStrikeAndBackOff, 3}},                              // 蛇骨 at the marsh
    {17, {kCloseIn, kInHand}},                                // 刃鮫 come back, at the marsh
    {13, {kCloseIn, kInHand}},                                // 与市 at the bout
    {14, {kCloseIn, kInHand}},                                // 牙堂 in the beach fort's yard
    {12, {kCloseIn, kInHand}},                                // 迅 there after him
    {18, {kCloseIn, kInHand}},                                // 鬼頭 in 鳴瀬
    {19, {kMeetTheRush, kInHand}},                            // 疾風 in the yard
    {10, {kCloseIn, kInHand}},                                // 宗玄 at the shore tower's top
    {kBoss13B, {kCloseIn, kInHand}},                          // 与市 at the chained gate
    {23, {kCloseIn, kInHand}},                                // 千草 at the marsh
    {21, {kCloseIn, kInHand}},                                // 藍 in the yard
    {22, {kJumpWhatFlies, kInHand}},                          // 蛇骨 in the cave
    {20, {kCloseIn, kInHand}},                                // 迅's last form
    {9, {kCloseIn, kInHand}},                                 // 雷蔵's duel
    {24, {kCloseIn, kInHand}},                                // 青嵐
    {25, {kCloseIn, kInHand}},                                // 紅蓮
    {26, {kCloseIn, kInHand}},                                // 白露
    {15, {kCloseIn, kInHand}},                                // 蒼月 in the far hall
    {27, {kCloseIn, kInHand}},                                // 黒曜
    {28, {kJumpWhatFlies, kInHand}},                          // the 虚 on 終の原
};

// The honest fighter's plan for a story fight, if it fights it. QUORRIN_HONEST_FIGHTS names other
// plans ("3,5:1:4": boss 3 closing in with the weapon in hand, boss 5 striking and backing off with
// weapon 4), or "all" to close in at every fight: to measure which fights it wins along the route.
honest::Plan HonestPlan(int boss, Way way) {
    if (const char* measured = std::getenv("QUORRIN_HONEST_FIGHTS")) {
        if (std::string(measured) == "all") return honest::Plan{honest::Tactic::kCloseIn, kInHand};
        for (const char* at = measured; *at;) {
            int who = -1, tactic = 0, weapon = kInHand, used = 0;
            if (std::sscanf(at, "%d%n:%d:%d", &who, &used, &tactic, &weapon) < 1) break;
            if (who == boss) return honest::Plan{static_cast<honest::Tactic>(tactic), weapon};
            const char* comma = std::strchr(at, ',');
            if (!comma) break;
            at = comma + 1;
        }
    }
    for (const StoryPlan& p : kHonestFights)
        if (p.boss == boss && p.way == way) return p.plan;
    return {};
}

}  // namespace

playthrough::Act Honest(honest::Plan plan) {
    auto player = std::make_shared<HonestPlayer>(plan);
    return [player](int frame) { (*player)(frame); };
}

playthrough::Act FightBoss(int boss, Way way) { return Honest(HonestPlan(boss, way)); }

}  // namespace later_fights
