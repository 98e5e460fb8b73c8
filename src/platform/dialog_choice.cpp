/*
 * Applies one input at a time to a yes/no choice; once done is set, later inputs change nothing.
 */
#include "platform/dialog_choice.h"

void DialogApply(DialogChoice* choice, DialogInput input) {
    if (choice->done) return;
    switch (input) {
        case kDialogLeft:
        case kDialogPickYes: choice->yes = true; break;
        case kDialogRight:
        case kDialogPickNo: choice->yes = false; break;
        // Taking keeps whichever answer is selected, while Escape forces No.
        case kDialogTake: choice->done = true; break;
        case kDialogEscape:
            choice->yes = false;
            choice->done = true;
            break;
        default: break;
    }
    if (!choice->question) choice->yes = false;  // a notice has its one button and no answer
}
