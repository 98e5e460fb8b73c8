#include "support/playthrough_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string_view>

#include "enemies/field_enemies.h"
#include "enemies/roamers.h"
#include "engine/input.h"
#include "engine/reset.h"
#include "engine/text.h"
#include "menus/pause_menu.h"
#include "menus/save_load.h"
#include "menus/save_record.h"
#include "platform/files.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "scene/game_over.h"
#include "shell/app.h"
#include "shell/title.h"
#include "state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

namespace playthrough {

namespace {

// The frames one start of the program may play: a long stretch of grinding fits in them; the
// goals' own patience finds a run that is stuck long before.
constexpr int kFramesAtMost = 50000000;
// A story fight ends in a win or a game over; one that goes on this long has stalled.
constexpr int kFightPatience = 40000;

// ---- The run: where the route stands ----
struct Run {
    const std::vector<Chapter>* route = nullptr;
    std::size_t chapter = 0, goal = 0;
    int frames = 0;     // frames played in all, over every start of the program
    int goalSince = 0;  // the frame the goal became current
    int chapterSince = 0;
    int stuckFrames = 0;
    bool failed = false;      // the run stopped: the program closes after this frame
    bool closeAsked = false;  // the route closed the program on purpose
    bool restarted = false;   // a fresh start of the program after a close
    std::uint32_t clockBase = 0;
    Outcome out;
    // The saved values as the live game held them on the save screen, and as each slot holds them.
    std::vector<double> beforeSave, saved[kSaveSlots];
    std::string folder;
    // With QUORRIN_PLAYTHROUGH_SHOTS naming a folder, the frame after each chapter's last
    // milestone is written there.
    std::string shotsFolder;
    std::vector<std::string> pendingShots;  // where the picture of the frame being played goes
    int passedAt = -1;                      // the frame the last milestone was passed
    bool wasOver = false;                   // a game over was showing in the frame before
    std::uint32_t randomStart = 0;          // the generator's seed at each program start; 0: the game's own
    // Where the route goes on after the slot it loaded last, and the goals that load it again from
    // the title after a lost fight (while they are played, they stand in for the route's).
    std::size_t resumeChapter = 0, resumeGoal = 0;
    int resumeSlot = -1;
    std::vector<Goal> retry;
    std::size_t retryGoal = 0;
    std::map<std::string, int> tries;  // by chapter and goal: the tries begun
};
Run g_run;

const Goal* Current() {
    const Run& r = g_run;
    if (r.retryGoal < r.retry.size()) return &r.retry[r.retryGoal];
    if (r.chapter >= r.route->size()) return nullptr;
    return &(*r.route)[r.chapter].goals[r.goal];
}

std::string GoalKey() { return (*g_run.route)[g_run.chapter].name + ": " + Current()->name; }

// ---- The player every goal shares ----
// A map's tick runs (not a screen of the game scene).
bool OnField() {
    const std::int32_t setUp = g_GameFrameNo - 1;
    return g_FrameNo == kGameRunScene && g_GameFrameNo % 2 == 1 && IsResumeState(setUp) && setUp != kMusicRoomState;
}

void Generic(int frame) {
    if (OnTitle()) {
        if (frame % 40 == 0) Press(vk::kX);  // new game, the first row
        return;
    }
    if (!OnField() || GameOver()) return;
    if (g_OverlayMode != 0) {
        if (frame % 2 == 0) Press(vk::kX);  // yes to the inn, on through its notices
        return;
    }
    if (g_EventActive == 1) {
        // A street talk takes each line on a fresh press; the prologue's lines go by held too.
        if (OnMap(2) || frame % 2 == 0) Press(vk::kX);
        return;
    }
    if (const Goal* g = Current(); g && g->act) g->act(frame);
}

// ---- Notes ----
void OpenChapterNote() {
    ChapterNote note;
    note.name = (*g_run.route)[g_run.chapter].name;
    g_run.out.chapters.push_back(note);
    g_run.chapterSince = g_run.frames;
}

void OnGoalStart() {
    g_run.goalSince = g_run.frames;
    const Goal* g = Current();
    if (!g || !g->fight || g_run.retryGoal < g_run.retry.size()) return;
    std::vector<FightNote>& fights = g_run.out.chapters.back().fights;
    const int tries = std::max(1, g_run.tries[GoalKey()]);
    // A fight tried again is noted once, as it stood when it was last begun.
    auto same = [g](const FightNote& f) { return f.name == g->name; };
    if (auto f = std::find_if(fights.begin(), fights.end(), same); f != fights.end()) fights.erase(f);
    fights.push_back({g->name, g_Level, g_Hp, g_MaxHp, tries, g_GameFrameNo - 1, g_Weapon});
}

void CloseChapterNote() {
    ChapterNote& note = g_run.out.chapters.back();
    note.frames = g_run.frames - g_run.chapterSince;
    note.money = g_Money;
    note.level = g_Level;
}

// A picture of the frame that starts now. It is drawn like any other and only written once it has
// been presented (in the next frame's hook, or after the program has closed), so taking it costs
// the run no frame and changes no key.
void ShootThisFrame(const std::string& path) {
    headless::EnableSoftRender(true);
    g_run.pendingShots.push_back(path);
}

void WritePendingShots() {
    if (g_run.pendingShots.empty()) return;
    for (const std::string& path : g_run.pendingShots) headless::SavePicturePng(headless::PresentedFrame(), path);
    headless::EnableSoftRender(false);
    g_run.pendingShots.clear();
}

// The run stops: this frame is the screenshot, and the program closes after it.
void Fail(const std::string& why) {
    g_run.out.failure = why;
    g_run.out.screenshot = std::string(QUORRIN_BINARY_DIR) + "/playthrough-stuck.png";
    ShootThisFrame(g_run.out.screenshot);
    g_run.failed = true;
    headless::ScheduleClose(0);
}

// The title's load of the slot the route loaded last is through: the route goes on after it, in
// the chapter it was loaded in.
void EndRetry() {
    Run& r = g_run;
    r.retry.clear();
    r.retryGoal = 0;
    while (r.out.chapters.size() > r.resumeChapter + 1) r.out.chapters.pop_back();
    if (r.chapter != r.resumeChapter) r.chapterSince = r.frames;
    r.chapter = r.resumeChapter;
    r.goal = r.resumeGoal;
}

// Passes every goal that holds now; true when the route is through.
bool Advance() {
    Run& r = g_run;
    while (const Goal* g = Current()) {
        if (!g->reached()) return false;
        if (r.retryGoal < r.retry.size()) {
            std::printf("frame %6d  %s (again)\n", r.frames, g->name.c_str());
            if (++r.retryGoal == r.retry.size()) EndRetry();
            OnGoalStart();
            continue;
        }
        const int loaded = g->loadsSlot;
        r.out.lastPassed = (*r.route)[r.chapter].name + ": " + g->name;
        if (g->fight && !r.out.chapters.back().fights.empty()) {
            FightNote& note = r.out.chapters.back().fights.back();
            note.frames = r.frames - r.goalSince;
            note.hpLeft = g_Hp;
        }
        r.passedAt = r.frames;
        std::printf("frame %6d  %s\n", r.frames, r.out.lastPassed.c_str());
        if (++r.goal == (*r.route)[r.chapter].goals.size()) {
            CloseChapterNote();
            if (!r.shotsFolder.empty())
                ShootThisFrame(r.shotsFolder + "/chapter" + std::to_string(r.chapter + 1) + ".png");
            r.goal = 0;
            if (++r.chapter == r.route->size()) return true;
            OpenChapterNote();
        }
        if (loaded >= 0) {
            r.resumeChapter = r.chapter;
            r.resumeGoal = r.goal;
            r.resumeSlot = loaded;
        }
        OnGoalStart();
    }
    return true;
}

bool LostFightTriedAgain() {
    Run& r = g_run;
    if (r.retryGoal < r.retry.size()) return false;
    int& tries = r.tries[GoalKey()];
    tries = std::max(tries, 1);
    if (tries >= kTriesAtMost) return false;
    ++tries;
    std::printf("frame %6d  %s lost: try %d from %s\n", r.frames, GoalKey().c_str(), tries,
                r.resumeSlot < 0 ? "a new game" : ("slot " + std::to_string(r.resumeSlot + 1)).c_str());
    // She quits at the game over and starts the program afresh; from its title the slot is loaded
    // as the route loaded it. Lost before any save, she begins the route again.
    r.retry = QuitAndLoad("where it was saved", r.resumeSlot);
    if (r.resumeSlot < 0) r.retry.resize(1);
    r.retryGoal = 0;
    OnGoalStart();
    return true;
}

void Hook(int frame) {
    Run& r = g_run;
    const int at = r.frames++;
    headless::ClearKeys();
    headless::KeepRecords(false);  // an act that reads the drawn frame keeps its draws itself
    WritePendingShots();           // the frame before this one has been presented
    if (r.failed) return;
    if (r.out.done || Advance()) {
        r.out.done = true;
        headless::ScheduleClose(0);  // the last chapter's picture is written once the program has closed
        return;
    }
    if (r.failed) return;  // a milestone's own test found the run wrong
    // A game over the route did not ask for (its milestone passed in that very frame) is a lost fight:
    // it is tried again from the slot loaded last, as a player does, up to the tries a fight has.
    const bool over = GameOver();
    if (over && !r.wasOver && r.passedAt != r.frames && !LostFightTriedAgain()) return Fail("a game over");
    r.wasOver = over;
    const Goal* g = Current();
    const int patience = g->patience > 0 ? g->patience
                         : g->fight      ? std::max(kFightPatience, r.stuckFrames)
                                         : r.stuckFrames;
    if (at - r.goalSince > patience) return Fail("no progress for " + std::to_string(patience) + " frames");
    if (!g->takesOver)
        Generic(frame);
    else if (g->act)
        g->act(frame);
}

// One start of the program, run until it closes.
void StartProgram() {
    ReleaseTextFont();
    headless::Reset();
    ResetGameState();
    headless::SetRandomStart(g_run.randomStart);
    headless::SetFrameLimit(kFramesAtMost);
    headless::KeepRecords(false);
    FileSetRoot(g_run.folder);
    headless::QueueDialogAnswer(false);  // not full screen
    headless::SetFrameHook(Hook);
    WinMain();
    WritePendingShots();  // the frame the program closed after
    g_run.clockBase += headless::Clock();
    headless::SetFrameHook(nullptr);
    headless::EnableSoftRender(false);
}

// ---- Walking ----
float g_lastScroll = 0;
int g_stuckSince = 0;

void HoldWay(int frame, std::uint8_t way) {
    Press(way);
    if (g_ScrollX != g_lastScroll) {
        g_lastScroll = g_ScrollX;
        g_stuckSince = frame;
    }
    if (frame - g_stuckSince > 6 && (frame - g_stuckSince) % 40 < 20) Press(vk::kC);
}

constexpr float kFoeRange = 110;

// A live field enemy level with her and close by, or null.
const Sprite* NearestFoe(float range) {
    const Sprite* nearest = nullptr;
    float best = range;
    auto consider = [&](const Sprite& body) {
        const float d = std::fabs(Centre(body) - Centre(g_HeroineSprite));
        const bool level = body.v[2].y > g_HeroineSprite.v[0].y && body.v[0].y < g_HeroineSprite.v[2].y;
        if (d < best && level) {
            best = d;
            nearest = &body;
        }
    };
    for (const FootSoldier& e : g_FootSoldiers)
        if (e.state == kEnemyAlive) consider(e.body);
    for (const Patroller& e : g_Patrollers)
        if (e.state == kEnemyAlive) consider(e.body);
    for (const SlowGuard& e : g_SlowGuards)
        if (e.state == kEnemyAlive) consider(e.body);
    if (OnMap(4))  // the fortress's guards chase her onto the fortress road
        for (const Roamer& r : g_Roamers)
            if (!r.dead) consider(r.body);
    return nearest;
}

// ---- Saving and loading ----
constexpr const char* kSavedValues[] = {"level",       "exp",         "money",  "weapon", "hp",
                                        "controlmode", "roamerkills", "scroll", "top"};

// What a save keeps, read from the live game: the dump's values, the story's saved flags, and
// the weapons, items and orb skills as the save copies them.
std::vector<double> SavedState() {
    std::vector<double> v;
    for (const char* name : kSavedValues) {
        double x = 0;
        GameStateValue(name, &x);
        v.push_back(x);
    }
    SaveRecord record;
    FillSaveRecord(record);
    for (int i = save_index::kWeaponOwned; i < save_index::kWeaponOwned + 9; ++i) v.push_back(record.v[i]);
    for (int i = 0; i < kSavedFlags; ++i) v.push_back(g_EventFlags[i]);
    for (int i = save_index::kItemCount; i < save_index::kFilledEnd; ++i) v.push_back(record.v[i]);
    return v;
}

constexpr std::size_t kSavedTop = 8;
static_assert(std::string_view(kSavedValues[kSavedTop]) == "top");

// The top a load stands her at for a saved one: a save made in a hop keeps her top to the pixel,
// and the load puts her on the 32-pixel row her feet were over, at the same spot.
double LoadedTop(double saved) { return std::ceil(saved / 32) * 32; }

std::string FirstDifference(const std::vector<double>& a, const std::vector<double>& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i] || (i == kSavedTop && LoadedTop(a[i]) == b[i])) continue;
        std::ostringstream s;
        s << "saved value " << i << (i < std::size(kSavedValues) ? std::string(" (") + kSavedValues[i] + ")" : "")
          << " was " << a[i] << " on the save screen and " << b[i] << " after the load";
        return s.str();
    }
    return "";
}

void MoveSlotCursor(int frame, int slot) {
    if (frame % 12 != 0) return;
    if (g_SaveSlotCursor < slot) Press(vk::kDown);
    if (g_SaveSlotCursor > slot) Press(vk::kUp);
}

}  // namespace

void Press(std::uint8_t vk) { headless::SetKey(vk, true); }

void Strike(int frame, const Sprite& foe) {
    const float dx = Centre(foe) - Centre(g_HeroineSprite);
    // A foe standing right inside her box is struck the way she faces: turned to it, she would step
    // past its centre and turn back, over and over.
    constexpr float kInside = 4;
    if (std::fabs(dx) <= kInside) {
        if (frame % 2 == 0) Press(vk::kZ);
        return;
    }
    const bool foeRight = dx > 0;
    const bool facingFoe = (g_Facing == 0) == foeRight;
    if (std::fabs(dx) > 40 || !facingFoe) Press(foeRight ? vk::kRight : vk::kLeft);
    if (std::fabs(dx) < 72 && facingFoe && frame % 2 == 0) Press(vk::kZ);
}

float Centre(const Sprite& s) { return (s.v[0].x + s.v[2].x) / 2; }
float Gap(const Sprite& a, const Sprite& b) { return Centre(a) < Centre(b) ? Left(b) - Right(a) : Left(a) - Right(b); }
bool Missile::ComingAt(const Sprite& missile, float near) {
    const float gap = Gap(missile, g_HeroineSprite), last = lastGap_;
    lastGap_ = gap;
    return gap < near && gap < last;
}
float Left(const Sprite& s) { return s.v[0].x; }
float Right(const Sprite& s) { return s.v[2].x; }
float Top(const Sprite& s) { return s.v[0].y; }
bool ShowsCell(const Sprite& s, float u, float v) {
    return std::fabs(s.v[0].u - u) < 0.01f && std::fabs(s.v[0].v - v) < 0.01f;
}
int CellColumn(const Sprite& s) { return static_cast<int>(std::floor(std::fmin(s.v[0].u, s.v[1].u) * 8 + 0.01f)); }
int CellRow(const Sprite& s) { return static_cast<int>(std::floor(std::fmin(s.v[0].v, s.v[2].v) * 8 + 0.01f)); }
bool FloorAhead(float ahead) {
    return FloorUnder((ahead > 0 ? Right(g_HeroineSprite) : Left(g_HeroineSprite)) + ahead);
}
bool FloorUnder(float x) {
    const int column = TileOfPixel(static_cast<double>(x) - g_ScrollX);
    for (int row = TileOfPixel(Top(g_HeroineSprite) + 32); row < 12; ++row) {
        const std::uint8_t kind = GroundCell(row, column);
        if (kind != 4 && kind != 5) return true;  // not one of the open kinds
    }
    return false;
}
bool OnMap(int setUp) { return g_FrameNo == kGameRunScene && g_GameFrameNo == setUp + 1; }
bool OnTitle() { return g_FrameNo == kTitleRunScene; }
bool GameOver() { return g_GameOverTimer > 0; }

namespace act {

Act Walk(std::uint8_t way, bool fightFoes) {
    return [way, fightFoes](int frame) {
        const Sprite* foe = NearestFoe(kFoeRange);
        if (foe && fightFoes) return Strike(frame, *foe);
        HoldWay(frame, way);
        if (foe && (Centre(*foe) > Centre(g_HeroineSprite)) == (way == vk::kRight)) Press(vk::kC);
    };
}

Act WalkOn(std::uint8_t way, bool fightFoes) {
    constexpr int kHeldLong = 60, kStepBack = 24;
    auto walk = std::make_shared<Act>(Walk(way, fightFoes));
    // The farthest she has come on the way (as a scroll, rightward negative) and when.
    auto best = std::make_shared<float>(0.0f);
    auto since = std::make_shared<int>(-1);
    const std::uint8_t back = Opposite(way);
    const float sign = way == vk::kRight ? -1.0f : 1.0f;
    return [walk, best, since, way, back, sign](int frame) {
        if (*since < 0 || frame - *since > 4 * kHeldLong || g_ScrollX * sign > *best * sign) {
            *best = g_ScrollX;
            *since = frame;
        }
        const int held = frame - *since;
        if (held > kHeldLong && (held - kHeldLong) % kHeldLong < kStepBack) return Press(back);
        (*walk)(frame);
        if (held > 40) {
            Press(vk::kC);
            Press(way);
        }
    };
}

Act TalkTo(std::function<const Sprite&()> who) {
    return [who](int frame) {
        const Sprite& w = who();
        const float dx = Centre(w) - Centre(g_HeroineSprite);
        if (std::fabs(dx) < 12) {
            if (Top(w) < Top(g_HeroineSprite) && frame % 40 < 20) Press(vk::kC);
            if (frame % 2 == 0) Press(vk::kUp);
            return;
        }
        HoldWay(frame, dx > 0 ? vk::kRight : vk::kLeft);
    };
}

Act UpAt(float scroll) {
    return [scroll](int frame) {
        if (std::fabs(g_ScrollX - scroll) <= 5) {
            if (frame % 2 == 0) Press(vk::kUp);
            return;
        }
        HoldWay(frame, g_ScrollX > scroll ? vk::kRight : vk::kLeft);
    };
}

Act Stand() {
    return [](int) {};
}

}  // namespace act

namespace {

// One sweep of the grinding map at a time: out to the far end, then home to the near end and out
// over it; a night at the inn when she has gone to rest.
class Grinder {
public:
    explicit Grinder(const Grind& plan)
        : plan_(plan),
          fightOut_(act::Walk(plan.outWay, true)),
          fightHome_(act::Walk(act::Opposite(plan.outWay), true)),
          leapOut_(act::WalkOn(plan.outWay)),
          leapHome_(act::WalkOn(act::Opposite(plan.outWay))),
          rest_(act::UpAt(plan.innDoor)) {}

    void operator()(int frame) {
        const bool canPay = g_Money >= g_InnPrice;
        if (g_Hp < g_MaxHp * plan_.restBelow && canPay) resting_ = true;
        if (g_Hp >= g_MaxHp || !canPay) resting_ = false;
        if (OnMap(plan_.innMap)) {
            outbound_ = true;
            return resting_ ? rest_(frame) : leapOut_(frame);
        }
        if (plan_.viaMap != 0 && OnMap(plan_.viaMap)) {
            outbound_ = true;
            return resting_ ? leapHome_(frame) : leapOut_(frame);
        }
        if (!OnMap(plan_.map)) return;
        if (Past(plan_.farScroll) || resting_) outbound_ = false;
        if (!outbound_) return resting_ ? leapHome_(frame) : fightHome_(frame);
        plan_.leapsTill && !Past(*plan_.leapsTill) ? leapOut_(frame) : fightOut_(frame);
    }

    // The map beyond the near end.
    int NearMap() const { return plan_.viaMap != 0 ? plan_.viaMap : plan_.innMap; }

private:
    // She has come as far as `scroll` on the way out.
    bool Past(float scroll) const { return plan_.outWay == vk::kRight ? g_ScrollX <= scroll : g_ScrollX >= scroll; }

    Grind plan_;
    Act fightOut_, fightHome_, leapOut_, leapHome_, rest_;
    bool outbound_ = true, resting_ = false;
};

}  // namespace

std::vector<Goal> GrindUntil(const Grind& plan, const GrindTarget& target) {
    // The goals share one grinder: a sweep goes on across a level gained.
    const auto grinder = std::make_shared<Grinder>(plan);
    const Act keys = [grinder](int frame) { (*grinder)(frame); };
    std::vector<Goal> goals;
    const std::string where = " on map " + std::to_string(plan.map);
    for (int level = target.fromLevel + 1; level < target.level; ++level)
        goals.push_back({"level " + std::to_string(level) + where, [level] { return g_Level >= level; }, keys});
    std::string last = "level " + std::to_string(target.level);
    if (target.money > 0) last += ", money " + std::to_string(target.money);
    const int near = grinder->NearMap(), level = target.level;
    const std::int32_t money = target.money;
    goals.push_back({last + " and back from map " + std::to_string(plan.map),
                     [near, level, money] { return g_Level >= level && g_Money >= money && OnMap(near); }, keys});
    for (Goal& g : goals) g.patience = target.patience;
    return goals;
}

std::vector<Goal> SaveQuitAndLoad(const std::string& where, float scroll, int slot) {
    const std::string n = std::to_string(slot + 1);
    std::vector<Goal> goals;
    goals.push_back({"the save screen at " + where,
                     [] {
                         if (!(g_FrameNo == kGameRunScene && g_GameFrameNo == kSaveScreenRunState)) return false;
                         g_run.beforeSave = SavedState();
                         return true;
                     },
                     act::UpAt(scroll)});
    goals.push_back({"saved in slot " + n,
                     [slot] {
                         if (!(g_SaveNoticeTimer > 0 && g_SlotNotice == SlotNotice::kSaved)) return false;
                         g_run.saved[slot] = g_run.beforeSave;
                         return true;
                     },
                     [slot](int frame) {
                         MoveSlotCursor(frame, slot);
                         if (g_SaveSlotCursor == slot && frame % 30 == 0) Press(vk::kX);
                     },
                     true});
    goals.push_back({"back from the save screen", [] { return OnField(); },
                     [](int frame) {
                         if (frame % 4 == 0) Press(vk::kSpace);
                     },
                     true});
    const std::vector<Goal> load = QuitAndLoad(where, slot);
    goals.insert(goals.end(), load.begin(), load.end());
    return goals;
}

std::vector<Goal> QuitAndLoad(const std::string& where, int slot) {
    const std::string n = std::to_string(slot + 1);
    std::vector<Goal> goals;
    goals.push_back({"the program closed and started again",
                     [] {
                         if (!g_run.restarted) return false;
                         g_run.restarted = false;
                         return true;
                     },
                     [](int) {
                         if (g_run.closeAsked) return;
                         g_run.closeAsked = true;
                         headless::ScheduleKeyDown(headless::Clock(), vk::kEscape);
                     },
                     true});
    goals.push_back({"the title", [] { return OnTitle(); }, nullptr, true});
    goals.push_back({"the load screen",
                     [] { return g_FrameNo == kGameRunScene && g_GameFrameNo == kLoadScreenRunState; },
                     [](int frame) {
                         if (g_TitleCursor == 0 && frame % 10 == 0) Press(vk::kDown);
                         if (g_TitleCursor == 1 && frame % 10 == 5) Press(vk::kX);
                     },
                     true});
    goals.push_back({"loaded from slot " + n + " into " + where,
                     [slot] {
                         if (!OnField()) return false;
                         const std::string diff = FirstDifference(g_run.saved[slot], SavedState());
                         if (!diff.empty()) Fail(diff);
                         return diff.empty();
                     },
                     [slot](int frame) {
                         MoveSlotCursor(frame, slot);
                         if (g_SaveSlotCursor == slot && frame % 30 == 15) Press(vk::kX);
                     },
                     true});
    goals.back().loadsSlot = slot;
    return goals;
}

namespace {

// Opens the menu, enters `page` from the top list, brings its cursor to `row` and presses `key`
// there until `done` holds, then closes the menu.
Goal MenuGoal(std::string name, MenuPage page, int row, std::uint8_t key, std::function<bool()> done) {
    auto reached = [done] { return OnField() && done(); };
    auto keys = [page, row, key, done](int frame) {
        const bool inMenu = g_FrameNo == kGameRunScene && g_GameFrameNo == kPauseMenuRunState;
        if (!inMenu) {
            if (OnField() && !done() && g_EventActive == 0 && frame % 4 == 0) Press(vk::kSpace);
            return;
        }
        if (done()) {
            if (frame % 4 == 0) Press(vk::kSpace);
            return;
        }
        // A row is moved one press at a time: a key is held every other frame.
        if (frame % 2 == 1) return;
        if (g_MenuPage == kTopList) {
            if (g_MenuCursor != page)
                Press(g_MenuCursor < page ? vk::kDown : vk::kUp);
            else
                Press(vk::kX);
            return;
        }
        const std::int32_t cursor = page == kOrbPage ? g_OrbCursor : page == kWeaponPage ? g_WeaponCursor : 0;
        if (cursor != row)
            Press(cursor < row ? vk::kDown : vk::kUp);
        else
            Press(key);
    };
    return Goal{std::move(name), reached, keys, true};
}

}  // namespace

Goal SwitchOrbSkillOn(int skill) {
    return MenuGoal("orb skill " + std::to_string(skill) + " switched on", kOrbPage, skill, vk::kRight,
                    [skill] { return g_OrbSkillOn[skill] == 1; });
}

Goal TakeWeapon(int weapon) {
    return MenuGoal("weapon " + std::to_string(weapon) + " in hand", kWeaponPage, weapon, vk::kX,
                    [weapon] { return g_Weapon == weapon; });
}

std::string Outcome::Report() const {
    std::ostringstream s;
    if (!done) {
        s << "stopped at frame " << frame << " after \"" << lastPassed << "\", waiting for \"" << waitingFor << "\"";
        if (!failure.empty()) s << ": " << failure;
        s << "; map state " << g_GameFrameNo << ", scroll " << g_ScrollX << ", top " << g_HeroineSprite.v[0].y
          << ", event lines " << g_EventActive << ", hit points " << g_Hp << "/" << g_MaxHp;
        if (!screenshot.empty()) s << "; screenshot " << screenshot;
        s << "\n";
    }
    s << "chapter                          frames  level  money  fights (level, hit points at the start, tries, "
         "map, weapon, frames of the try won, hit points left)\n";
    for (const ChapterNote& c : chapters) {
        char line[160];
        std::snprintf(line, sizeof line, "%-32s %6d %6d %6d ", c.name.c_str(), c.frames, c.level, c.money);
        s << line;
        for (const FightNote& f : c.fights)
            s << " " << f.name << " (" << f.level << ", " << f.hp << "/" << f.maxHp << ", " << f.tries << ", map "
              << f.map << ", weapon " << f.weapon << ", " << f.frames << " frames, " << f.hpLeft << " left)";
        s << "\n";
    }
    return s.str();
}

Outcome Play(const std::vector<Chapter>& route, const std::string& folder, int stuckFrames, std::uint32_t randomStart) {
    g_run = Run{};
    g_run.randomStart = randomStart;
    g_run.route = &route;
    g_run.stuckFrames = stuckFrames;
    g_run.folder = folder;
    if (const char* shots = std::getenv("QUORRIN_PLAYTHROUGH_SHOTS")) g_run.shotsFolder = shots;
    OpenChapterNote();
    OnGoalStart();
    for (;;) {
        StartProgram();
        if (g_run.out.done || g_run.failed || !g_run.closeAsked) break;
        // The route closed the program to start it again, as a player quits and comes back.
        g_run.closeAsked = false;
        g_run.restarted = true;
    }
    Outcome out = g_run.out;
    out.frame = g_run.frames;
    out.gameSeconds = g_run.clockBase / 1000.0;
    if (const Goal* g = Current(); g && !out.done) {
        out.waitingFor = route[g_run.chapter].name + ": " + g->name;
        if (out.failure.empty() && !g_run.failed) out.failure = "the program closed";
    }
    return out;
}

}  // namespace playthrough
