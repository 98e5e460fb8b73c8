// The save and load screens on the headless game: map 4 entered, the screens opened as the save
// spot and the title open them, the slot files read and written in the test's game folder.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "menus/pause_menu.h"
#include "menus/save_load.h"
#include "menus/save_record.h"
#include "new_game.h"
#include "platform/files.h"
#include "platform/headless/sound_control.h"
#include "platform/headless/text_control.h"
#include "scene/game_over.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"
#include "support/field_scene.h"

namespace testing_support {

class SlotScreens : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        NewGameHeroine();
        RemoveSaves();
    }
    // What the tests gave her stays out of the next test.
    void TearDown() override {
        NewGameHeroine();
        std::memset(g_EventFlags, 0, sizeof g_EventFlags);
    }

    // The save folder of the test's game folder, which lives as long as the test process.
    static void RemoveSaves() { std::filesystem::remove_all(FileRoot() + "/Save"); }

    // One frame with these keys held; the text lines read afterwards are that frame's.
    static void Tick(std::initializer_list<std::uint8_t> keys = {}) {
        headless::ClearTextLines();
        FieldScene::Tick(keys);
    }

    // Map 4 running, the heroine on its save spot.
    static void EnterMap4() {
        FieldStart start;
        start.state = 4;
        start.flags = {kFlagPrologueDone, kFlagAwakeInTheDark, kFlagTurnedOutOfTheHamlet, kFlagThrownOnTheRoad};
        start.setScroll = true;
        start.scrollX = -1500;
        start.setTop = true;
        start.heroineTop = 320;
        Enter(start);
    }

    // Map 4 running, its save spot used: the save screen's first tick drawn.
    static void OpenSaveScreenOnMap4() {
        EnterMap4();
        g_SaveResumeFrame = 4;
        g_GameFrameNo = 8;
        Tick();
    }

    // The title's second entry: the game scene entered on the load screen.
    static void OpenLoadScreen() {
        g_FrameNo = 10;
        g_GameFrameNo = 10;
        Tick();
    }

    // Ticks with the cursor key held until the cursor stands on the slot, then one with none.
    static void CursorTo(int slot) {
        for (int i = 0; i < 60 && g_SaveSlotCursor != slot; ++i) Tick({g_SaveSlotCursor < slot ? vk::kDown : vk::kUp});
        ASSERT_EQ(g_SaveSlotCursor, slot);
        for (int i = 0; i < 10; ++i) Tick();  // the cursor's repeat runs out
    }

    static std::vector<std::uint8_t> SlotBytes(int slot) {
        std::vector<std::uint8_t> bytes;
        FileReadWhole(SaveSlotPath(slot), &bytes);
        return bytes;
    }
    static void WriteSlot(int slot, const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(FileWriteWhole(SaveSlotPath(slot), bytes.data(), bytes.size()));
    }
    static std::vector<std::uint8_t> Encoded(const SaveRecord& r) {
        std::uint8_t bytes[kSaveBytes];
        EncodeSaveRecord(r, bytes);
        return {bytes, bytes + kSaveBytes};
    }

    // How many lines of the last frame read `text`, and the colour of the first.
    static int Drawn(const std::string& text, std::uint32_t* argb = nullptr) {
        int n = 0;
        for (const headless::TextLine& l : headless::TextLines())
            if (l.text == text) {
                if (argb && n == 0) *argb = l.argb;
                ++n;
            }
        return n;
    }
};

}  // namespace testing_support
