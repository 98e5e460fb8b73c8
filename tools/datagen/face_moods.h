// The mood of every face cell, as the story bible's table of faces gives it (data/story/bible.md,
// "Faces and their moods"): the events choose a cell for what the line means, so each cell is
// painted with its own mood. The face painter follows this table and stops on a cell it paints
// that the table leaves out; the cast check holds the table to the bible and the painted cells to
// their moods.
#pragma once
#include <string_view>

namespace datagen {

enum class Mood {
    Calm,
    Warm,  // the heroine's later everyday face: a small smile
    Smile,
    Laugh,
    Angry,
    Shout,
    Sad,
    Shock,  // surprised
    Closed,
    Grim,
    Cold,
    Stern,
    Resolute,
    Think,
    Hurt,
    Tired,
    Broken,
    Peace,
    Afraid,  // frightened
};

struct MoodName {
    Mood mood;
    std::string_view name;  // as the bible's table writes it
};

constexpr MoodName kMoodNames[] = {
    {Mood::Calm, "calm"},          {Mood::Warm, "warm"},      {Mood::Smile, "smiling"},     {Mood::Laugh, "laughing"},
    {Mood::Angry, "angry"},        {Mood::Shout, "shouting"}, {Mood::Sad, "sad"},           {Mood::Shock, "surprised"},
    {Mood::Closed, "eyes closed"}, {Mood::Grim, "grim"},      {Mood::Cold, "cold"},         {Mood::Stern, "stern"},
    {Mood::Resolute, "resolute"},  {Mood::Think, "thinking"}, {Mood::Hurt, "hurt"},         {Mood::Tired, "tired"},
    {Mood::Broken, "broken"},      {Mood::Peace, "at peace"}, {Mood::Afraid, "frightened"},
};

constexpr std::string_view MoodNameOf(Mood m) {
    for (const MoodName& n : kMoodNames)
        if (n.mood == m) return n.name;
    return {};
}

struct FaceMood {
    int sheet, cell;
    Mood mood;
};

// clang-format off
constexpr FaceMood kFaceMoods[] = {
    // 鴇羽 from her waking to her fall (0:0, 0:1 and 0:11 to 0:15 are also her HUD faces of that time)
    {0, 0, Mood::Calm},      {0, 1, Mood::Resolute}, {0, 6, Mood::Angry},    {0, 7, Mood::Shout},
    {0, 8, Mood::Think},     {0, 9, Mood::Hurt},     {0, 11, Mood::Resolute}, {0, 12, Mood::Angry},
    {0, 13, Mood::Grim},     {0, 14, Mood::Calm},    {0, 15, Mood::Smile},   {0, 16, Mood::Shock},
    {0, 17, Mood::Tired},
    // 鴇羽 in the fortress (0:2 and 0:24 her HUD faces there)
    {0, 2, Mood::Cold},      {0, 5, Mood::Angry},    {0, 10, Mood::Resolute}, {0, 24, Mood::Grim},
    // 鴇羽 after she rises again (0:3, 0:4, 0:21 and 0:22 her HUD faces of that time)
    {0, 3, Mood::Warm},      {0, 4, Mood::Resolute}, {0, 18, Mood::Grim},    {0, 19, Mood::Smile},
    {0, 20, Mood::Resolute}, {0, 21, Mood::Angry},   {0, 22, Mood::Calm},    {0, 23, Mood::Sad},
    {0, 25, Mood::Shock},
    // 迅
    {0, 32, Mood::Stern},    {0, 33, Mood::Grim},    {0, 34, Mood::Angry},   {0, 35, Mood::Cold},
    {0, 36, Mood::Angry},    {0, 37, Mood::Broken},  {0, 38, Mood::Peace},
    // 影法師, 鬼灯, 与市, 蒼月, 宗玄
    {0, 40, Mood::Cold},     {0, 41, Mood::Grim},    {0, 42, Mood::Smile},   {0, 43, Mood::Angry},
    {0, 48, Mood::Smile},    {0, 49, Mood::Angry},   {0, 50, Mood::Shock},   {0, 51, Mood::Sad},
    {0, 52, Mood::Grim},     {0, 53, Mood::Calm},    {0, 54, Mood::Warm},  // 0:54 without the mask
    {0, 56, Mood::Calm},     {0, 57, Mood::Resolute}, {0, 58, Mood::Stern},  {0, 59, Mood::Laugh},
    // 斑, 刃鮫, 青嵐, 鯨波, 千草, 虚, the guardians
    {1, 0, Mood::Smile},     {1, 1, Mood::Resolute}, {1, 2, Mood::Calm},     {1, 3, Mood::Hurt},
    {1, 4, Mood::Cold},      {1, 5, Mood::Grim},     {1, 6, Mood::Stern},    {1, 7, Mood::Calm},
    {1, 8, Mood::Laugh},     {1, 9, Mood::Smile},    {1, 10, Mood::Shout},   {1, 11, Mood::Cold},
    {1, 12, Mood::Angry},    {1, 13, Mood::Cold},    {1, 14, Mood::Calm},    {1, 16, Mood::Angry},
    {1, 17, Mood::Sad},      {1, 18, Mood::Laugh},
    // 藍, 岩鉄, 蛇骨, 鬼頭, 疾風, 雷蔵, 牙堂
    {1, 24, Mood::Sad},      {1, 25, Mood::Calm},    {1, 26, Mood::Grim},
    {1, 32, Mood::Stern},    {1, 33, Mood::Angry},
    {1, 40, Mood::Smile},    {1, 41, Mood::Angry},   {1, 44, Mood::Grim},
    {1, 42, Mood::Stern},    {1, 43, Mood::Cold},    {1, 48, Mood::Shout},   {1, 49, Mood::Smile},
    {1, 56, Mood::Smile},    {1, 57, Mood::Angry},   {1, 58, Mood::Afraid},
    // 千鶴 (and the village folk), 頼綱, 権六, 小夜, the twins, the prisoners, お糸
    {2, 0, Mood::Calm},      {2, 8, Mood::Calm},     {2, 9, Mood::Smile},
    {2, 10, Mood::Smile},    {2, 11, Mood::Sad},     {2, 12, Mood::Resolute}, {2, 13, Mood::Angry},
    {2, 14, Mood::Shock},    {2, 15, Mood::Afraid},
    {2, 16, Mood::Smile},    {2, 17, Mood::Smile},   {2, 18, Mood::Laugh},
    {2, 19, Mood::Shock},    {2, 20, Mood::Grim},    {2, 21, Mood::Sad},     {2, 22, Mood::Sad},  // 2:22 小夜
};
// clang-format on

// The mood of a face cell; false when the table has none for it.
constexpr bool FaceMoodOf(int sheet, int cell, Mood* out) {
    for (const FaceMood& f : kFaceMoods)
        if (f.sheet == sheet && f.cell == cell) {
            *out = f.mood;
            return true;
        }
    return false;
}

}  // namespace datagen
