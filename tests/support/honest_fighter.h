// A player for fights who knows only what the screen shows and plays by keys alone. Every frame she
// looks at the frame just shown (the figures on the field, her hit points and gauge as the HUD
// writes them, the pause menu's cursors) and keeps what she saw; she acts on what she saw twelve
// frames before, as a person's hands follow the eyes. She knows no foe: one routine meets every
// fight, in one of a few plain ways chosen before it, with a weapon chosen on the pause menu's
// weapon page as the fight begins and medicine from the item page while she is hurt.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx.h"

namespace honest {

// How she meets a fight.
enum class Tactic {
    kCloseIn,            // walks up to the foe and strikes, and strikes again
    kStrikeAndBackOff,   // strikes, then steps back out of reach for a moment, and comes again
    kJumpWhatFlies,      // closes in and strikes, and jumps whatever drawn weapon or shot comes at her
    kMeetTheRush,        // lets the foe come; learns how near it comes before it rushes at her, and
                         // there steps back out of the rush and strikes it as it comes
    kStrikeFromOutside,  // keeps outside a foe (one that carries someone, say): strikes once as it
                         // comes onto her blade's tip, then gives way; backed against a wall she
                         // walks through it (its body does not hurt) to its open side
    kStrikeInTheAir,     // hops again each time she lands, and closes in and strikes while she is
                         // off the ground, over what the foe sweeps along it
    kBehindTheWindUp,    // closes in and strikes; learns the pose the foe holds before it lets a
                         // shot fly and which way that flies, and at that pose goes round to the
                         // foe's back and strikes it there
};
const char* TacticName(Tactic t);

// A box on the screen (pixels of the 640 by 480 frame).
struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
    float Centre() const { return (left + right) / 2; }
    float Width() const { return right - left; }
};

// Where on its sheet a figure's picture is taken from (the texture coordinates of two opposite
// corners, in drawing order, so a picture shown mirrored is another pose).
struct Cell {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    bool operator==(const Cell&) const = default;
};

// A figure of the field: its box, the picture sheet it is drawn from and the cell of it.
struct Figure {
    Box box;
    GfxTexture sheet = 0;
    Cell cell;
};

// What one shown frame told her.
struct Sight {
    bool seen = false;
    // The field with her on it.
    bool field = false;
    Box her;
    std::vector<Figure> foes;  // in their drawing order: a foe's body is drawn before its weapons
    bool blowOverHer = false;  // her blow's light, as it first shows, over her own box
    // The figure drawn last, beside her: her blow's light, or a foe drawn after her.
    bool besideHer = false;
    Figure lastBeside;
    float groundLeft = -1;    // the left edge of the first ground cell drawn: the ground moves as she walks
    std::vector<Box> ground;  // the ground's drawn cells: where none is drawn the ground is open
    int hp = -1, maxHp = -1;  // as the HUD writes them
    int foeHp = -1;           // as the boss test writes them beside the HUD
    float gauge = 0;          // the gauge's right end: 106 empty to 250 full
    int weaponInHand = -1;    // the band the HUD's weapon strip shows
    // The pause menu.
    bool menu = false;
    int menuEntry = -1;  // the top list's cursor, 0 to 4; -1 when a page is open
    bool itemPage = false, weaponPage = false;
    int itemCursor = -1;                         // the item page's cursor, 0 to 14
    std::array<int, 15> itemCounts{};            // as the item page writes them
    int weaponCursor = -1, weaponEquipped = -1;  // the weapon page's row marker and equipped mark
    std::array<bool, 9> weaponOwned{};           // the weapon page's plates that show a weapon
};

// Reads the frame the headless backend last presented, with the text lines drawn since the last
// call of ForgetDrawnText (the caller clears them at every frame's start).
Sight Look();
void ForgetDrawnText();

// The foe's body: the first figure drawn with a body's width (a body is drawn before what it
// wields and throws); the rest are its weapons and shots. Null with none in sight.
const Figure* FoeBody(const Sight& s);
// Whether a figure besides the foe's body (a drawn weapon or a shot) is at her height and near.
bool SomethingComesAtHer(const Sight& s, const Figure* body);
// Whether the drawn ground holds up feet at x: a ground cell across x that reaches below them.
// Beyond the screen's edges she cannot tell, and takes it that it does.
bool GroundAt(const Sight& s, float x, float feet);

struct Plan {
    Tactic tactic = Tactic::kCloseIn;
    int weapon = -1;  // the weapon she takes on the weapon page as the fight starts; -1: the one in hand
};

class Fighter {
public:
    static constexpr int kReactionFrames = 12;
    explicit Fighter(Plan plan) : plan_(plan) {}

    // One frame: looks at the frame just shown and holds this frame's keys (through the headless
    // backend's key state; the caller lets go of every key first).
    void Frame();
    // A frame in which she only looks (the lines of a talk hold the fight): what she saw is kept.
    void Watch();
    int MedicineTaken() const { return menu_.medicineTaken; }

private:
    enum class Errand { kNone, kWeapon, kMedicine };
    // Her hands on the pause key, the one state she acts by: not yet pressed; pressed to open the
    // menu (she waits to see it, and then goes on her errand there); pressed to close it (she
    // waits to see the field again, and then fights on it).
    enum class Pause { kNotPressed, kOpening, kClosing };
    // The keys for the sight she acts on, by the pause key's state and what the sight shows.
    void Act(const Sight& s);
    // Keeps what a frame showed; a figure drawn last beside her from the foe's own sheet is the foe.
    void Keep(Sight sight);

    // On the pause menu. The pause key on an errand, once a while has passed since she closed it.
    bool OpenMenu(Errand errand);
    void OnTheMenu(const Sight& s);
    void OnTheTopList(const Sight& s);
    void OnTheItemPage(const Sight& s);
    void OnTheWeaponPage(const Sight& s);
    int BestMedicine(const Sight& s) const;
    // A menu key once, then a look before the next (the cursor moves one step a press).
    bool MenuPress(std::uint8_t key);

    // On the field.
    void OnTheField(const Sight& s);
    // To the menu for the weapon of her plan, or for medicine when she is hurt.
    bool GoesToTheMenu(const Sight& s);
    // At the foe, by her plan's tactic.
    void Fight(const Sight& s);
    // The foe's body she keeps her eyes on; null with none in sight.
    const Figure* FoeToWatch(const Sight& s);
    // She has the foe in sight: where it stands and what it is drawn from; she seeks it no more.
    void InSight(const Sight& s, const Figure& body);
    // With the foe out of sight: on the way she last saw it, and back after a while.
    void Seek();
    // Striking and backing off: after a spell of blows she steps back a while. Whether she does now.
    bool BacksOff(bool right);
    // Up to the foe and at it, the special once the gauge is full; back from a gap's edge.
    void CloseIn(const Sight& s, float dx, bool right, float gap);
    // The rush-meeting tactic's keys for the frame, from the sight and the foe's body in it.
    void MeetTheRush(const Sight& s, const Box& foe, bool right, float gap);
    // Her steps back from a rush and her blows at it, while she is at them; false once they are over.
    bool MeetsTheRush(bool right);
    float FoePace(const Sight& s, const Box& foe, bool right, float gap);
    // Where the foe stands by now, as far as she can tell: it goes on as it went, and she has walked since.
    float GapNow(float gap, float came, bool right) const;
    // Giving way from a foe on that side in half the frames she remembers, and the ground
    // stands still: a wall at her back.
    bool PinnedGivingWay(bool right) const;
    // The keys for striking from outside the foe.
    void StrikeFromOutside(const Sight& s, const Box& foe, bool right, float gap);
    // The foe's pace at her over a longer while than the rush-meeting's, steady enough to swing by;
    // 0 till she has watched it that long (then `full`).
    float TrailPace(bool right, bool* full);
    // Her stroke from outside as it goes on: the key, the blade's run, then giving way a moment;
    // false once it is over.
    bool StrokeGoesOn(int windup, bool right);
    // Backed against a wall: through the foe to its open side, striking nothing on the way.
    bool PassesThrough(bool right);
    // Learns the foe's pose before a shot and the shot's way, from the sight she acts on.
    void LearnWindUp(const Sight& s, const Figure& body);
    // The way the shot that the body's pose winds up flies (1 right, -1 left), or 0.
    int WindUpWay(const Figure& body) const;
    // The keys for going round to the foe's back, away from its shot's way, and striking it there.
    void GoBehind(const Sight& s, const Box& foe, int shotWay);

    // Her hands and feet.
    void Press(std::uint8_t key);
    void Walk(bool right);
    // How far she has walked since the sight she acts on (right positive), by her own keys.
    float WalkedSince() const;
    // The same, leaving out the steps her swings held her from.
    float TakenSince() const;
    // Her blade's key, afresh every other frame: the special once the gauge is full.
    void Strike(const Sight& s);
    // Her blow shows a wind-up after the key that began her swing: she learns it from the sight.
    void LearnSwingWindUp(const Sight& s);
    // The step that way would take her over open ground: a gap in the drawn ground she would
    // fall into. Only where the ground she stands on is drawn.
    bool GapAhead(bool right, bool turning) const;

    // What she saw: the sights of the last frames, and the one she acts on this frame.
    struct Eyes {
        std::array<Sight, kReactionFrames + 1> seen{};
        const Sight* acting = nullptr;
    };
    // Her errand on the pause menu, and how her keys on it went.
    struct MenuErrand {
        Errand errand = Errand::kNone;
        Pause pause = Pause::kNotPressed;
        int openedAt = -1000, closedAt = -1000;  // the frames she last pressed the pause key to open and close it
        int nextPress = 0;                       // the first frame she may press a menu key again
        bool weaponChosen = false;
        bool outOfMedicine = false;
        int medicineTaken = 0;
    };
    // Her own steps and the ground under them.
    struct Steps {
        bool facingRight = true;                         // the way she last walked
        std::array<int, kReactionFrames + 1> stepped{};  // her walk each frame: -1 left, 1 right, 0 none
        float floorTop = -1;                             // the lowest her box has stood
        float lastGroundLeft = -1;                       // the ground as the sight before this one showed it
        float drift = 0;                                 // how far she has walked in all, by the ground
        int groundStill = 0;                             // sights in a row in which the ground stood still
        int walledSights = 0;  // sights in a row in which her steps away moved the ground no more
        std::array<int, kReactionFrames + 1> taken{};  // her steps that her swings let her take
    };
    // The foe as she has seen it: where, drawn from which sheet, and its way against the ground.
    struct FoeSeen {
        bool right = true;     // the way she last saw it
        GfxTexture sheet = 0;  // the sheet its body was last drawn from
        Figure wide;           // the wide foe as she last saw it
        bool wideSeen = false;
        float lastAt = -1;           // its middle against the ground in the sight before
        std::array<float, 4> way{};  // and in the last few sights
        int waySights = 0;
        std::array<float, 16> trail{};  // and in the last sights, over a longer while
        int trailSights = 0;
        Cell lastPose;  // its pose in the sight before the one she acts on
        bool shotInLastSight = false;
        int launchSince = -1;  // sights since a figure came out of it; -1 for none
        Cell launchPose;       // the pose held before it
    };
    // A pose the foe holds before it lets a shot fly, and the way the shot flew.
    struct WindUp {
        Cell pose;
        int way = 0;
    };
    // What she has learnt in the fight: the foe's rhythm and her blade's.
    struct Learnt {
        float stoppedAt = -1;             // the gap at which the foe, coming at her, last stood
        float rushFrom = -1;              // the gap from which the foe rushed at her; -1 till she has seen it
        float topPace = 0;                // the quickest steady pace she has seen it come at her
        int windup = -1;                  // her blade's wind-up as she has seen it; -1 till then
        int swingWindup = -1;             // frames from her key to her blow, as she has seen it
        std::array<WindUp, 4> windUps{};  // the foe's poses before its shots
        int windUpsKnown = 0;
    };
    // The frames at which her spells began, or end.
    struct Timers {
        int seekSince = -1;  // the frame she lost sight of the foe, or last turned to seek it
        int seekSpell = 0;   // how long she seeks it one way
        int strikingSince = -1, backOffUntil = 0;
        int edgeBackOffUntil = 0;  // stepping back from a gap's edge with the foe beyond it
        int meetAt = -1;           // the frame she began to meet a rush: steps back, then strikes
        int blowsEndedAt = -1;
        int standingSince = -1;  // the frame she began to wait for a foe that stands by her
        int strokesAt = -1;      // the frame she last struck from outside the foe
        int swingStartedAt = -1, swingEndsAt = 0;
    };
    // How far her plan has got.
    struct Progress {
        bool strikeKey = false;        // the attack key pressed afresh every other frame
        bool standAfterBlows = false;  // every other time she stands her ground after her blows
        bool goingAt = false;          // going at a foe that would not rush
        bool givingWay = false;        // out of its way till a swing would land beyond her blade's reach
        int passingSide = 0;           // walking through the foe to its side: -1 its left, 1 its right
    };

    Plan plan_;
    int frame_ = 0;
    Eyes eyes_;
    MenuErrand menu_;
    Steps steps_;
    FoeSeen foe_;
    Learnt learnt_;
    Timers timers_;
    Progress progress_;
};

}  // namespace honest
