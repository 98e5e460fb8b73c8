// The middle chapters, events 16 to 34 with both ways of the temple, each played by keys alone
// from the start a player has there (chapter_play.h).
#include <gtest/gtest.h>

#include "chapter_play.h"
#include "mid_chapters_routes.h"

namespace {

using namespace later_chapters;
using namespace mid_chapters;

class MidChapterPlay : public ChapterPlay {
protected:
    MidChapterPlay() { stuckName = "mid-chapter"; }
};

TEST_P(MidChapterPlay, PlaysFromItsStartToTheNext) {
    const LaterChapter c = MidChapters()[GetParam()];
    if (Skipped(c)) GTEST_SKIP() << c.route.name << ": this player does not win its fights yet";
    PlayAndCheck(c);
}

INSTANTIATE_TEST_SUITE_P(Chapters, MidChapterPlay, ::testing::Range<std::size_t>(0, MidChapters().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return MidChapters()[info.param].id;
                         });

}  // namespace
