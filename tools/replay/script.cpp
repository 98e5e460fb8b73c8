/*
 * Reads a replay script, one command a line, into the lists of key, pad, shot, boss, step and stop
 * entries that RunReplay plays, and into the start that ApplyFieldStart writes. The first word
 * picks the command, and small readers then share the line's stream, each taking up where the last
 * one stopped. Boss and event numbers are checked here because RunReplay looks them up without a
 * test of its own. The first bad line ends the parse, and whatever was read before it stays in
 * *out.
 */
#include "script.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "bosses/boss_table.h"
#include "platform/input.h"
#include "scene/map_table.h"
#include "state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"

namespace {

// Long enough for any soak, short enough that a frame number plus one and the checksum list stay
// well inside their types.
constexpr int kMaxFrames = 10000000;

// A number too large for an int fails the stream, so it is refused like one out of range.
bool ReadFrame(std::istringstream& in, int* frame) {
    return static_cast<bool>(in >> *frame) && *frame >= 0 && *frame < kMaxFrames;
}

// One or more numbers from 0 to below limit, up to the end of the line.
bool ReadNumbers(std::istringstream& in, int limit, std::vector<int>* out) {
    std::size_t before = out->size();
    int n = 0;
    while (in >> n) {
        if (n < 0 || n >= limit) return false;
        out->push_back(n);
    }
    // The loop ends at any failed read, not just at the line's end. With "3 7 x" the x stops it
    // short of the end, so eof is false and the line is refused. A line without numbers fails the
    // size test.
    return in.eof() && out->size() > before;
}

// True when nothing but blanks is left on the line.
bool AtEnd(std::istringstream& in) {
    // Ask this only after the reads before it succeeded: a stream that has already failed would
    // look empty too.
    std::string rest;
    return !(in >> rest);
}

struct NamedKey {
    const char* name;
    std::uint8_t vk;
};
// Names match exactly, letter case included. Single letters and digits need no row, as KeyFromName
// works them out.
constexpr NamedKey kNamedKeys[] = {
    {"Escape", vk::kEscape}, {"Return", vk::kReturn}, {"Space", vk::kSpace}, {"Left", vk::kLeft},
    {"Up", vk::kUp},         {"Right", vk::kRight},   {"Down", vk::kDown},   {"F1", vk::kF1},
    {"F2", vk::kF2},         {"F3", vk::kF3},         {"F4", vk::kF4},
};

// All keys on the line share one frame and one direction; a line that names no key fails.
bool ReadKeys(std::istringstream& in, int frame, bool held, std::vector<ScriptKeyChange>* keys) {
    std::string name;
    bool any = false;
    while (in >> name) {
        std::uint8_t k = KeyFromName(name);
        if (!k) return false;
        keys->push_back({frame, k, held});
        any = true;
    }
    return any;
}

}  // namespace

std::uint8_t KeyFromName(const std::string& name) {
    for (const NamedKey& k : kNamedKeys) {
        if (name == k.name) return k.vk;
    }
    // A letter's or digit's virtual key code is its upper-case ASCII code, so "z" and "Z" both
    // give 90. The casts keep negative chars away from the ctype calls, which are undefined for
    // them. The 0 returned below means an unknown name.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<std::uint8_t>(std::toupper(static_cast<unsigned char>(name[0])));
    return 0;
}

bool ParseReplayScript(const std::string& text, ReplayScript* out, std::string* error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // The cut comes before any word is read, so a shot's file name cannot hold a #. A line
        // with nothing but a comment then reads as blank, skipped but still counted.
        std::size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) continue;
        bool ok = true;
        int frame = 0;
        std::string why;  // said after the line when it names what is wrong
        if (word == "answer") {
            std::string a;
            ok = (in >> a) && (a == "yes" || a == "no") && AtEnd(in);
            out->answers.push_back(a == "yes");
        } else if (word == "frames") {
            // ReadFrame lets 0 through, so the count needs its own test.
            ok = ReadFrame(in, &out->frames) && out->frames > 0 && AtEnd(in);
            if (!ok) why = "frames are counted from 1 to " + std::to_string(kMaxFrames - 1);
        } else if (word == "hold" || word == "release") {
            ok = ReadFrame(in, &frame) && ReadKeys(in, frame, word == "hold", &out->keys);
        } else if (word == "tap") {
            // "tap 10 Z" becomes Z held at frame 10 and released at 11. The entries need not be in
            // frame order, since RunReplay sorts them.
            std::vector<ScriptKeyChange> tapped;
            ok = ReadFrame(in, &frame) && ReadKeys(in, frame, true, &tapped);
            for (const ScriptKeyChange& k : tapped) {
                out->keys.push_back(k);
                out->keys.push_back({frame + 1, k.vk, false});
            }
        } else if (word == "pad") {
            std::string mask;
            char* end = nullptr;
            ok = ReadFrame(in, &frame) && (in >> mask) && AtEnd(in);
            // Base 0 takes hex, octal and decimal: 0x11 and 17 both mean up plus the first button.
            // The test of *end refuses trailing characters, and the bound keeps the 32-bit cast
            // from dropping high bits.
            unsigned long value = ok ? std::strtoul(mask.c_str(), &end, 0) : 0;
            ok = ok && end && *end == 0 && value <= 0xFFFFFFFFul;
            out->pad.push_back({frame, static_cast<std::uint32_t>(value)});
        } else if (word == "shot") {
            ScriptShot shot;
            ok = ReadFrame(in, &shot.frame) && (in >> shot.file) && AtEnd(in);
            out->shots.push_back(shot);
        } else if (word == "bosshp") {
            ScriptBossHp set;
            std::string boss;
            ok = ReadFrame(in, &set.frame) && (in >> boss >> set.hp) && AtEnd(in);
            char* end = nullptr;
            // The boss is read as a word because of 13B: strtol stops at its B, which makes number
            // false, and the name test picks it instead. A word such as 5x fails the same way and
            // ends as -1.
            const long n = ok ? std::strtol(boss.c_str(), &end, 10) : -1;
            const bool number = end && *end == 0 && n >= 0 && n < kBossTestBosses;
            set.boss = boss == "13B" ? kBoss13B : number ? static_cast<int>(n) : -1;
            // The hint is given only when the rest of the line was read well, so the boss is
            // surely what is wrong.
            if (ok && set.boss < 0) {
                ok = false;
                why = "bosses are numbered 0 to " + std::to_string(kBossTestBosses - 1) + " and 13B";
            }
            out->bossHp.push_back(set);
        } else if (word == "step") {
            ScriptStepChange change;
            ok = ReadFrame(in, &change.frame) && (in >> change.event >> change.step) && change.event >= 0 &&
                 change.event < kEventCount && AtEnd(in);
            out->steps.push_back(change);
        } else if (word == "until") {
            ScriptStop stop;
            double ignored = 0;
            ok = (in >> stop.name >> stop.value) && AtEnd(in);
            // The name is tried once now, because StopReached passes over an unknown one in
            // silence and the run would go on to its last frame.
            if (ok && !GameStateValue(stop.name, &ignored)) {
                ok = false;
                why = "no state value is called \"" + stop.name + "\"";
            }
            out->stops.push_back(stop);
        } else if (word == "map") {
            // The map and screen commands fill the same field, so the later line wins.
            ok = (in >> out->start.state) && AtEnd(in);
            if (ok && !FindMapEntry(out->start.state)) {
                ok = false;
                why = "no map has the set-up state " + std::to_string(out->start.state);
            }
            out->start.enabled = true;
        } else if (word == "screen") {
            // The in-game screens that start afresh from their own set-up.
            ok = (in >> out->start.state) && AtEnd(in) &&
                 (out->start.state == kMusicRoomState || out->start.state == kBossTestState);
            if (!ok)
                why = "the screens are " + std::to_string(kMusicRoomState) + " (the music room) and " +
                      std::to_string(kBossTestState) + " (the boss test)";
            out->start.enabled = true;
        } else if (word == "flag") {
            // Lines like this one only fill in the start; without a map, screen, boss or scene
            // line it stays disabled and RunReplay does not apply it.
            ok = ReadNumbers(in, kEventCount, &out->start.flags);
        } else if (word == "orb") {
            ok = ReadNumbers(in, kOrbSkillCount, &out->start.orbSkills);
        } else if (word == "scroll") {
            ok = (in >> out->start.scrollX) && AtEnd(in);
            // Zero is a valid scroll, so a separate flag has to say that one was given.
            out->start.setScroll = true;
        } else if (word == "weapon") {
            ok = (in >> out->start.weapon) && out->start.weapon >= 0 && out->start.weapon < kWeaponCount && AtEnd(in);
        } else if (word == "mode") {
            ok = (in >> out->start.controlMode) && out->start.controlMode >= 0 && out->start.controlMode <= 2 &&
                 AtEnd(in);
        } else if (word == "gauge") {
            ok = (in >> out->start.gaugeX) && AtEnd(in);
        } else if (word == "boss") {
            ok = (in >> out->start.boss) && out->start.boss >= 0 && out->start.boss < kBossTestBosses && AtEnd(in);
            if (!ok) why = "bosses are numbered 0 to " + std::to_string(kBossTestBosses - 1);
            out->start.enabled = true;
        } else if (word == "scene") {
            ok = (in >> out->start.scene) && AtEnd(in) &&
                 (out->start.scene == kEndingScene || out->start.scene == kCarryOverScene ||
                  out->start.scene == kCarryOverSlotScene);
            if (!ok) why = "the scenes a script can start in are 32 (the ending), 34 and 36 (the carry-over screens)";
            out->start.enabled = true;
        } else if (word == "top") {
            ok = (in >> out->start.heroineTop) && AtEnd(in);
            out->start.setTop = true;
        } else {
            ok = false;
        }
        // The quoted line has already lost its # comment.
        if (!ok) {
            *error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            if (!why.empty()) *error += ": " + why;
            return false;
        }
    }
    return true;
}
