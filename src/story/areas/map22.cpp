/*
 * Shows the night scene of one map and can restore a column of its ground. Set-up, update and
 * drawing each return at once unless the night flag is set. InitMap22Props stores world positions,
 * and UpdateMap22Props turns them into screen positions every tick. RestoreGorgeColumn stands
 * apart from this: it copies compiled tiles into the live layer.
 */
#include "story/areas/map22.h"

#include "bosses/boss03_madara.h"
#include "engine/data_files.h"
#include "engine/texture.h"
#include "state/event_flags.h"
#include "state/map_layers.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "story/areas/map_props.h"
#include "story/mechanism/dialogue.h"

namespace {

// The figures' cells as this file poses them.
constexpr SheetCell kFigureFacingLeft = FigureCell(0, 1, CellMirror::kExact);

constexpr int kGorgeMap = 22;
constexpr int kCaptives = 2;  // quads 0 and 1
constexpr float kCaptiveX[kCaptives] = {1088, 1056};
constexpr float kFigureX = 992;

bool Night() { return g_EventFlags[kFlagNightFallen] != 0; }

// The captives stand in the panned view, as the gorge's ground does while the rescue pans it.
void PlaceCaptive(int i) {
    // For example, world x 1088 with scroll -900 and pan -50 gives screen x 138.
    SetSpritePos(g_EventActorQuads[i], g_EventActorPos[i].x + g_ScrollX + g_CameraPanX, g_EventActorPos[i].y);
}

}  // namespace

void InitMap22Props(PlatformWindow* window) {
    if (!Night()) return;
    InitBoss03(window);
    LoadTexture(window, &g_EventActorTexture, kPictureVillagers);
    for (int i = 0; i < kCaptives; ++i) {
        // Their own size: a map visited before may have left the quads larger.
        SetUpProp(i, kCaptiveX[i], kHeroineStandingTop, 0.5f, 0.625f, 0.125f, 0.25f);
        PlaceProp(i);
    }
    Boss03Record& figure = g_BossRec03;
    // The handle is loaded only while it is 0, so a picture already held is kept; the faces below
    // follow the same rule.
    if (figure.texture == 0) LoadTexture(window, &figure.texture, kPictureBosses03_10MadaraSogen);
    figure.worldX = kFigureX;
    figure.worldY = kHeroineStandingTop;
    SetSpritePos(figure.body, figure.worldX + g_ScrollX, figure.worldY);
    Pose(figure.body, kFigureFacingLeft);
    Texture& faces = g_EventTextures[kEventTextureMap22];
    if (faces == 0) LoadTexture(window, &faces, kPictureFacesBosses);
}

void UpdateMap22Props(PlatformWindow*) {
    if (!Night()) return;
    for (int i = 0; i < kCaptives; ++i) PlaceCaptive(i);
    // The pan is not added here, so while one is set the captives shift relative to this figure.
    SetSpritePos(g_BossRec03.body, g_BossRec03.worldX + g_ScrollX, g_BossRec03.worldY);
}

void DrawMap22Props(PlatformWindow* window) {
    if (!Night()) return;
    for (int i = 0; i < kCaptives; ++i) DrawSprite(window, g_EventActorTexture, g_EventActorQuads[i]);
    // The figure is drawn through step 17; the captives do not depend on the step.
    if (g_EventStep[kRescueEvent] < kRescueFigureSteps) DrawSprite(window, g_BossRec03.texture, g_BossRec03.body);
}

// Needs a column from 0 to 249 and a compiled ground layer for the map. The compiled layer is one
// flat row-major array, so row 2, column 5 is read at 2 * 250 + 5 = 505.
void RestoreGorgeColumn(int column) {
    const MapLayer& gorge = *CompiledGroundLayer(kGorgeMap);
    for (int row = 0; row < kMapRows; ++row) g_GroundMap[row][column] = gorge[row * kLayerColumns + column];
}
