// The ending and the carry-over screens on the headless game: the top-level scene switch run frame
// by frame with the clock set by the test, the ending's pictures in the test's game folder.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data_files.h"
#include "menus/carry_over.h"
#include "menus/ending.h"
#include "platform/files.h"
#include "platform/headless/sound_control.h"
#include "platform/headless/text_control.h"
#include "support/field_scene.h"
#include "support/picture_fixtures.h"
#include "support/sound_fixtures.h"

namespace testing_support {

class EndingScene : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        std::filesystem::remove_all(FileRoot() + "/Save");
        WriteEndingPictures();
    }

    // Every large picture a colour of its own, so a drawn quad tells which it shows.
    static void WriteEndingPictures() {
        char path[64];
        for (int k = 0; k < kEndingPictures; ++k) {
            std::snprintf(path, sizeof path, "%s/DATA/E%02d.html", FileRoot().c_str(), k + 1);
            WritePicture(path, 0xFF000000u | static_cast<std::uint32_t>(0x100 * (k + 1)));
        }
        WritePicture(FileRoot() + "/" + kPictureDefaultPlayer, 0xFF102030);
    }
    static void RemoveEndingPictures() {
        char path[64];
        for (int k = 0; k < kEndingPictures; ++k) {
            std::snprintf(path, sizeof path, "%s/DATA/E%02d.html", FileRoot().c_str(), k + 1);
            std::filesystem::remove(path);
        }
        std::filesystem::remove(FileRoot() + "/" + kPictureDefaultPlayer);
    }
    static void WritePicture(const std::string& path, std::uint32_t argb) {
        fixtures::WriteFile(path, fixtures::MakeArgbPng(4, 4, std::vector<std::uint32_t>(16, argb)));
    }

    // One frame with these keys held; the text lines read afterwards are that frame's.
    static void Tick(std::initializer_list<std::uint8_t> keys = {}) {
        headless::ClearTextLines();
        FieldScene::Tick(keys);
    }
    // One frame of the ending at t milliseconds after its start.
    static void TickAt(std::uint32_t t) {
        headless::SetClock(g_EndingScreen.startMs + t);
        Tick();
    }
    // The ending's first frame, at clock 1000.
    static void StartTheEnding() {
        headless::SetClock(1000);
        g_FrameNo = 32;
        Tick();
    }

    static const headless::TextLine* LineAt(int x, int y) {
        for (const headless::TextLine& l : headless::TextLines())
            if (l.x == x && l.y == y) return &l;
        return nullptr;
    }
    static bool Shows(const std::string& text) {
        for (const headless::TextLine& l : headless::TextLines())
            if (l.text == text) return true;
        return false;
    }
    // The last frame's quads drawn with the texture.
    static std::vector<headless::FanRecord> DrawnWith(GfxTexture texture) {
        std::vector<headless::FanRecord> out;
        if (texture == 0) return out;
        for (const headless::FanRecord& f : Draws())
            if (f.texture == texture) out.push_back(f);
        return out;
    }

    static std::vector<std::uint8_t> FileBytes(const std::string& gamePath) {
        std::vector<std::uint8_t> bytes;
        FileReadWhole(gamePath, &bytes);
        return bytes;
    }
};

}  // namespace testing_support
