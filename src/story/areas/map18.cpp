/*
 * Runs the props of one map in two states chosen by Later(): the fire scene with its figures, or
 * the burnt remains alone. InitMap18Props loads the sheets and poses the quads, UpdateMap18Props
 * turns world positions into screen positions each tick, and DrawMap18Props picks what shows from
 * the fire event's step. Quad 1 is the house in both states, but g_EventActorTexture2 holds a
 * different sheet in each, so the cell posed has to match the sheet loaded.
 */
#include "story/areas/map18.h"

#include "bosses/boss10_sogen.h"
#include "bosses/boss_protocol.h"
#include "bosses/bosses02_12_jin.h"
#include "engine/data_files.h"
#include "engine/reset.h"
#include "engine/texture.h"
#include "state/event_flags.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "story/areas/map_props.h"

std::uint8_t g_Map18EffectTick = 0;

namespace {

// The figures' cells as this file poses them.
constexpr float kFireTopV = 0.01f, kFireBottomV = 1;  // the fire's frames, the sheet's full height
constexpr SheetCell kHouseRemains = FigureCells(1, 2, 3, 2);
constexpr SheetCell kVillagerAtTheFire = FigureCell(3, 4);
constexpr SheetCell kHouseWhole = FigureCells(0, 0, 3, 7);
constexpr SheetCell kRivalWalkingLeft = FigureCell(3, 0);
constexpr SheetCell kMasterFacingLeft = FigureCell(0, 4, CellMirror::kInset);

constexpr int kFireEvent = 7;
// The x values are world positions that get g_ScrollX added; top and bottom are used as screen
// positions unchanged.
constexpr float kHouseWorldX = 1000, kHouseWidth = 128, kHouseTop = 256, kHouseBottom = 352;
constexpr float kVillagerWorldX = 940, kCompanionWorldX = 1696, kSwordsmanWorldX = 1728, kFigureTop = 320;
constexpr int kFireFrameTicks = 5;

bool Later() { return g_EventFlags[kFlagLordWoken] != 0; }
std::int32_t FireStep() { return g_EventStep[kFireEvent]; }
Sprite& Villager() { return g_EventActorQuads[0]; }
Sprite& House() { return g_EventActorQuads[1]; }

void RemainsPicture() { Pose(House(), kHouseRemains); }

// The fire in two frames, each also shown mirrored, five ticks a frame.
void FirePicture() {
    struct Frame {
        float u0, u1;
    };
    constexpr Frame kFrames[] = {{0, 0.5f}, {0.5f, 1}, {0.5f, 0}, {1, 0.5f}};
    constexpr int kFrameCount = static_cast<int>(sizeof kFrames / sizeof kFrames[0]);
    // Ticks 0 to 19 pick frames 0 to 3. At 20 the counter restarts and the quad keeps frame 3 for
    // that tick; the increment below then makes the next round begin at 1. The test also keeps the
    // index inside the table.
    if (g_Map18EffectTick >= kFrameCount * kFireFrameTicks) {
        g_Map18EffectTick = 0;
    } else {
        const Frame& f = kFrames[g_Map18EffectTick / kFireFrameTicks];
        SetSpriteUV(House(), f.u0, f.u1, kFireTopV, kFireBottomV);
    }
    ++g_Map18EffectTick;
}

}  // namespace

void InitMap18Props(PlatformWindow* window) {
    if (!Later()) {
        LoadTexture(window, &g_EventActorTexture, kPictureRoamersBosses00_01);
        LoadTexture(window, &g_EventActorTexture2, kPictureFarmhouseFire);
        InitBoss02(window);
        InitBoss10(window);
        InitSprite(Villager(), kPropSize, kPropSize);  // another map may have left it larger
        SetSpritePos(Villager(), 0, 0);
        Pose(Villager(), kVillagerAtTheFire);
        Pose(House(), kHouseWhole);
        // Posed after the InitBoss calls, so these cells stand whatever those calls set.
        Pose(g_BossRec02.body, kRivalWalkingLeft);
        Pose(g_BossRec10.body, kMasterFacingLeft);
    } else {
        LoadTexture(window, &g_EventActorTexture2, kPictureObjectTiles);
        RemainsPicture();
    }
    // A provisional place without scroll; UpdateMap18Props moves the house to its world position.
    SetSpriteRect(House(), 800, 800 + kHouseWidth, kHouseTop, kHouseBottom);
}

void UpdateMap18Props(PlatformWindow*) {
    SetSpriteRect(House(), g_ScrollX + kHouseWorldX, g_ScrollX + kHouseWorldX + kHouseWidth, kHouseTop, kHouseBottom);
    if (Later()) {
        RemainsPicture();
        return;
    }
    FirePicture();
    // From step 58 this body is no longer pinned here and keeps the position it was last given;
    // the villager is let go the same way from step 4.
    if (FireStep() < 58) SetSpritePos(g_BossRec02.body, g_ScrollX + kCompanionWorldX, kFigureTop);
    SetSpritePos(g_BossRec10.body, g_ScrollX + kSwordsmanWorldX, kFigureTop);
    if (FireStep() < 4) SetSpritePos(Villager(), g_ScrollX + kVillagerWorldX, kFigureTop);
}

void DrawMap18Props(PlatformWindow* window) {
    // She is drawn through step 19 but pinned only through step 3, so in between she shows
    // wherever she was last put.
    if (FireStep() < 20 && !Later()) DrawSprite(window, g_EventActorTexture, Villager());
    DrawSprite(window, g_EventActorTexture2, House());
    if (FireStep() > 40 && !Later()) {
        DrawBoss10(g_BossRec10, window);
        DrawBoss02(window);
    }
}

namespace {
const StartValues kStartValues(kStoryPart, g_Map18EffectTick);
}  // namespace
