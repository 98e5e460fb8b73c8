// Bosses 0 and 1, the first two opponents, 影法師 and 鬼灯: loose values instead of a record, their own hit
// counters, no hurt freeze. Boss 0 pays its reward and moves the prologue on by itself.
#pragma once
#include <cstdint>

#include "enemies/field_enemies.h"
#include "engine/sprite.h"
#include "engine/texture.h"

struct PlatformWindow;

// Boss 0 lives in screen pixels; it keeps to the ground as the view scrolls.
extern Sprite g_Boss00Body;
extern Sprite g_Boss00Slash;
extern EnemyStats g_Boss00Stats;
extern Texture g_Boss00BodyTexture;
extern Texture g_Boss00SlashTexture;

constexpr std::int32_t kBoss00FacesLeft = 0;   // the heroine to the left
constexpr std::int32_t kBoss00FacesRight = 1;  // the heroine to the right
struct Boss00Values {
    std::int32_t walkTimer = 30;  // ticks of walking before the next pause
    std::int32_t facing = kBoss00FacesRight;
    float riseSpeed = 0;         // the wall climb; only 0 and above move the body
    float prevX = 0, prevY = 0;  // the body's whole-pixel top-left at the start of the tick
    std::int32_t hitLock = 0;    // 15 after a strike, counted down by the draw; the estimate's timer
    std::int32_t touchCooldown = 0;
    std::int32_t pauseCountdown = 0;
    std::int32_t slashing = 0;
    std::int32_t pauseStarted = 0;
    std::int32_t slashFacing = 0;
    std::int32_t slashTick = 0;  // 0 to 13
    std::int32_t walkCycle = 0;
    // Where the last update left the body and the scroll it saw then: the body follows the
    // scroll's changes unless something else has placed it since.
    float leftX = -1e9f;
    float leftScroll = 0;
};
extern Boss00Values g_Boss00;

extern Sprite g_Boss01Body;
extern Sprite g_Boss01Attack;
extern EnemyStats g_Boss01Stats;
extern Texture g_Boss01Texture;

constexpr std::int32_t kBoss01FacesRight = 0;  // the heroine to the right
constexpr std::int32_t kBoss01FacesLeft = 1;   // to the left, or overlapping
enum Boss01State : std::int32_t { kBoss01Approach = 0, kBoss01WindUp = 1, kBoss01Strike = 2 };
struct Boss01Values {
    float worldX = 0, worldY = 0;
    std::int32_t state = kBoss01Approach;
    std::int32_t facing = kBoss01FacesRight;
    std::int32_t animCounter = 0;
    std::int32_t windUpTimer = 0;
    std::int32_t strikeTick = 0;
    std::int32_t strikeStarted = 0;
};
extern Boss01Values g_Boss01;

void InitBoss00(PlatformWindow* window);
void UpdateBoss00(PlatformWindow* window);
void DrawBoss00(PlatformWindow* window);
// In a fight with him: she is drawn again over him, since his body covers hers whole where he
// stands on her.
void DrawBoss00InTheFight(PlatformWindow* window);
// The slash pose and one slash tick; true once the slash has ended.
bool StartBoss00Slash(PlatformWindow* window);
bool AnimateBoss00Slash(PlatformWindow* window);

void InitBoss01(PlatformWindow* window);
void UpdateBoss01(PlatformWindow* window);
void DrawBoss01(PlatformWindow* window);

// Everything of both bosses but their pictures, as the boss test saves it for the game.
struct Bosses00And01 {
    Sprite body0, slash0;
    EnemyStats stats0;
    Boss00Values values0;
    Sprite body1, attack1;
    EnemyStats stats1;
    Boss01Values values1;
};
Bosses00And01 SaveBosses00And01();
void RestoreBosses00And01(const Bosses00And01& saved);
// Both bosses as at program start, their pictures kept.
void StartBosses00And01Afresh();
