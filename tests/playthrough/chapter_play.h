// The runner of a table of chapters, each played by keys alone from the start a player has there (the
// map she comes in on, the story so far, her level and gear), through its events and fights to where
// the next chapter starts. The player decides from what the screen shows: the held scene and its
// lines, where the figures stand, her hit points; a fight lost is played again from the chapter's
// start. A chapter that gets stuck fails naming the last goal reached, with a screenshot.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bosses/boss_table.h"
#include "engine/input.h"
#include "engine/reset.h"
#include "engine/text.h"
#include "field/status_hud.h"
#include "later_chapters_routes.h"
#include "platform/files.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/random.h"
#include "prepared_start.h"
#include "scene/game_over.h"
#include "scene/game_scene.h"
#include "shell/app.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "support/field_scene.h"
#include "support/program.h"

namespace later_chapters {

namespace fs = std::filesystem;

constexpr int kTries = 3;
constexpr int kNoFrameLimit = 1000000;  // a chapter ends by its own frame budget

// What every player does whatever the goal: reads on through the lines of a held scene, says yes to
// an inn; the goal's own act runs on the field with no lines in the way, or on every frame when it
// takes over.
inline void PlayerKeys(int frame, const playthrough::Goal& goal) {
    headless::ClearKeys();
    if (goal.takesOver) {
        if (goal.act) goal.act(frame);
        return;
    }
    const bool onField = g_FrameNo == kGameRunScene && g_GameFrameNo % 2 == 1 && g_GameFrameNo > kPauseMenuRunState;
    if (!onField || g_GameOverTimer > 0) return;
    if (g_OverlayMode != 0 || g_EventActive == 1) {
        if (frame % 2 == 0) playthrough::Press(vk::kX);
        return;
    }
    if (goal.act) goal.act(frame);
}

// What a chapter's play came to.
struct Played {
    bool done = false;
    std::string lastGoal = "the start";
    std::string waiting;
    std::string shot;
    int frames = 0;
    int tries = 1;
    std::string figures;  // her level and hit points at each fight, the money at the end
};

// The fixture of a table of chapters: `stuckName` names the picture a stuck chapter leaves.
class ChapterPlay : public testing_support::FieldScene, public ::testing::WithParamInterface<std::size_t> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quorrin-chapters-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        fs::create_directory_symlink(std::string(QUORRIN_BINARY_DIR) + "/DATA", folder_ + "/DATA");
    }
    void TearDown() override { fs::remove_all(folder_); }

    static inline std::string folder_;
    std::string stuckName = "chapter";

    // The chapter's start as a player comes in on it. Each try starts clean, with no slot a try
    // before saved; a try after the first meets other random draws, as a player trying again does.
    static void Begin(const Start& c, int attempt) {
        fs::remove_all(folder_ + "/Save");
        ASSERT_TRUE(testing_support::StartShellIn(folder_, kNoFrameLimit));  // over the game's own pictures and tunes
        if (attempt > 1) RandSeed(static_cast<std::uint32_t>(attempt));
        ApplyStart(c);
        Frame();
    }

    // Plays the chapter once from its start; false when she was beaten (a try lost).
    bool PlayOnce(const LaterChapter& c, Played& p) {
        Begin(c.start, p.tries);
        const std::vector<playthrough::Goal>& goals = c.route.goals;
        std::size_t next = 0;
        for (int frame = 0; frame < c.frameBudget; ++frame) {
            while (next < goals.size() && goals[next].reached()) {
                p.lastGoal = goals[next].name;
                if (++next < goals.size() && goals[next].fight)
                    p.figures += " [" + p.lastGoal + ": level " + std::to_string(g_Level) + ", " +
                                 std::to_string(g_Hp) + "/" + std::to_string(g_MaxHp) + " hp]";
            }
            if (next == goals.size()) {
                // With QUORRIN_PLAYTHROUGH_SHOTS naming a folder, the picture of where the chapter ends.
                if (const char* shots = std::getenv("QUORRIN_PLAYTHROUGH_SHOTS"))
                    Shoot(std::string(shots) + "/" + c.id + ".png");
                p.done = true;
                p.frames += frame;
                p.figures += " money " + std::to_string(g_Money);
                return true;
            }
            if (g_GameOverTimer > 0) {
                const bool bossKnown = next < c.bosses.size() && c.bosses[next] >= 0;
                p.figures += bossKnown
                                 ? " (lost, " + std::to_string(FindBoss(c.bosses[next])->stats->hp) + " left to it)"
                                 : std::string(" (lost)");
                p.frames += frame;
                return false;
            }
            PlayerKeys(frame, goals[next]);
            KeyboardRead(g_KeyState);
            headless::AdvanceClock(kFrameMs);  // the frame loop's pace
            Frame();
        }
        p.frames += c.frameBudget;
        p.waiting = goals[next].name;
        p.shot = std::string(QUORRIN_BINARY_DIR) + "/" + stuckName + "-stuck-" + c.id + ".png";
        Shoot(p.shot);
        return true;
    }

    // The next frame drawn whole, as a picture at `path`.
    static void Shoot(const std::string& path) {
        headless::EnableSoftRender(true);
        headless::ClearKeys();
        KeyboardRead(g_KeyState);
        Frame();
        headless::SavePicturePng(headless::PresentedFrame(), path);
        headless::EnableSoftRender(false);
    }

    // A chapter whose fights this player does not win yet is skipped, unless QUORRIN_PLAYTHROUGH_ALL is set.
    static bool Skipped(const LaterChapter& c) { return !c.wonByThePlayer && !std::getenv("QUORRIN_PLAYTHROUGH_ALL"); }

    // Plays the chapter, again from its start after a lost fight, and checks that it got through.
    void PlayAndCheck(const LaterChapter& c) {
        const Played p = Play(c);
        EXPECT_LE(p.tries, kTries) << c.route.name << ": every try lost, the last " << p.lastGoal;
        EXPECT_TRUE(p.done) << c.route.name << ": stuck after \"" << p.lastGoal << "\", waiting for \"" << p.waiting
                            << "\" in map state " << g_GameFrameNo << " at scroll " << g_ScrollX << " with " << g_Hp
                            << " hp" << (p.shot.empty() ? "" : "; screenshot " + p.shot);
    }

    Played Play(const LaterChapter& c) {
        Played p;
        for (p.tries = 1; p.tries <= kTries; ++p.tries) {
            if (PlayOnce(c, p)) break;
        }
        std::printf("%-28s frames %6d tries %d%s\n", c.route.name.c_str(), p.frames, p.tries, p.figures.c_str());
        return p;
    }
};

}  // namespace later_chapters
