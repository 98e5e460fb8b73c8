// Names a tick that never ends: a fight loop beats once per tick, and when no beat has come for
// a long while (far longer than any tick takes) the watchdog says which fight and tick hung and
// ends the test program, instead of leaving a silent time-out.
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class TickWatchdog {
public:
    explicit TickWatchdog(std::string what, std::chrono::seconds patience = std::chrono::seconds(20));
    ~TickWatchdog();
    TickWatchdog(const TickWatchdog&) = delete;
    TickWatchdog& operator=(const TickWatchdog&) = delete;

    void Beat(int tick) {
        tick_.store(tick, std::memory_order_relaxed);
        ++beats_;
    }

private:
    void Watch();
    std::string what_;
    std::chrono::seconds patience_;
    std::atomic<int> tick_{0};
    std::atomic<unsigned> beats_{0};
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace testing_support
