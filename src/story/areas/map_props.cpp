/*
 * Gives the map files their common parts for props, doors, signs and talks. A prop is set up with
 * a world position, placed each time the scroll changes, and drawn if it lies near enough to the
 * screen. Door and sign checks combine the heroine's position with the held up key. A talk takes
 * the scene through StartTalk, shows the line its step names, and gives the scene back through
 * EndTalk; the step itself is advanced outside RunLineTalk.
 */
#include "story/areas/map_props.h"

#include "engine/reset.h"
#include "engine/texture.h"
#include "field/combat.h"
#include "field/heroine_keys.h"
#include "state/heroine_state.h"
#include "state/story_texts.h"
#include "state/tile_layers.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/overlays/signboard.h"

namespace {

constexpr float kScreenRight = 640;
constexpr float kNearLeft = -64, kNearRight = 704;

// Nothing reads these; the scripts only keep the advance key's latch moving.
enum { kCounter58, kCounter74, kCounter104, kCounter106, kCounterCount };
std::int32_t g_AdvanceOnlyCounters[kCounterCount] = {};

}  // namespace

void PlaceProp(int i) { SetSpritePos(g_EventActorQuads[i], g_EventActorPos[i].x + g_ScrollX, g_EventActorPos[i].y); }

void SetUpProp(int i, float x, float y, float u0, float u1, float v0, float v1) {
    SetUpPropSized(i, kPropSize, kPropSize, x, y, u0, u1, v0, v1);
}

// This stores the world position without moving the quad there; PlaceProp has to follow before the
// prop is drawn.
void SetUpPropSized(int i, float w, float h, float x, float y, float u0, float u1, float v0, float v1) {
    InitSprite(g_EventActorQuads[i], w, h);
    g_EventActorPos[i] = {x, y};
    SetSpriteUV(g_EventActorQuads[i], u0, u1, v0, v1);
}

// Both ends are included, and nothing is placed when first is greater than last.
void PlaceProps(int first, int last) {
    for (int i = first; i <= last; ++i) PlaceProp(i);
}

void DrawPropOnScreen(PlatformWindow* window, int i, Texture texture) {
    const Sprite& q = g_EventActorQuads[i];
    if (q.v[0].x <= kScreenRight && q.v[2].x >= 0) DrawSprite(window, texture, q);
}

// Allows 64 pixels beyond each side: a quad whose left edge is at 650 passes here but is skipped
// by DrawPropOnScreen.
bool PropNearScreen(const Sprite& q) { return q.v[0].x < kNearRight && q.v[2].x > kNearLeft; }

void DrawPropNearScreen(PlatformWindow* window, int i, Texture texture) {
    if (PropNearScreen(g_EventActorQuads[i])) DrawSprite(window, texture, g_EventActorQuads[i]);
}

void DrawFirstTwoProps(PlatformWindow* window) {
    DrawPropOnScreen(window, 0, g_EventActorTexture);
    DrawPropOnScreen(window, 1, g_EventActorTexture);
    // Drawn after the props so that the fade covers them too.
    DrawFadeOverlay(window);
}

void DrawNoProps(PlatformWindow* window) { DrawFadeOverlay(window); }

// Ticks 0 to 14 give 0, 15 to 29 give 1, 30 to 44 give 0 and 45 to 59 give 1; from 60 on the
// result is -1, no stride picture.
int StrideOfWalk(int tick) {
    constexpr int kStrideTicks = 15, kWalkPictureTicks = 60;
    return tick < kWalkPictureTicks ? (tick / kStrideTicks) % 2 : -1;
}

// Returns -1 on the tick that restarts the counter, so callers must not use the result as an index
// unchecked. With 2 frames of 5 ticks, counters 0 to 9 give frames 0 and 1, 10 gives -1, and the
// next call starts from 1.
int FlickerFrame(std::int32_t& counter, int frames, int ticksPerFrame) {
    int frame = -1;
    if (counter >= frames * ticksPerFrame)
        counter = 0;
    else
        frame = counter / ticksPerFrame;
    ++counter;
    return frame;
}

bool PropUpHeld() { return heroine_keys::UpHeld(); }

bool UpAtProp(const Sprite& prop) { return SpritesOverlap(prop, g_HeroineSprite) && PropUpHeld(); }

bool UpTouchingProp(const Sprite& prop) { return RectsTouch(g_HeroineSprite, prop) && PropUpHeld(); }

bool UpAtDoor(float from, float to) {
    return g_EventActive == 0 && g_ScrollX >= from && g_ScrollX <= to && PropUpHeld();
}

// The tops are compared exactly, so a heroine even a fraction of a pixel off that height does not
// count as standing.
bool UpAtDoorStanding(float from, float to, float top) { return UpAtDoor(from, to) && g_HeroineSprite.v[0].y == top; }

// The latch makes one press act once. Without it, a held key would open and close the sign on
// alternate ticks where up also closes it.
void UpdateLatchedSign(SignSpot& sign, bool inWindow, UpCloses upCloses) {
    const bool up = PropUpHeld();
    const bool atBoard = inWindow && g_HeroineSprite.v[0].y == kHeroineStandingTop;
    if (atBoard && sign.open == 0 && sign.upLatch == 0 && up) {
        sign.open = 1;
        sign.upLatch = 1;
    } else if (upCloses == UpCloses::Yes && atBoard && sign.open == 1 && sign.upLatch == 0 && up) {
        sign.open = 0;
        sign.upLatch = 1;
    }
    // Released even away from the board, so a key let go elsewhere is ready again on return.
    if (!up) sign.upLatch = 0;
}

void UpdateOpenSign(SignSpot& sign, bool inWindow) {
    if (inWindow && g_HeroineSprite.v[0].y == kHeroineStandingTop && sign.open == 0 && PropUpHeld()) sign.open = 1;
}

void DrawSign(PlatformWindow* window, SignSpot& sign, std::int32_t number) {
    // ShowSignboard's result becomes the new open state, which is how the sign gets closed from
    // there.
    if (sign.open == 1) sign.open = ShowSignboard(window, number);
}

void StartTalk() {
    g_EventActive = 1;
    g_AdvanceLock = 0;
}

// Clears the step as well as the request, so the next talk begins at its first line, and locks the
// advance key.
void EndTalk(MapTalkState& talk, std::int32_t slot) {
    g_EventActive = 0;
    g_AdvanceLock = 1;
    talk.step = 0;
    talk.request[slot] = 0;
}

void EndTalkKeyOpen(MapTalkState& talk, std::int32_t slot) {
    EndTalk(talk, slot);
    // Has to come after EndTalk, which sets the lock to 1.
    g_AdvanceLock = 0;
    g_AdvanceTimer = 0;
}

const char* MapTalkText(int map, int slot, int step) {
    const char* text = StoryTextOf(kMapTalkTextBase + map, MapTalkTextStep(slot, step));
    return text ? text : "";
}

// Returns true only when the step equals the line count: with 3 lines, steps 0 to 2 draw and step
// 3 reports the end without drawing. Steps outside that range draw nothing and return false.
bool RunLineTalk(PlatformWindow* window, int map, const MapTalkState& talk, std::int32_t slot, LineTalk lines) {
    constexpr std::int32_t kFirstLine = 0;  // the talk takes the scene on its first line
    const std::int32_t step = talk.step;
    if (step == lines.count) return true;
    if (step < kFirstLine || step > lines.count) return false;
    if (step == kFirstLine) StartTalk();
    const TalkLine& line = lines.lines[step];
    // A text number of 0 or more names the text directly; a negative one falls back to the text
    // filed under this slot and step.
    const char* text = line.text >= 0 ? StoryTextOf(kMapTalkTextBase + map, line.text) : MapTalkText(map, slot, step);
    DrawDialogue(window, text ? text : "", line.sheet, line.cell);
    return false;
}

void RunGivingTalk(PlatformWindow* window, int map, MapTalkState& talk, std::int32_t slot, const GivingTalk& t) {
    if (!RunLineTalk(window, map, talk, slot, t.lines)) return;
    // The gift comes before EndTalk, which sets the step back to 0, so a talk with at least one
    // line does not give again on the next call.
    if (t.gives) t.gives();
    EndTalk(talk, slot);
}

void RaiseOrbLevel() { ++g_SpiritOrbLevel; }

void AdvanceMap58Talk(PlatformWindow*, std::int32_t) { AdvanceStrict(g_AdvanceOnlyCounters[kCounter58]); }
void AdvanceMap74Talk(PlatformWindow*, std::int32_t) { AdvanceStrict(g_AdvanceOnlyCounters[kCounter74]); }
void AdvanceMap104Talk(PlatformWindow*, std::int32_t) { AdvanceStrict(g_AdvanceOnlyCounters[kCounter104]); }
void AdvanceMap106Talk(PlatformWindow*, std::int32_t) { AdvanceStrict(g_AdvanceOnlyCounters[kCounter106]); }

namespace {
const StartValues kStartValues(kStoryPart, g_AdvanceOnlyCounters);
}  // namespace
