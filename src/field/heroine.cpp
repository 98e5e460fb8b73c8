/*
 * Runs the heroine's tick around the control step of her current mode, and places and draws her.
 * UpdateHeroine records her truncated corner first, then handles the way home, and fits the hurt
 * box last so that it follows whatever the control step moved. Placement drops attack, fall and
 * pan state together with the old position. Drawing shifts only a copy of the sprite for a camera
 * pan, so her collision box and her picture can lie apart.
 */
#include "field/heroine.h"

#include <cmath>

#include "engine/data_files.h"
#include "engine/reset.h"
#include "field/control_modes.h"
#include "field/heroine_keys.h"
#include "field/movement.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "state/wall.h"
#include "state/weapons.h"

namespace {

constexpr float kHeroineX = 300.0f;
constexpr float kHurtboxInset = 12.0f;
constexpr std::int32_t kUntintBelow = 20;
constexpr std::uint8_t kSaveSpotTile = 1;
constexpr std::uint8_t kInnDoorTile = 28;

// While a camera pan has swept past her in a scene where nothing re-places her, she is not drawn;
// her box stays where she stands, so walls, save spots and enemies still find her there.
bool g_HiddenByPan = false;

// Evaluated for its side effect during static initialisation. The && chain stops at the first call
// that returns false, which would leave the later slots unlisted. Positions 3 and 4 of this
// release group are listed by the status HUD.
const bool kListed = ListTextureSlots(kReleaseHeroine, 0, &g_HeroineBodyTexture, 1) &&
                     ListTextureSlots(kReleaseHeroine, 1, &g_AttackEffectTexture, 1) &&
                     ListTextureSlots(kReleaseHeroine, 2, &g_HeroineFaceTexture, 1) &&
                     ListTextureSlots(kReleaseHeroine, 5, &g_SecondFormFaceTexture, 1) &&
                     ListTextureSlots(kReleaseHeroine, 6, &g_PlateTexture, 1);

bool StoryStarted() { return g_EventFlags[kFlagPrologueDone] != 0; }

// The four corners her wall test uses, on the object layer.
bool OnObjectTile(std::uint8_t code) {
    const SpriteVertex* c = g_HeroineSprite.v;
    // Right and bottom edges are exclusive, hence the -1: a box from x 300 to 332 tests pixel 331,
    // so one aligned to the grid does not touch the next tile.
    const float points[4][2] = {{c[0].x, c[0].y}, {c[1].x - 1, c[1].y}, {c[2].x - 1, c[2].y - 1}, {c[3].x, c[3].y - 1}};
    for (const auto& p : points) {
        if (ObjectCell(TileOfScreen(p[1], g_ScrollY), TileOfScreen(p[0], g_ScrollX)) == code) return true;
    }
    return false;
}

void SetTopAndBottom(Sprite& s, float top) {
    s.v[0].y = s.v[1].y = top;
    s.v[2].y = s.v[3].y = top + kTileSize;
}

// Falling takes the row of her top, otherwise the row of her lowest pixel. For y 70 that is row 2,
// top 64, when falling, and (70 + 31) / 32 = row 3, top 96, when not. A y already on a row gives
// the same answer both ways.
float SnappedTop(float y, bool falling) {
    const int row = TileOfPixel(falling ? y : y + 31);
    return static_cast<float>(row * kTileSize);
}

// The tick y moves with the box because the standing test in UpdateHeroineGravity reads it instead
// of the sprite.
void SetTop(float top) {
    g_HeroineTickY = top;
    SetTopAndBottom(g_HeroineSprite, top);
}

void GoHome(bool wallTest) {
    // U refuses a home box inside rock: she would be stuck there for good.
    if (wallTest && SpriteHitsWall(g_HeroineHomeBox)) return;
    CopySpritePos(g_HeroineSprite, g_HeroineHomeBox);
    g_HiddenByPan = false;
}

void RunControlStep(PlatformWindow* window) {
    switch (g_ControlMode) {
    case 0: ControlHeroineModeZero(); break;
    case 1: ControlHeroineModeOne(window); break;
    case 2: ControlHeroineModeTwo(window); break;
    default: break;  // no form of hers: she stands uncontrolled
    }
}

void SetHurtbox() {
    const Sprite& s = g_HeroineSprite;
    SetSpriteRect(g_HeroineHurtbox, s.v[0].x + kHurtboxInset, s.v[2].x - kHurtboxInset, s.v[0].y, s.v[2].y);
}

// Plate row and face cells (gauge not full, full) of one form; a face of -1 leaves the face.
struct Portrait {
    int plateRow;
    int face;
    int faceFull;
};

// The early form before the prologue flag falls through to the last case, while modes 1 and 2 keep
// their own rows whatever the story. False leaves *out unset, and the caller then keeps the former
// plate and face.
bool PortraitFor(Portrait* out) {
    const std::int32_t w = g_Weapon;
    if (StoryStarted() && g_ControlMode == kControlModeEarly) {
        if (w == kWeaponDullBlade || w == kWeaponBlueCrane)
            *out = g_EventFlags[kFlagVillageTalked] == 0 ? Portrait{0, 0, 1} : Portrait{0, 14, 15};
        else if (w >= kWeaponGreenYellow && w <= kWeaponVioletFang)
            *out = {0, 11, 12};
        else if (w >= kWeaponDemonSlayer && w <= kWeaponBloodDrinker)
            *out = {0, 11, 13};
        else if (w == kWeaponTwinBloodDrinkers)
            *out = {0, 3, 4};
        else
            *out = {0, -1, -1};
        return true;
    }
    if (g_ControlMode == kControlModeSecond) {
        *out = {3, 10, 13};
        return true;
    }
    if (g_ControlMode == kControlModeLater) {
        if (w >= kWeaponDullBlade && w <= kWeaponBloodDrinker)
            *out = {1, 3, 4};
        else if (w == kWeaponTwinBloodDrinkers)
            *out = {1, 22, 21};
        else
            *out = {1, -1, -1};
        return true;
    }
    if (!StoryStarted()) {
        *out = {2, 2, 24};
        return true;
    }
    return false;
}

}  // namespace

void UpdateHeroine(PlatformWindow* window) {
    g_HeroineTickX = std::trunc(g_HeroineSprite.v[0].x);
    g_HeroineTickY = std::trunc(g_HeroineSprite.v[0].y);
    // A request is used up at once, wins over the held key and skips the wall test.
    if (g_HeroineHomeRequest == 1) {
        g_HeroineHomeRequest = 0;
        GoHome(false);
    } else if (heroine_keys::HomeHeld()) {
        GoHome(true);
    }
    if (g_HurtTimer < kUntintBelow) SetSpriteRGB(g_HeroineSprite, 255, 255, 255);
    RunControlStep(window);
    SetHurtbox();
}

void PlaceHeroine(float y) {
    Sprite& s = g_HeroineSprite;
    s.v[0].x = s.v[3].x = kHeroineX;
    s.v[1].x = s.v[2].x = kHeroineX + kTileSize;
    g_GravityPause = 0;
    // Must come before g_VelocityY is zeroed below, since the direction of her fall picks the row.
    SetTop(SnappedTop(y, g_VelocityY > 0));
    g_AttackHitActive = 0;
    // WalkingStep refuses to move her during an attack, so one left running here would hold her in
    // place.
    g_AttackKind = kAttackNone;
    g_BurstTick = 0;
    g_AttackTick = 0;
    g_VelocityY = 0;
    // DrawHeroine puts the box back at this x while no attack runs, so it has to agree with the
    // corners set above.
    g_HeroineScreenX = kHeroineX;
    g_HiddenByPan = false;
}

void PlaceHeroineClearOfWalls(float y) {
    // Saved first because PlaceHeroine zeroes the speed. A rising heroine at y 70 is tried at 96,
    // then at 64, and ends at 70 if both rows are blocked.
    const bool falling = g_VelocityY > 0;
    PlaceHeroine(y);
    // The wall test depends on the scroll, so g_ScrollX must already hold its arrival value when
    // this function is called.
    if (!HeroineHitsWall()) return;
    SetTop(SnappedTop(y, !falling));
    if (!HeroineHitsWall()) return;
    SetTop(y);
}

void LoadHeroineTextures(PlatformWindow* window) {
    struct OnceLoad {
        Texture* slot;
        const char* path;
    };
    const OnceLoad loads[] = {{&g_HeroineBodyTexture, kPictureHeroine},
                              {&g_HeroineFaceTexture, kPictureFacesHeroine},
                              {&g_SecondFormFaceTexture, kPictureFacesCompanions},
                              {&g_AttackEffectTexture, kPictureAttackEffects}};
    for (const OnceLoad& l : loads) {
        if (*l.slot == 0) LoadTexture(window, l.slot, l.path);
    }
    // Unlike the pictures above, this sheet is released and loaded again on each call. The boss
    // name plate is drawn from it too.
    ReleaseTexture(&g_PlateTexture);
    LoadTexture(window, &g_PlateTexture, kPicturePlates);
    g_SlashSoundLatch = 0;
}

// The HP plate's sheet: the portraits' plates in the left half, one row of sixteen each.
constexpr SheetColumns kPlateColumns{0.0f, 0.5f};
constexpr float kPlateRows = 16.0f;

void UpdatePortrait() {
    Portrait p;
    if (!PortraitFor(&p)) return;
    // Row 3, for example, spans v 3/16 = 0.1875 to 4/16 = 0.25.
    Pose(g_HpPlateSprite, OnRow(kPlateColumns, p.plateRow / kPlateRows, (p.plateRow + 1) / kPlateRows));
    if (p.face < 0) return;
    // The right edge of the gauge bar is itself the measure of fullness here; no separate counter
    // is read.
    const bool full = g_GaugeBar.v[1].x >= kGaugeFullX;
    SetSpriteCell8x8(g_PortraitSprite, full ? p.faceFull : p.face);
}

void DrawHeroine(PlatformWindow* window) {
    Sprite body = g_HeroineSprite;
    if (g_AttackKind == kAttackNone && g_EventFlags[kFlagPrologueDone] == 1) {
        // Her box follows the screen x scripted scenes give her; a camera pan only moves the picture.
        SetSpritePos(g_HeroineSprite, g_HeroineScreenX, g_HeroineSprite.v[0].y);
        body = g_HeroineSprite;
        // With her screen x at 300 and a pan of 10, the box stays at 300 and the picture is drawn
        // at 320.
        MoveSprite(body, 2 * g_CameraPanX, 0);
        g_HiddenByPan = false;
    }
    if (!g_HiddenByPan) DrawSprite(window, g_HeroineBodyTexture, body);
    if (g_ControlMode == 0 || g_ControlMode == 2) DrawSprite(window, g_HeroineFaceTexture, g_PortraitSprite);
    if (g_ControlMode == 1) DrawSprite(window, g_SecondFormFaceTexture, g_PortraitSprite);
    // Set after the draw, so this frame still shows her. During an attack, or while the prologue
    // flag is not 1, she then stays hidden until GoHome or a placement clears the flag.
    if (g_CameraPanX != 0) g_HiddenByPan = true;
}

bool HeroineOnSaveTile() { return OnObjectTile(kSaveSpotTile); }
bool HeroineOnInnTile() { return OnObjectTile(kInnDoorTile); }

// Ending the pause lets UpdateHeroineGravity act again; her vertical speed is kept.
void ResetFallState() { g_GravityPause = 0; }

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_HiddenByPan);
