#include "platform/common/dialog_choice.h"

void DialogApply(DialogChoice* choice, DialogInput input) {
    if (choice->done) return;
    switch (input) {
    case kDialogLeft: choice->yes = true; break;
    case kDialogRight: choice->yes = false; break;
    case kDialogPickYes:
    case kDialogPickNo:
        // Y and N answer a question at once; a notice has no such buttons.
        if (!choice->question) break;
        choice->yes = input == kDialogPickYes;
        choice->done = true;
        break;
    case kDialogTake: choice->done = true; break;
    case kDialogEscape:
        choice->yes = false;
        choice->done = true;
        break;
    default: break;
    }
    if (!choice->question) choice->yes = false;  // a notice has its one button and no answer
}
