// The story's names held to the one table of them (data/story/names.list, from the bible): every
// story text, the ending's captions and profiles, and the captions of the boss test, the music room
// and the title use one name for each place and person, each speaker one form for whom they speak
// to or of, and the credits one team and one composer.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
// GCC 12 with the sanitizers warns of an uninitialised function object inside the library's own regex
// automaton, a false alarm of the header's code.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <set>
#include <string>
#include <vector>

#include "menus/boss_test.h"
#include "menus/music_room.h"
#include "platform/headless/text_control.h"
#include "state/scene_state.h"
#include "state/story_texts.h"
#include "support/field_scene.h"

namespace {

constexpr int kEndingCaptions = 900, kEndingProfiles = 901, kProfiles = 17;
constexpr int kBossCells = 29;  // bosses 0 to 28; cell 29 is the way back

// A name and the forms of it that drifted and must not come back.
struct Name {
    std::string name;
    std::vector<std::string> never;
};
struct Person {
    std::string name, fullName;
};
// How a speaker names someone: the one form, and the forms that must not stand in their lines;
// a form of "to" someone (a word for "you") holds only in the lines spoken to them.
struct Address {
    std::string speaker, whom, form;
    std::vector<std::string> never;
    bool spokenTo = false;
};
struct Names {
    std::vector<Name> places;
    std::vector<Person> persons;
    std::vector<Address> addresses;
    Name team;
    std::string composer;
    std::vector<std::string> linked;
};

// A text as the player meets it: where it is written, who says it (empty for captions), its words,
// and to whom: the other one of the talk who spoke last before it (or first after it).
struct Said {
    std::string where, speaker, text, listener;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Split(const std::string& s, const std::string& by) {
    std::vector<std::string> parts;
    if (s.empty()) return parts;
    std::size_t at = 0;
    for (std::size_t next; (next = s.find(by, at)) != std::string::npos; at = next + by.size())
        parts.push_back(s.substr(at, next - at));
    parts.push_back(s.substr(at));
    return parts;
}

Names ReadNames() {
    Names n;
    std::string text = ReadFile(QUORRIN_SOURCE_DIR "/data/story/names.list");
    EXPECT_FALSE(text.empty()) << "data/story/names.list is missing";
    for (const std::string& line : Split(text, "\n")) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f = Split(line, " | ");
        auto list = [&](std::size_t k) { return k < f.size() ? Split(f[k], ", ") : std::vector<std::string>{}; };
        if (f[0] == "place" && f.size() >= 2)
            n.places.push_back({f[1], list(2)});
        else if (f[0] == "person" && f.size() >= 2)
            n.persons.push_back({f[1], f.size() > 2 ? f[2] : f[1]});
        else if (f[0] == "address" && f.size() >= 4) {
            bool to = f[2].rfind("to ", 0) == 0;
            n.addresses.push_back({f[1], to ? f[2].substr(3) : f[2], f[3], list(4), to});
        } else if (f[0] == "team" && f.size() >= 2)
            n.team = {f[1], list(2)};
        else if (f[0] == "composer" && f.size() == 2)
            n.composer = f[1];
        else if (f[0] == "linked" && f.size() == 2)
            n.linked.push_back(f[1]);
        else
            ADD_FAILURE() << "names.list: a line out of form: " << line;
    }
    return n;
}

// Where `wrong` stands in `text` other than inside an occurrence of `right` (頼綱 inside 頼綱殿).
bool StandsOutsideOf(const std::string& text, const std::string& wrong, const std::string& right) {
    for (std::size_t at = text.find(wrong); at != std::string::npos; at = text.find(wrong, at + 1)) {
        bool inside = false;
        for (std::size_t r = text.find(right); r != std::string::npos && r <= at && !inside;
             r = text.find(right, r + 1))
            inside = at + wrong.size() <= r + right.size();
        if (!inside) return true;
    }
    return false;
}

// Every drifted name and every wrong form of address in the texts, one line each.
std::vector<std::string> Drifts(const Names& names, const std::vector<Said>& texts) {
    std::vector<std::string> found;
    std::vector<Name> everywhere = names.places;
    everywhere.push_back(names.team);
    for (const Said& s : texts) {
        for (const Name& n : everywhere)
            for (const std::string& w : n.never)
                if (StandsOutsideOf(s.text, w, n.name)) found.push_back(s.where + ": " + w + " for " + n.name);
        for (const Address& a : names.addresses) {
            if (s.speaker != a.speaker || (a.spokenTo && s.listener != a.whom)) continue;
            for (const std::string& w : a.never)
                if (StandsOutsideOf(s.text, w, a.form))
                    found.push_back(s.where + ": " + a.speaker + " calls " + a.whom + " " + w + ", not " + a.form);
        }
    }
    return found;
}

// A story text's words without the label line the build puts before them.
std::string Words(const StoryText& t) {
    std::string head = std::string(t.label) + "：\n";
    std::string text = t.text;
    return *t.label && text.rfind(head, 0) == 0 ? text.substr(head.size()) : text;
}

// One talk: a story event, or one talk of a map's props (event 500 + map, a talk a hundred steps).
int TalkOf(const StoryText& t) { return t.event * 1000 + (t.event >= 500 ? t.step / 100 : 0); }

std::vector<Said> StoryTexts() {
    std::vector<Said> texts;
    for (int k = 0; k < g_StoryTextCount; ++k) {
        const StoryText& t = g_StoryTexts[k];
        std::string listener;
        auto look = [&](int step) {
            for (int j = k + step;
                 listener.empty() && j >= 0 && j < g_StoryTextCount && TalkOf(g_StoryTexts[j]) == TalkOf(t); j += step)
                if (*g_StoryTexts[j].label && std::string(g_StoryTexts[j].label) != t.label)
                    listener = g_StoryTexts[j].label;
        };
        look(-1);
        look(1);
        texts.push_back({std::string(t.file) + ":" + std::to_string(t.line), t.label, Words(t), listener});
    }
    return texts;
}

std::vector<Said> MenuCaptions() {
    std::vector<Said> texts;
    for (int cell = 0; cell <= kBossCells; ++cell) {
        const BossTestCaption c = BossTestCaptionOf(cell);
        std::string where = "boss test cell " + std::to_string(cell);
        for (const char* text : {c.title, c.name, c.place})
            if (text) texts.push_back({where, "", text, ""});
    }
    for (int k = 0; k < kMusicRoomEntries; ++k) {
        const MusicRoomEntry& e = MusicRoomEntryOf(k);
        std::string where = "music room entry " + std::to_string(k);
        texts.push_back({where, "", e.title, ""});
        texts.push_back({where, "", e.credit, ""});
    }
    return texts;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
template <class List, class Get>
bool AnyOf(const List& list, Get get, const std::string& name) {
    return std::any_of(list.begin(), list.end(), [&](const auto& x) { return get(x) == name; });
}
const Person* PersonOf(const Names& names, const std::string& name) {
    for (const Person& p : names.persons)
        if (p.name == name || p.fullName == name) return &p;
    return nullptr;
}

// The ending's profile of each person who has one: the places of their fights as it lists them.
std::vector<std::pair<std::string, std::vector<std::string>>> Profiles() {
    std::vector<std::pair<std::string, std::vector<std::string>>> profiles;
    for (int k = 0; k < kProfiles; ++k) {
        const StoryText* t = FindStoryText(kEndingProfiles, k);
        if (!t) {
            ADD_FAILURE() << "profile " << k << " is missing";
            continue;
        }
        std::smatch name, places;
        std::string text = t->text;
        EXPECT_TRUE(std::regex_search(text, name, std::regex("名前：([^\n]*)"))) << text;
        EXPECT_TRUE(std::regex_search(text, places, std::regex("対戦場所：([^\n]*)"))) << text;
        profiles.push_back({name[1], Split(places[1], "、")});
    }
    return profiles;
}

TEST(StoryNames, TheTableStandsInTheBible) {
    const Names names = ReadNames();
    const std::string bible = ReadFile(QUORRIN_SOURCE_DIR "/data/story/bible.md");
    ASSERT_FALSE(bible.empty());
    std::vector<std::string> all = {names.team.name, names.composer};
    for (const Name& p : names.places) all.push_back(p.name);
    for (const Person& p : names.persons) {
        all.push_back(p.name);
        all.push_back(p.fullName);
    }
    for (const Address& a : names.addresses) all.push_back(a.form);
    all.insert(all.end(), names.linked.begin(), names.linked.end());
    for (const std::string& name : all) EXPECT_TRUE(Contains(bible, name)) << name << " is not in the bible";
}

// The checks themselves, on texts planted with the drifts that once stood in the story.
TEST(StoryNames, CatchesEachKindOfDrift) {
    const Names names = ReadNames();
    struct Case {
        Said said;
        bool drifts;
    } cases[] = {
        {{"planted", "鴇羽", "頼綱！　権六！", ""}, true},
        {{"planted", "鴇羽", "頼綱殿！　権六！", ""}, false},
        {{"planted", "権六", "頼綱さまを守るだ！", ""}, false},  // the rule is 鴇羽's alone
        {{"planted", "小夜", "お父さんのごはん、一緒に食べようね。", ""}, true},
        {{"planted", "宗玄", "おぬしの様子を見に来たのじゃ。", "鴇羽"}, true},
        {{"planted", "宗玄", "お主が運べばよかろう。", "迅"}, false},  // his word for 迅 and 斑
        {{"planted", "", "岩屋の関・隠し入江", ""}, true},
        {{"planted", "", "蛇ヶ淵の廃寺", ""}, true},
        {{"planted", "", "作曲：Quorrin 開発チーム", ""}, true},
        {{"planted", "", "関の下の隠れ入り江に、俺様の船がある。", ""}, false},
        {{"planted", "鴇羽", "宗玄先生が言ってた。", ""}, true},
        {{"planted", "鴇羽", "……宗玄、さん。", ""}, true},
        {{"planted", "鴇羽", "本気だったね、宗玄殿。", ""}, false},
        {{"planted", "小夜", "このおじいさんが宗玄さん？", ""}, false},  // the rule is 鴇羽's alone
        {{"planted", "藍", "小夜さんにも、いつか謝りに行きましょうね。", ""}, true},
        {{"planted", "藍", "小夜ちゃんと、この島を守るためです。", ""}, false},
        {{"planted", "頼綱", "渡瀬の千鶴婆に聞くとよい。", ""}, true},
        {{"planted", "頼綱", "わたしからも頼む、千鶴殿。", ""}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!Drifts(names, {c.said}).empty(), c.drifts) << c.said.speaker << ": " << c.said.text;
}

TEST(StoryNames, NoTextOrCaptionUsesADriftedNameOrForm) {
    const Names names = ReadNames();
    std::vector<Said> texts = StoryTexts(), captions = MenuCaptions();
    texts.insert(texts.end(), captions.begin(), captions.end());
    for (const std::string& drift : Drifts(names, texts)) ADD_FAILURE() << drift;
}

// The boss test's caption of each boss is the bible's row: its name, its title, and the place that
// opens the row's "where".
TEST(StoryNames, TheBossTestNamesEachBossAndItsPlaceAsTheBibleDoes) {
    const Names names = ReadNames();
    const std::string bible = ReadFile(QUORRIN_SOURCE_DIR "/data/story/bible.md");
    const std::regex row(R"(\n\| (\d+)(?:, \w+)? \| ([^|]+) \| ([^|]+) \| ([^|,;(]+))");
    std::set<int> seen;
    for (auto it = std::sregex_iterator(bible.begin(), bible.end(), row); it != std::sregex_iterator(); ++it) {
        int boss = std::stoi((*it)[1]);
        std::string name = (*it)[2], title = (*it)[3], place = (*it)[4];
        place.erase(place.find_last_not_of(' ') + 1);
        if (boss >= kBossCells || !seen.insert(boss).second) continue;
        const BossTestCaption c = BossTestCaptionOf(boss);
        EXPECT_EQ(c.name, name) << "boss " << boss;
        EXPECT_EQ(c.title, title) << "boss " << boss;
        EXPECT_EQ(c.place, place) << "boss " << boss;
        EXPECT_TRUE(AnyOf(
            names.places, [](const Name& p) { return p.name; }, c.place))
            << c.place << " is not a place";
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kBossCells)) << "the bible's boss table";
}

// Each profile names a person and the places of their fights; every place the boss test and the
// music room give for that person's fights is among them.
TEST(StoryNames, EachProfileListsThePlacesOfThatPersonsFights) {
    const Names names = ReadNames();
    const auto profiles = Profiles();
    auto placesOf = [&](const std::string& name) -> const std::vector<std::string>* {
        const Person* p = PersonOf(names, name);
        for (const auto& [profileName, places] : profiles)
            if (p && PersonOf(names, profileName) == p) return &places;
        return nullptr;
    };
    for (const auto& [name, places] : profiles) {
        EXPECT_NE(PersonOf(names, name), nullptr) << name << " is not a person of the story";
        for (const std::string& place : places)
            EXPECT_TRUE(AnyOf(
                names.places, [](const Name& p) { return p.name; }, place))
                << name << ": " << place << " is not a place";
    }
    for (int boss = 0; boss < kBossCells; ++boss) {
        const BossTestCaption c = BossTestCaptionOf(boss);
        if (const auto* places = placesOf(c.name)) {
            EXPECT_NE(std::find(places->begin(), places->end(), c.place), places->end()) << c.name << " at " << c.place;
        }
    }
    // A music room credit reads "place　name…との一戦".
    for (int k = 0; k < kMusicRoomEntries; ++k) {
        std::vector<std::string> parts = Split(MusicRoomEntryOf(k).credit, "　");
        ASSERT_EQ(parts.size(), 2u) << MusicRoomEntryOf(k).credit;
        const Person* who = nullptr;
        for (const Person& p : names.persons)
            if (Contains(parts[1], p.name) && (!who || p.name.size() > who->name.size())) who = &p;
        ASSERT_NE(who, nullptr) << MusicRoomEntryOf(k).credit;
        const auto* places = placesOf(who->name);
        ASSERT_NE(places, nullptr) << who->name << " has no profile";
        EXPECT_NE(std::find(places->begin(), places->end(), parts[0]), places->end()) << MusicRoomEntryOf(k).credit;
    }
}

// The credits as the screens draw them: the title's line, the music room's line of each entry and
// the staff roll name one team and one composer, and the staff roll's tools every linked library.
class ScreenCredits : public testing_support::FieldScene {
protected:
    static std::string LineAt(int x, int y) {
        for (const auto& l : headless::TextLines())
            if (l.x == x && l.y == y) return l.text;
        return "";
    }
};

TEST_F(ScreenCredits, TheTitleTheMusicRoomAndTheStaffRollNameOneTeamAndComposer) {
    const Names names = ReadNames();
    std::vector<Said> drawn;
    g_FrameNo = kTitleScene;
    headless::ClearTextLines();
    Tick();
    drawn.push_back({"the title", "", LineAt(100, 450), ""});
    EXPECT_TRUE(Contains(drawn.back().text, names.team.name)) << drawn.back().text;

    FieldStart room;
    room.state = 12;
    Enter(room);
    for (int k = 0; k < kMusicRoomEntries; ++k) {
        g_MusicRoomCursor = k;
        headless::ClearTextLines();
        Tick();
        drawn.push_back({"music room entry " + std::to_string(k), "", LineAt(10, 105), ""});
        EXPECT_EQ(drawn.back().text.rfind("作曲：" + names.composer, 0), 0u) << drawn.back().text;
    }

    std::string roll;
    for (int k = 0; k < g_StoryTextCount; ++k) {
        const StoryText& t = g_StoryTexts[k];
        if (t.event != kEndingCaptions) continue;
        roll += std::string(t.text) + "\n";
        if (Contains(t.text, "作曲")) {
            EXPECT_TRUE(Contains(t.text, names.composer)) << t.text;
        }
        if (Contains(t.text, "制作　")) {
            EXPECT_TRUE(Contains(t.text, "制作　" + names.team.name)) << t.text;
        }
    }
    EXPECT_TRUE(Contains(roll, names.team.name));
    for (const std::string& library : names.linked) {
        std::regex alone("(^|[^A-Za-z0-9_])" + library + "($|[^A-Za-z0-9_])");
        EXPECT_TRUE(std::regex_search(roll, alone)) << "the staff roll does not name " << library;
    }
    for (const std::string& drift : Drifts(names, drawn)) ADD_FAILURE() << drift;
}

}  // namespace
