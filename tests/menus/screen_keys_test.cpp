// The key that leaves a screen acts on that screen alone: held on, the field it returns to does
// not take it for a key of its own (Space for the pause, C for a jump, X for a special) until it
// has been let go and pressed again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "menus/save_load.h"
#include "new_game.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "story/areas/maps_06_16.h"
#include "support/field_scene.h"

namespace testing_support {
namespace {

constexpr float kGaugeFull = 250;

class ScreenKeys : public FieldScene {
protected:
    void TearDown() override {
        NewGameHeroine();
        std::memset(g_EventFlags, 0, sizeof g_EventFlags);
    }
    static void On(int map, float scroll) {
        ForgetGameState();
        FieldStart start =
            MapStartAt(map,
                       {kFlagPrologueDone, kFlagAwakeInTheDark, kFlagTurnedOutOfTheHamlet, kFlagThrownOnTheRoad,
                        kFlagAwakeInStrangeFields, kFlagCurseCut, kFlagGeneralInTheStreet},
                       {}, scroll, 320);
        start.hp = 3000;
        start.gaugeX = kGaugeFull;
        Enter(start);
        for (int i = 0; i < 20; ++i) Tick();
    }
};

// What the field would do with the key if it took it.
bool Paused() { return g_GameFrameNo == kPauseMenuState || g_GameFrameNo == kPauseMenuRunState; }
bool Jumped() { return g_HeroineSprite.v[0].y < 320; }
bool SpecialStarted() { return g_AttackKind == kAttackSpecial; }

bool OnTheField() {
    const std::int32_t s = g_GameFrameNo;
    const bool screen = s == kPauseMenuRunState || s == kSaveScreenRunState || s == kLoadScreenRunState ||
                        s == kMusicRoomRunState || s == kBossSelectState || s == kBossFightRunState;
    return s % 2 == 1 && !screen && g_OverlayMode == kOverlayNone && g_EventActive == 0;
}

struct Case {
    const char* screen;
    std::function<void()> open;  // from the field, up to the screen waiting for its leaving key
    std::uint8_t leave;
    std::function<bool()> acted;  // the field took the key
};

TEST_F(ScreenKeys, TheKeyThatLeavesAScreenActsOnTheFieldOnlyOncePressedAgain) {
    const Case cases[] = {
        {"the save screen",
         [] {
             On(4, -340);
             Tick({vk::kUp});
             Tick();
             ASSERT_EQ(g_GameFrameNo, kSaveScreenRunState);
             g_PauseKeyDelay = 0;
         },
         vk::kSpace, Paused},
        {"the pause menu",
         [] {
             On(4, -1500);
             g_PauseKeyDelay = 0;
             Tick({vk::kSpace});
             for (int i = 0; i < 40; ++i) Tick();
             ASSERT_EQ(g_GameFrameNo, kPauseMenuRunState);
         },
         vk::kSpace, Paused},
        {"the shop",
         [] {
             On(16, -1104);
             Tick({vk::kUp});
             for (int i = 0; i < 5; ++i) Tick();
             ASSERT_EQ(g_OverlayMode, kOverlayShop);
         },
         vk::kC, Jumped},
        {"the signboard",
         [] {
             On(16, -104);
             Tick({vk::kUp});
             Tick();
             ASSERT_EQ(g_Map16Sign.open, 1);
         },
         vk::kC, Jumped},
        {"a villager's talk",
         [] {
             On(6, -1298);
             // Before the villager by the inn, on the street.
             const ActorPos at = g_EventActorPos[2];
             g_ScrollX = 300 - at.x;
             for (int i = 0; i < 10; ++i) Tick();
             Tick({vk::kUp});
             ASSERT_EQ(g_Map6Talk.request[2], 1) << "at world x " << at.x << " y " << at.y;
             Tick();
         },
         vk::kX, SpecialStarted},
        {"the inn",
         [] {
             On(16, -212);
             Tick({vk::kUp});
             for (int i = 0; i < 5; ++i) Tick();
             ASSERT_EQ(g_OverlayMode, kOverlayInn);
             Tick({vk::kDown});  // 「いいえ」
             Tick();
         },
         vk::kX, SpecialStarted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        c.open();
        if (HasFatalFailure()) return;
        int left = -1;
        for (int tick = 0; tick < 100; ++tick) {
            Tick({c.leave});
            if (left < 0 && OnTheField()) left = tick;
            if (left >= 0) {
                EXPECT_FALSE(c.acted()) << "the field took the held key " << tick - left << " ticks after";
            }
            if (left >= 0 && tick - left > 40) break;
        }
        ASSERT_GE(left, 0) << "the key left the screen";
        Tick();
        bool acted = false;
        for (int tick = 0; tick < 10 && !acted; ++tick) {
            Tick({c.leave});
            acted = c.acted();
        }
        EXPECT_TRUE(acted) << "a fresh press does what the field does with it";
    }
}

}  // namespace
}  // namespace testing_support
