// Returning the whole game to the values it had when the program started, for the test harness
// and the tools, which run many games in one process. The game itself never calls it.
//
// A module that keeps state lists its globals once, after their definitions (and after anything
// that sets them up at start), in its own .cpp:
//
//   const StartValues kStartValues(g_Hp, g_MaxHp, g_HeroineSprite);
//
// The values are copied while the program starts and copied back by ResetGameState().
//
// A module whose state belongs to one play of the story (an area's talks, walkers and signs, an
// event's own ticks) lists it with kStoryPart first:
//
//   const StartValues kStartValues(kStoryPart, g_Map16Walker, g_Map16Sign);
//
// Those values are also copied back whenever a game begins or is loaded (ResetStoryStartValues()),
// so nothing of a run lost to a game over is still there when the next one starts.
//
// A module whose state is the moment of play and that no save holds (her motion, her running attack,
// the spirit gauge, the foes' records) lists it with kPlayPart first; those values are also copied
// back whenever a slot is loaded (ResetPlayStartValues()), so a game loaded after a lost one is the
// game a fresh program start loads. A texture slot listed for release keeps its picture through that.
// A new game after a game over keeps them as the lost run left them.
#pragma once
#include <array>
#include <cstddef>
#include <cstring>
#include <tuple>
#include <type_traits>

// Which further occasion besides ResetGameState() copies a module's start values back.
enum class ResetPart : unsigned char { kProgramOnly, kStory, kPlay };

class StateReset {
public:
    virtual void Restore() const = 0;

protected:
    explicit StateReset(ResetPart part);
    ~StateReset() = default;
};

// Marks a module's start values as part of one play of the story.
enum class StoryPart { kStoryPart };
inline constexpr StoryPart kStoryPart = StoryPart::kStoryPart;
// Marks a module's start values as the moment of play, which no save holds.
enum class PlayPart { kPlayPart };
inline constexpr PlayPart kPlayPart = PlayPart::kPlayPart;

// Every module's state back to its start values, the random generator to its first seed and the
// fatal-error latch cleared.
void ResetGameState();

// The start values listed with kStoryPart copied back: what a game begun or loaded in a fresh
// program start has.
void ResetStoryStartValues();
// The start values listed with kPlayPart copied back: what a slot loaded in a fresh program start
// has beside what the slot holds.
void ResetPlayStartValues();

// Lists a module's own reset step, for state that a copy of the start values cannot restore.
bool ListStateReset(void (*reset)());
// Lists a module's own step of ResetPlayStartValues(), for play state that a copy of the start
// values cannot restore (records that hold pictures, which stay loaded).
bool ListPlayReset(void (*reset)());

template <typename... T>
class StartValues final : public StateReset {
    static_assert((std::is_trivially_copyable_v<T> && ...), "start values are copied as bytes");

public:
    explicit StartValues(T&... objects) : StateReset(ResetPart::kProgramOnly), objects_(&objects...) { Keep(); }
    StartValues(StoryPart, T&... objects) : StateReset(ResetPart::kStory), objects_(&objects...) { Keep(); }
    StartValues(PlayPart, T&... objects) : StateReset(ResetPart::kPlay), objects_(&objects...) { Keep(); }
    void Restore() const override {
        std::size_t at = 0;
        std::apply([&](auto*... o) { ((std::memcpy(o, bytes_.data() + at, sizeof *o), at += sizeof *o), ...); },
                   objects_);
    }

private:
    void Keep() {
        std::size_t at = 0;
        std::apply([&](auto*... o) { ((std::memcpy(bytes_.data() + at, o, sizeof *o), at += sizeof *o), ...); },
                   objects_);
    }

    std::tuple<T*...> objects_;
    std::array<unsigned char, (sizeof(T) + ...)> bytes_{};
};

// The named members of a table of records, kept aside while start values are copied back over the
// table and put back after it: the pictures the records hold stay loaded and theirs.
template <typename Record, std::size_t N, typename... Member>
class KeptMembers {
    static_assert(std::is_trivially_copyable_v<Record>, "records are kept as bytes");

public:
    explicit KeptMembers(Record (&records)[N], Member Record::*... members) : records_(records), members_(members...) {
        std::memcpy(kept_, records, sizeof kept_);
    }
    void PutBack() const {
        for (std::size_t i = 0; i < N; ++i)
            std::apply([&](auto... m) { ((records_[i].*m = kept_[i].*m), ...); }, members_);
    }

private:
    Record (&records_)[N];
    std::tuple<Member Record::*...> members_;
    Record kept_[N];
};

template <typename... T>
StartValues(StoryPart, T&...) -> StartValues<T...>;
template <typename... T>
StartValues(PlayPart, T&...) -> StartValues<T...>;
