// The whole program played by keys from a route: a list of chapters, each a list of goals. A goal
// is a milestone (a test of what the player can see: the map, the lines shown, the figures and
// their poses, the HUD) and what the player does until it holds (walk a way, talk to someone,
// fight, rest, save, load ...). One loop reads the route; nothing in the game is written from
// outside, the keys of each frame are the only input.
//
// Every frame, before the goal's own keys, the player does what any player does: advances the
// lines of a dialogue, says yes to an inn, starts a new game (or opens the load screen) at the
// title. A goal's keys run only on the field, with no dialogue in the way; a goal can also ask for
// the frames the generic player would take (a fight inside an event, a save screen).
//
// A game over that no milestone asked for, or a goal that waits too long for its milestone, stops
// the run: it names the last milestone passed, the frame, and writes a screenshot of where the
// player stood (playthrough-stuck.png in the build folder). With QUORRIN_PLAYTHROUGH_SHOTS naming a
// folder, the frame after each chapter's last milestone is written there as chapterN.png; the run
// plays the same frames with the same keys whether the pictures are taken or not.
//
// A route is plain data: chapters of goals built from the acts below and the milestone tests of
// the caller's choice, e.g.
//   {"the gate", {{"the sandbar village", [] { return OnMap(24); }, act::Walk(vk::kLeft)},
//                 {"the pass", [] { return Flag(kFlagHoldsPass); }, act::TalkTo(...)}}}
// and a chapter may end with SaveQuitAndLoad(...)'s goals.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "platform/input.h"
#include "state/event_flags.h"  // Flag(): what the story has shown so far

namespace playthrough {

// The keys of one frame, held through the platform's key state.
void Press(std::uint8_t vk);

// What the player does until a goal's milestone holds; called once a frame.
using Act = std::function<void(int frame)>;

struct Goal {
    std::string name;
    std::function<bool()> reached;
    Act act;                 // may be empty: the player just lets the game go on
    bool takesOver = false;  // act gets every frame of the game scene, dialogue and menus too
    bool fight = false;      // counted as a story fight: her level, hit points and tries are noted
    int patience = 0;        // frames the goal may wait for its milestone; 0: the run's own limit
                             // (a fight's at least 40000 frames)
    int loadsSlot = -1;      // the goal that has loaded this slot: a lost fight is tried again from here
};

struct Chapter {
    std::string name;
    std::vector<Goal> goals;
};

// ---- What the player sees ----
float Centre(const Sprite& s);
float Left(const Sprite& s);
float Right(const Sprite& s);
float Top(const Sprite& s);
// The gap between two boxes side by side; below 0 they overlap.
float Gap(const Sprite& a, const Sprite& b);
// A missile seen flying at her: nearer to her box than `near`, and nearer than at the last look.
class Missile {
public:
    bool ComingAt(const Sprite& missile, float near);

private:
    float lastGap_ = 0;
};
// The cell a figure shows: its first corner's u and v, rounded to the sheet's eighths or sixteenths.
bool ShowsCell(const Sprite& s, float u, float v);
// The column and row of the eighth-of-a-sheet cell a figure shows, mirrored or not.
int CellColumn(const Sprite& s);
int CellRow(const Sprite& s);
// Ground somewhere below her feet at screen x `x`; `ahead` pixels to the right (negative: to the
// left) of her box.
bool FloorUnder(float x);
bool FloorAhead(float ahead);
bool OnMap(int setUp);  // the map whose set-up state is `setUp` is running
bool OnTitle();
bool GameOver();

// ---- What the player does (building blocks for acts) ----
namespace act {
// The other way along the map: Right for Left, Left for Right.
inline std::uint8_t Opposite(std::uint8_t way) { return way == vk::kRight ? vk::kLeft : vk::kRight; }
// Holds Left or Right; where the ground stops her, a jump. Live foes close ahead are fought
// (`fightFoes`) or leapt over.
Act Walk(std::uint8_t way, bool fightFoes = false);
// Walk, and held up long (a block over her head as well as a step), she steps back a little and
// jumps on from there.
Act WalkOn(std::uint8_t way, bool fightFoes = false);
// Walks to the figure and presses Up at it, with a hop where it stands higher than she does.
Act TalkTo(std::function<const Sprite&()> who);
// Walks to the scroll at which a door or save spot lies under her and presses Up.
Act UpAt(float scroll);
// Stands and does nothing.
Act Stand();
}  // namespace act

// Faces the foe and strikes once it is within her reach, closing in first.
void Strike(int frame, const Sprite& foe);

// Fighting the field enemies of one map for experience, as a player does before a fight she cannot
// yet win: she sweeps the map from its near end to `farScroll` and back, striking the nearest foe
// she sees on her way. At the near end she goes out onto the map beyond and straight back, which
// sets the map's enemies up afresh. Hurt below `restBelow` of her hit points while she can pay for
// a night, she turns home, leaping the foes ahead, and goes to the inn (on the map beyond the near
// end, or one map further on); she sleeps there till she is whole, while she can pay, and comes
// back the same way.
struct Grind {
    int map = 0;              // set-up state of the map fought on
    float farScroll = 0;      // the far end of the sweep
    std::uint8_t outWay = 0;  // the way from the near end to the far one
    int innMap = 0;           // the map with the inn
    float innDoor = 0;        // the scroll of its door
    int viaMap = 0;           // a map between the near end and the inn's map; 0: none
    // Going out, she only leaps the foes until she is past this scroll (near the way in, where a
    // foe come up behind her would turn her back out through it); none: she fights from the start.
    std::optional<float> leapsTill = std::nullopt;
    float restBelow = 0.5f;  // the share of her hit points at which she goes to rest
};
// How long she fights: a goal for each level she gains from `fromLevel` (she may come with more),
// the last, at `level`, holding once she also has `money` and stands on the map beyond the near
// end. The goals share one grinder: a sweep goes on across a level gained.
struct GrindTarget {
    int fromLevel = 0;
    int level = 0;
    std::int32_t money = 0;
    int patience = 40000;  // frames a goal may take: a level, or the last with the money
};
std::vector<Goal> GrindUntil(const Grind& plan, const GrindTarget& target);

// The save screen from the save spot at `scroll` on the map running: the slot is chosen, saved
// and the screen left; then Escape closes the program, the program is started afresh, and the slot
// is read through the title's load screen. The state the save keeps is compared before and after.
// Goals for the route: ready to append to a chapter.
std::vector<Goal> SaveQuitAndLoad(const std::string& where, float scroll, int slot);
// Wherever she stands (a closing notice with no way on), Escape closes the program; it is started
// afresh and the slot, saved earlier in the run, is read through the title's load screen and
// compared with what was saved there.
std::vector<Goal> QuitAndLoad(const std::string& where, int slot);

// Through the pause menu: the orb skill switched on, the weapon taken in hand. Each goal opens
// the menu from the field, goes to its page and row, and closes the menu again.
Goal SwitchOrbSkillOn(int skill);
Goal TakeWeapon(int weapon);

// Per chapter: frames, money at its end; per fight: level, hit points at its start, tries, map and
// weapon, and the frames the try she won took and the hit points it left her.
struct FightNote {
    std::string name;
    int level = 0, hp = 0, maxHp = 0, tries = 0;
    int map = 0, weapon = 0;  // where she fought it, and the weapon in her hand as it began
    int frames = 0, hpLeft = 0;
};
struct ChapterNote {
    std::string name;
    int frames = 0, money = 0, level = 0;
    std::vector<FightNote> fights;
};

struct Outcome {
    bool done = false;
    std::string lastPassed = "none", waitingFor, screenshot, failure;
    int frame = 0;  // frames played in all
    double gameSeconds = 0;
    std::vector<ChapterNote> chapters;
    std::string Report() const;  // the failure, or the per-chapter table
};

// A fight is tried this often at most: lost, it is played again from the slot the route loaded last,
// as a player loads it from the title after the game over.
constexpr int kTriesAtMost = 3;

// Plays the route from program start in `folder` (a game folder with DATA beside it). A goal
// waits at most `stuckFrames` for its milestone. With `randomStart` the game's generator starts
// from that seed at each start of the program instead of its own (a setting of the headless
// backend: the route must not hang on one sequence of random draws).
Outcome Play(const std::vector<Chapter>& route, const std::string& folder, int stuckFrames = 6000,
             std::uint32_t randomStart = 0);

}  // namespace playthrough
