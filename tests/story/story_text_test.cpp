// The story texts against the events' step tables (line_steps.txt beside this file): every line step
// of a written event has its text, nothing is left over, and every text fits the message window in
// the game's own font.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "../../tools/datagen/face_moods.h"
#include "engine/text.h"
#include "menus/ending.h"
#include "platform/common/glyph_text.h"
#include "platform/common/text_layout.h"
#include "platform/headless/headless.h"
#include "platform/headless/text_control.h"
#include "state/story_texts.h"
#include "support/source_text.h"

namespace {

struct Face {
    int sheet;
    int cell;
};

constexpr std::uint32_t kBlack = 0xFF000000, kGrey = 0xFF3C3C3C;  // her unspoken thoughts are grey

// kClosing: the bad ending's notice, drawn under its caption on the black screen, not in the window.
enum Layout { kPlain, kIndent4, kIndent5, kRow3, kClosing };

// One line step of an event's step table: where it stands, the face it shows, its colour and layout,
// how many texts it chooses from, and the label when it is not the face's own.
struct LineStep {
    int event;
    int step;
    Face face;
    std::uint32_t colour = kBlack;
    Layout layout = kPlain;
    int variants = 1;
    std::optional<std::string> label;  // when it is not the face's own
};

// Who speaks with which face (data/story/bible.md).
struct Speaker {
    Face first;
    Face last;
    const char* label;
};
const Speaker kSpeakers[] = {
    {{0, 0}, {0, 25}, "鴇羽"},        {{0, 32}, {0, 38}, "迅"},   {{0, 40}, {0, 41}, "影法師"},
    {{0, 42}, {0, 43}, "鬼灯"},       {{0, 48}, {0, 51}, "与市"}, {{0, 52}, {0, 54}, "蒼月"},
    {{0, 56}, {0, 59}, "宗玄"},       {{1, 0}, {1, 3}, "斑"},     {{1, 4}, {1, 5}, "刃鮫"},
    {{1, 6}, {1, 7}, "青嵐"},         {{1, 8}, {1, 10}, "鯨波"},  {{1, 11}, {1, 11}, "千草"},
    {{1, 12}, {1, 13}, "虚"},         {{1, 14}, {1, 14}, "千草"}, {{1, 16}, {1, 16}, "紅蓮"},
    {{1, 17}, {1, 17}, "白露"},       {{1, 18}, {1, 18}, "黒曜"}, {{1, 24}, {1, 26}, "藍"},
    {{1, 32}, {1, 33}, "岩鉄"},       {{1, 40}, {1, 41}, "蛇骨"}, {{1, 42}, {1, 42}, "鬼頭"},
    {{1, 43}, {1, 43}, "疾風"},       {{1, 44}, {1, 44}, "蛇骨"}, {{1, 48}, {1, 49}, "雷蔵"},
    {{1, 56}, {1, 58}, "牙堂"},       {{2, 0}, {2, 0}, "千鶴"},   {{2, 1}, {2, 2}, ""},
    {{2, 8}, {2, 8}, "頼綱"},         {{2, 9}, {2, 9}, "権六"},   {{2, 10}, {2, 15}, "小夜"},
    {{2, 16}, {2, 16}, "朝霧・夕霧"}, {{2, 17}, {2, 17}, "朝霧"}, {{2, 18}, {2, 18}, "夕霧"},
    {{2, 19}, {2, 20}, "囚人"},       {{2, 21}, {2, 21}, "お糸"}, {{2, 22}, {2, 22}, "小夜"},
};

const char* LabelOf(Face f) {
    for (const Speaker& s : kSpeakers)
        if (s.first.sheet == f.sheet && f.cell >= s.first.cell && f.cell <= s.last.cell) return s.label;
    return nullptr;
}

// One line of the step tables: "EVENT STEP [LAYOUT]: FACE ...", each face "sheet:cell" with *N
// (N texts to choose from), ! (grey) and =LABEL after it; false when the line is out of form.
bool ReadStepLine(const std::string& line, std::vector<LineStep>* steps) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) return false;
    char layoutName[16] = {};
    int event = 0, step = 0;
    const int fields = std::sscanf(line.substr(0, colon).c_str(), "%d %d %15s", &event, &step, layoutName);
    if (fields < 2) return false;
    const std::pair<const char*, Layout> layouts[] = {
        {"", kPlain}, {"indent4", kIndent4}, {"indent5", kIndent5}, {"row3", kRow3}, {"closing", kClosing}};
    Layout layout = kPlain;
    bool known = false;
    for (const auto& [name, l] : layouts)
        if (std::strcmp(layoutName, name) == 0) {
            layout = l;
            known = true;
        }
    if (!known) return false;
    std::size_t at = colon + 1;
    int faces = 0;
    while (at < line.size()) {
        while (at < line.size() && line[at] == ' ') ++at;
        if (at >= line.size()) break;
        std::size_t stop = line.find(' ', at);
        if (stop == std::string::npos) stop = line.size();
        const std::string token = line.substr(at, stop - at);
        at = stop;
        LineStep row{event, step++, {}, kBlack, layout, 1, std::nullopt};
        char* rest = nullptr;
        row.face.sheet = static_cast<int>(std::strtol(token.c_str(), &rest, 10));
        if (*rest != ':') return false;
        row.face.cell = static_cast<int>(std::strtol(rest + 1, &rest, 10));
        if (*rest == '*') row.variants = static_cast<int>(std::strtol(rest + 1, &rest, 10));
        if (*rest == '!') {
            row.colour = kGrey;
            ++rest;
        }
        if (*rest == '=') {
            row.label = std::string(rest + 1);
            rest += std::strlen(rest);
        }
        if (*rest != '\0') return false;
        steps->push_back(row);
        ++faces;
    }
    return faces > 0;
}

// The step tables of the events written so far and of the maps' talks, read once.
const std::vector<LineStep>& WrittenLineSteps() {
    static const std::vector<LineStep> steps = [] {
        std::vector<LineStep> read;
        const std::string text = testing_support::ReadText(QUORRIN_SOURCE_DIR "/tests/story/line_steps.txt");
        EXPECT_FALSE(text.empty()) << "tests/story/line_steps.txt is missing";
        std::size_t at = 0;
        for (int number = 1; at < text.size(); ++number) {
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(at, end - at);
            at = end + 1;
            if (line.empty() || line[0] == '#') continue;
            if (!ReadStepLine(line, &read)) ADD_FAILURE() << "line_steps.txt:" << number << ": out of form: " << line;
        }
        return read;
    }();
    return steps;
}

constexpr int kTextLeft = 100;     // where a line step draws its text
constexpr int kWindowRight = 630;  // the last column a line may reach inside the window frame
constexpr int kMostLines = 4;
constexpr int kClosingLeft = 150;  // the bad ending's notice, on the black screen
constexpr int kScreenRight = 640;
constexpr int kClosingLines = 7;

const char* IndentOf(Layout layout) {
    return layout == kIndent4 ? "\t\t\t\t " : layout == kIndent5 || layout == kClosing ? "\t\t\t\t\t " : "";
}

std::vector<std::string> SplitLines(const char* text) {
    std::vector<std::string> lines;
    ForEachTextLine(text, 0, 0, 0,
                    [&](const char* line, std::size_t length, int, int) { lines.emplace_back(line, length); });
    return lines;
}

bool IsUtf8(const std::string& s) {
    for (std::size_t at = 0; at < s.size();)
        if (NextCharacter(s.data(), s.size(), &at) == kReplacementCharacter) return false;
    return true;
}

// The game's own face, measured the way the game draws it. The face is opened once for the suite,
// from a fresh process's state: a test before it may have pointed the game face elsewhere.
class StoryTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        headless::Reset();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        opened_ = renderer_ && GlyphTextOpen(&face_, kFontCellHeight, kFontAverageWidth);
    }
    static void TearDownTestSuite() {
        if (opened_) GlyphTextClose(&face_, renderer_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        opened_ = false;
        renderer_ = nullptr;
        surface_ = nullptr;
    }
    static int Width(const std::string& line) { return GlyphTextWidth(&face_, renderer_, line.c_str()); }

    static inline SDL_Surface* surface_ = nullptr;
    static inline SDL_Renderer* renderer_ = nullptr;
    static inline GlyphText face_{};
    static inline bool opened_ = false;
};

// Each text of a line step: the label its face speaks with, at most four lines in the step's
// layout, every line inside the window.
TEST_F(StoryTexts, EveryLineStepHasAFittingTextInItsSpeakersVoice) {
    ASSERT_TRUE(opened_) << "the game's font face cannot be opened, so the texts cannot be measured";
    for (const LineStep& row : WrittenLineSteps()) {
        for (int v = 0; v < row.variants; ++v) {
            std::string where = "event " + std::to_string(row.event) + " step " + std::to_string(row.step) +
                                (row.variants > 1 ? " variant " + std::to_string(v) : "");
            const StoryText* t = FindStoryText(row.event, row.step, v);
            if (!t) {
                ADD_FAILURE() << where << ": no text written";
                continue;
            }
            where = std::string(t->file) + ":" + std::to_string(t->line) + " (" + where + ")";
            const char* label = row.label ? row.label->c_str() : LabelOf(row.face);
            ASSERT_NE(label, nullptr) << where << ": face " << row.face.sheet << ":" << row.face.cell
                                      << " has no speaker";
            EXPECT_STREQ(t->label, label)
                << where << ": the face " << row.face.sheet << ":" << row.face.cell << " speaks";
            datagen::Mood mood;
            if (*label != '\0') {
                EXPECT_TRUE(datagen::FaceMoodOf(row.face.sheet, row.face.cell, &mood))
                    << where << ": the face " << row.face.sheet << ":" << row.face.cell
                    << " has no mood in the bible's table of faces";
            }
            std::vector<std::string> lines = SplitLines(t->text);
            ASSERT_FALSE(lines.empty()) << where;
            // A notice on the third row opens with two empty rows where a label would stand.
            const std::size_t firstLine = row.layout == kRow3 ? 2 : 1;
            if (row.layout == kRow3) {
                EXPECT_EQ(std::string(t->text).rfind("\n\n", 0), 0u)
                    << where << ": a third-row notice starts with two line breaks";
            } else {
                EXPECT_EQ(lines[0], std::string(t->label) + "：") << where << ": the label's own line";
            }
            EXPECT_GT(lines.size(), firstLine) << where << ": a text has at least one line after its label";
            const int most = row.layout == kClosing ? kClosingLines : kMostLines + 1 - static_cast<int>(firstLine);
            EXPECT_LE(lines.size() - firstLine, static_cast<std::size_t>(most))
                << where << ": more lines than its place holds";
            for (std::size_t i = 0; i < lines.size(); ++i) {
                EXPECT_TRUE(IsUtf8(lines[i])) << where << ": line " << i << " is not UTF-8";
                if (i >= firstLine) {
                    EXPECT_EQ(lines[i].rfind(IndentOf(row.layout), 0), 0u)
                        << where << ": line " << i << " lacks its indentation";
                }
                const bool closing = row.layout == kClosing;
                int right = (closing ? kClosingLeft : kTextLeft) + Width(lines[i]);
                EXPECT_LE(right, closing ? kScreenRight : kWindowRight)
                    << where << ": \"" << lines[i] << "\" runs to x " << right;
            }
        }
    }
}

// A text that names the mood its line is written in is shown with a face of that mood: a mood the
// bible's table knows, and the face cell's own in the painter's table.
TEST(StoryTextMoods, EveryMarkedLineShowsAFaceOfItsMood) {
    int marked = 0;
    for (const LineStep& row : WrittenLineSteps())
        for (int v = 0; v < row.variants; ++v) {
            const StoryText* t = FindStoryText(row.event, row.step, v);
            if (!t || *t->mood == '\0') continue;
            ++marked;
            const std::string where = std::string(t->file) + ":" + std::to_string(t->line);
            bool known = false;
            for (const datagen::MoodName& n : datagen::kMoodNames) known = known || n.name == t->mood;
            EXPECT_TRUE(known) << where << ": no mood is called \"" << t->mood << "\"";
            datagen::Mood mood;
            ASSERT_TRUE(datagen::FaceMoodOf(row.face.sheet, row.face.cell, &mood)) << where;
            EXPECT_EQ(datagen::MoodNameOf(mood), t->mood)
                << where << ": the line is " << t->mood << ", its face " << row.face.sheet << ":" << row.face.cell;
        }
    EXPECT_GT(marked, 0) << "no text names its mood";
}

// The ending's texts: every caption the staff roll shows stands right of x 350 and ends inside the
// screen; every profile is the five lines of a fighter's card and fits the left 340 pixels, under
// which the pictures come in; the closing note is two lines there.
TEST_F(StoryTexts, TheEndingsTextsFitTheirColumns) {
    ASSERT_TRUE(opened_);
    constexpr int kCaptionLeft = 350, kScreenRight = 640, kProfileRight = 340;
    for (int r = 0; r < kStaffRollRows; ++r) {
        const char* text = StaffRollText(kStaffRoll[r]);
        if (!text || kStaffRoll[r].show == RollShow::kQuoted) continue;
        ASSERT_NE(FindStoryText(kStaffRollEvent, kStaffRoll[r].n), nullptr)
            << "caption " << kStaffRoll[r].n << " is not written";
        for (const std::string& line : SplitLines(text))
            EXPECT_LE(kCaptionLeft + Width(line), kScreenRight)
                << "caption " << kStaffRoll[r].n << ": \"" << line << "\"";
    }
    const char* kCardLabels[] = {"名前：", "職業：", "対戦場所：", "最近の出来事："};
    for (int n = 0; n <= kClosingNote; ++n) {
        const StoryText* t = FindStoryText(kProfileEvent, n);
        ASSERT_NE(t, nullptr) << "profile " << n << " is not written";
        const std::vector<std::string> lines = SplitLines(t->text);
        ASSERT_EQ(lines.size(), n == kClosingNote ? 2u : 5u) << t->file << ":" << t->line;
        for (std::size_t i = 0; n < kClosingNote && i < 4; ++i)
            EXPECT_EQ(lines[i].rfind(kCardLabels[i], 0), 0u) << t->file << ":" << t->line << " line " << i;
        for (const std::string& line : lines)
            EXPECT_LE(Width(line), kProfileRight) << t->file << ":" << t->line << ": \"" << line << "\"";
    }
    EXPECT_EQ(FindStoryText(kProfileEvent, kClosingNote + 1), nullptr);
    for (int i = 0; i < g_StoryTextCount; ++i) {
        if (g_StoryTexts[i].event != kStaffRollEvent) continue;
        bool shown = false;
        for (int r = 0; r < kStaffRollRows; ++r)
            shown = shown || (kStaffRoll[r].show != RollShow::kQuoted && kStaffRoll[r].n == g_StoryTexts[i].step);
        EXPECT_TRUE(shown) << g_StoryTexts[i].file << ":" << g_StoryTexts[i].line
                           << ": no row of the staff roll shows it";
    }
}

// A text that no line step shows is a text in the wrong place.
TEST_F(StoryTexts, NoTextIsLeftOver) {
    const std::vector<LineStep>& steps = WrittenLineSteps();
    for (int i = 0; i < g_StoryTextCount; ++i) {
        const StoryText& t = g_StoryTexts[i];
        if (t.event == kStaffRollEvent || t.event == kProfileEvent) continue;  // held by TheEndingsTextsFitTheirColumns
        bool shown = false;
        for (const LineStep& row : steps)
            shown = shown || (row.event == t.event && row.step == t.step && t.variant < row.variants);
        EXPECT_TRUE(shown) << t.file << ":" << t.line << ": event " << t.event << " step " << t.step << " variant "
                           << int{t.variant} << " is no line step";
    }
}

// The step tables' form: each kind of face read as written, and a line out of form refused.
TEST(StoryStepTables, ReadEachFormAndRefuseBrokenLines) {
    std::vector<LineStep> read;
    ASSERT_TRUE(ReadStepLine("7 42: 0:8! 0:35", &read));
    ASSERT_TRUE(ReadStepLine("1 54: 0:41*3", &read));
    ASSERT_TRUE(ReadStepLine("530 0 indent5: 2:0=見張り 0:0", &read));
    ASSERT_TRUE(ReadStepLine("30 46 closing: 2:1=", &read));
    ASSERT_EQ(read.size(), 6u);
    EXPECT_EQ(read[0].colour, kGrey);
    EXPECT_EQ(read[1].step, 43);
    EXPECT_EQ(read[1].colour, kBlack);
    EXPECT_EQ(read[2].variants, 3);
    EXPECT_EQ(read[3].layout, kIndent5);
    EXPECT_EQ(read[3].label, std::optional<std::string>("見張り"));
    EXPECT_EQ(read[4].label, std::nullopt);
    EXPECT_EQ(read[4].step, 1);
    EXPECT_EQ(read[5].layout, kClosing);
    EXPECT_EQ(read[5].label, std::optional<std::string>(""));
    for (const char* broken : {"7 42 0:8", "7 42 sideways: 0:8", "7 42: 0:8?", "7 42: 8", "7 42:", "7: 0:8"})
        EXPECT_FALSE(ReadStepLine(broken, &read)) << broken;
}

// The table is sorted and looked up by event, step and variant; what is not written is not found.
TEST(StoryTextLookup, FindsEachTextByItsKeyAndNothingElse) {
    ASSERT_GT(g_StoryTextCount, 0);
    for (int i = 0; i < g_StoryTextCount; ++i) {
        const StoryText& t = g_StoryTexts[i];
        EXPECT_EQ(FindStoryText(t.event, t.step, t.variant), &t);
        EXPECT_EQ(StoryTextOf(t.event, t.step, t.variant), t.text);
    }
    EXPECT_EQ(FindStoryText(1, 0), nullptr);      // the prologue's first step shows step 1's text itself
    EXPECT_EQ(FindStoryText(1, 54, 3), nullptr);  // the slow speech has three parts
    EXPECT_EQ(StoryTextOf(999, 0), nullptr);
    EXPECT_EQ(FindStoryText(0, 0), nullptr);
}

}  // namespace
