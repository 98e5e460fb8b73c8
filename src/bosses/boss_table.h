// Every boss fight by its boss-test number, each with the character it is, and the reset of every
// boss's record. The bosses' own files stand below it: the shared protocol knows none of them.
#pragma once

#include "bosses/boss_protocol.h"

// Every boss fight by its boss-test number (0 to 28), and the story's repeat fight 13B.
struct BossEntry {
    const char* label;  // the number as the boss test and the replays write it: "13B" for the repeat
    const char* name;   // who the boss is, as the story names them
    void (*setUp)(PlatformWindow*);
    void (*update)(PlatformWindow*);
    void (*draw)(PlatformWindow*);  // the draw the boss test uses, on the boss's record
    EnemyStats* stats;              // the hit points that end the fight
    const Sprite* body;             // where the boss stands
    bool updateBeforeTest;          // the boss test runs its update before testing the hit points
};
constexpr int kBossTestBosses = 29;
constexpr int kBoss13B = kBossTestBosses;  // the table's entry after boss 28
constexpr int kBossEntries = kBossTestBosses + 1;
// The boss's entry; its operations are null until the boss is built. Nullptr outside the table.
const BossEntry* FindBoss(int number);
