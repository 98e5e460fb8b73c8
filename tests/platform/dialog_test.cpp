// The keys of a box: choosing and taking the question's answer, dismissing a notice.
#include "platform/dialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/common/dialog_choice.h"
#include "platform/headless/headless.h"

// Runs key sequences through DialogApply on a plain DialogChoice, with no box on screen, and
// compares its done and yes fields with a table. The second test goes through the calls the game
// uses, DialogAskYesNo and DialogTell, with the headless platform supplying the answers and
// keeping a record of each box.
TEST(DialogChoice, KeysChooseAndTakeTheAnswer) {
    struct Case {
        const char* what;
        bool question;
        std::vector<DialogInput> inputs;
        bool done;
        bool yes;
    };
    // A question starts on Yes: two ignored keys leave it open with yes still true. The three
    // notice rows expect yes to be false, whether the notice has closed or not.
    const Case cases[] = {
        {"Return at once takes Yes", true, {kDialogTake}, true, true},
        {"Right then take is No", true, {kDialogRight, kDialogTake}, true, false},
        {"Right, Left, take is Yes", true, {kDialogRight, kDialogLeft, kDialogTake}, true, true},
        {"N answers No at once", true, {kDialogPickNo}, true, false},
        {"Y answers Yes at once, even with No chosen", true, {kDialogRight, kDialogPickYes}, true, true},
        {"Y after N changes nothing", true, {kDialogPickNo, kDialogPickYes}, true, false},
        {"a notice ignores Y and N", false, {kDialogPickYes, kDialogPickNo}, false, false},
        {"Escape is No at once", true, {kDialogEscape}, true, false},
        {"nothing after the answer counts", true, {kDialogRight, kDialogTake, kDialogLeft, kDialogTake}, true, false},
        {"other keys do nothing", true, {kDialogNothing, kDialogNothing}, false, true},
        {"a notice closes on take", false, {kDialogRight, kDialogTake}, true, false},
        {"a notice closes on Escape", false, {kDialogEscape}, true, false},
    };
    for (const Case& c : cases) {
        DialogChoice choice;
        choice.question = c.question;
        // Inputs go on being applied after done is set. Right, Take, Left, Take must therefore
        // stay at No, as the first Take settles it.
        for (DialogInput input : c.inputs) DialogApply(&choice, input);
        EXPECT_EQ(choice.done, c.done) << c.what;
        EXPECT_EQ(choice.yes, c.yes) << c.what;
    }
}

TEST(HeadlessDialogs, AnswerFromTheScriptAndRecordEveryBox) {
    headless::Reset();
    // One answer is queued for two questions, so the second finds the queue empty.
    headless::QueueDialogAnswer(true);
    EXPECT_TRUE(DialogAskYesNo("フルスクリーン？", "ウインドウ選択"));
    EXPECT_FALSE(DialogAskYesNo("もう一度？", "ウインドウ選択")) << "an unscripted question is answered No";
    DialogTell("テキスト", "ERROR");
    const auto& d = headless::Dialogs();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_TRUE(d[0].question && d[0].answer);
    EXPECT_TRUE(d[1].question && !d[1].answer);
    EXPECT_FALSE(d[2].question);
    EXPECT_EQ(d[2].title, "ERROR");
    EXPECT_EQ(d[2].text, "テキスト");
}
