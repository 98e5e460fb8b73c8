// Every test starts from the program's start: a fresh headless platform, the game folder at the
// working directory, and every module of the game back to its start values. The tests share one
// process when run together, so nothing one of them leaves behind reaches the next.
#include <gtest/gtest.h>

#include "engine/reset.h"
#include "engine/text.h"
#include "platform/files.h"
#include "platform/headless/headless.h"

namespace {

class StartFromProgramStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        // The reset forgets the font the test before made; let it go first so nothing leaks.
        ReleaseTextFont();
        headless::Reset();
        FileSetRoot(".");
        ResetGameState();
    }
};

const bool kListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new StartFromProgramStart);
    return true;
}();

}  // namespace
