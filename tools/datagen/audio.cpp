// Tunes composed from a style table, effects and the ending song synthesised from a few voices.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <vorbis/vorbisenc.h>

#include "sheets.h"

namespace datagen {

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put32(Bytes& b, std::uint32_t v) {
    for (int k = 3; k >= 0; --k) b.push_back(static_cast<std::uint8_t>(v >> (k * 8)));
}
void PutVar(Bytes& b, std::uint32_t v) {
    std::uint8_t tmp[5];
    int n = 0;
    do tmp[n++] = v & 0x7F, v >>= 7;
    while (v);
    while (n--) b.push_back(static_cast<std::uint8_t>(tmp[n] | (n ? 0x80 : 0)));
}

// ---- Tunes ------------------------------------------------------------------------------------

enum class Style { Title, Village, Field, Cave, Ship, Castle, Fight, LastFight, Event, Calm };

// Chord roots of eight bars by scale degree; each ends on the dominant so the next section, or the
// loop, falls back home.
enum Progression {
    kMinorHome,
    kMinorPairs,
    kMinorAeolian,
    kMinorClimb,
    kMinorStep,
    kMinorFall,
    kMinorPedal,
    kMajorHome,
    kMajorSway,
    kMajorWalk,
    kMajorRise,
    kMinorLament,   // by the fifth and the sixth to the relative major, and back
    kMinorDrone,    // two bars on each chord, down a step and back
    kMinorDescent,  // down the scale to the dominant, twice
    kMinorHaunt,    // wandering, its second half turning another way
    kMinorSway,     // rocking between home and its sixth
    kMinorAscent,   // up the scale a bar at a time
    kMinorCircle,   // round the circle of fifths
    kMajorCircle,   // home, its sixth, second and dominant, twice
    kMajorLift,     // up the scale from the third to the sixth
    kMajorHymn,     // two bars each, plain and slow
    kMajorSea,      // out to the fourth and the sixth and home on the swell
};
// clang-format off
const int kProgressions[][8] = {
    {0, 5, 2, 6, 0, 3, 6, 4}, {0, 0, 5, 5, 3, 3, 4, 4}, {0, 6, 5, 6, 0, 6, 5, 4}, {0, 3, 0, 4, 5, 3, 1, 4},
    {0, 2, 3, 4, 0, 2, 5, 4}, {0, 6, 5, 4, 3, 2, 1, 4}, {0, 1, 0, 6, 0, 1, 5, 4}, {0, 4, 5, 3, 0, 3, 1, 4},
    {0, 3, 4, 0, 5, 3, 4, 4}, {0, 5, 3, 4, 0, 5, 1, 4}, {0, 1, 3, 4, 5, 3, 1, 4}, {0, 4, 5, 2, 3, 0, 1, 4},
    {0, 0, 6, 6, 5, 5, 6, 4}, {0, 6, 5, 4, 0, 6, 5, 4}, {0, 2, 5, 1, 0, 2, 6, 4}, {0, 5, 0, 5, 3, 6, 3, 4},
    {0, 1, 2, 3, 4, 5, 6, 4}, {0, 3, 6, 2, 5, 1, 4, 4}, {0, 5, 1, 4, 0, 5, 1, 4}, {0, 2, 3, 4, 5, 1, 3, 4},
    {0, 0, 3, 3, 5, 5, 1, 4}, {0, 3, 5, 4, 3, 0, 1, 4},
};
// clang-format on

// A bar of drums in sixteenths, one line a drum ("x" strikes).
struct DrumLine {
    int key, velocity;
    const char* steps;
};
enum Drums {
    kNoDrums = -1,
    kLight,
    kRock,
    kGallop,
    kHalftime,
    kTaiko,
    kMarch,
    kBreak,
    kDouble,
    kHandDrums,
    kWoodBlocks
};
// clang-format off
const DrumLine kDrumPatterns[][4] = {
    {{36, 100, "x.......x......."}, {38, 70, "....x.......x..."}, {42, 60, "x...x...x...x..."}},
    {{36, 100, "x.......x......."}, {38, 100, "....x.......x..."}, {42, 60, "x.x.x.x.x.x.x.x."}},
    {{36, 100, "x..x..x.x..x..x."}, {38, 100, "....x.......x..."}, {42, 55, "x.x.x.x.x.x.x.x."}},
    {{36, 100, "x.....x...x....."}, {38, 105, "........x......."}, {42, 45, "xxxxxxxxxxxxxxxx"}},
    {{41, 105, "x..x..x.x......."}, {43, 95, "........x..x.x.x"}, {50, 75, "..x...x...x...x."},
     {36, 90, "x.......x......."}},
    {{36, 95, "x.......x......."}, {38, 85, "....x..x....x.xx"}, {42, 50, "x.x.x.x.x.x.x.x."}},
    {{36, 100, "x.....x..x......"}, {38, 100, "....x.....x.x..."}, {46, 60, "..x...x...x...x."},
     {42, 50, "x...x...x...x..."}},
    {{36, 100, "x.x.x.x.x.x.x.x."}, {38, 100, "....x.......x..."}, {51, 70, "x...x...x...x..."}},
    {{64, 85, "x.....x...x....."}, {63, 70, "...x......x..x.."}, {62, 60, "....x.......x..."}},
    {{77, 70, "x.......x......."}, {76, 60, "..x...x...x.x..."}, {75, 55, "....x.......x..."}},
};

// A bar of bass in sixteenths: where each note starts, how long it is, and its step above the root.
struct BassNote {
    int step, len, semitones;
};
enum BassFigure { kQuarters, kEighths, kOctaves, kSyncopated, kPedal, kHalves };
const std::vector<BassNote> kBassFigures[] = {
    {{0, 4, 0}, {4, 4, 0}, {8, 4, 7}, {12, 4, 0}},
    {{0, 2, 0}, {2, 2, 0}, {4, 2, 7}, {6, 2, 0}, {8, 2, 0}, {10, 2, 0}, {12, 2, 7}, {14, 2, 0}},
    {{0, 2, 0}, {2, 2, 12}, {4, 2, 0}, {6, 2, 12}, {8, 2, 0}, {10, 2, 12}, {12, 2, 7}, {14, 2, 12}},
    {{0, 3, 0}, {3, 3, 0}, {6, 2, 7}, {8, 3, 0}, {11, 3, 0}, {14, 2, 12}},
    {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}, {6, 1, 0}, {7, 1, 12}, {8, 1, 0}, {9, 1, 0},
     {10, 1, 0}, {11, 1, 0}, {12, 1, 7}, {13, 1, 7}, {14, 1, 0}, {15, 1, 12}},
    {{0, 8, 0}, {8, 8, 7}},
};
// clang-format on

// How the pad plays each bar's chord: held through the bar, struck on every beat, or broken into
// eighths one note at a time.
enum PadFigure { kHeld, kPulse, kBroken };

// How a tune opens before its first phrase: straight in, the drums alone, the chords swelling over
// the bass, stabs of the whole band, or the bass alone. Two bars each; every loop opens so again.
enum Intro { kNoIntro, kDrumsIn, kSwell, kStabs, kBassIn };
constexpr int kIntroBars = 2;

// One section of eight bars as the band plays it under the melody.
struct Section {
    Progression chords;
    Drums drums;
    BassFigure bass;
    PadFigure pad;
};

// What a tune plays with and how its bars go: its theme (A) and its second section (B), which
// takes other chords, another groove and a melody of its own, so the loop never turns on one phrase.
struct Arrangement {
    int lead, pad, bass;  // General MIDI programs
    Section a, b;
    Intro intro;
    int leadOctave;  // the melody's octave from the key's middle
    float level;     // scales every channel's volume: loud instruments sit lower
};

struct StyleDef {
    bool minor;
    int bpm;
    int density;  // melody notes a bar, about
    float level;  // the style's mix level
    float drums;  // the drums' share of it: the quiet places' far drums sit back
};

// The levels keep the loudest tune of each style near -3 dBFS at the mixer's output before the
// tunes' expression, as the game's synthesiser plays it with its soundfont: the busy choir of the
// title and the driving fights sit lower.
// The expression of every channel of every tune takes them 8 dB lower, to near -11 dBFS (the
// synthesiser's curve: 40 log10(80 / 127) dB), leaving the effects room over them.
constexpr std::uint8_t kTuneExpression = 80;
const std::map<Style, StyleDef> kStyles = {
    {Style::Title, {false, 96, 4, 0.7f, 1}},   {Style::Village, {false, 104, 5, 1.0f, 1}},
    {Style::Field, {false, 120, 6, 0.85f, 1}}, {Style::Cave, {true, 80, 3, 1.0f, 0.6f}},
    {Style::Ship, {false, 112, 6, 1.0f, 1}},   {Style::Castle, {true, 100, 5, 1.0f, 0.8f}},
    {Style::Fight, {true, 152, 8, 0.8f, 1}},   {Style::LastFight, {true, 168, 8, 1.0f, 1}},
    {Style::Event, {true, 84, 3, 1.0f, 0.6f}}, {Style::Calm, {false, 76, 3, 1.0f, 1}},
};

struct TuneDef {
    Style style;
    int root;  // MIDI note of the key's tonic, around middle C
    int bpmShift;
    Arrangement arr;
};

// Every tune has an arrangement of its own. Within a group the lead stays (the group's voice: a
// boss group's, a place's) and the chords, grooves and opening change, so that no two sound alike.
// clang-format off
const std::map<std::string_view, TuneDef, std::less<>> kTunes = {
    // The fights. The fortress: 影法師's organ, 牙堂's brass.
    {Code(kMusicFightKageboshi), {Style::Fight, 55, -12, {19, 52, 38, {kMinorPairs, kHalftime, kPedal, kHeld}, {kMinorFall, kRock, kEighths, kPulse}, kSwell, 0, 1.25f}}},
    {Code(kMusicFightGado), {Style::Fight, 58, 8, {61, 48, 34, {kMinorClimb, kMarch, kQuarters, kHeld}, {kMinorAeolian, kDouble, kOctaves, kPulse}, kStabs, 0, 0.87f}}},
    // 迅: the distorted guitar.
    {Code(kMusicFightJin), {Style::Fight, 61, -6, {30, 50, 34, {kMinorAeolian, kRock, kOctaves, kHeld}, {kMinorStep, kHalftime, kHalves, kBroken}, kDrumsIn, -1, 1.22f}}},
    {Code(kMusicFightJinLast), {Style::Fight, 60, -4, {29, 95, 38, {kMinorFall, kDouble, kPedal, kHeld}, {kMinorAscent, kBreak, kSyncopated, kPulse}, kBassIn, 0, 1.07f}}},
    {Code(kMusicFightRival), {Style::Fight, 60, 6, {30, 48, 33, {kMinorHome, kGallop, kEighths, kHeld}, {kMinorClimb, kRock, kOctaves, kBroken}, kNoIntro, -1, 0.93f}}},
    // 斑, 宗玄, 疾風: the bamboo flute.
    {Code(kMusicFightMadara), {Style::Fight, 62, -4, {77, 49, 32, {kMinorStep, kBreak, kSyncopated, kHeld}, {kMinorHome, kGallop, kEighths, kPulse}, kNoIntro, 1, 1.24f}}},
    {Code(kMusicFightSogen), {Style::Fight, 57, -8, {77, 89, 32, {kMinorPedal, kTaiko, kQuarters, kHeld}, {kMinorLament, kHalftime, kHalves, kBroken}, kSwell, 1, 0.95f}}},
    {Code(kMusicFightHayate), {Style::Fight, 65, 2, {77, 48, 33, {kMinorPairs, kDouble, kOctaves, kHeld}, {kMinorDescent, kTaiko, kPedal, kPulse}, kDrumsIn, 1, 0.85f}}},
    // 鯨波's accordion, 刃鮫's saw lead.
    {Code(kMusicFightGeiha), {Style::Fight, 63, 2, {21, 48, 32, {kMinorAeolian, kGallop, kOctaves, kHeld}, {kMinorSway, kBreak, kQuarters, kPulse}, kStabs, 0, 1.01f}}},
    {Code(kMusicFightHazame), {Style::Fight, 57, 8, {81, 95, 38, {kMinorClimb, kBreak, kPedal, kHeld}, {kMinorAscent, kDouble, kEighths, kBroken}, kDrumsIn, 0, 0.96f}}},
    // 藍's flute, and the girl in the monster's choir.
    {Code(kMusicFightAi), {Style::Fight, 62, 0, {73, 49, 33, {kMinorStep, kHalftime, kSyncopated, kHeld}, {kMinorPairs, kRock, kEighths, kPulse}, kSwell, 1, 1.17f}}},
    {Code(kMusicFightAiAgain), {Style::Fight, 63, 12, {73, 52, 35, {kMinorPedal, kRock, kQuarters, kHeld}, {kMinorHaunt, kHalftime, kPedal, kBroken}, kBassIn, 1, 1.17f}}},
    {Code(kMusicFightHostage), {Style::Fight, 56, 0, {53, 49, 35, {kMinorPedal, kHalftime, kQuarters, kHeld}, {kMinorStep, kTaiko, kHalves, kBroken}, kSwell, 0, 1.00f}}},
    // 蛇骨's koto, 千草's harp.
    {Code(kMusicFightJakotsu), {Style::Fight, 64, 6, {107, 52, 38, {kMinorFall, kTaiko, kSyncopated, kHeld}, {kMinorPedal, kDouble, kOctaves, kPulse}, kNoIntro, 1, 0.94f}}},
    {Code(kMusicFightJakotsuRevived), {Style::Fight, 65, 10, {107, 95, 38, {kMinorDescent, kTaiko, kPedal, kHeld}, {kMinorClimb, kBreak, kSyncopated, kBroken}, kStabs, 1, 0.9f}}},
    {Code(kMusicFightChigusa), {Style::Fight, 59, 4, {46, 89, 33, {kMinorHome, kBreak, kQuarters, kHeld}, {kMinorAeolian, kHalftime, kHalves, kPulse}, kSwell, 1, 0.97f}}},
    // 岩鉄, 鬼頭: the trumpet.
    {Code(kMusicFightGantetsu), {Style::Fight, 64, 0, {56, 48, 34, {kMinorCircle, kMarch, kEighths, kHeld}, {kMinorFall, kRock, kOctaves, kPulse}, kDrumsIn, 0, 1.06f}}},
    {Code(kMusicFightKito), {Style::Fight, 61, 4, {56, 48, 32, {kMinorStep, kMarch, kHalves, kHeld}, {kMinorLament, kDouble, kEighths, kBroken}, kStabs, 0, 0.89f}}},
    // The castle's guardians: the violin.
    {Code(kMusicFightGuren), {Style::Fight, 59, -2, {40, 50, 34, {kMinorAeolian, kDouble, kPedal, kHeld}, {kMinorPairs, kHalftime, kQuarters, kPulse}, kDrumsIn, 0, 1.03f}}},
    {Code(kMusicFightHakuro), {Style::Fight, 64, -10, {40, 49, 32, {kMinorClimb, kHalftime, kHalves, kHeld}, {kMinorPedal, kBreak, kSyncopated, kBroken}, kSwell, 0, 1.19f}}},
    {Code(kMusicFightKokuyo), {Style::Fight, 58, -6, {40, 52, 38, {kMinorFall, kBreak, kSyncopated, kHeld}, {kMinorDrone, kGallop, kOctaves, kPulse}, kBassIn, 0, 1.22f}}},
    // 蒼月's shamisen, and the last fight's brass and choir.
    {Code(kMusicFightSogetsu), {Style::Fight, 62, 12, {106, 89, 33, {kMinorClimb, kTaiko, kSyncopated, kHeld}, {kMinorStep, kGallop, kEighths, kPulse}, kStabs, 1, 0.97f}}},
    {Code(kMusicFightLast), {Style::LastFight, 57, 0, {61, 52, 38, {kMinorHome, kRock, kEighths, kHeld}, {kMinorFall, kDouble, kPedal, kPulse}, kNoIntro, 0, 0.91f}}},
    // The title's strings and choir, and the calm after the last fight: the harp over a warm pad and
    // the cello, at a walk, the hand drums coming in.
    {Code(kMusicTitle), {Style::Title, 60, 0, {48, 52, 32, {kMajorHome, kLight, kQuarters, kHeld}, {kMajorSway, kLight, kHalves, kBroken}, kNoIntro, 0, 1}}},
    {Code(kMusicAfterTheLastFight), {Style::Calm, 60, 24, {46, 89, 42, {kMajorLift, kNoDrums, kHalves, kBroken}, {kMajorHymn, kHandDrums, kQuarters, kHeld}, kSwell, 0, 1}}},
    // The villages: the hill's flute, the palisade's koto, the castle town's ocarina.
    {Code(kMusicVillage), {Style::Village, 64, 0, {73, 46, 32, {kMajorHome, kLight, kQuarters, kHeld}, {kMajorWalk, kHandDrums, kHalves, kBroken}, kNoIntro, 0, 1}}},
    {Code(kMusicGatedVillage), {Style::Village, 60, -6, {107, 49, 35, {kMajorSway, kWoodBlocks, kHalves, kHeld}, {kMajorRise, kHandDrums, kQuarters, kPulse}, kSwell, 0, 0.94f}}},
    {Code(kMusicCastleTown), {Style::Village, 67, 8, {79, 24, 32, {kMajorWalk, kHandDrums, kQuarters, kHeld}, {kMajorCircle, kLight, kSyncopated, kBroken}, kBassIn, 0, 0.93f}}},
    // The open country: reeds over strings and harp, walking.
    {Code(kMusicWilds), {Style::Field, 62, 0, {68, 48, 33, {kMajorHome, kLight, kQuarters, kHeld}, {kMajorRise, kLight, kEighths, kBroken}, kNoIntro, 0, 1}}},
    {Code(kMusicForestRoad), {Style::Field, 67, 6, {71, 46, 32, {kMajorWalk, kHandDrums, kSyncopated, kBroken}, {kMajorHymn, kLight, kQuarters, kHeld}, kBassIn, 0, 1.15f}}},
    {Code(kMusicMountainPass), {Style::Field, 60, -8, {69, 49, 43, {kMajorSway, kHalftime, kHalves, kHeld}, {kMajorLift, kLight, kOctaves, kPulse}, kSwell, 0, 1.17f}}},
    // The caves: mallets and bells over a warm pad, no beat but drips and far drums.
    {Code(kMusicCave), {Style::Cave, 57, 0, {11, 89, 35, {kMinorHome, kNoDrums, kQuarters, kHeld}, {kMinorPedal, kNoDrums, kHalves, kBroken}, kNoIntro, 0, 1}}},
    {Code(kMusicCaverns), {Style::Cave, 60, 6, {12, 95, 33, {kMinorFall, kNoDrums, kHalves, kBroken}, {kMinorStep, kWoodBlocks, kQuarters, kHeld}, kSwell, 0, 1.17f}}},
    {Code(kMusicBeforeTheLastFight), {Style::Cave, 55, -6, {14, 91, 38, {kMinorPairs, kNoDrums, kPedal, kHeld}, {kMinorHaunt, kTaiko, kHalves, kPulse}, kBassIn, 0, 0.88f}}},
    // The sea: the island's harmonica over guitars; the ship's fiddle over the squeeze-box, rolling.
    {Code(kMusicIsland), {Style::Ship, 65, -4, {22, 25, 32, {kMajorSway, kHandDrums, kSyncopated, kHeld}, {kMajorWalk, kLight, kQuarters, kBroken}, kDrumsIn, 0, 0.96f}}},
    {Code(kMusicShip), {Style::Ship, 62, -10, {110, 21, 32, {kMajorSea, kGallop, kOctaves, kHeld}, {kMajorCircle, kHandDrums, kHalves, kBroken}, kDrumsIn, 0, 1}}},
    // The castles and strongholds: organs, horn and harpsichord over strings, marching.
    {Code(kMusicPrologueAlarm), {Style::Castle, 55, 20, {19, 48, 34, {kMinorClimb, kMarch, kEighths, kHeld}, {kMinorPairs, kRock, kOctaves, kPulse}, kDrumsIn, 0, 0.86f}}},
    {Code(kMusicLastHall), {Style::Castle, 58, -10, {19, 48, 43, {kMinorSway, kHalftime, kHalves, kHeld}, {kMinorDescent, kLight, kQuarters, kBroken}, kSwell, 0, 0.85f}}},
    {Code(kMusicTower), {Style::Castle, 62, 6, {6, 49, 34, {kMinorAscent, kLight, kOctaves, kBroken}, {kMinorAeolian, kHalftime, kQuarters, kHeld}, kBassIn, 0, 1.08f}}},
    {Code(kMusicStronghold), {Style::Castle, 60, 0, {60, 49, 34, {kMinorHome, kTaiko, kQuarters, kHeld}, {kMinorAscent, kMarch, kEighths, kPulse}, kStabs, 0, 0.79f}}},
    {Code(kMusicCastle), {Style::Castle, 57, 10, {20, 48, 32, {kMinorDrone, kLight, kSyncopated, kHeld}, {kMinorStep, kMarch, kHalves, kBroken}, kNoIntro, 0, 0.73f}}},
    // The story's scenes: the piano over strings or choir, the fire's violin and cello driven by drums.
    {Code(kMusicEvent), {Style::Event, 57, 0, {0, 49, 32, {kMinorHaunt, kNoDrums, kQuarters, kHeld}, {kMinorAeolian, kNoDrums, kHalves, kPulse}, kNoIntro, 0, 1}}},
    {Code(kMusicPrologueAftermath), {Style::Event, 60, -6, {0, 52, 32, {kMinorLament, kNoDrums, kHalves, kBroken}, {kMinorPairs, kNoDrums, kQuarters, kHeld}, kSwell, 0, 1.04f}}},
    {Code(kMusicBurningHouse), {Style::Event, 62, 20, {40, 48, 42, {kMinorDescent, kNoDrums, kEighths, kPulse}, {kMinorStep, kTaiko, kOctaves, kHeld}, kBassIn, 0, 0.64f}}},
};
// clang-format on

constexpr int kTicksPerQuarter = 480, kBar = kTicksPerQuarter * 4, kStep = kBar / 16;
constexpr int kPhraseBars = 8;
const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11}, kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
constexpr int kLead = 0, kPad = 1, kBass = 2, kDrumChannel = 9, kCrash = 49, kSnare = 38, kKick = 36;

struct Ev {
    int tick, order;
    std::uint8_t a, b, c;
};

int Degree(const int* scale, int root, int degree) {
    int oct = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    int d = degree - oct * 7;
    return root + scale[d] + 12 * oct;
}

// One tune's notes, bar by bar, as timed MIDI events.
class Score {
public:
    Score(const StyleDef& style, const Arrangement& arr, int root)
        : arr_(arr), root_(root), scale_(style.minor ? kMinor : kMajor) {}

    void Note(int ch, int key, int vel, int at, int len) {
        key = std::clamp(key, 0, 127);
        events.push_back({at, 1, static_cast<std::uint8_t>(0x90 | ch), static_cast<std::uint8_t>(key),
                          static_cast<std::uint8_t>(vel)});
        events.push_back({at + len, 0, static_cast<std::uint8_t>(0x80 | ch), static_cast<std::uint8_t>(key), 0});
    }
    int ScaleKey(int base, int degree) const { return Degree(scale_, base, degree); }
    void Pad(int at, int chord, int len, int vel = 58) {
        for (int k = 0; k < 3; ++k) Note(kPad, ScaleKey(root_ - 12, chord + 2 * k), vel, at, len);
    }
    void PadBar(int at, int chord, PadFigure figure) {
        switch (figure) {
        case kHeld: Pad(at, chord, kBar); break;
        case kPulse:
            for (int beat = 0; beat < 4; ++beat) Pad(at + beat * kTicksPerQuarter, chord, kTicksPerQuarter - 40, 54);
            break;
        case kBroken:  // up and down the chord: root, third, fifth, octave, fifth, third...
            for (int k = 0; k < 8; ++k) {
                const int tones[8] = {0, 2, 4, 7, 4, 2, 4, 2};
                Note(kPad, ScaleKey(root_ - 12, chord + tones[k]), 64, at + k * 2 * kStep, 2 * kStep - 10);
            }
            break;
        }
    }
    void BassBar(int at, int chord, BassFigure figure) {
        int key = ScaleKey(root_ - 24, chord);
        for (const BassNote& n : kBassFigures[figure])
            Note(kBass, key + n.semitones, n.step % 4 == 0 ? 84 : 74, at + n.step * kStep, n.len * kStep - 20);
    }
    void DrumBar(int at, Drums drums, bool phraseEnd) {
        if (drums == kNoDrums) return;
        for (const DrumLine& line : kDrumPatterns[drums]) {
            if (!line.steps) continue;
            for (int s = 0; s < 16; ++s)
                if (line.steps[s] == 'x') Note(kDrumChannel, line.key, line.velocity, at + s * kStep, 60);
        }
        if (phraseEnd && drums < kHandDrums) Note(kDrumChannel, kCrash, 90, at + kBar - 2 * kStep, 60);
    }
    // A rising run of snare sixteenths over the bar's last beat, into the first phrase.
    void Fill(int at) {
        for (int s = 12; s < 16; ++s) Note(kDrumChannel, kSnare, 70 + 8 * (s - 12), at + s * kStep, 50);
    }
    void IntroBar(int bar) {
        int at = bar * kBar, chord = bar == 0 ? 0 : kProgressions[arr_.a.chords][kPhraseBars - 1];
        switch (arr_.intro) {
        case kNoIntro: break;
        case kDrumsIn:
            DrumBar(at, arr_.a.drums, false);
            if (bar == kIntroBars - 1) Fill(at);
            break;
        case kSwell:
            Pad(at, chord, kBar, 50 + 10 * bar);
            Note(kBass, ScaleKey(root_ - 24, chord), 70, at, kBar - 20);
            break;
        case kStabs:
            for (int s : {0, 3, 6, 10}) {
                Pad(at + s * kStep, chord, kStep * 2, 80);
                Note(kBass, ScaleKey(root_ - 24, chord), 90, at + s * kStep, kStep * 2);
                Note(kDrumChannel, kKick, 100, at + s * kStep, 60);
            }
            if (bar == kIntroBars - 1) Fill(at);
            break;
        case kBassIn: BassBar(at, chord, arr_.a.bass); break;
        }
    }

    std::vector<Ev> events;

private:
    const Arrangement& arr_;
    int root_;
    const int* scale_;
};

// Two bars of melody as (step offset from the chord root, length in eighths) pairs.
struct Motif {
    int steps[16];
    int lens[16];
    int count;
};

Motif MakeMotif(Rng& rng, int density, int lowest, int highest) {
    Motif m{};
    int used = 0, step = lowest + 2 + rng.Below(3) * 2;
    while (used < 16 && m.count < 16) {
        int len = density >= 7 ? 1 + rng.Below(2) : density >= 5 ? 1 + rng.Below(3) : 2 + rng.Below(3);
        len = std::min(len, 16 - used);
        step += rng.Below(5) - 2;
        step = std::clamp(step, lowest, highest);
        m.steps[m.count] = step;
        m.lens[m.count] = len;
        ++m.count;
        used += len;
    }
    return m;
}

}  // namespace

std::vector<std::uint8_t> MakeTune(const Entry& e) {
    std::string name(e.file.substr(0, 3));
    const TuneDef& tune = kTunes.at(name);
    const StyleDef& st = kStyles.at(tune.style);
    const Arrangement& arr = tune.arr;
    int bpm = st.bpm + tune.bpmShift;
    int intro = arr.intro == kNoIntro ? 0 : kIntroBars;
    // Whole eight-bar phrases after the opening, A and B by turns, at least one of each, as close
    // to 50 seconds as they come (always within 30 to 90).
    auto seconds = [&](int phrases) { return (intro + phrases * kPhraseBars) * 240.0 / bpm; };
    int phrases = std::max(2, static_cast<int>(std::lround(50.0 * bpm / 240.0 / kPhraseBars)));
    while (phrases > 2 && seconds(phrases) > 88) --phrases;
    while (seconds(phrases) < 32) ++phrases;
    int bars = intro + phrases * kPhraseBars;
    Rng rng(static_cast<std::uint32_t>(name[0] * 131 + name[1] * 17 + name[2]));

    Score score(st, arr, tune.root);
    // The theme's two motifs, then the second section's two, set a little higher.
    Motif motifs[4] = {MakeMotif(rng, st.density, -2, 9), MakeMotif(rng, st.density, -2, 9),
                       MakeMotif(rng, st.density, 0, 11), MakeMotif(rng, st.density, 0, 11)};
    for (int bar = 0; bar < intro; ++bar) score.IntroBar(bar);
    // Each section's motifs over its eight bars: A A B A the first time round, A B A B the next.
    const int forms[2][4] = {{0, 0, 1, 0}, {0, 1, 0, 1}};
    for (int bar = 0; bar < bars - intro; ++bar) {
        int phrase = bar / kPhraseBars, inPhrase = bar % kPhraseBars, at = (intro + bar) * kBar;
        const Section& sec = phrase % 2 ? arr.b : arr.a;
        const int* chords = kProgressions[sec.chords];
        score.PadBar(at, chords[inPhrase], sec.pad);
        score.BassBar(at, chords[inPhrase], sec.bass);
        // Melody: the section's motif over this chord and the next.
        const Motif& m = motifs[(phrase % 2) * 2 + forms[phrase / 2 % 2][inPhrase / 2]];
        if (inPhrase % 2 == 0) {
            int t = at, eighth = kTicksPerQuarter / 2;
            for (int k = 0; k < m.count; ++k) {
                int chordHere = chords[(inPhrase + (t - at) / kBar) % kPhraseBars];
                score.Note(kLead, score.ScaleKey(tune.root + 12 * arr.leadOctave, chordHere + m.steps[k]), 96, t,
                           m.lens[k] * eighth - 30);
                t += m.lens[k] * eighth;
            }
        }
        score.DrumBar(at, sec.drums, inPhrase == kPhraseBars - 1);
    }
    std::vector<Ev>& ev = score.events;
    int end = bars * kBar;
    for (Ev& x : ev) x.tick = std::min(x.tick, end);
    std::stable_sort(ev.begin(), ev.end(),
                     [](const Ev& a, const Ev& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });

    Bytes track;
    int usPerQuarter = 60000000 / bpm;
    PutVar(track, 0);
    track.insert(track.end(), {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(usPerQuarter >> 16),
                               static_cast<std::uint8_t>(usPerQuarter >> 8), static_cast<std::uint8_t>(usPerQuarter)});
    const int programs[3] = {arr.lead, arr.pad, arr.bass};
    for (int ch = 0; ch < 3; ++ch) {
        PutVar(track, 0);
        track.insert(track.end(), {static_cast<std::uint8_t>(0xC0 | ch), static_cast<std::uint8_t>(programs[ch])});
    }
    // Channel volumes: lead over pad and bass, drums under the lead, all scaled by the style's and
    // the arrangement's levels; and every channel's expression, the tunes' headroom.
    const std::pair<int, float> volumes[4] = {{kLead, 100}, {kPad, 80}, {kBass, 80}, {kDrumChannel, 100 * st.drums}};
    for (const auto& [ch, volume] : volumes) {
        PutVar(track, 0);
        track.insert(track.end(),
                     {static_cast<std::uint8_t>(0xB0 | ch), 7,
                      static_cast<std::uint8_t>(std::min(127L, std::lround(volume * st.level * arr.level)))});
        PutVar(track, 0);
        track.insert(track.end(), {static_cast<std::uint8_t>(0xB0 | ch), 11, kTuneExpression});
    }
    int last = 0;
    for (const Ev& x : ev) {
        PutVar(track, static_cast<std::uint32_t>(x.tick - last));
        track.insert(track.end(), {x.a, x.b, x.c});
        last = x.tick;
    }
    PutVar(track, static_cast<std::uint32_t>(end - last));
    track.insert(track.end(), {0xFF, 0x2F, 0x00});

    Bytes out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, kTicksPerQuarter >> 8, kTicksPerQuarter & 0xFF};
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    Put32(out, static_cast<std::uint32_t>(track.size()));
    out.insert(out.end(), track.begin(), track.end());
    return out;
}

// ---- Effects ----------------------------------------------------------------------------------

namespace {

constexpr int kRate = 22050;
// Of full scale: -11 dBFS, as loud as the tunes, so that the loudest moments (two copies of an
// effect over others and the tune) stay below -1 dBFS at the mixer.
constexpr float kEffectPeak = 0.28f;

Bytes Wav(const std::vector<float>& s) {
    auto le = [](Bytes& b, std::uint32_t v, int n) {
        for (int k = 0; k < n; ++k) b.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
    };
    Bytes b = {'R', 'I', 'F', 'F'};
    le(b, static_cast<std::uint32_t>(36 + s.size() * 2), 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    le(b, 16, 4);
    le(b, 1, 2);
    le(b, 1, 2);
    le(b, kRate, 4);
    le(b, kRate * 2, 4);
    le(b, 2, 2);
    le(b, 16, 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    le(b, static_cast<std::uint32_t>(s.size() * 2), 4);
    for (float v : s)
        le(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32000))),
           2);
    return b;
}

struct EffectDef {
    int ms;
    float noise, tone;       // mix of filtered noise and a swept tone
    float f0, f1;            // tone sweep, Hz
    float cutoff0, cutoff1;  // noise low-pass sweep, 0..1
    float attack;            // fraction of the length
    float gain;
};

const std::map<std::string_view, EffectDef, std::less<>> kEffects = {
    {Code(kEffectSlash), {90, 0.9f, 0.2f, 1400, 500, 0.9f, 0.2f, 0.05f, 0.45f}},      // slash
    {Code(kEffectHeavySlash), {130, 0.8f, 0.4f, 700, 200, 0.7f, 0.1f, 0.04f, 0.5f}},  // heavy slash
    {Code(kEffectSwing), {110, 1.0f, 0.0f, 0, 0, 0.2f, 0.6f, 0.45f, 0.4f}},           // swing
    {Code(kEffectAdvance), {60, 0.0f, 0.5f, 880, 1320, 0, 0, 0.02f, 0.3f}},           // advance blip
    {Code(kEffectHit), {80, 0.5f, 0.9f, 180, 55, 0.5f, 0.05f, 0.01f, 0.55f}},         // hit
    {Code(kEffectExplosion), {800, 1.0f, 0.6f, 90, 30, 0.35f, 0.02f, 0.01f, 0.6f}},   // explosion
};

}  // namespace

std::vector<std::uint8_t> MakeEffect(const Entry& e) {
    std::string name(e.file.substr(0, 3));
    const EffectDef& d = kEffects.at(name);
    int n = kRate * d.ms / 1000;
    std::vector<float> s(n);
    Rng rng(static_cast<std::uint32_t>(name[2] * 97 + name[1]));
    float phase = 0, low = 0;
    for (int i = 0; i < n; ++i) {
        float t = float(i) / n;
        float env = t < d.attack ? t / d.attack : std::pow(1 - (t - d.attack) / (1 - d.attack), 2.0f);
        float cutoff = d.cutoff0 + (d.cutoff1 - d.cutoff0) * t;
        low += (rng.Unit() * 2 - 1 - low) * std::max(0.01f, cutoff);
        float f = d.f0 + (d.f1 - d.f0) * t;
        phase += 2 * 3.14159265f * f / kRate;
        float tone = name == Code(kEffectAdvance) ? (std::sin(phase) > 0 ? 1.0f : -1.0f) : std::sin(phase);
        s[i] = d.gain * env * (d.noise * low * 2 + d.tone * tone);
    }
    // Headroom: a loud effect is turned down whole (never cut off at full scale), so that it
    // peaks near -11 dBFS like the tunes.
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    if (peak > kEffectPeak)
        for (float& v : s) v *= kEffectPeak / peak;
    return Wav(s);
}

// ---- The ending song --------------------------------------------------------------------------

namespace {

constexpr int kSongSeconds = 360, kSongRate = 22050;
constexpr float kSongPeak = 0.2f;           // of full scale
constexpr double kSongBar = 4 * 60.0 / 72;  // 72 beats a minute, four to the bar
constexpr double kTwoPi = 6.283185307179586;

// One note of the song: its start and length in beats from the song's start, its MIDI key, and its voice.
enum class Voice { Pad, Bass, Flute, Bell };
struct SongNote {
    double beat, beats;
    int key;
    Voice voice;
};

// The written melody, phrase by phrase: (scale degree above the tonic, beats) over eight bars.
struct Tone {
    int degree;
    double beats;
};
const std::vector<Tone> kVerse = {
    {2, 1.5}, {3, 0.5}, {4, 2},   {4, 1}, {3, 1}, {2, 1}, {1, 1}, {2, 1.5}, {0, 0.5}, {5, 2}, {5, 1}, {4, 1},
    {3, 2},   {2, 1.5}, {3, 0.5}, {4, 1}, {7, 1}, {5, 3}, {4, 1}, {3, 1},   {2, 1},   {1, 1}, {3, 1}, {1, 4},
};
const std::vector<Tone> kVerseHome = {
    // the verse again, its last bar falling home
    {2, 1.5}, {3, 0.5}, {4, 2}, {4, 1}, {3, 1}, {2, 1}, {1, 1}, {2, 1.5}, {0, 0.5}, {5, 2}, {5, 1},  {4, 1}, {3, 2},
    {2, 1.5}, {3, 0.5}, {4, 1}, {7, 1}, {5, 3}, {4, 1}, {3, 1}, {2, 1},   {1, 1},   {6, 1}, {-1, 2}, {1, 2},
};
const std::vector<Tone> kChorus = {
    {7, 2},   {6, 1}, {5, 1}, {5, 1.5}, {4, 0.5}, {3, 2}, {4, 1},   {7, 1},   {9, 2}, {8, 2}, {6, 2}, {7, 1.5},
    {6, 0.5}, {5, 1}, {2, 1}, {3, 1},   {5, 1},   {7, 2}, {8, 1.5}, {7, 0.5}, {5, 1}, {3, 1}, {4, 4},
};
// Chords of eight bars by scale degree.
const int kVerseChords[8] = {0, 4, 5, 3, 0, 3, 1, 4}, kChorusChords[8] = {5, 3, 0, 4, 5, 3, 1, 4};
const int kBridgeChords[8] = {3, 4, 2, 5, 1, 4, 0, 4};

// The song's sections: what each plays for how many bars, and its key above C.
enum class Part { Opening, Verse, VerseHome, Chorus, Bridge, Closing };
struct SongSection {
    Part part;
    int bars, lift;
};
const SongSection kSections[] = {
    {Part::Opening, 4, 0}, {Part::Verse, 8, 0},     {Part::VerseHome, 8, 0}, {Part::Chorus, 8, 0}, {Part::Chorus, 8, 0},
    {Part::Verse, 8, 0},   {Part::VerseHome, 8, 0}, {Part::Bridge, 8, 0},    {Part::Verse, 8, 2},  {Part::Chorus, 8, 2},
    {Part::Chorus, 8, 2},  {Part::VerseHome, 8, 2}, {Part::Closing, 16, 2},
};

std::vector<SongNote> WriteSong() {
    std::vector<SongNote> notes;
    double beat = 0;
    for (const SongSection& sec : kSections) {
        const int* chords = sec.part == Part::Chorus   ? kChorusChords
                            : sec.part == Part::Bridge ? kBridgeChords
                                                       : kVerseChords;
        int tonic = 60 + sec.lift;
        for (int bar = 0; bar < sec.bars; ++bar) {
            double at = beat + bar * 4;
            int chord = sec.part == Part::Opening || sec.part == Part::Closing ? (bar % 4 == 3 ? 4
                                                                                  : bar % 2    ? 3
                                                                                               : 0)
                                                                               : chords[bar % 8];
            // Pads: four voices of the chord, held through the bar and ringing on into the next.
            for (int k = 0; k < 4; ++k) notes.push_back({at, 4, Degree(kMajor, tonic - 12, chord + 2 * k), Voice::Pad});
            notes.push_back({at, 2, Degree(kMajor, tonic - 24, chord), Voice::Bass});
            notes.push_back({at + 2, 2, Degree(kMajor, tonic - 24, chord + (bar % 2 ? 2 : 4)), Voice::Bass});
            // The bridge's bells: the chord broken in eighths.
            if (sec.part == Part::Bridge)
                for (int k = 0; k < 8; ++k)
                    notes.push_back(
                        {at + k * 0.5, 1.5, Degree(kMajor, tonic + 12, chord + 2 * ((k * 3) % 4)), Voice::Bell});
        }
        const std::vector<Tone>* tune = sec.part == Part::Verse       ? &kVerse
                                        : sec.part == Part::VerseHome ? &kVerseHome
                                        : sec.part == Part::Chorus    ? &kChorus
                                        : sec.part == Part::Closing   ? &kVerse
                                                                      : nullptr;
        if (tune) {
            double t = beat;
            for (const Tone& tone : *tune) {
                notes.push_back({t, tone.beats, Degree(kMajor, tonic + 12, tone.degree), Voice::Flute});
                t += tone.beats;
            }
        }
        beat += sec.bars * 4;
    }
    return notes;
}

// A sine read from a table, with the partials each voice adds.
float Sine(double phase) {
    static const std::vector<float> table = [] {
        std::vector<float> t(4097);
        for (int i = 0; i <= 4096; ++i) t[i] = static_cast<float>(std::sin(kTwoPi * i / 4096));
        return t;
    }();
    double x = (phase - std::floor(phase)) * 4096;
    int i = static_cast<int>(x);
    return table[i] + (table[i + 1] - table[i]) * static_cast<float>(x - i);
}

// Each voice's sound: its loudness, its attack and release in seconds, and its colour.
void Play(std::vector<float>& s, const SongNote& note) {
    const double beatSec = kSongBar / 4;
    double f = 440.0 * std::pow(2.0, (note.key - 69) / 12.0);
    double attack = 0.02, release = 0.3, gain = 0.1;
    switch (note.voice) {
    case Voice::Pad: attack = 1.2, release = 2.0, gain = 0.05; break;
    case Voice::Bass: attack = 0.05, release = 0.5, gain = 0.09; break;
    case Voice::Flute: attack = 0.08, release = 0.35, gain = 0.13; break;
    case Voice::Bell: attack = 0.005, release = 1.2, gain = 0.035; break;
    }
    int i0 = static_cast<int>(note.beat * beatSec * kSongRate);
    int held = static_cast<int>(note.beats * beatSec * kSongRate), tail = static_cast<int>(release * 4 * kSongRate);
    int count = std::min(static_cast<int>(s.size()) - i0, held + tail);
    for (int i = 0; i < count; ++i) {
        double t = double(i) / kSongRate, p = f * t;
        double env = std::min(1.0, t / attack);
        if (i >= held) env *= std::exp(-(double(i - held) / kSongRate) / release);
        float v = 0;
        switch (note.voice) {
        case Voice::Pad:  // three slightly detuned sines: a slow shimmer instead of a beat
            v = (Sine(p) + Sine(p * 1.003) + Sine(p * 0.997)) / 3 + 0.15f * Sine(2 * p);
            break;
        case Voice::Bass: v = Sine(p) + 0.25f * Sine(2 * p); break;
        case Voice::Flute: {  // breath, then a gentle vibrato once the note has settled
            double depth = 0.004 * std::clamp((t - 0.3) / 0.3, 0.0, 1.0);
            double q = p - f * depth * std::cos(kTwoPi * 5 * t) / (kTwoPi * 5);
            v = Sine(q) + 0.2f * Sine(2 * q) + 0.08f * Sine(3 * q);
            break;
        }
        case Voice::Bell: v = static_cast<float>((Sine(p) + 0.3f * Sine(3.01 * p)) * std::exp(-3.0 * t)); break;
        }
        s[i0 + i] += static_cast<float>(gain * env) * v;
    }
}

}  // namespace

std::vector<std::uint8_t> MakeSong() {
    const int n = kSongSeconds * kSongRate;
    std::vector<float> s(n, 0.0f);
    for (const SongNote& note : WriteSong()) Play(s, note);
    // A slow start and a last fade into the carry-over screens, then the whole song turned to -14 dBFS,
    // 8 dB down like the tunes and the effects, so that it keeps its loudness beside them.
    float peak = 0;
    for (int i = 0; i < n; ++i) {
        double t = double(i) / kSongRate;
        s[i] *= static_cast<float>(std::min({1.0, t / 3.0, (kSongSeconds - t) / 10.0}));
        peak = std::max(peak, std::fabs(s[i]));
    }
    for (float& v : s) v *= kSongPeak / std::max(peak, 1e-6f);

    vorbis_info vi;
    vorbis_info_init(&vi);
    vorbis_encode_init_vbr(&vi, 1, kSongRate, 0.0f);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 7);
    Bytes out;
    auto flush = [&](bool force) {
        ogg_page og;
        while (force ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
            out.insert(out.end(), og.header, og.header + og.header_len);
            out.insert(out.end(), og.body, og.body + og.body_len);
        }
    };
    ogg_packet h0, h1, h2;
    vorbis_analysis_headerout(&vd, &vc, &h0, &h1, &h2);
    ogg_stream_packetin(&os, &h0);
    ogg_stream_packetin(&os, &h1);
    ogg_stream_packetin(&os, &h2);
    flush(true);
    auto drain = [&] {
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                flush(false);
            }
        }
    };
    constexpr int kChunk = 4096;
    for (int at = 0; at < n; at += kChunk) {
        int len = std::min(kChunk, n - at);
        float** buf = vorbis_analysis_buffer(&vd, len);
        std::memcpy(buf[0], s.data() + at, sizeof(float) * len);
        vorbis_analysis_wrote(&vd, len);
        drain();
    }
    vorbis_analysis_wrote(&vd, 0);
    drain();
    flush(true);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

}  // namespace datagen
