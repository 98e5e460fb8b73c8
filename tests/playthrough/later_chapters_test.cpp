// The later chapters played by keys alone, each from the start a player has there (the map she
// comes in on, the story so far, her level and gear), through its events and fights to where the
// next chapter starts. The player decides from what the screen shows: the held scene and its lines,
// where the figures stand, her hit points; a fight lost is played again from the chapter's start.
// A chapter that gets stuck fails naming the last goal reached, with a screenshot.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <cstdio>
#include <cstring>
#include <string>

#include "bosses/bosses.h"
#include "engine/input.h"
#include "engine/reset.h"
#include "platform/files.h"
#include "field/status_hud.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "menus/pause_menu.h"
#include "scene/game_over.h"
#include "state/attack_state.h"
#include "support/field_scene.h"
#include "later_chapters_routes.h"

namespace {

using namespace later_chapters;
namespace fs = std::filesystem;

constexpr int kTries = 3;

float Centre(const Sprite& s) { return (s.v[0].x + s.v[2].x) / 2; }
float HerCentre() { return Centre(g_HeroineSprite); }

// The player: reads every line as soon as the game takes a fresh press, and otherwise does what the
// route's goal asks.
class Player {
public:
    void Keys(int frame, const Goal& goal) {
        std::memset(g_KeyState, 0, sizeof g_KeyState);
        if (g_FrameNo != kGameRunScene || g_GameOverTimer > 0) return;
        if (g_GameFrameNo == kPauseMenuRunState) return TakeMedicine(frame);
        const int medicine = Medicine();
        if (goal.what == Do::kFight && g_BossBattle == 1 && g_EventActive == 0 && g_Hp * 10 < g_MaxHp * kHurtTenths &&
            medicine >= 0 && g_PauseKeyDelay == 0) {
            Press(vk::kSpace);  // hurt: the pause menu, for medicine
            return;
        }
        if (g_EventActive == 1) {
            if (frame % 2 == 0) Press(vk::kX);
            return;
        }
        switch (goal.what) {
        case Do::kRead: return;
        case Do::kWalkRight: return Walk(frame, vk::kRight);
        case Do::kWalkLeft: return Walk(frame, vk::kLeft);
        case Do::kGoTo: return GoTo(frame, goal.scroll, false);
        case Do::kUpAt: return GoTo(frame, goal.scroll, true);
        case Do::kFight: return Fight(frame, goal.boss);
        }
    }

private:
    // The medicine that heals most of what she carries: the blue herb, else the plain one; -1 for none.
    static int Medicine() {
        for (int item : {kBlueHerb, kMedicine})
            if (g_ItemCount[item] > 0) return item;
        return -1;
    }
    static constexpr int kMedicine = 2, kBlueHerb = 7;
    static constexpr int kHurtTenths = 4;    // below four tenths of her hit points she takes medicine
    static constexpr int kHealedTenths = 8;  // until eight tenths
    static constexpr std::uint8_t kTopList = 5, kItemPage = 0;

    // In the pause menu: the item page, the medicine, and back to the fight.
    void TakeMedicine(int frame) {
        const int medicine = Medicine();
        const bool healed = g_Hp * 10 >= g_MaxHp * kHealedTenths || medicine < 0;
        if (g_MenuPage == kTopList) {
            if (healed) {
                if (g_PauseKeyDelay == 0) Press(vk::kSpace);
            } else if (g_MenuCursor != 0) {
                Press(vk::kUp);
            } else {
                Press(vk::kX);
            }
            return;
        }
        if (g_MenuPage != kItemPage || healed) {
            Press(vk::kC);
            return;
        }
        if (g_ItemCursor != medicine) {
            if (frame % 2 == 0) Press(g_ItemCursor < medicine ? vk::kRight : vk::kLeft);
            return;
        }
        Press(vk::kX);
    }

    static void Press(std::uint8_t key) { g_KeyState[key] = kKeyHeld; }

    // Holds the way on; where the ground stops her, a jump.
    void Walk(int frame, std::uint8_t key) {
        Press(key);
        if (g_ScrollX != lastScroll_) {
            lastScroll_ = g_ScrollX;
            stuckSince_ = frame;
        }
        if (frame - stuckSince_ > 6 && (frame - stuckSince_) % 40 < 20) Press(vk::kC);
    }

    void GoTo(int frame, float scroll, bool up) {
        if (std::fabs(g_ScrollX - scroll) <= 2) {
            if (up && frame % 2 == 0) Press(vk::kUp);
            return;
        }
        Walk(frame, g_ScrollX > scroll ? vk::kRight : vk::kLeft);
    }

    // Close in on the foe, face it and strike from the ground; as each stroke ends she jumps
    // straight up, so that what it has readied meanwhile passes under her, and strikes again once
    // she is down; she also jumps a weapon drawn near her while she is not striking.
    void Fight(int frame, int boss) {
        const BossEntry* b = FindBoss(boss);
        if (!b || !b->body || g_BossBattle == 0) return;
        const float dx = Centre(*b->body) - HerCentre();
        const bool right = dx > 0;
        const bool facing = (g_Facing == 0) == right;
        const float gap = std::fabs(dx);
        const bool striking = g_AttackKind != kAttackNone;
        const bool down = g_HeroineSprite.v[0].y == lastTop_ && g_HurtTimer < 0;
        lastTop_ = g_HeroineSprite.v[0].y;
        if (wasStriking_ && !striking) leapUntil_ = frame + kLeapTicks;
        wasStriking_ = striking;
        if (frame < leapUntil_ || (WeaponDrawn(boss) && !striking && gap < kJumpRange)) {
            if (frame < leapUntil_ || down) Press(vk::kC);
            return;
        }
        if (!down && !striking) return;  // in the air: wait to come down
        if (gap > kCloseIn || !facing) Press(right ? vk::kRight : vk::kLeft);
        if (gap < kStrikeReach && facing && (strikePress_ = !strikePress_)) Press(GaugeFull() ? vk::kX : vk::kZ);
    }
    static constexpr float kCloseIn = 40, kStrikeReach = 72, kJumpRange = 120;
    static constexpr int kLeapTicks = 12;
    bool wasStriking_ = false, strikePress_ = false;
    int leapUntil_ = 0;
    float lastTop_ = 0;

    // A boss's weapon, blast or missile on screen.
    static bool WeaponDrawn(int boss) {
        if (boss == 12) return g_BossRec02.partFlag1 != 0 || g_BossRec02.partFlag2 != 0;
        const BossRecord* r = RecordOf(boss);
        return r && (r->partLive[0] != 0 || r->partLive[1] != 0 || r->partLive[2] != 0);
    }
    static const BossRecord* RecordOf(int boss) {
        switch (boss) {
        case 9: case 14: return &g_BossRec09;
        case 10: return &g_BossRec10;
        case 13: return &g_BossRec13;
        case 18: return &g_BossRec18;
        case 19: return &g_BossRec19;
        case 20: case 24: return &g_BossRec20;
        case 21: return &g_BossRec06;
        case 22: return &g_BossRec08;
        case 23: return &g_BossRec04;
        case 25: case 26: case 27: return &g_BossRec25;
        default: return nullptr;
        }
    }

    float lastScroll_ = 0;
    int stuckSince_ = 0;
};

// What a chapter's play came to.
struct Played {
    bool done = false;
    std::string lastGoal = "the start";
    std::string waiting;
    std::string shot;
    int frames = 0;
    int tries = 1;
    std::string figures;  // her level and hit points at each fight, the money at the end
};

class LaterChapterPlay : public testing_support::FieldScene, public ::testing::WithParamInterface<std::size_t> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quorrin-later-chapters-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        fs::create_directory_symlink(std::string(QUORRIN_BINARY_DIR) + "/DATA", folder_ + "/DATA");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The shell started as the program starts it, over the game's own pictures and tunes.
    static bool StartWithTheGamesData() {
        ReleaseTextFont();
        headless::Reset();
        ResetGameState();
        FileSetRoot(folder_);
        if (!WindowSystemStart()) return false;
        g_Window = WindowCreate("Quorrin", 640, 480);
        if (!GfxCreateDevice(g_Window, kGfxTierAccelerated) || !InitDirectMusic(g_Window)) return false;
        LoadSoundEffects(g_Window);
        CreateTextFont();
        return true;
    }
    static inline std::string folder_;

    // The chapter's start as a player comes in on it.
    static void Start(const Chapter& c) {
        ASSERT_TRUE(StartWithTheGamesData());
        FieldStart s;
        s.state = c.map;
        for (int f = 0; f <= c.lastFlag; ++f) s.flags.push_back(f);
        s.setScroll = true;
        s.scrollX = c.scroll;
        s.setTop = true;
        s.heroineTop = c.top;
        s.controlMode = 2;
        s.weapon = c.gear.weapon;
        for (int w = 0; w <= c.gear.lastWeapon && w < kWeaponCount; ++w) g_WeaponOwned[w] = 1;
        g_Level = c.gear.level;
        g_Exp = 0;
        RecomputeLevelStats();
        g_BaseStatsSet = 1;
        g_HpFilled = 0;
        g_SpiritOrbLevel = c.gear.orbLevel;
        // Every skill the orb has taught her is switched on, as she would on the orb page.
        for (int k = 0; k < c.gear.orbLevel && k < kOrbSkillCount; ++k) s.orbSkills.push_back(k);
        g_ItemCount[kMedicineItem] = g_ItemCount[kBlueHerbItem] = c.gear.medicine;
        g_Money = c.gear.money;
        g_TowerFloor = c.towerFloor;
        ApplyFieldStart(s);
        Frame();
    }

    // Plays the chapter once from its start; false when she was beaten (a try lost).
    bool PlayOnce(const Chapter& c, Played& p) {
        Start(c);
        std::size_t next = 0;
        Player player;
        for (int frame = 0; frame < c.frameBudget; ++frame) {
            while (next < c.route.size() && c.route[next].reached()) {
                if (c.route[next].what != Do::kFight && next + 1 < c.route.size() &&
                    c.route[next + 1].what == Do::kFight)
                    p.figures += " L" + std::to_string(g_Level) + " " + std::to_string(g_Hp) + "hp";
                p.lastGoal = c.route[next].name;
                ++next;
            }
            if (next == c.route.size()) {
                p.done = true;
                p.frames += frame;
                p.figures += " money " + std::to_string(g_Money);
                return true;
            }
            if (g_GameOverTimer > 0) {
                p.frames += frame;
                return false;
            }
            player.Keys(frame, c.route[next]);
            Frame();
        }
        p.frames += c.frameBudget;
        p.waiting = c.route[next].name;
        Shoot(c, p);
        return true;
    }

    static void Shoot(const Chapter& c, Played& p) {
        headless::EnableSoftRender(true);
        std::memset(g_KeyState, 0, sizeof g_KeyState);
        Frame();
        p.shot = std::string(QUORRIN_BINARY_DIR) + "/later-chapter-stuck-" + std::to_string(c.map) + "-" + std::to_string(c.lastFlag) + ".png";
        headless::SavePicturePng(headless::PresentedFrame(), p.shot);
        headless::EnableSoftRender(false);
    }

    Played Play(const Chapter& c) {
        Played p;
        for (p.tries = 1; p.tries <= kTries; ++p.tries) {
            if (PlayOnce(c, p)) break;
            p.figures += " (lost)";
        }
        std::printf("%-28s frames %6d tries %d%s\n", c.name.c_str(), p.frames, p.tries, p.figures.c_str());
        return p;
    }

    static constexpr int kMedicineItem = 2, kBlueHerbItem = 7;
};

TEST_P(LaterChapterPlay, PlaysFromItsStartToTheNext) {
    const Chapter c = LaterChapters()[GetParam()];
    if (!c.wonByThePlayer) GTEST_SKIP() << c.name << ": this player does not win its fights yet";
    const Played p = Play(c);
    EXPECT_LE(p.tries, kTries) << c.name << ": every try lost, the last " << p.lastGoal;
    EXPECT_TRUE(p.done) << c.name << ": stuck after \"" << p.lastGoal << "\", waiting for \"" << p.waiting
                        << "\" in map state " << g_GameFrameNo << " at scroll " << g_ScrollX << " with " << g_Hp
                        << " hp" << (p.shot.empty() ? "" : "; screenshot " + p.shot);
}

INSTANTIATE_TEST_SUITE_P(Chapters, LaterChapterPlay, ::testing::Range<std::size_t>(0, LaterChapters().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return LaterChapters()[info.param].id; });

}  // namespace
