// The story texts against the events' step tables: every line step of a written event has its
// text, nothing is left over, and every text fits the message window in the game's own font.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/text.h"
#include "menus/ending.h"
#include "platform/common/glyph_text.h"
#include "platform/common/text_layout.h"
#include "state/story_texts.h"

namespace {

struct Face {
    int sheet;
    int cell;
};

constexpr std::uint32_t kBlack = 0xFF000000;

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
    const char* label = nullptr;
};

// Who speaks with which face (data/story/bible.md).
struct Speaker {
    Face first;
    Face last;
    const char* label;
};
const Speaker kSpeakers[] = {
    {{0, 0}, {0, 20}, "鴇羽"},        {{0, 32}, {0, 38}, "迅"},   {{0, 40}, {0, 41}, "影法師"},
    {{0, 42}, {0, 43}, "鬼灯"},       {{0, 48}, {0, 50}, "与市"}, {{0, 52}, {0, 53}, "蒼月"},
    {{0, 56}, {0, 59}, "宗玄"},       {{1, 0}, {1, 3}, "斑"},     {{1, 4}, {1, 5}, "刃鮫"},
    {{1, 6}, {1, 7}, "青嵐"},         {{1, 8}, {1, 10}, "鯨波"},  {{1, 11}, {1, 11}, "千草"},
    {{1, 12}, {1, 13}, "虚"},         {{1, 14}, {1, 14}, "千草"}, {{1, 16}, {1, 16}, "紅蓮"},
    {{1, 17}, {1, 17}, "白露"},       {{1, 18}, {1, 18}, "黒曜"}, {{1, 24}, {1, 26}, "藍"},
    {{1, 32}, {1, 33}, "岩鉄"},       {{1, 40}, {1, 41}, "蛇骨"}, {{1, 42}, {1, 42}, "鬼頭"},
    {{1, 43}, {1, 43}, "疾風"},       {{1, 44}, {1, 44}, "蛇骨"}, {{1, 48}, {1, 49}, "雷蔵"},
    {{1, 56}, {1, 57}, "牙堂"},       {{2, 0}, {2, 0}, "千鶴"},   {{2, 1}, {2, 2}, ""},
    {{2, 8}, {2, 8}, "頼綱"},         {{2, 9}, {2, 9}, "権六"},   {{2, 10}, {2, 12}, "小夜"},
    {{2, 16}, {2, 16}, "朝霧・夕霧"}, {{2, 17}, {2, 17}, "朝霧"}, {{2, 18}, {2, 18}, "夕霧"},
    {{2, 19}, {2, 20}, "囚人"},       {{2, 21}, {2, 21}, "お糸"},
};

const char* LabelOf(Face f) {
    for (const Speaker& s : kSpeakers)
        if (s.first.sheet == f.sheet && f.cell >= s.first.cell && f.cell <= s.last.cell) return s.label;
    return nullptr;
}

LineStep Line(int event, int step, int sheet, int cell) { return {event, step, {sheet, cell}}; }
LineStep Labelled(int event, int step, int sheet, int cell, const char* label) {
    return {event, step, {sheet, cell}, kBlack, kPlain, 1, label};
}
LineStep Choice(int event, int step, int sheet, int cell, int variants) {
    return {event, step, {sheet, cell}, kBlack, kPlain, variants};
}

// The step tables of the events written so far.
std::vector<LineStep> WrittenLineSteps() {
    std::vector<LineStep> steps;
    auto lines = [&](int event, int from, std::initializer_list<Face> faces) {
        int step = from;
        for (Face f : faces) steps.push_back(Line(event, step++, f.sheet, f.cell));
    };
    // The prologue; steps 1 to 6 and 71, 72 are on a black screen.
    lines(1, 1, {{1, 56}, {0, 48}, {1, 56}, {2, 19}, {2, 19}, {1, 56}, {1, 56}, {0, 2}, {1, 56}, {2, 20}});
    lines(1, 13, {{1, 56}, {0, 48}, {1, 56}});
    lines(1, 17, {{0, 48}});
    lines(1, 19, {{0, 48}});
    steps.push_back(Labelled(1, 22, 0, 40, "　　"));
    lines(1, 23, {{0, 10}, {0, 50}});
    steps.push_back(Labelled(1, 25, 0, 40, "　　"));
    lines(1, 26, {{0, 2}, {0, 2}, {0, 40}, {0, 49}});
    lines(1, 31, {{1, 56}, {0, 50}, {1, 56}, {0, 10}, {0, 48}});
    lines(1, 37, {{0, 2}});
    lines(1, 41, {{0, 2}});
    lines(1, 43, {{0, 2}});
    lines(1, 45, {{1, 56}, {0, 2}, {1, 56}, {0, 10}});
    lines(1, 50, {{1, 56}, {0, 10}, {1, 56}, {0, 2}});
    steps.push_back(Choice(1, 54, 0, 41, 3));  // the slow speech, one text after the other
    lines(1, 56, {{0, 41}, {0, 50}});
    lines(1, 60, {{0, 50}, {0, 5}, {0, 48}, {0, 48}, {0, 5}});
    lines(1, 68, {{0, 48}, {1, 56}});
    lines(1, 71, {{0, 48}, {1, 56}});
    // Exile: 灰ヶ原 in the dark, 迅 at 風見の里 and on 灰ヶ原, 野分の原, お糸 in 鳴瀬.
    lines(2, 2, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
    lines(3, 2, {{0, 0}, {0, 35}});
    lines(3, 5, {{0, 35}, {0, 0}, {0, 35}, {0, 34}, {0, 0}, {0, 34}, {0, 6}, {0, 34}, {0, 6}, {0, 34}});
    // clang-format off
    lines(4, 2, {{0, 35}, {0, 0}, {0, 34}, {0, 6}, {0, 35}, {0, 0}, {0, 35}, {0, 0}, {0, 35}, {0, 0}, {0, 35}, {0, 0},
                 {0, 35}, {0, 35}, {0, 35}, {0, 0}});
    // clang-format on
    lines(4, 19, {{0, 35}, {0, 0}});
    lines(4, 22, {{0, 9}, {0, 35}, {0, 35}, {0, 34}});
    lines(5, 1, {{0, 0}, {0, 0}});
    lines(5, 4, {{0, 0}});
    lines(6, 1, {{2, 21}, {0, 0},  {2, 21}, {0, 0},  {2, 21}, {0, 0},  {0, 0}, {2, 21}, {0, 0}, {2, 21},
                 {0, 0},  {2, 21}, {0, 0},  {2, 21}, {0, 0},  {2, 21}, {0, 0}, {2, 21}, {0, 0}, {2, 21}});
    lines(6, 22, {{2, 21}, {0, 7}});
    // The night of the fire; her unspoken thoughts are grey, 迅's word after the fight one of three.
    lines(7, 0, {{2, 21}, {0, 6}, {2, 21}, {2, 21}, {0, 6}});
    lines(7, 6, {{0, 6}});
    lines(7, 8, {{0, 9}});
    steps.push_back(Labelled(7, 10, 0, 42, "？？？"));
    lines(7, 11, {{0, 6}});
    // clang-format off
    lines(7, 13, {{0, 42}, {0, 0}, {0, 42}, {0, 42}, {0, 0}, {0, 42}, {0, 0}, {0, 42}, {0, 0}, {0, 42}, {0, 0}, {0, 42},
                  {0, 42}, {0, 6}, {0, 42}, {0, 9}});
    lines(7, 32, {{0, 0}, {0, 43}});
    lines(7, 35, {{0, 0}, {0, 0}, {0, 6}});
    lines(7, 39, {{0, 9}, {0, 9}});
    lines(7, 42, {{0, 8}, {0, 35}, {0, 8}, {0, 35}, {0, 56}, {0, 8}, {0, 56}, {0, 35}, {0, 35}, {0, 8}, {0, 35},
                  {0, 56}, {0, 35}, {0, 8}, {0, 32}, {0, 32}});
    for (int grey : {42, 44, 47, 51, 55}) steps[steps.size() - 16 + (grey - 42)].colour = 0xFF3C3C3C;
    lines(7, 59, {{0, 35}});
    steps.push_back(Choice(7, 60, 0, 35, 3));
    lines(7, 61, {{0, 58}, {0, 34}, {0, 58}, {0, 32}, {0, 59}, {0, 35}});
    lines(7, 68, {{0, 58}, {0, 35}, {0, 58}, {0, 35}, {0, 58}, {0, 35}, {0, 58}, {0, 35}});
    // Awake by the road; 頼綱 and 権六 in 柵の村.
    lines(8, 0, {{0, 0}, {0, 0}});
    lines(8, 3, {{0, 0}, {0, 0}});
    lines(9, 1, {{0, 0}, {2, 9}, {0, 0}, {2, 9}, {0, 8}, {2, 9}, {0, 0}, {2, 8}, {0, 0}, {2, 9}, {0, 0}, {2, 8}, {2, 9},
                 {0, 0}, {2, 9}, {2, 8}, {2, 9}});
    lines(9, 19, {{2, 9}, {2, 8}});
    lines(9, 22, {{0, 0}});
    // 斑's chapter: 猫ヶ崖 with the orb's two notices, the village's talk, the gorge with the sword's
    // notice, home.
    lines(10, 0, {{1, 0}, {0, 6}, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 0},
                  {1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 2}, {0, 0}});
    // clang-format on
    lines(10, 19, {{1, 2}, {0, 0}, {1, 2}});
    lines(10, 23, {{0, 0}, {0, 0}});
    for (int step : {25, 26}) steps.push_back({10, step, {2, 2}, kBlack, kIndent4});
    lines(11, 0,
          {{2, 9}, {2, 8}, {0, 0}, {2, 8}, {2, 9}, {2, 8}, {2, 9}, {0, 0}, {2, 8}, {0, 0}, {2, 9}, {0, 0}, {2, 8}});
    lines(11, 14, {{0, 0}, {2, 9}, {2, 8}, {2, 8}, {2, 9},  {0, 0}, {2, 8}, {0, 0},  {2, 9}, {2, 8}, {2, 9}, {2, 8},
                   {0, 0}, {2, 8}, {0, 0}, {2, 8}, {0, 14}, {2, 9}, {2, 8}, {0, 14}, {2, 9}, {0, 0}, {0, 14}});
    lines(12, 1, {{0, 8}, {2, 8}, {2, 9}, {0, 8}, {1, 0}, {0, 0}, {1, 0}, {1, 0}, {0, 14}, {1, 0}});
    lines(12, 14, {{1, 0}, {0, 8}});
    lines(12, 17, {{1, 1}});
    lines(12, 20, {{1, 3}, {0, 14}, {1, 3}});
    lines(12, 25, {{1, 3}});
    lines(12, 27, {{0, 6}, {0, 14}});
    steps.push_back({12, 30, {2, 2}, kBlack, kIndent4});
    lines(12, 32, {{0, 14}});
    lines(12, 34, {{0, 0}, {2, 9}, {2, 8}, {0, 0}});
    lines(13, 0, {{2, 8}, {0, 0}, {2, 9}, {0, 0}, {0, 0}, {2, 9}, {0, 0}, {2, 9}, {0, 0}, {0, 0}, {2, 8},
                  {0, 0}, {2, 8}, {0, 0}, {2, 8}, {0, 0}, {2, 9}, {2, 9}, {0, 0}, {2, 8}, {0, 0}, {2, 8},
                  {0, 0}, {2, 8}, {0, 0}, {2, 8}, {2, 9}, {2, 8}, {0, 0}, {2, 8}, {2, 9}, {0, 0}, {2, 8}});
    // 渡瀬's elder, and the gathering with its time-skip caption on the black screen.
    lines(14, 1, {{2, 0}, {0, 14}, {2, 0}, {2, 0},  {0, 14}, {2, 0},  {0, 14}, {0, 14}, {2, 0}, {0, 14},
                  {2, 0}, {0, 14}, {2, 0}, {0, 14}, {2, 0},  {0, 14}, {2, 0},  {0, 6},  {2, 0}, {0, 14},
                  {2, 0}, {0, 8},  {2, 0}, {0, 14}, {2, 0},  {2, 0},  {2, 0},  {0, 14}});
    // clang-format off
    lines(15, 0, {{2, 0}, {0, 14}, {2, 0}, {0, 14}, {2, 0}, {0, 14}, {2, 0}, {0, 14}, {2, 0}, {0, 14}, {2, 0}, {0, 14},
                  {2, 0}, {2, 0}, {0, 8}, {0, 8}, {2, 0}, {0, 14}});
    // clang-format on
    lines(15, 20,
          {{2, 9},  {2, 8},  {0, 14}, {2, 8},  {2, 8},  {2, 0},  {0, 14}, {0, 14}, {0, 14}, {2, 8},  {0, 14}, {2, 9},
           {0, 14}, {0, 14}, {0, 14}, {2, 8},  {0, 14}, {0, 14}, {2, 0},  {0, 14}, {0, 14}, {0, 14}, {2, 9},  {2, 8},
           {2, 9},  {0, 14}, {2, 8},  {0, 14}, {2, 9},  {2, 0},  {0, 14}, {0, 14}, {0, 14}, {0, 14}, {2, 9},  {0, 14},
           {0, 14}, {0, 14}, {0, 14}, {2, 8},  {0, 14}, {0, 14}, {0, 14}, {0, 14}, {2, 0},  {0, 14}, {2, 9},  {2, 0}});
    lines(15, 70, {{2, 1}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}});
    lines(15, 79, {{2, 8}, {0, 14}, {2, 9}, {2, 8}, {2, 8}, {0, 14}, {2, 0}, {0, 14}, {2, 8}, {0, 14}});
    lines(15, 90, {{2, 0}, {0, 14}, {2, 0}});
    // The quay and the deck; the sword's notice in the indented layout.
    lines(16, 0, {{0, 14}, {0, 7}});
    lines(16, 3, {{2, 9}, {0, 7}});
    lines(16, 6, {{0, 9}});
    lines(16, 8, {{1, 9}, {1, 9}, {0, 9}});
    lines(16, 13, {{1, 9}});
    lines(17, 1, {{0, 0}, {2, 8}, {2, 9}, {0, 6}, {2, 9}, {2, 8}, {0, 0}, {0, 0}, {0, 0}, {2, 8}});
    lines(17, 12, {{0, 0}, {2, 8}});
    lines(17, 15, {{1, 4}, {2, 8}, {0, 16}, {1, 4}, {0, 16}, {2, 8}, {1, 4}, {0, 7}, {2, 8}});
    lines(17, 26, {{0, 14}, {0, 14}, {1, 4}, {0, 14}, {0, 14}});
    lines(17, 33, {{1, 4}, {0, 14}, {1, 4}, {0, 14}});
    lines(17, 38, {{0, 6}, {0, 14}});
    steps.push_back({17, 40, {2, 2}, kBlack, kIndent4});
    lines(17, 41, {{0, 14}});
    // clang-format off
    lines(17, 43, {{0, 9}, {0, 8}, {2, 8}, {0, 14}, {2, 8}, {0, 14}, {2, 8}, {2, 8}, {0, 14}, {2, 8}, {0, 14}, {2, 8},
                   {0, 14}, {2, 8}, {0, 14}, {2, 8}, {0, 14}});
    // The island: every line indented, the arrival's first a tab deeper.
    auto indented = [&](int event, int from, std::initializer_list<Face> faces) {
        int step = from;
        for (Face f : faces) steps.push_back({event, step++, f, kBlack, kIndent4});
    };
    steps.push_back({18, 0, {0, 14}, kBlack, kIndent5});
    indented(18, 1, {{2, 8}, {0, 14}, {2, 8}, {0, 14}, {2, 8}, {0, 14}, {2, 8}, {2, 8}, {0, 14}, {2, 8}, {0, 14},
                     {2, 8}, {0, 14}, {2, 8}, {0, 14}, {2, 8}, {0, 14}});
    indented(18, 19, {{0, 14}, {2, 8}, {0, 14}, {2, 8}, {0, 14}, {0, 14}, {2, 8}});
    indented(19, 0, {{2, 10}, {2, 8},  {0, 14}, {2, 10}, {2, 8},  {0, 6},  {2, 10}, {0, 0},  {2, 10}, {2, 8},  {2, 10},
                     {0, 0},  {2, 10}, {2, 8},  {0, 9},  {2, 10}, {0, 14}, {2, 10}, {0, 14}, {2, 8},  {2, 10}, {2, 8},
                     {2, 10}, {2, 10}, {2, 8},  {2, 10}, {2, 8},  {2, 10}, {2, 8},  {0, 14}, {2, 10}, {2, 8},  {0, 14},
                     {2, 10}, {0, 14}, {2, 8},  {0, 14}, {0, 14}, {2, 8},  {0, 14}, {2, 10}, {2, 8}});
    indented(20, 0, {{0, 16}, {1, 25}, {1, 25}, {0, 16}, {1, 25}, {0, 14}, {1, 25}});
    indented(20, 8, {{1, 25}, {0, 14}, {1, 25}});
    indented(21, 1, {{2, 17}, {2, 18}, {0, 16}, {2, 17}, {2, 18}, {0, 16}, {2, 17}, {2, 18}, {2, 17}, {0, 16}, {2, 18},
                     {2, 17}, {0, 16}, {2, 16}, {2, 16}});
    indented(21, 18, {{2, 17}, {2, 18}, {2, 17}, {2, 18}, {2, 17}, {2, 18}, {0, 9},  {2, 18}, {2, 17},
                      {2, 18}, {0, 8},  {2, 18}, {0, 8},  {2, 17}, {2, 17}, {0, 8},  {2, 17}, {2, 17},
                      {0, 14}, {2, 18}, {2, 17}, {0, 14}, {2, 18}, {2, 17}, {2, 17}, {0, 9},  {2, 18},
                      {2, 17}, {0, 14}, {2, 17}, {2, 18}, {2, 17}, {2, 18}, {0, 14}, {2, 16}, {0, 14}});
    indented(22, 1, {{0, 48}, {0, 0}, {1, 25}, {0, 48}, {1, 25}, {0, 48}, {1, 25}, {0, 0}, {2, 16}, {0, 9}, {1, 25},
                     {0, 48}, {1, 25}, {0, 48}});
    // clang-format on
    indented(22, 16, {{1, 25}, {0, 8}, {1, 25}, {0, 8}, {1, 25}, {0, 17}, {0, 17}});
    indented(22, 26, {{1, 25}, {0, 17}, {1, 25}, {0, 14}, {1, 25}, {0, 14}, {1, 25}, {0, 14}, {1, 25},
                      {0, 8},  {1, 25}, {1, 25}, {0, 14}, {1, 25}, {0, 14}, {1, 25}, {0, 14}, {1, 25},
                      {0, 14}, {1, 25}, {0, 9},  {1, 25}, {0, 9},  {1, 25}, {1, 25}, {1, 25}, {0, 8},
                      {1, 25}, {0, 8},  {1, 25}, {0, 0},  {1, 25}, {0, 0},  {1, 25}, {1, 25}, {0, 0}});
    indented(22, 63, {{0, 0}});
    // The road to the castle town and the checkpoint.
    indented(23, 1, {{2, 8},  {0, 0}, {2, 10}, {0, 9},  {2, 10}, {0, 0}, {2, 10}, {0, 0}, {2, 10},
                     {2, 8},  {0, 0}, {2, 10}, {2, 8},  {0, 0},  {2, 8}, {2, 10}, {2, 8}, {0, 0},
                     {2, 10}, {2, 8}, {0, 0},  {2, 10}, {2, 8},  {0, 0}, {2, 10}, {2, 8}});
    indented(24, 0, {{0, 35}, {0, 0}, {0, 35}, {0, 32}, {2, 8}, {0, 32}, {0, 16}, {2, 8}, {0, 16}, {0, 32}, {2, 10}});
    indented(24, 12, {{0, 16}, {1, 40}, {0, 32}, {0, 7}, {0, 32}, {2, 8}, {0, 32}});
    indented(24, 20, {{2, 8}});
    indented(24, 22, {{0, 16}});
    indented(25, 1,
             {{0, 9}, {1, 32}, {0, 8}, {1, 32}, {0, 8}, {1, 32}, {0, 17}, {1, 32}, {0, 17}, {1, 32}, {0, 17}, {1, 32}});
    indented(25, 14, {{1, 32}});
    indented(25, 16, {{2, 8}, {0, 14}, {2, 8}, {0, 14}, {2, 8}, {0, 14}, {2, 8}});
    indented(25, 24, {{0, 17}, {1, 32}});
    indented(25, 28, {{1, 32}, {0, 14}, {0, 14}});
    indented(25, 32, {{0, 9}, {1, 9}, {0, 9}, {1, 9}, {0, 8}, {1, 9}, {0, 8}, {1, 9}});
    // clang-format off
    indented(26, 1, {{1, 8}, {0, 14}, {1, 8}, {0, 14}, {1, 8}, {0, 14}, {1, 8}, {1, 8}, {0, 14}, {1, 8}, {1, 8},
                     {0, 14}, {1, 8}, {0, 14}, {0, 14}, {1, 8}, {0, 17}, {1, 8}});
    indented(26, 21, {{1, 9}, {0, 17}, {1, 9}, {0, 17}, {1, 9}, {1, 9}, {0, 17}, {1, 9}, {0, 17}, {1, 9}});
    indented(27, 1, {{2, 8}, {0, 17}, {2, 8}, {0, 14}, {2, 8}, {0, 14}, {0, 14}, {2, 8}, {0, 14}, {2, 8}, {0, 17},
                     {2, 8}, {0, 14}, {2, 8}, {0, 17}, {2, 8}, {1, 9}});
    indented(27, 19, {{0, 17}, {1, 9}, {0, 8}, {1, 9}, {1, 9}, {1, 9}, {0, 8}});
    indented(28, 1, {{0, 35}, {0, 16}, {0, 35}, {0, 16}, {0, 35}, {0, 16}, {0, 35}, {0, 35}, {0, 16}, {0, 35}, {0, 16},
                     {0, 35}, {0, 35}, {0, 35}, {0, 35}, {0, 9}, {0, 35}});
    // clang-format on
    indented(28, 19, {{0, 7}, {0, 35}, {0, 35}, {0, 8}, {0, 35}, {0, 35}, {0, 16}, {0, 35}});
    // 蛇ヶ淵: the temple (step 40 shows step 28's text again), 蛇骨 further on (step 8 shows step 1's),
    // 小夜's watch, the general on the road, back for the lord, and 頼綱 waking at 岩屋の関.
    indented(29, 1, {{2, 10}, {1, 40}, {0, 7}});
    indented(29, 5, {{2, 8}, {0, 14}, {2, 8}, {1, 40}, {0, 14}, {1, 40}, {1, 40}, {0, 14}, {1, 40}});
    indented(29, 15, {{0, 9}, {1, 40}, {2, 8}, {2, 12}, {0, 9}, {1, 40}});
    indented(29, 22, {{2, 10}, {0, 17}, {2, 10}, {0, 17}, {2, 10}});
    indented(29, 28, {{0, 17}, {2, 10}, {0, 17}, {2, 10}, {2, 8}, {0, 17}, {2, 10}, {0, 17}, {2, 12}, {2, 8}, {0, 17}});
    indented(29, 41, {{0, 17}});
    indented(30, 1, {{1, 40}, {0, 17}, {1, 40}, {0, 17}, {0, 17}, {1, 40}});
    indented(30, 9, {{0, 17}, {1, 40}});
    indented(30, 13, {{0, 17}, {1, 40}, {0, 17}});
    indented(30, 18, {{0, 8}});
    indented(30, 20, {{0, 8}});
    indented(30, 22, {{2, 12}, {2, 0}});
    indented(30, 25, {{1, 5}, {2, 12}, {1, 5}, {2, 12}, {1, 5}, {2, 12}});
    indented(30, 33, {{1, 5}, {2, 10}, {1, 5}, {2, 10}, {1, 5}});
    indented(30, 39, {{2, 10}});
    indented(30, 43, {{0, 8}});
    indented(30, 45, {{0, 8}});
    steps.push_back({30, 46, {2, 1}, kBlack, kClosing, 1, ""});
    // clang-format off
    indented(31, 1, {{2, 10}, {2, 8}, {2, 10}, {2, 8}, {2, 10}, {2, 8}, {2, 10}, {2, 8}, {2, 10}, {2, 8}, {2, 10},
                     {2, 8}, {2, 10}});
    // clang-format on
    indented(31, 15, {{2, 10}, {2, 8}});
    indented(31, 18, {{2, 12}, {2, 8}, {2, 10}, {2, 8}, {2, 10}});
    indented(31, 24, {{2, 0}, {2, 12}, {2, 8}, {2, 10}});
    indented(32, 1, {{1, 42}, {2, 10}, {1, 42}, {1, 42}, {2, 10}, {1, 42}, {2, 10}, {1, 42}});
    indented(32, 10, {{0, 3}, {2, 10}, {0, 3}, {1, 42}, {0, 3}, {1, 42}, {0, 3}, {1, 42}, {0, 3}, {1, 42}, {0, 3}});
    indented(32, 22, {{2, 10}, {2, 10}, {0, 3}, {2, 10}, {0, 3}, {0, 3}, {2, 10}, {0, 3}, {2, 10}, {0, 3}});
    lines(33, 1, {{0, 3}, {2, 8}, {2, 10}, {0, 3}, {2, 8}});
    lines(33, 7, {{0, 3}});
    indented(34, 1, {{0, 3}, {2, 8}, {0, 3}, {2, 8}, {0, 3}, {2, 8}, {2, 12}, {0, 3}, {2, 8},  {0, 3},
                     {2, 8}, {2, 8}, {2, 8}, {0, 3}, {2, 8}, {0, 3}, {2, 12}, {2, 8}, {2, 10}, {0, 3}});
    // The bout for money on 鳴瀬の外れ, and 宗玄 finding her there; 与市's last word is one of two.
    lines(35, 1, {{0, 48}, {0, 3}, {0, 48}, {0, 3}, {0, 48}, {0, 3}, {0, 48}, {0, 3}});
    lines(35, 12, {{0, 48}, {0, 48}, {0, 48}});
    steps.push_back(Choice(35, 15, 0, 48, 2));
    lines(36, 1, {{0, 58}, {0, 3}, {0, 56}, {0, 56}});
    lines(36, 6, {{0, 3}, {0, 19}});
    // 白砂砦, 霧降峠 and the curse cut out at 岩屋の関.
    lines(37, 1, {{1, 56}, {0, 3}, {1, 56}, {0, 3}, {1, 56}, {0, 3}, {1, 56}, {0, 3}});
    lines(37, 11, {{1, 56}, {0, 3}, {1, 56}, {0, 3}, {1, 56}, {0, 3}});
    lines(37, 18, {{0, 35}, {0, 19}, {1, 56}, {0, 35}, {1, 56}});
    // clang-format off
    lines(37, 24, {{0, 32}, {0, 18}, {0, 35}, {0, 3}, {0, 35}, {0, 35}, {0, 3}, {0, 35}, {0, 35}, {0, 35}, {0, 35},
                   {0, 3}, {0, 35}, {0, 3}, {0, 32}, {0, 32}, {0, 3}});
    lines(37, 43, {{0, 35}, {0, 32}, {0, 3}, {0, 35}, {0, 3}, {0, 3}});
    lines(38, 1, {{1, 42}, {0, 3}, {1, 42}, {0, 3}, {1, 42}, {0, 3}, {1, 42}, {0, 3}, {1, 42}, {0, 3}, {1, 42}, {0, 3},
                  {1, 42}, {1, 42}, {0, 3}});
    // clang-format on
    lines(38, 17, {{0, 3}});
    lines(39, 1, {{2, 8}, {0, 19}, {2, 8}, {0, 3}, {2, 8}, {0, 3}, {2, 8}, {0, 3}, {2, 8}, {0, 3}, {2, 8}});
    lines(39, 13, {{2, 10}, {0, 3}, {2, 10}, {0, 3}, {2, 10}, {0, 3}});
    lines(39, 21, {{2, 8}, {2, 10}, {0, 3}, {0, 3}, {2, 8}, {0, 3}, {0, 3}, {2, 12}, {0, 3}, {2, 8}, {0, 3}, {2, 8}});
    lines(39, 34, {{0, 3}, {2, 8}, {2, 10}, {0, 3}});
    // 鬼頭 in 鳴瀬, and 疾風's pass at 白砂砦 with 迅's talk after it.
    lines(40, 1, {{1, 42}, {0, 3}, {1, 42}, {0, 20}, {1, 42}});
    lines(40, 8, {{0, 3}, {0, 3}});
    lines(41, 1, {{1, 43}, {0, 3}, {1, 43}, {0, 3}, {1, 43}, {0, 3}, {1, 43}, {0, 20}, {1, 43}, {1, 43}, {0, 20}});
    lines(41, 16, {{1, 43}, {0, 3}, {0, 3}});
    lines(41, 20, {{0, 35}, {0, 3}, {0, 35}, {0, 3}, {0, 35}, {0, 3}, {0, 35}, {0, 3}, {0, 35}, {0, 3}, {0, 35}});
    lines(41, 32, {{0, 3}, {0, 35}, {0, 3}, {0, 35}, {0, 35}, {0, 35}, {0, 3}, {0, 35}, {0, 3}});
    // The swordsman's test, the companion's return and the chained gate.
    indented(42, 1, {{0, 56}, {0, 3}, {0, 56}, {0, 3}, {0, 56}, {0, 56}, {0, 3}, {0, 56}, {0, 3}, {0, 56}});
    indented(42, 12, {{0, 3}});
    indented(43, 1, {{2, 8},  {0, 3}, {2, 10}, {0, 3},  {2, 10}, {2, 8}, {0, 3},  {2, 10}, {2, 8},  {0, 3},
                     {2, 8},  {0, 3}, {0, 3},  {2, 8},  {0, 3},  {2, 8}, {2, 10}, {2, 10}, {2, 8},  {2, 10},
                     {0, 3},  {2, 8}, {0, 3},  {2, 10}, {2, 10}, {0, 3}, {2, 10}, {0, 3},  {2, 10}, {0, 3},
                     {2, 10}, {2, 8}, {0, 3},  {0, 3},  {2, 8},  {0, 3}, {2, 10}, {2, 8}});
    indented(44, 0, {{0, 3}, {2, 10}, {0, 3}, {2, 10}, {0, 3}});
    indented(45, 1, {{0, 3}, {2, 10}, {0, 3}, {2, 10}, {0, 3}, {2, 10}});
    // clang-format off
    indented(45, 8, {{0, 56}, {0, 3}, {0, 56}, {0, 3}, {0, 56}, {0, 56}, {0, 3}, {2, 10}, {0, 56}, {0, 56}, {2, 10},
                     {0, 3}, {0, 56}});
    indented(45, 22, {{0, 3}, {2, 10}, {0, 3}});
    indented(46, 2, {{0, 56}, {0, 3}, {0, 56}, {0, 3}, {0, 56}, {0, 3}, {0, 56}, {0, 56}, {0, 3}, {0, 56}, {0, 3},
                     {0, 56}, {0, 3}, {0, 56}, {0, 56}, {0, 3}, {0, 56}, {2, 10}});
    // clang-format on
    indented(46, 21, {{0, 56}});
    indented(46, 24, {{0, 56}, {0, 3}});
    indented(46, 27, {{2, 10}, {0, 3}});
    indented(47, 2, {{0, 3}, {0, 48}, {0, 3}, {0, 48}});
    indented(47, 7, {{2, 12}, {0, 3}, {0, 48}, {2, 12}, {0, 48}, {0, 48}, {0, 3}, {0, 48}});
    indented(47, 17, {{0, 48}, {0, 3}, {0, 48}, {0, 3}});
    indented(47, 23, {{0, 48}, {0, 3}, {0, 48}, {0, 18}, {0, 48}, {0, 3}, {0, 48}, {0, 48}, {0, 3}, {0, 19}});
    indented(47, 34, {{0, 18}});
    // After the chained gate: 岩屋の関, 宗玄's sword in 鶴舞, 千草 at 蛇ヶ淵.
    lines(48, 1, {{2, 8}, {0, 3}, {2, 10}, {0, 3}});
    lines(48, 6, {{1, 42}, {1, 42}});
    lines(48, 9,
          {{2, 8}, {0, 3}, {2, 8},  {2, 8}, {0, 3}, {2, 10}, {2, 10}, {0, 3}, {2, 10}, {0, 3}, {2, 10}, {0, 3}, {2, 8},
           {0, 3}, {0, 3}, {2, 10}, {0, 3}, {2, 8}, {0, 3},  {2, 8},  {2, 8}, {0, 3},  {0, 3}, {2, 8},  {0, 3}});
    lines(49, 1,
          {{0, 56}, {0, 3},  {0, 56}, {0, 3},  {0, 56}, {0, 56}, {0, 3},  {0, 56}, {0, 3},  {0, 56}, {0, 3},  {0, 56},
           {0, 3},  {0, 56}, {0, 3},  {0, 56}, {0, 56}, {0, 3},  {0, 56}, {0, 3},  {0, 56}, {0, 3},  {0, 56}, {0, 3},
           {0, 56}, {0, 3},  {0, 56}, {0, 56}, {0, 3},  {0, 56}, {2, 2},  {0, 56}, {0, 3},  {0, 56}, {0, 3},  {0, 56}});
    // clang-format off
    lines(50, 1, {{1, 14}, {0, 3}, {1, 14}, {0, 3}, {1, 14}, {0, 3}, {1, 14}, {0, 3}, {0, 3}, {1, 14}, {0, 3}, {1, 14},
                  {1, 14}, {0, 3}, {1, 14}, {1, 14}, {0, 3}, {1, 14}, {1, 14}});
    // The three side fights, each with the orb notice that only the last one won shows.
    lines(51, 1, {{1, 25}, {0, 3}, {1, 25}, {0, 3}, {0, 3}, {1, 25}, {0, 3}, {1, 25}, {0, 3}, {1, 25}, {0, 3}, {1, 25},
                  {0, 3}, {1, 25}, {0, 3}, {1, 25}});
    lines(51, 19, {{1, 25}, {0, 3}, {1, 25}, {0, 3}, {1, 25}, {0, 3}, {1, 25}, {0, 3}, {1, 25}, {0, 3}, {1, 25}, {0, 3},
                   {0, 3}, {1, 25}, {0, 3}, {1, 25}, {2, 1}});
    // clang-format on
    lines(52, 1, {{0, 3}, {1, 40}, {1, 40}, {0, 3}, {1, 40}, {1, 40}, {0, 3}, {1, 40}, {0, 3}, {1, 40}, {0, 3}});
    lines(52, 14, {{1, 40}, {0, 3}, {1, 40}, {0, 3}, {1, 40}, {0, 3}});
    lines(52, 21, {{1, 40}, {0, 3}, {1, 40}, {0, 3}, {1, 40}, {0, 3}, {1, 40}, {2, 1}});
    lines(53, 1, {{1, 14}, {0, 3}, {1, 14}, {1, 14}, {1, 14}, {0, 3}, {1, 14}, {0, 3}});
    lines(53, 11, {{1, 14}, {0, 3}, {2, 1}});
    // 迅's last form on 霧降峠; 0:37 is his broken face.
    lines(54, 1, {{0, 3}, {0, 3}});
    lines(54, 5, {{0, 35}, {0, 3},  {0, 35}, {0, 35}, {0, 3},  {0, 35}, {0, 3},  {0, 35}, {0, 3},
                  {0, 35}, {0, 3},  {0, 3},  {0, 3},  {0, 35}, {0, 35}, {0, 35}, {0, 3},  {0, 35},
                  {0, 3},  {0, 35}, {0, 3},  {0, 37}, {0, 3},  {0, 37}, {0, 37}, {0, 3}});
    // clang-format off
    lines(54, 33, {{0, 35}, {0, 3}, {0, 35}, {0, 3}, {0, 35}, {0, 3}, {0, 35}, {0, 35}, {2, 2}, {0, 3}, {0, 35}, {0, 3},
                   {0, 35}});
    // clang-format on
    // Beyond the chained gate: 雷蔵's duel in the shore town, the gate, the first three guardians.
    lines(55, 1, {{1, 49}, {0, 3}, {1, 49}, {0, 3}, {1, 49}, {0, 3}, {1, 49}, {0, 3}});
    lines(55, 11, {{0, 3}, {1, 49}, {0, 3}, {1, 49}, {0, 3}, {0, 3}, {0, 3}});
    lines(56, 1, {{0, 3}});
    lines(56, 3, {{0, 3}});
    lines(57, 1, {{0, 3}});
    lines(57, 3, {{1, 7}, {0, 19}, {1, 7}, {0, 19}, {1, 7}, {1, 7},  {1, 7}, {0, 19}, {1, 7},
                  {0, 3}, {1, 7},  {0, 3}, {1, 7},  {0, 3}, {1, 7},  {0, 3}, {1, 7},  {1, 7},
                  {0, 3}, {1, 7},  {0, 3}, {1, 7},  {1, 7}, {0, 19}, {1, 7}, {0, 3},  {1, 7}});
    lines(57, 32, {{1, 7}, {1, 7}, {0, 3}});
    // clang-format off
    lines(58, 1, {{0, 3}, {1, 16}, {0, 3}, {1, 16}, {0, 3}, {1, 16}, {0, 3}, {1, 16}, {0, 3}, {1, 16}, {0, 3}, {1, 16},
                  {0, 3}, {1, 16}});
    // clang-format on
    lines(58, 17, {{0, 3}, {1, 16}, {0, 3}, {1, 16}, {0, 3}, {1, 16}, {1, 16}, {0, 3}, {1, 16}, {0, 3}, {0, 3}});
    lines(59, 1, {{0, 3}, {1, 17}, {1, 17}, {1, 17}, {0, 3}, {1, 17}, {0, 3}});
    lines(59, 10, {{1, 17}, {0, 3}, {1, 17}, {0, 3}, {1, 17}, {0, 3}, {1, 17}, {0, 3}});
    // Deep in the castle: 蒼月, the 虚's shard and the fight with his foxes.
    indented(60, 1, {{0, 3}, {0, 53}, {0, 3}, {0, 53}, {0, 19}, {0, 19}, {0, 53}, {0, 3}, {0, 53}, {0, 3}});
    indented(60, 12, {{1, 13}, {0, 3},  {1, 13}, {0, 53}, {1, 13}, {0, 53}, {0, 18}, {1, 13}, {0, 3},  {0, 53}, {1, 13},
                      {1, 13}, {0, 18}, {1, 13}, {0, 3},  {0, 53}, {0, 3},  {0, 53}, {0, 3},  {0, 53}, {0, 3}});
    indented(60, 35, {{0, 3}});
    indented(60, 37, {{1, 13}, {0, 3},  {1, 13}, {0, 3}, {1, 13}, {0, 3},  {1, 13}, {1, 13}, {0, 3}, {1, 13},
                      {0, 3},  {1, 13}, {0, 3},  {0, 3}, {0, 3},  {0, 53}, {0, 3},  {0, 53}, {0, 3}, {0, 53}});
    // The road to the last fight: 黒曜, 蒼月's gift, 迅 come back, the 虚 on 終の原.
    // clang-format off
    lines(61, 1, {{1, 18}, {0, 3}, {1, 18}, {0, 3}, {1, 18}, {0, 3}, {1, 18}, {0, 3}, {1, 18}, {0, 3}, {1, 18}, {0, 3},
                  {1, 18}, {0, 3}, {1, 18}, {0, 3}});
    lines(61, 19, {{1, 18}, {0, 3}, {1, 18}, {0, 3}, {1, 18}, {0, 3}});
    indented(62, 2, {{0, 53}, {0, 3}, {0, 53}, {0, 3}, {0, 53}, {0, 3}, {0, 53}, {0, 3}, {0, 53}, {0, 3}, {0, 53},
                     {0, 3}, {0, 53}, {0, 3}, {0, 53}});
    // clang-format on
    lines(62, 17, {{2, 2}});
    indented(63, 0, {{2, 10}, {0, 3}, {2, 10}, {0, 3}, {2, 10}, {0, 3}, {2, 10}, {0, 3}, {2, 10}, {0, 3}});
    indented(63, 11, {{0, 38}, {0, 3},  {0, 38}, {0, 3},  {2, 10}, {0, 38}, {0, 3},  {2, 10}, {0, 38},
                      {0, 3},  {0, 38}, {0, 3},  {0, 38}, {2, 10}, {0, 3},  {2, 10}, {0, 3},  {0, 38},
                      {2, 10}, {0, 38}, {0, 3},  {0, 38}, {2, 10}, {0, 3},  {0, 38}, {0, 3},  {0, 38}});
    indented(63, 39, {{0, 3},  {2, 10}, {0, 3},  {2, 10}, {0, 3},  {2, 10}, {0, 3}, {2, 10}, {0, 3}, {2, 10}, {2, 10},
                      {2, 10}, {0, 3},  {2, 10}, {0, 3},  {2, 10}, {2, 10}, {0, 3}, {2, 10}, {0, 3}, {2, 10}});
    indented(64, 2, {{1, 13}, {0, 3},  {1, 13}, {2, 10}, {1, 13}, {0, 3},  {1, 13}, {1, 13}, {1, 13},
                     {1, 13}, {1, 13}, {0, 3},  {1, 13}, {0, 3},  {1, 13}, {1, 13}, {0, 3},  {1, 13},
                     {1, 13}, {0, 3},  {1, 13}, {0, 3},  {2, 10}, {1, 13}, {0, 3},  {2, 10}});
    indented(64, 29, {{1, 13}, {0, 3}, {1, 13}});
    indented(64, 34, {{0, 3}, {1, 13}, {0, 3}, {1, 13}, {0, 3}, {1, 13}, {0, 3}, {1, 13}, {0, 3}, {1, 13}, {0, 3}});
    // The epilogue, every line indented.
    indented(65, 1, {{0, 3}, {2, 10}, {0, 3}, {2, 10}, {0, 3}, {2, 10}, {0, 3}, {2, 10}, {0, 3}, {2, 10}, {0, 3}});
    indented(66, 1,
             {{1, 25}, {1, 40}, {1, 25}, {1, 40}, {1, 25}, {1, 40}, {1, 25}, {1, 40}, {1, 25}, {1, 40}, {1, 25}});
    indented(67, 1, {{1, 14}, {0, 38}, {1, 14}, {0, 38}, {1, 14}, {0, 38}, {1, 14}, {0, 38}, {1, 14}});
    indented(67, 11, {{0, 38}});
    indented(68, 1, {{0, 56}, {1, 0}, {0, 56}, {1, 0}, {0, 56}, {1, 0}, {0, 56}});
    indented(69, 3, {{0, 3}, {2, 8}, {2, 10}, {2, 8}, {2, 10}});
    // clang-format off
    indented(69, 9, {{0, 53}, {0, 3}, {0, 53}, {2, 8}, {2, 10}, {0, 3}, {2, 8}, {0, 53}, {0, 3}, {0, 53}, {0, 3},
                     {2, 10}, {2, 8}, {0, 53}, {0, 3}});
    // clang-format on
    // The talks of map 6 (event 506, step 100 * slot + step): the statue's two notices, the
    // villagers' lines in the village's indented layout.
    lines(506, 0, {{2, 1}, {2, 1}});
    for (int slot : {1, 2, 4}) steps.push_back({506, 100 * slot, {2, 0}, kBlack, kIndent5, 1, "村人"});
    // clang-format off
    {
        // The talks on the road from the gate to the island: line by line from a step of a slot, the
        // face 2:0 speaking as the map's villager, guard or lookout.
        auto talk = [&](int map, int slot, int from, std::initializer_list<Face> faces, const char* staff = nullptr,
                        Layout layout = kPlain) {
            int step = 100 * slot + from;
            for (Face f : faces)
                steps.push_back(
                    {500 + map, step++, f, kBlack, layout, 1, f.sheet == 2 && f.cell == 0 ? staff : nullptr});
        };
        auto row3 = [&](int map, int step, Face f) { steps.push_back({500 + map, step, f, kBlack, kRow3}); };
        const Face her{0, 0}, staff{2, 0}, lord{2, 8}, retainer{2, 9};
        talk(24, 0, 0, {staff}, "村人");
        talk(24, 1, 0, {staff, her, staff, her}, "門番");
        for (int slot : {2, 3}) talk(24, slot, 0, {staff, her, staff, her, staff}, "門番");
        talk(24, 4, 0, {her});
        row3(24, 401, {2, 1});
        talk(30, 0, 0,
             {her, staff, her, staff, staff, her, staff, her, staff, staff, staff, her, staff, her, staff, {0, 9},
              staff},
             "見張り");
        talk(30, 1, 0, {staff}, "見張り");
        row3(30, 101, {2, 2});
        talk(30, 1, 2, {staff, her}, "見張り");
        talk(30, 2, 0, {staff, {0, 6}, staff, {0, 9}, staff, her, staff, her, staff, her}, "見張り");
        talk(32, 0, 0, {her, lord}, nullptr, kIndent5);
        for (int step : {0, 2})
            talk(32, 1, step, {lord}, nullptr, kIndent5), talk(32, 2, step, {retainer}, nullptr, kIndent5);
        talk(32, 1, 4, {her, her, her}, nullptr, kIndent5);
        talk(32, 1, 9, {her, her, {2, 2}}, nullptr, kIndent5);
        talk(34, 0,
             0, {lord, retainer, her, lord, retainer, lord, retainer, lord, retainer, lord, retainer, lord, retainer,
                 lord, retainer, lord, retainer, {0, 6}});
        talk(34, 1, 0, {lord, retainer});
        talk(50, 0, 0, {{2, 10}});
        talk(50, 1, 0, {lord, her, lord});
        for (int step : {0, 3}) talk(50, 2, step, {her});
    }
    // The talks of the later maps, slot by slot; the townsfolk of maps 72 and 108 speak as 村人 in
    // the towns' indented layout.
    const Face her{0, 3}, early{0, 0}, folk{2, 0}, notice{2, 1};
    // clang-format on
    auto talk = [&](int map, int slot, std::initializer_list<Face> faces) {
        int step = 100 * slot;
        for (Face f : faces) steps.push_back(Line(500 + map, step++, f.sheet, f.cell));
    };
    auto townTalk = [&](int map, int slot, std::initializer_list<Face> faces) {
        int step = 100 * slot;
        for (Face f : faces)
            steps.push_back({500 + map, step++, f, kBlack, kIndent5, 1, f.sheet == 2 ? "村人" : nullptr});
    };
    talk(62, 0, {early, {2, 2}, early});
    talk(66, 0, {early, notice, early});
    talk(66, 1, {early});
    talk(68, 0, {her, notice});
    talk(72, 7, {notice, notice});
    townTalk(72, 11, {folk, her});
    townTalk(72, 12, {folk, her});
    townTalk(72, 13, {folk});
    townTalk(72, 14, {folk, her, folk, her, folk, her});
    townTalk(72, 15, {folk});
    townTalk(72, 16, {folk, her, folk});
    townTalk(72, 17, {folk});
    talk(80, 0, {{2, 10}, notice});
    talk(80, 1, {{2, 10}});
    talk(80, 2, {{2, 8}});
    talk(80, 3, {{2, 10}, her, {2, 12}});
    talk(80, 4, {{2, 8}, her});
    talk(84, 0, {notice, notice});
    talk(84, 1, {notice, notice});
    talk(108, 0, {notice, notice});
    for (int slot : {1, 3, 4, 6, 7, 8}) townTalk(108, slot, {folk});
    for (int slot : {2, 5}) townTalk(108, slot, {folk, her, folk, her});
    talk(110, 0, {notice});
    talk(110, 1, {notice});
    talk(116, 0, {her, notice});
    talk(120, 0, {notice, notice});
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

// The game's own face, measured the way the game draws it.
class StoryTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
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
            const char* label = row.label ? row.label : LabelOf(row.face);
            ASSERT_NE(label, nullptr) << where << ": face " << row.face.sheet << ":" << row.face.cell
                                      << " has no speaker";
            EXPECT_STREQ(t->label, label)
                << where << ": the face " << row.face.sheet << ":" << row.face.cell << " speaks";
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
    std::vector<LineStep> steps = WrittenLineSteps();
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
