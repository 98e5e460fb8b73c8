// The kinds of step every event is made of, as small pieces the events put together: waits on a
// counter, fades, camera pans, the fight start and the fight with its readout, the end, and the
// actors placed in the world.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "story/mechanism/dialogue.h"

struct PlatformWindow;

// A tune number no map uses: a map set-up after an event changed or stopped the tune plays its own.
constexpr std::int32_t kEventTune = -1;
constexpr std::uint32_t kFightStartPauseMs = 3000;

// "Wait until the counter is above n": true on the first tick that finds it above n; the counter
// is counted up by 1 on every tick, that one included.
bool CountPast(std::int32_t& counter, std::int32_t n);
// One tick of a fade: the alpha moves `by` toward `target` (landing on it) and the overlay takes
// it; true once the alpha is at the target.
bool StepFade(std::int32_t& alpha, std::int32_t by, std::int32_t target);
// One tick of a camera pan: while the pan has not reached the target it moves by `speed` (signed
// toward the target); the tick after, it is set to the target and the pan is done (true).
bool StepCameraPan(float target, float speed);

// Every tune and effect stops; the next map set-up brings its own tune back.
void StopEventMusic();
// The tune file into sound slot 0 as music, started from its beginning.
void RestartEventTune(const char* file);
// The one tick of a fight start: the name plate on, the fight's tune from its beginning, the
// opponent's hit points as the readout's denominator, the step on, then the three-second pause.
// bgmId is the tune's number where the fight gives one, kEventTune otherwise.
void FightStart(std::int32_t& step, const char* tune, std::int32_t bossHp, std::int32_t& maxHp,
                std::int32_t bgmId = kEventTune);

// How a fight's readout writes the opponent's hit points and their start: plain, in five
// columns each (the first fights), or with a middle dot between (the hostage fight).
enum class Readout { kPlain, kColumns, kDot };
// A readout's text at its place beside the name plate, set closer where it would run past its panel.
void DrawReadoutText(const char* text);
void DrawFightReadout(std::int32_t hp, std::int32_t maxHp, Readout form);
// A fight step's part for every tick: the player fights (no event holds the scene, the advance key
// is locked), the readout and the opponent's face; true once the opponent's hit points are below 1.
// The event runs the boss's update and draw before it.
bool FightTick(PlatformWindow* window, std::int32_t hp, std::int32_t maxHp, Readout form, int sheet, int cell);

// One tick of an event: its step (with whatever it draws after it), then the figures it draws over
// the map, then the advance test by the event's rule (advance.h): the timed one, the strict one that
// waits for the key to be let go, the loose one, or the prologue's.
using EventTick = void (*)(PlatformWindow* window, std::int32_t& step);
using EventFigures = void (*)(PlatformWindow* window, std::int32_t step);
enum class EventAdvance : std::uint8_t { kTimed, kStrict, kLoose, kPrologue };
struct EventRun {
    int event;
    EventTick tick;
    EventFigures figures;  // nullptr: none
    EventAdvance advance;
};
// The tick of `event` by its row of the file's table of events.
void RunEventOf(PlatformWindow* window, std::span<const EventRun> runs, int event);

// Items an event gives her. She carries at most 100 of a kind, as in the shop: what will not fit is
// left behind, and a notice on the field says how many.
void GiveItems(std::int32_t item, std::int32_t count);

// An end step: the event's flag set, the scene given back, the advance key locked.
void EndEvent(int flag);

// The event pictures and the prologue's tune loaded again by an event's first step; the tune now in
// slot 0 is no map's, so the next map set-up plays its own.
void ReloadEventResources(PlatformWindow* window);

// One stride of an event walk toward a scroll target, at most `speed` px, the last one cut short
// so that any scroll ends exactly on the target; the scroll's change (0 once there).
float StrideScrollToward(float target, float speed);
// One stride of an event walk into the scroll window low..high from whichever side the view
// stands: the facing of the stride (kFacingLeft while the scroll grows), or kNoStride once inside.
constexpr std::int32_t kNoStride = -1;
std::int32_t StrideIntoScrollWindow(float low, float high, float speed);

// A plain line step of an event's step table: the face it shows, and whether it gives the advance
// key back (the first line after an action).
struct EventLine {
    std::int16_t step;
    std::int8_t sheet, cell;
    bool unlocks = false;
};
template <std::size_t N>
const EventLine* FindEventLine(const EventLine (&lines)[N], std::int32_t step) {
    for (const EventLine& l : lines)
        if (l.step == step) return &l;
    return nullptr;
}
// The line's text for event `event`, its face, and the key given back where the line says so.
void ShowEventLine(PlatformWindow* window, int event, const EventLine& line, std::uint32_t colour);
// The step's line in the usual black, if the event's table has one for it; false when it has none.
template <std::size_t N>
bool ShowEventTableLine(PlatformWindow* window, int event, const EventLine (&lines)[N], std::int32_t step) {
    const EventLine* line = FindEventLine(lines, step);
    if (line) ShowEventLine(window, event, *line, kTextBlack);
    return line != nullptr;
}

// Actor i placed at its world position as the view stands this tick, and drawn with the actor sheet.
void PlaceActor(int i);
void DrawActor(PlatformWindow* window, int i);
