/*
 * A second thread wakes once per patience period and aborts the program if the beat count has not
 * moved since its last look.
 */
#include "support/tick_watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace testing_support {

// The thread starts here, so it must stay the last member: Watch uses all the others.
TickWatchdog::TickWatchdog(std::string what, std::chrono::seconds patience)
    : what_(std::move(what)), patience_(patience), thread_([this] { Watch(); }) {}

TickWatchdog::~TickWatchdog() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_one();
    thread_.join();
}

void TickWatchdog::Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    unsigned seen = beats_.load();
    // A hang is caught one to two periods after the last beat.
    while (!stop_.wait_for(lock, patience_, [this] { return stopping_; })) {
        const unsigned now = beats_.load();
        if (now == seen) {
            std::fprintf(stderr, "%s: tick %d has not ended\n", what_.c_str(), tick_.load());
            std::fflush(stderr);
            std::abort();
        }
        seen = now;
    }
}

}  // namespace testing_support
