/*
 * Plays an attack call by call without the game scene and turns the globals it leaves behind into
 * ticks, both as text and as numbers. SetUpField comes first, since the trace needs the sound
 * system, the device and the heroine's box; ClearPictures may follow, so that untouched cells and
 * poses can be told apart. Trace then notes the state before each step, runs the step its caller
 * names, and decodes the attack box, the texture coordinates and the new entries of the headless
 * call log. The formatting functions work on finished ticks alone.
 */
#include "support/attack_trace.h"

#include <cmath>
#include <cstdio>

#include "engine/input.h"
#include "engine/sound.h"
#include "field/attacks/attack_routines.h"
#include "field/control_modes.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "platform/window.h"
#include "shell/app.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"
#include "support/program.h"
#include "support/sound_fixtures.h"

namespace attack_trace {
namespace {

// The plus flag keeps the sign on positive offsets, so the result can follow an edge letter
// directly: 32 gives "+32" and -32 gives "-32".
std::string Signed(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%+g", static_cast<double>(v));
    return buf;
}

// An edge written against the heroine box: a left edge at or past her right edge against R,
// otherwise against L ("L-32", "R", "R+32"); the other edges alike.
std::string EdgeText(float x, const char* own, float ownAt, const char* beyond, float beyondAt, bool beyondIsHigher) {
    // beyondIsHigher is true for left and top edges, whose far side has the larger coordinate, and
    // false for right and bottom ones. With her box at 300 to 332, a left edge at 268 reads
    // "L-32", one at 310 "L+10" and one at 332 "R".
    const bool useBeyond = beyondIsHigher ? x >= beyondAt : x <= beyondAt;
    const float offset = x - (useBeyond ? beyondAt : ownAt);
    return std::string(useBeyond ? beyond : own) + (offset == 0 ? "" : Signed(offset));
}

std::string BoxText(float l, float r, float t, float b) {
    const Sprite& a = g_AttackSprite;
    // Corner 0 holds the left and top edges, corner 2 the right and bottom. An attack box of 268
    // to 364 by 320 to 352 around a heroine at 300 to 332 by 320 to 352 gives "L-32..R+32 T..B".
    return EdgeText(a.v[0].x, "L", l, "R", r, true) + ".." + EdgeText(a.v[2].x, "R", r, "L", l, false) + " " +
           EdgeText(a.v[0].y, "T", t, "B", b, true) + ".." + EdgeText(a.v[2].y, "B", b, "T", t, false);
}

// One axis of a texture rectangle back to cells: first and last cell, and its reversal mark.
struct Span {
    int first, last;
    std::string mark;
};
Span DecodeSpan(float from, float to, int cells, const char* reversed) {
    // The far edge is exclusive, hence the minus one: 0.25 to 0.5 over 16 cells gives cells 4 to
    // 7. Equal coordinates give a last cell one below the first, an empty span.
    if (from <= to) {
        return {static_cast<int>(std::lround(from * cells)), static_cast<int>(std::lround(to * cells)) - 1, ""};
    }
    const float edge = from * cells;
    const long rounded = std::lround(edge);
    std::string mark = reversed;
    // A reversed span whose starting edge lies a little past the cell boundary is marked apart
    // from one on or just short of it: over 16 cells 0.501 gives 8.016 and a "+", while 0.5 and
    // 0.499 give none.
    if (edge > rounded) mark += "+";
    return {static_cast<int>(std::lround(to * cells)), static_cast<int>(rounded) - 1, mark};
}

// Fills the tick's numeric cell fields as well as returning the text. Both axes are read as 16
// cells.
std::string CellText(Tick& tick) {
    const Sprite& a = g_AttackSprite;
    const Span u = DecodeSpan(a.v[0].u, a.v[1].u, 16, "m");
    // Rows from the top v (corner 0) to the bottom v (corner 3).
    const Span rows = DecodeSpan(a.v[0].v, a.v[3].v, 16, "f");
    tick.cellFirst = u.first;
    tick.cellLast = u.last;
    tick.rowFirst = rows.first;
    tick.rowLast = rows.last;
    tick.cellMirror = u.mark;
    tick.cellFlipped = !rows.mark.empty();
    // Equal u on the two top corners is what ClearPictures leaves, so a difference means that a
    // picture has been set.
    tick.cellSet = a.v[0].u != a.v[1].u;
    std::string text = std::to_string(u.first) + "-" + std::to_string(u.last) + " " + std::to_string(rows.first) + "-" +
                       std::to_string(rows.last);
    if (!u.mark.empty()) text += " " + u.mark;
    // For rows only the fact of a reversal is kept; a "+" in their mark is not written.
    if (!rows.mark.empty()) text += " f";
    return text;
}

std::string PoseText(Tick& tick) {
    const Sprite& h = g_HeroineSprite;
    // Her sheet is read as 8 columns by 16 rows. A u running from 0.25 to 0.125 with a top v of
    // 0.125 becomes "(1,2)m".
    const Span u = DecodeSpan(h.v[0].u, h.v[1].u, 8, "m");
    const int row = static_cast<int>(std::lround(h.v[0].v * 16));
    tick.poseCol = u.first;
    tick.poseRow = row;
    tick.poseMirrored = !u.mark.empty();
    tick.poseSet = h.v[0].u != h.v[1].u;
    return "(" + std::to_string(u.first) + "," + std::to_string(row) + ")" + (u.mark.empty() ? "" : "m");
}

// Takes the log's length from before the step, so only sounds started or stopped since then are
// listed, in the order they were called.
std::string SoundsSince(std::size_t from) {
    std::string out;
    const auto& calls = headless::Calls();
    for (std::size_t i = from; i < calls.size(); ++i) {
        const std::string& c = calls[i];
        std::string entry;
        int slot = -1;
        if (std::sscanf(c.c_str(), "SoundPlay secondary slot=%d", &slot) == 1) {
            const std::size_t at = c.rfind("path=");
            // A play call that names no path gets -1 here and is meant to fall through to "other".
            const long path = at == std::string::npos ? -1 : std::stol(c.substr(at + 5));
            entry = "play " + std::to_string(slot) +
                    (path == static_cast<long>(g_MusicPath)   ? " music"
                     : path == static_cast<long>(g_SoundPath) ? " sound"
                                                              : " other");
        } else if (std::sscanf(c.c_str(), "SoundStop slot=%d", &slot) == 1) {
            entry = "stop " + std::to_string(slot);
        }
        // Log entries that are neither a play on a secondary slot nor a stop leave the text empty
        // and are passed over.
        if (entry.empty()) continue;
        if (!out.empty()) out += ", ";
        out += entry;
    }
    return out;
}

// Whether the game's own effect drawing drew the attack box this frame.
bool EffectDrawn() {
    // Really draws the effect and compares the number of recorded fans, so the answer comes from
    // the game's own drawing code and not from a copy of its conditions.
    const std::size_t before = headless::Fans().size();
    DrawAttackEffect(g_Window);
    return headless::Fans().size() > before;
}

}  // namespace

void SetUpField() {
    testing_support::FreshPlatform();
    // A device, so that the effect drawing can be seen.
    WindowSystemStart();
    g_Window = WindowCreate("Quorrin", 640, 480);
    GfxCreateDevice(g_Window, kGfxTierAccelerated);
    // The file root points at the start-up data only while the music system and the effects load,
    // and goes back to the working folder afterwards.
    FileSetRoot(fixtures::StartUpDataFolder());
    InitDirectMusic(nullptr);
    LoadSoundEffects(nullptr);
    FileSetRoot(".");
    SetSpriteRect(g_HeroineSprite, 300, 332, 320, 352);
    // Open ground in every cell keeps a trace independent of the tiles of any map.
    for (auto& row : g_GroundMap) {
        for (auto& tile : row) tile = kGroundOpen;
    }
}

void TearDownField() {
    // The segments are released while the music system is still up; closing it comes last.
    UnloadSoundSegments();
    CloseDownMusic();
}

void ClearPictures() {
    // Only the texture coordinates are cleared. The corner positions stay, so her box remains
    // valid for the next trace.
    for (SpriteVertex& corner : g_AttackSprite.v) corner.u = corner.v = 0;
    for (SpriteVertex& corner : g_HeroineSprite.v) corner.u = corner.v = 0;
}

void HoldAttackKey(bool held) { g_KeyState[vk::kZ] = held ? kKeyHeld : 0; }

std::function<void(int)> PressAt(std::vector<int> calls) {
    // The list is captured by value, because the returned function outlives the argument.
    // PressAt({0, 5}) holds the key on calls 0 and 5 and releases it on 1 to 4 and from 6 on.
    return [calls](int call) {
        bool held = false;
        for (int c : calls) held = held || c == call;
        HoldAttackKey(held);
    };
}

std::vector<Tick> Trace(AttackRoutine routine, const Options& options) {
    std::vector<Tick> ticks;
    // The kind has to be set before the loop, which runs only while an attack is on. The tick
    // counters are not reset here, so a trace starts from whatever they hold.
    g_AttackKind =
        options.caller == Caller::kRoutine || options.caller == Caller::kBasicSlash ? kAttackNormal : kAttackSpecial;
    for (int call = 0; call < options.maxCalls && g_AttackKind != kAttackNone; ++call) {
        if (options.before) options.before(call);
        if (g_AttackKind == kAttackNone) break;  // cut short before this call
        Tick tick;
        // Read before the step, which may advance the counter. The burst counts on one of its own.
        tick.t = options.caller == Caller::kSpiritBurst ? g_BurstTick : g_AttackTick;
        // Her box is copied before the step too: if the step moves her, the offsets still refer to
        // where she stood at the call.
        const float l = g_HeroineSprite.v[0].x, r = g_HeroineSprite.v[2].x;
        const float t = g_HeroineSprite.v[0].y, b = g_HeroineSprite.v[2].y;
        const std::size_t callsBefore = headless::Calls().size();
        // The control modes' own steps: the routine's call and their ending on its result.
        switch (options.caller) {
        case Caller::kRoutine: RunRoutine(routine, EndAttack); break;
        case Caller::kSpecial: RunRoutine(routine, EndSpecial); break;
        case Caller::kBasicSlash: BasicSlashStep(); break;
        case Caller::kSpiritBurst: SpiritBurst(); break;
        }
        // The end is read from the attack kind instead of a return value, so one rule serves all
        // four callers. A trace cut off by maxCalls has no tick with result 1.
        tick.result = g_AttackKind == kAttackNone ? 1 : 0;
        tick.box = BoxText(l, r, t, b);
        tick.left = g_AttackSprite.v[0].x - l;
        tick.right = g_AttackSprite.v[2].x - r;
        tick.top = g_AttackSprite.v[0].y - t;
        tick.bottom = g_AttackSprite.v[2].y - b;
        tick.cell = CellText(tick);
        tick.live = g_AttackHitActive;
        tick.pose = PoseText(tick);
        // Collected before the effect is drawn, so the list covers the step alone.
        tick.sounds = SoundsSince(callsBefore);
        tick.drawn = EffectDrawn();
        tick.scrollX = g_ScrollX;
        ticks.push_back(tick);
    }
    return ticks;
}

// For weapon 0 and the burst only: no routine is passed on, and the other two callers would need
// one. For the burst the routine named here has no influence.
std::vector<Tick> Trace(void (*routine)(), Caller caller, const Options& options) {
    Options o = options;
    o.caller = caller;
    // Weapon 0's slash slides the way she faces.
    if (caller == Caller::kBasicSlash) g_Facing = routine == SlideBasicSlashLeft ? 1 : 0;
    return Trace(nullptr, o);
}

std::string FormatTick(const Tick& tick) {
    // A finished line reads like "t=3 box L-32..R+32 T..B cell 4-7 0-3 live 1 pose (1,2)m",
    // followed by the sounds in brackets if there were some and END on the tick that ended the
    // attack.
    return "t=" + std::to_string(tick.t) + " box " + tick.box + " cell " + tick.cell + " live " +
           std::to_string(tick.live) + " pose " + (tick.poseSet ? tick.pose : "-") +
           (tick.sounds.empty() ? "" : " [" + tick.sounds + "]") + (tick.result ? " END" : "");
}

std::string Format(const std::vector<Tick>& ticks) {
    std::string out;
    char scroll[32];
    for (const Tick& tick : ticks) {
        // The scroll was taken after the step, so a change from one line to the next shows how far
        // that call moved the view.
        std::snprintf(scroll, sizeof scroll, " scroll %g", static_cast<double>(tick.scrollX));
        out += FormatTick(tick) + scroll + (tick.drawn ? " drawn" : "") + "\n";
    }
    return out;
}

}  // namespace attack_trace
