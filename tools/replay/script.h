// Input scripts: what the player does, frame by frame.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "field_start.h"

struct ScriptKeyChange {
    int frame = 0;
    std::uint8_t vk = 0;
    bool held = false;
};

struct ScriptPadChange {
    int frame = 0;
    std::uint32_t mask = 0;
};

struct ScriptShot {
    int frame = 0;
    std::string file;
};

// A boss's hit points set at the start of a frame (to reach what follows a long fight).
struct ScriptBossHp {
    int frame = 0;
    int boss = 0;  // its number in the boss table; 13B after 28
    std::int32_t hp = 0;
};

// A story event's step written at the start of a frame: a shot of a scene past a fight the script
// cannot win.
struct ScriptStepChange {
    int frame = 0;
    int event = 0;
    std::int32_t step = 0;
};

struct ScriptStop {
    std::string name;  // a value of the state dump: "frameno", "gameframeno", "scroll", "top"
    double value = 0;
};

struct ReplayScript {
    std::vector<bool> answers;  // start-up questions, in order
    int frames = 100000;        // the run is closed after this frame
    std::vector<ScriptKeyChange> keys;
    std::vector<ScriptPadChange> pad;
    std::vector<ScriptShot> shots;
    std::vector<ScriptStepChange> steps;
    std::vector<ScriptStop> stops;
    std::vector<ScriptBossHp> bossHp;
    FieldStart start;  // `map`, `flag`, `scroll`, `top`: start in the game scene instead of the splash
};

// Reads a script; false with a message naming the line on a line it cannot read.
bool ParseReplayScript(const std::string& text, ReplayScript* out, std::string* error);
// The virtual-key code of a key name ("X", "Space", "F1", "Up"...); 0 when unknown.
std::uint8_t KeyFromName(const std::string& name);
