// Starting the game scene at any map's set-up state with a chosen story and heroine: the replay
// tool's map start and the field tests' harness.
#pragma once
#include <cstdint>
#include <vector>

struct FieldStart {
    bool enabled = false;
    std::int32_t state = 2;      // the set-up state to enter (a map's even number)
    std::vector<int> flags;      // story flags set to 1
    std::vector<int> orbSkills;  // spirit-orb skills switched on
    bool setScroll = false;
    float scrollX = 0;
    bool setTop = false;
    float heroineTop = 320;         // her box at x 300 with this top
    std::int32_t hp = 0;            // hit points and their maximum; 0 keeps the start values
    std::int32_t weapon = -1;       // the weapon in hand (and owned); -1 keeps weapon 0
    std::int32_t controlMode = -1;  // -1 keeps control mode 0
    float gaugeX = 0;               // the gauge's right edge (106 empty, 250 full); 0 keeps it empty
    std::int32_t boss = -1;         // 0 to 28: a boss-test fight against this boss on the arena
    std::int32_t scene = -1;        // 32, 34 or 36: the ending or a carry-over screen instead of the game scene
};

// Writes the story flags, scroll, heroine box, hit points, weapon, control mode and gauge, and sends the top-level
// scene into the game scene's enter step with g_GameFrameNo at the chosen state. A boss fight enters the boss test's
// fight set-up (its preset heroine, the arena) for the chosen boss. A chosen top-level scene (the ending, the
// carry-over screens) is entered instead of the game scene, with the heroine as set.
void ApplyFieldStart(const FieldStart& start);
