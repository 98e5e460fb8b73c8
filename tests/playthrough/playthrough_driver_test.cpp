// The playthrough driver's pictures of where each chapter ends are of the very run CI plays: with
// them on, the same frames are played with the same keys and the game ends in the same state. And
// the player's strike at a foe: one standing inside her box is struck, not turned to over and over.
#include "support/playthrough_driver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/reset.h"
#include "engine/sprite.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "state.h"
#include "state/heroine_state.h"
#include "state/story_state.h"

namespace fs = std::filesystem;
using namespace playthrough;

namespace {

bool OnThePrologueMap() { return OnMap(2); }

// A short route whose chapters end at the title, on a scene change into a new game right before
// the program is closed and started again, and, last of all, on the scene change into the second
// new game, where the run closes the program.
std::vector<Chapter> ShortRoute() {
    std::vector<Goal> again = QuitAndLoad("the title", 0);
    again.resize(2);  // the program closed and started again, the title; no slot to load
    again.push_back({"a second new game", OnThePrologueMap, nullptr});
    return {
        {"start",
         {{"the start-up question answered", [] { return !headless::Dialogs().empty(); }, nullptr},
          {"the title", OnTitle, nullptr}}},
        {"a new game", {{"on the prologue's map", OnThePrologueMap, nullptr}}},
        {"again", again},
    };
}

struct Ran {
    Outcome out;
    std::uint64_t endState = 0;
    std::string dump;
};

class PlaythroughPictures : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quorrin-pictures-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        fs::create_directory_symlink(std::string(QUORRIN_BINARY_DIR) + "/DATA", folder_ + "/DATA");
        fs::create_directory(folder_ + "/shots");
        if (const char* shots = std::getenv(kShots)) given_ = shots;
    }
    void TearDown() override {
        // The folder the whole run was given, if any, is the other tests' again.
        if (given_.empty())
            ::unsetenv(kShots);
        else
            ::setenv(kShots, given_.c_str(), 1);
        fs::remove_all(folder_);
    }

    Ran Run(bool pictures) {
        if (pictures)
            ::setenv(kShots, (folder_ + "/shots").c_str(), 1);
        else
            ::unsetenv(kShots);
        Ran r;
        r.out = Play(ShortRoute(), folder_, 2000);
        r.endState = GameStateChecksum();
        r.dump = GameStateDump();
        return r;
    }

    static constexpr const char* kShots = "QUORRIN_PLAYTHROUGH_SHOTS";
    std::string folder_, given_;
};

TEST_F(PlaythroughPictures, TakenOrNotTheRunPlaysTheSameFramesToTheSameEnd) {
    const Ran off = Run(false);
    ASSERT_TRUE(off.out.done) << off.out.Report();
    const Ran on = Run(true);
    ASSERT_TRUE(on.out.done) << on.out.Report();
    EXPECT_EQ(on.out.frame, off.out.frame);
    EXPECT_EQ(on.out.gameSeconds, off.out.gameSeconds);
    ASSERT_EQ(on.out.chapters.size(), off.out.chapters.size());
    for (std::size_t i = 0; i < on.out.chapters.size(); ++i)
        EXPECT_EQ(on.out.chapters[i].frames, off.out.chapters[i].frames) << on.out.chapters[i].name;
    EXPECT_EQ(on.endState, off.endState) << "with pictures:\n" << on.dump << "without:\n" << off.dump;
    // Every chapter's picture is written, also the one just before the program is closed and the
    // last one, of the frame the run ends on.
    for (const char* name : {"chapter1.png", "chapter2.png", "chapter3.png"}) {
        const fs::path picture = folder_ + "/shots/" + name;
        ASSERT_TRUE(fs::exists(picture)) << name;
        EXPECT_GT(fs::file_size(picture), 1000u) << name << " shows the screen";
    }
}

class PlaythroughStrike : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        ResetGameState();
        SetSpriteRect(g_HeroineSprite, 300, 332, 256, 320);
    }
    // The keys of one frame of Strike at a foe `dx` pixels right of her centre, facing `facing`.
    static std::vector<std::uint8_t> KeysAt(float dx, std::int32_t facing) {
        g_Facing = facing;
        Sprite foe{};
        SetSpriteRect(foe, 300 + dx, 332 + dx, 256, 320);
        headless::ClearKeys();
        Strike(0, foe);
        std::uint8_t state[256];
        EXPECT_TRUE(KeyboardRead(state));
        std::vector<std::uint8_t> held;
        for (std::uint8_t vk : {vk::kLeft, vk::kRight, vk::kZ})
            if (state[vk] & kKeyHeld) held.push_back(vk);
        return held;
    }
};

TEST_F(PlaythroughStrike, AFoeInsideHerBoxIsStruckTheWaySheFacesAndOneBesideHerIsTurnedTo) {
    struct Case {
        float dx;
        std::int32_t facing;  // 0 right, 1 left
        std::vector<std::uint8_t> keys;
    };
    const Case cases[] = {
        {2, 1, {vk::kZ}},       // just right of her centre, facing left
        {-2, 0, {vk::kZ}},      // just left of it, facing right
        {0, 1, {vk::kZ}},       // on it
        {30, 1, {vk::kRight}},  // beside her, behind her back: she turns first
        {30, 0, {vk::kZ}},      // beside her, ahead
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeysAt(c.dx, c.facing), c.keys) << "foe at " << c.dx << ", facing " << c.facing;
}

}  // namespace
