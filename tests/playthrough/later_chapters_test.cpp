// The later chapters, events 35 to 69, the ending and the carry-over's new game, each played by
// keys alone from the start a player has there (chapter_play.h).
#include <gtest/gtest.h>

#include "chapter_play.h"
#include "later_chapters_routes.h"

namespace {

using namespace later_chapters;

class LaterChapterPlay : public ChapterPlay {
protected:
    LaterChapterPlay() { stuckName = "later-chapter"; }
};

TEST_P(LaterChapterPlay, PlaysFromItsStartToTheNext) {
    const LaterChapter c = LaterChapters()[GetParam()];
    if (Skipped(c)) GTEST_SKIP() << c.route.name << ": this player does not win its fights yet";
    PlayAndCheck(c);
}

INSTANTIATE_TEST_SUITE_P(Chapters, LaterChapterPlay, ::testing::Range<std::size_t>(0, LaterChapters().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return LaterChapters()[info.param].id;
                         });

}  // namespace
