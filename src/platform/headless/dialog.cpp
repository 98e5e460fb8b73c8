/*
 * Answers modal boxes without showing them: each question takes the oldest queued answer, or No
 * when the queue is empty.
 */
#include "platform/dialog.h"

#include "platform/headless/state.h"

using headless::S;

bool DialogAskYesNo(const char* text, const char* title) {
    bool yes = false;
    if (!S().dialogAnswers.empty()) {
        yes = S().dialogAnswers.front();
        S().dialogAnswers.pop_front();
    }
    // Logged even while KeepRecords is off, unlike the call line below.
    S().dialogs.push_back({title, text, true, yes});
    headless::Record(std::string("DialogAsk ") + title);
    return yes;
}

void DialogTell(const char* text, const char* title) {
    S().dialogs.push_back({title, text, false, false});
    headless::Record(std::string("DialogTell ") + title);
}
