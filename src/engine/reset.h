// Returning the whole game to the values it had when the program started, for the test harness
// and the tools, which run many games in one process. The game itself never calls it.
//
// A module that keeps state lists its globals once, after their definitions (and after anything
// that sets them up at start), in its own .cpp:
//
//   const StartValues kStartValues(g_Hp, g_MaxHp, g_HeroineSprite);
//
// The values are copied while the program starts and copied back by ResetGameState().
#pragma once
#include <array>
#include <cstddef>
#include <cstring>
#include <tuple>
#include <type_traits>

class StateReset {
public:
    virtual void Restore() const = 0;

protected:
    StateReset();
    ~StateReset() = default;
};

// Every module's state back to its start values, the random generator to its first seed and the
// fatal-error latch cleared.
void ResetGameState();

// Lists a module's own reset step, for state that a copy of the start values cannot restore.
bool ListStateReset(void (*reset)());

template <typename... T>
class StartValues final : public StateReset {
    static_assert((std::is_trivially_copyable_v<T> && ...), "start values are copied as bytes");

public:
    explicit StartValues(T&... objects) : objects_(&objects...) {
        std::size_t at = 0;
        std::apply([&](auto*... o) { ((std::memcpy(bytes_.data() + at, o, sizeof *o), at += sizeof *o), ...); },
                   objects_);
    }
    void Restore() const override {
        std::size_t at = 0;
        std::apply([&](auto*... o) { ((std::memcpy(o, bytes_.data() + at, sizeof *o), at += sizeof *o), ...); },
                   objects_);
    }

private:
    std::tuple<T*...> objects_;
    std::array<unsigned char, (sizeof(T) + ...)> bytes_{};
};
