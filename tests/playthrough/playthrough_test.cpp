// The game played from program start as a player plays it, by keys alone: the start-up question,
// the splash, a new game at the title, the prologue's dialogue, walks and fights, up to the
// village road; then a game over and a second new game that gets there too and goes on: pushed out
// of the hamlet, thrown from the road, the strange fields, the post town and お糸, up to the masked
// man's fight at her farmhouse, won, and her rival's, lost as it must be; then back along the road
// with the pit to the gated village, where she wakes alone; the lookout's pass, the gate, the
// meeting inside and the raid on the road; a rest, and out past the lookout to the hill road's far
// end and the cat spirit; back through the gate to win the village's trust and sleep till night.
// It fails naming the last milestone passed, with a screenshot of where it stood.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bosses/bosses00_01.h"
#include "enemies/field_enemies.h"
#include "engine/input.h"
#include "engine/reset.h"
#include "enemies/roamers.h"
#include "platform/files.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "scene/game_over.h"
#include "shell/app.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "story/areas/maps_06_16.h"
#include "story/mechanism/event_state.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMap2Tick = 3;
constexpr int kMap4SetUp = 4;
constexpr int kStuckFrames = 5000;  // frames without a milestone: the player is stuck
constexpr int kFrameLimit = 200000;

int PrologueStep() { return g_EventStep[1]; }
int FireStep() { return g_EventStep[7]; }
bool Flag(int n) { return g_EventFlags[n] == 1; }
bool OnMap(int setUp) { return g_FrameNo == kGameRunScene && g_GameFrameNo == setUp + 1; }
bool InPrologue() { return g_FrameNo == kGameRunScene && g_GameFrameNo == kMap2Tick && g_EventFlags[0] == 0; }

struct Milestone {
    std::string name;
    std::function<bool()> reached;
};

// One game from the title to the village road.
std::vector<Milestone> NewGameToTheRoad(const std::string& game) {
    std::vector<Milestone> m = {
        {"the title", [] { return g_FrameNo == kTitleRunScene; }},
        {"a new game on the prologue's map", [] { return InPrologue(); }},
        {"the dialogue on the black screen",
         [] { return InPrologue() && PrologueStep() == 3 && g_FadeOverlay.v[0].diffuse == 0xFF000000u; }},
        {"the guards' fight", [] { return InPrologue() && PrologueStep() == 12; }},
        {"one guard down", [] { return InPrologue() && (g_Roamers[0].dead || g_Roamers[1].dead); }},
        {"both guards down", [] { return InPrologue() && PrologueStep() == 13; }},
        {"the camera's pan", [] { return InPrologue() && PrologueStep() == 21 && g_CameraPanX > 100; }},
        {"the intruder's fight", [] { return InPrologue() && PrologueStep() == 39; }},
        {"his hit points falling", [] { return PrologueStep() == 39 && g_Boss00Stats.hp < g_BossMaxHpEarly; }},
        {"his hit points under half", [] { return PrologueStep() == 39 && g_Boss00Stats.hp < g_BossMaxHpEarly / 2; }},
        {"the intruder beaten", [] { return InPrologue() && PrologueStep() == 40; }},
        {"his strike", [] { return InPrologue() && PrologueStep() == 55; }},
        {"the dark", [] { return InPrologue() && PrologueStep() == 70; }},
        {"the village road's set-up", [] { return g_GameFrameNo == kMap4SetUp && g_EventFlags[0] == 1; }},
        {"the village road", [] { return g_GameFrameNo == kMap4SetUp + 1 && g_EventActive == 0; }},
    };
    for (Milestone& one : m) one.name = game + " game: " + one.name;
    return m;
}

// The second game goes on from the village road through the first chapter: the masked man's fight
// at the burning farmhouse, her rival's that she cannot win, the road on to the gated village, its
// lookout and its gate, the meeting inside it that the raid on the road breaks up, and the cat
// spirit at the hill road's far end, back to the village to win its trust.
std::vector<Milestone> TheFirstChapter() {
    return {
        {"the hamlet", [] { return OnMap(6); }},
        {"pushed out of the hamlet", [] { return Flag(2); }},
        {"thrown away from the road", [] { return Flag(3); }},
        {"awake in the strange fields", [] { return Flag(4) && OnMap(14); }},
        {"the post town", [] { return OnMap(16); }},
        {"お糸's plea", [] { return Flag(5); }},
        {"the road to her farmhouse open", [] { return Flag(6); }},
        {"the edge of the town", [] { return OnMap(18); }},
        {"the night of the fire", [] { return FireStep() > 0; }},
        {"the masked man's fight", [] { return FireStep() == 30; }},
        {"the masked man beaten", [] { return FireStep() > 30; }},
        {"the rival's fight", [] { return FireStep() == 58; }},
        {"beaten by the rival", [] { return FireStep() > 58; }},
        {"the road with the pit", [] { return OnMap(22); }},
        {"the village behind the gate", [] { return OnMap(24); }},
        {"alone at the gate", [] { return Flag(8); }},
        {"the lookout post", [] { return OnMap(30); }},
        {"the lookout met", [] { return Flag(9); }},
        {"the pass for the gate", [] { return Flag(10); }},
        {"back at the gate", [] { return Flag(10) && OnMap(24); }},
        {"inside the gate", [] { return OnMap(32); }},
        {"the meeting in the village", [] { return Flag(11); }},
        {"the road overrun", [] { return Flag(12); }},
        {"back out of the gate", [] { return Flag(12) && OnMap(24); }},
        {"past the lookout", [] { return Flag(12) && OnMap(30); }},
        {"the hill road", [] { return OnMap(36); }},
        {"the cat spirit", [] { return Flag(14); }},
        {"back through the gate", [] { return Flag(14) && OnMap(32); }},
        {"the village's trust", [] { return Flag(16); }},
        {"asleep till nightfall", [] { return Flag(17); }},
    };
}

// The player: advances every line, and in a fight faces the nearest foe, closes in, strikes and
// jumps the intruder's slash.
class Player {
public:
    void Keys(int frame) {
        headless::ClearKeys();
        if (g_FrameNo == kTitleRunScene) {
            if (frame % 40 == 0) headless::SetKey(vk::kX, true);  // new game, the first row
            return;
        }
        if (g_FrameNo != kGameRunScene || g_GameOverTimer > 0) return;
        if (g_OverlayMode != 0) {
            if (frame % 2 == 0) headless::SetKey(vk::kX, true);  // yes to the night's stay
            return;
        }
        if (dieOnTheRoad_ && g_GameFrameNo == kMap4SetUp + 1) {
            // The second game begins with a game over: her hit points run out on the road.
            g_Hp = 0;
            dieOnTheRoad_ = false;
            return;
        }
        if (!InPrologue()) return FirstChapter(frame);
        if (g_EventActive == 1) {
            headless::SetKey(vk::kX, true);  // the lines go by as fast as the game allows
            return;
        }
        if (PrologueStep() == 12) {
            for (const Roamer& r : {g_Roamers[0], g_Roamers[1]})
                if (!r.dead) return Fight(frame, r.body, false);
            return;
        }
        // The intruder stands still before he slashes: she steps back out of his reach then.
        if (PrologueStep() == 39) Fight(frame, g_Boss00Body, g_Boss00.walkTimer < 1);
    }
    bool dieOnTheRoad_ = false;

private:
    static float Centre(const Sprite& s) { return (s.v[0].x + s.v[2].x) / 2; }

    // After the prologue: every line advanced; on the field she walks toward the map's way on,
    // rests at the post town's inn and talks to お糸.
    void FirstChapter(int frame) {
        if (g_GameFrameNo % 2 == 0) return;
        if (g_EventActive == 1) {
            // A street talk takes each line on a fresh press; an event's lines go by held too.
            if (frame % 2 == 0) headless::SetKey(vk::kX, true);
            return;
        }
        if (OnMap(18) && FireStep() == 30) return FightTheMaskedMan(frame);
        if (OnMap(18) && FireStep() == 58) return;  // no match for her rival: she stands and takes it
        if (OnMap(16) && !Flag(5)) {
            // Worn out by the fields, she rests at the post town's inn before anything else.
            if (g_Hp < g_MaxHp) return RestAt(frame, kMap16InnDoor);
            return GoTo(frame, g_Map16Walker.x + g_ScrollX);
        }
        if (OnMap(30) && !Flag(10)) return TalkTo(frame, g_EventActorQuads[0]);
        if (OnMap(24) && Flag(10) && (!Flag(12) || Flag(14))) return TalkTo(frame, g_EventActorQuads[1]);
        if (OnMap(32) && (!Flag(11) || (Flag(14) && !Flag(15)))) return TalkTo(frame, g_EventActorQuads[1]);
        if (OnMap(32) && Flag(16) && !Flag(17)) return TalkTo(frame, g_EventActorQuads[0]);  // to sleep till night
        // The raid leaves the gated village's inn open to her for nothing: she rests there first.
        if (OnMap(24) && Flag(12) && !Flag(14) && g_Hp < g_MaxHp) return RestAt(frame, kMap24RestDoor);
        // On the road she fights the guards that chase her; further on she leaps over what stands
        // ahead rather than wear herself out on it.
        const std::uint8_t way = WayOn();
        const Sprite* foe = FoeInTheWay();
        if (foe && OnMap(4)) return Fight(frame, *foe, false);
        Walk(frame, way);
        if (foe && (Centre(*foe) > Centre(g_HeroineSprite)) == (way == vk::kRight)) headless::SetKey(vk::kC, true);
    }

    // Up to the fire the way on lies to the right. Past it, it lies to the left, back along the
    // road with the pit (whose pit lies to the right) to the gated village, whose guard wants a
    // pass from the lookout further along the road; after the raid, out past the lookout again to
    // the hill road, whose far end beyond the cliff is reached round from its start; once the cat
    // spirit is met, on round the hill road and back by the lookout to the gate.
    static std::uint8_t WayOn() {
        if (OnMap(22) || OnMap(32) || (OnMap(36) && !Flag(14))) return vk::kLeft;
        if (OnMap(24) || OnMap(30)) return Flag(10) && (!Flag(12) || Flag(14)) ? vk::kRight : vk::kLeft;
        return vk::kRight;
    }

    // He winds up for 50 to 80 ticks before his strike, which reaches 64 px past him and no higher
    // than his head: she stays close, swings early in the wind-up and is in the air when it lands.
    void FightTheMaskedMan(int frame) {
        constexpr int kSwingUntil = 24, kJumpAt = 48;
        constexpr float kHerReach = 16;
        const Sprite& him = g_Boss01Body;
        const bool hisRight = Centre(him) > Centre(g_HeroineSprite);
        const float gap = hisRight ? him.v[0].x - g_HeroineSprite.v[2].x : g_HeroineSprite.v[0].x - him.v[2].x;
        const int windUp = g_Boss01.state == kBoss01WindUp ? g_Boss01.windUpTimer : 0;
        if (windUp >= kJumpAt) {
            if (windUp < kJumpAt + 6) headless::SetKey(vk::kC, true);
            return;
        }
        if (g_Boss01.state == kBoss01Strike) return;
        const bool facing = (g_Facing == 0) == hisRight;
        if (gap > kHerReach || !facing) headless::SetKey(hisRight ? vk::kRight : vk::kLeft, true);
        else if (windUp < kSwingUntil && frame % 2 == 0) headless::SetKey(vk::kZ, true);
    }

    // A live enemy close in front of her.
    static const Sprite* FoeInTheWay() {
        const Sprite* nearest = nullptr;
        float best = kFoeRange;
        auto consider = [&](const Sprite& body) {
            const float d = std::fabs(Centre(body) - Centre(g_HeroineSprite));
            const bool level = body.v[2].y > g_HeroineSprite.v[0].y && body.v[0].y < g_HeroineSprite.v[2].y;
            if (d < best && level) best = d, nearest = &body;
        };
        for (const FootSoldier& e : g_FootSoldiers)
            if (e.state == kEnemyAlive) consider(e.body);
        for (const Patroller& e : g_Patrollers)
            if (e.state == kEnemyAlive) consider(e.body);
        for (const SlowGuard& e : g_SlowGuards)
            if (e.state == kEnemyAlive) consider(e.body);
        if (OnMap(4))
            for (const Roamer& r : g_Roamers)
                if (!r.dead) consider(r.body);
        return nearest;
    }

    // An inn's door is a stretch of the street; Up there opens it.
    void RestAt(int frame, float doorScroll) {
        if (std::fabs(g_ScrollX - doorScroll) <= 5) {
            if (frame % 2 == 0) headless::SetKey(vk::kUp, true);
            return;
        }
        Walk(frame, g_ScrollX > doorScroll ? vk::kRight : vk::kLeft);
    }
    static constexpr float kMap16InnDoor = -212, kMap24RestDoor = -5362;

    // Up at お糸 once she is beside her.
    void GoTo(int frame, float x) {
        const float dx = x + 16 - Centre(g_HeroineSprite);
        if (std::fabs(dx) < 12) {
            headless::SetKey(vk::kUp, true);
            return;
        }
        Walk(frame, dx > 0 ? vk::kRight : vk::kLeft);
    }

    // Up at someone standing in the street, with a jump where they stand higher than she does.
    void TalkTo(int frame, const Sprite& who) {
        const float dx = Centre(who) - Centre(g_HeroineSprite);
        if (std::fabs(dx) < 12) {
            if (who.v[0].y < g_HeroineSprite.v[0].y && frame % 40 < 20) headless::SetKey(vk::kC, true);
            if (frame % 2 == 0) headless::SetKey(vk::kUp, true);
            return;
        }
        Walk(frame, dx > 0 ? vk::kRight : vk::kLeft);
    }

    // Holds the way on; where the ground stops her, a jump.
    void Walk(int frame, std::uint8_t key) {
        headless::SetKey(key, true);
        if (g_ScrollX != lastScroll_) {
            lastScroll_ = g_ScrollX;
            stuckSince_ = frame;
        }
        if (frame - stuckSince_ > 6 && (frame - stuckSince_) % 40 < 20) headless::SetKey(vk::kC, true);
    }
    float lastScroll_ = 0;
    int stuckSince_ = 0;
    static constexpr float kFoeRange = 110;

    void Fight(int frame, const Sprite& foe, bool slashComing) {
        const float dx = Centre(foe) - Centre(g_HeroineSprite);
        const bool foeRight = dx > 0;
        if (slashComing) {
            if (std::fabs(dx) < kOutOfReach) headless::SetKey(foeRight ? vk::kLeft : vk::kRight, true);
            else if (frame % 20 < 10) headless::SetKey(vk::kC, true);  // hop while he swings
            return;
        }
        const bool facingFoe = (g_Facing == 0) == foeRight;
        if (std::fabs(dx) > 40 || !facingFoe) headless::SetKey(foeRight ? vk::kRight : vk::kLeft, true);
        if (std::fabs(dx) < 72 && facingFoe && frame % 2 == 0) headless::SetKey(vk::kZ, true);
    }
    static constexpr float kOutOfReach = 120;
};

class Playthrough : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quorrin-playthrough-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        fs::create_directory_symlink(std::string(QUORRIN_BINARY_DIR) + "/DATA", folder_ + "/DATA");
        headless::Reset();
        ResetGameState();
        headless::SetFrameLimit(kFrameLimit);
        FileSetRoot(folder_);
        headless::QueueDialogAnswer(false);
    }
    void TearDown() override {
        headless::SetFrameHook(nullptr);
        headless::EnableSoftRender(false);
        fs::remove_all(folder_);
    }

    // Plays until every milestone is passed or the player is stuck; the name of the last one passed
    // (or "none"), and a screenshot path when stuck.
    void Play(const std::vector<Milestone>& milestones) {
        std::size_t next = 0;
        int lastProgress = 0, shootAt = -1;
        headless::SetFrameHook([&](int frame) {
            if (shootAt >= 0 && frame == shootAt + 1) {
                shot_ = std::string(QUORRIN_BINARY_DIR) + "/playthrough-stuck.png";
                headless::SavePicturePng(headless::PresentedFrame(), shot_);
                headless::ScheduleClose(0);
                return;
            }
            if (shootAt >= 0) return;
            while (next < milestones.size() && milestones[next].reached()) {
                passed_ = milestones[next].name;
                std::printf("frame %6d  %s\n", frame, passed_.c_str());
                ++next;
                lastProgress = frame;
            }
            if (next == milestones.size()) {
                headless::ScheduleClose(0);
                return;
            }
            if (frame - lastProgress > kStuckFrames) {
                headless::EnableSoftRender(true);  // the next frame is drawn for the screenshot
                shootAt = frame;
                return;
            }
            player_.Keys(frame);
        });
        WinMain();
        done_ = next == milestones.size();
        waiting_ = next < milestones.size() ? milestones[next].name : "";
    }

    std::string Report() const {
        return "stuck after \"" + passed_ + "\", waiting for \"" + waiting_ + "\" in map state " +
               std::to_string(g_GameFrameNo) + " at scroll " + std::to_string(g_ScrollX) +
               (shot_.empty() ? std::string() : "; screenshot " + shot_);
    }

    std::string folder_, shot_, passed_ = "none", waiting_;
    bool done_ = false;
    Player player_;
};

std::vector<Milestone> TwoGames() {
    std::vector<Milestone> all = {{"the start-up question answered", [] { return !headless::Dialogs().empty(); }}};
    for (const Milestone& m : NewGameToTheRoad("first")) all.push_back(m);
    all.push_back({"a game over on the road", [] { return g_GameOverTimer > 0; }});
    for (const Milestone& m : NewGameToTheRoad("second")) all.push_back(m);
    for (const Milestone& m : TheFirstChapter()) all.push_back(m);
    return all;
}

TEST_F(Playthrough, FromTheTitleToTheVillageRoadTwiceWithAGameOverBetweenThenOnThroughTheFirstChapter) {
    player_.dieOnTheRoad_ = true;
    Play(TwoGames());
    EXPECT_TRUE(done_) << Report();
}

}  // namespace
