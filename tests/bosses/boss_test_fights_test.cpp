// Every fight of the boss test won by a player who sees the screen and plays by keys: the program
// started on a game folder that holds the mark of a cleared game, the boss test opened from the
// title with F1, the fight chosen on the grid, and then the honest fighter (tests/support/
// honest_fighter.h), who acts on what was drawn twelve frames before, with the preset heroine
// and her items. Each fight is won in each of three runs that begin at other frames, within ten
// minutes of play; and, in the long set (scripts/sweeps), in each of twelve runs whose starts lie
// spread over the first ten seconds.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "bosses/bosses.h"
#include "engine/input.h"
#include "engine/reset.h"
#include "engine/text.h"
#include "platform/files.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "shell/app.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/weapons.h"
#include "support/honest_fighter.h"

namespace {

namespace fs = std::filesystem;
using honest::Tactic;

constexpr int kTenMinutes = 37500;  // frames of 16 ms
constexpr double kFramesASecond = 62.5;
constexpr std::int32_t kGrid = 27, kFight = 29;
constexpr int kGridColumns = 6;
constexpr float kCell = 96, kGridRight = 576;
constexpr std::uint32_t kLit = 0xFFFFFFFF;
constexpr std::int32_t kFreshNumber = 29;                    // a damage number this fresh was dealt in the last tick
constexpr int kLook = honest::Fighter::kReactionFrames + 2;  // a key on the grid, then a look
// The three runs: frames she stands at the fight's start before her first key, so that each run
// meets the boss at another point of its moves and of the game's random draws.
constexpr int kStartWaits[] = {0, 23, 61};
// The long set's twelve runs: from the first frame to ten seconds in, at even steps.
constexpr int kSpreadWaits[] = {0, 55, 109, 164, 218, 273, 327, 382, 436, 491, 545, 600};

// A player's choice for a fight: how she meets it and the weapon she takes (-1: the one in hand).
struct FightCase {
    int boss;
    Tactic tactic;
    int weapon;
};
constexpr int kInHand = -1;  // the weapon the test hands her
void PrintTo(const FightCase& c, std::ostream* os) { *os << "boss " << c.boss; }

// 疾風 (19) gives way to every blow she starts while he walks and strikes only while she stands:
// he is met in his rush, from a step back, with weapon 4's quick wind-up. 蛇骨 (22) lifts her with
// his uppercut and lands striking: stood at him, she meets his next blow as it lands, so she
// strikes and backs off.
// clang-format off
const FightCase kFights[] = {
    {0, Tactic::kCloseIn, kInHand},
    {1, Tactic::kStrikeAndBackOff, kInHand},
    {2, Tactic::kStrikeAndBackOff, kInHand},
    {3, Tactic::kCloseIn, kWeaponVioletFang},
    {4, Tactic::kCloseIn, kWeaponGuardless},
    {5, Tactic::kCloseIn, kInHand},
    {6, Tactic::kCloseIn, kWeaponVioletFang},
    {7, Tactic::kCloseIn, kWeaponGuardless},
    {8, Tactic::kStrikeAndBackOff, kWeaponVioletFang},
    {9, Tactic::kCloseIn, kInHand},
    {10, Tactic::kStrikeAndBackOff, kWeaponVioletFang},
    {11, Tactic::kCloseIn, kWeaponGuardless},
    {12, Tactic::kCloseIn, kWeaponVioletFang},
    {13, Tactic::kCloseIn, kWeaponVioletFang},
    {14, Tactic::kCloseIn, kWeaponVioletFang},
    {15, Tactic::kCloseIn, kInHand},
    {16, Tactic::kCloseIn, kWeaponBlueCrane},
    {17, Tactic::kJumpWhatFlies, kInHand},
    {18, Tactic::kStrikeAndBackOff, kWeaponVioletFang},
    {19, Tactic::kMeetTheRush, kWeaponVioletFang},
    {20, Tactic::kCloseIn, kInHand},
    {21, Tactic::kJumpWhatFlies, kInHand},
    {22, Tactic::kStrikeAndBackOff, kInHand},
    {23, Tactic::kCloseIn, kInHand},
    {24, Tactic::kCloseIn, kInHand},
    {25, Tactic::kCloseIn, kInHand},
    {26, Tactic::kCloseIn, kInHand},
    {27, Tactic::kCloseIn, kInHand},
    {28, Tactic::kStrikeAndBackOff, kInHand},
};
// clang-format on

// What the referee notes of one run (the fighter reads none of it).
struct Outcome {
    bool reachedFight = false, ended = false, won = false;
    int frames = 0, hp = 0, maxHp = 0, level = 0, weapon = 0, medicine = 0, bossHp = 0;
};

// One run from program start: the title, the grid, the fight, read off the screen.
class FightRun {
public:
    FightRun(const FightCase& c, int startWait) : case_(c), wait_(startWait), fighter_({c.tactic, c.weapon}) {}

    void Frame(int frame) {
        headless::ClearKeys();
        headless::ClearCalls();
        // Once the screen shows her on the field the fighter plays; the referee keeps the score.
        if (!onField_) onField_ = honest::Look().field;
        Referee();
        if (!onField_)
            ToTheFight(frame);
        else if (!out_.ended && fieldFrames_++ >= wait_)
            fighter_.Frame();
        honest::ForgetDrawnText();
    }
    const Outcome& Result() const { return out_; }

private:
    // Before the fight: F1 on the title, then the grid's cursor to the boss's cell, one press and a
    // look at a time, and X.
    void ToTheFight(int frame) {
        int lit = -1, cells = 0;
        for (const headless::FanRecord& f : headless::PresentedFans()) {
            const float w = f.corners[2].x - f.corners[0].x;
            if (w != kCell || f.corners[2].x > kGridRight) continue;
            ++cells;
            if (f.corners[0].diffuse == kLit)
                lit =
                    static_cast<int>(f.corners[0].x / kCell) + kGridColumns * static_cast<int>(f.corners[0].y / kCell);
        }
        if (cells < 30 || lit < 0) {
            if (frame % 30 == 0) headless::SetKey(vk::kF1, true);
            return;
        }
        if (frame < nextKey_) return;
        nextKey_ = frame + kLook;
        const int col = case_.boss % kGridColumns, row = case_.boss / kGridColumns;
        const int litCol = lit % kGridColumns, litRow = lit / kGridColumns;
        if (litRow != row)
            headless::SetKey(litRow < row ? vk::kDown : vk::kUp, true);
        else if (litCol != col)
            headless::SetKey(litCol < col ? vk::kRight : vk::kLeft, true);
        else
            headless::SetKey(vk::kX, true);
    }

    void Referee() {
        if (!out_.reachedFight) out_.reachedFight = g_FrameNo == kGameRunScene && g_GameFrameNo == kFight;
        if (out_.ended || !out_.reachedFight) return;
        if (g_GameFrameNo == kGrid) {
            out_.ended = true;
            // A lost fight leaves her one hit point; so does a won one against the bosses the test
            // runs before it looks (0, 1, 2 and 12): there the last blow tells, hers or the boss's.
            const bool struck = g_DamageDealtTimer >= kFreshNumber, hurt = g_DamageTakenTimer >= kFreshNumber;
            out_.won = g_Hp > 1 || (struck && !hurt);
            out_.hp = out_.won && g_Hp == 1 ? hpBefore_ : g_Hp;  // a won fight's hit points as the HUD last wrote them
            out_.maxHp = g_MaxHp;
            out_.level = g_Level;
            out_.weapon = g_Weapon;
            out_.medicine = fighter_.MedicineTaken();
            headless::ScheduleClose(0);
            return;
        }
        out_.bossHp = FindBoss(case_.boss)->stats->hp;
        hpBefore_ = g_Hp;
        if (++out_.frames > kTenMinutes) {
            out_.ended = true;
            out_.level = g_Level;
            out_.weapon = g_Weapon;
            out_.hp = g_Hp;
            out_.maxHp = g_MaxHp;
            headless::ScheduleClose(0);
        }
    }

    FightCase case_;
    int wait_;
    honest::Fighter fighter_;
    Outcome out_;
    int nextKey_ = 0;
    bool onField_ = false;
    int fieldFrames_ = 0;
    std::int32_t hpBefore_ = 0;
};

FightRun* g_run = nullptr;

class BossTestFight : public ::testing::TestWithParam<FightCase> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quorrin-boss-test-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        fs::create_directory_symlink(std::string(QUORRIN_BINARY_DIR) + "/DATA", folder_ + "/DATA");
        fs::create_directory(folder_ + "/Save");
        std::ofstream(folder_ + "/Save/NowData.dat", std::ios::binary) << "CLR1";  // a cleared game
    }
    void TearDown() override { fs::remove_all(folder_); }

    Outcome Play(const FightCase& c, int startWait) {
        FightRun run(c, startWait);
        g_run = &run;
        ReleaseTextFont();
        headless::Reset();
        ResetGameState();
        headless::SetFrameLimit(kTenMinutes + 5000);
        FileSetRoot(folder_);
        headless::QueueDialogAnswer(false);  // not full screen
        headless::SetFrameHook([](int frame) { g_run->Frame(frame); });
        WinMain();
        headless::SetFrameHook(nullptr);
        g_run = nullptr;
        return run.Result();
    }
    // Each run starts waiting at one of `waits` and must be won.
    template <std::size_t N>
    void WinsAtEachWait(const FightCase& c, const int (&waits)[N]) {
        for (int wait : waits) {
            SCOPED_TRACE(testing::Message() << "the run that stands " << wait << " frames at the start");
            const Outcome o = Play(c, wait);
            ASSERT_TRUE(o.reachedFight) << "the grid never started the fight";
            const int seconds = static_cast<int>(o.frames / kFramesASecond);
            std::printf(
                "[ fight    ] boss %2d, level %3d, weapon %d, %s, start %3d: %s in %d:%02d, %d/%d hit points left, "
                "%d medicine\n",
                c.boss, o.level, o.weapon, honest::TacticName(c.tactic), wait, o.won ? "won" : "NOT won", seconds / 60,
                seconds % 60, o.hp, o.maxHp, o.medicine);
            EXPECT_TRUE(o.won) << "boss " << c.boss
                               << (o.ended && o.frames <= kTenMinutes ? ": she lost" : ": ten minutes")
                               << ", the boss at " << o.bossHp << " hit points";
        }
    }
    std::string folder_;
};

TEST_P(BossTestFight, TheHonestFighterWinsItInEachOfThreeRuns) { WinsAtEachWait(GetParam(), kStartWaits); }

// The long set: twelve runs a fight (scripts/sweeps runs it; CI runs the three above).
using BossTestFightSpread = BossTestFight;
TEST_P(BossTestFightSpread, DISABLED_TheHonestFighterWinsItInEachOfTwelveRunsSpreadOverTenSeconds) {
    WinsAtEachWait(GetParam(), kSpreadWaits);
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, BossTestFight, ::testing::ValuesIn(kFights),
                         [](const auto& info) { return "Boss" + std::to_string(info.param.boss); });
INSTANTIATE_TEST_SUITE_P(EveryBoss, BossTestFightSpread, ::testing::ValuesIn(kFights),
                         [](const auto& info) { return "Boss" + std::to_string(info.param.boss); });

}  // namespace
