#include "script.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/input.h"

namespace {

struct NamedKey {
    const char* name;
    std::uint8_t vk;
};
constexpr NamedKey kNamedKeys[] = {
    {"Escape", vk::kEscape}, {"Return", vk::kReturn}, {"Space", vk::kSpace}, {"Left", vk::kLeft},
    {"Up", vk::kUp},         {"Right", vk::kRight},   {"Down", vk::kDown},   {"F1", vk::kF1},
    {"F2", vk::kF2},         {"F3", vk::kF3},
};

bool ReadKeys(std::istringstream& in, int frame, bool held, std::vector<ScriptKeyChange>* keys) {
    std::string name;
    bool any = false;
    while (in >> name) {
        std::uint8_t k = KeyFromName(name);
        if (!k) return false;
        keys->push_back({frame, k, held});
        any = true;
    }
    return any;
}

}  // namespace

std::uint8_t KeyFromName(const std::string& name) {
    for (const NamedKey& k : kNamedKeys) {
        if (name == k.name) return k.vk;
    }
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<std::uint8_t>(std::toupper(static_cast<unsigned char>(name[0])));
    return 0;
}

bool ParseReplayScript(const std::string& text, ReplayScript* out, std::string* error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) continue;
        bool ok = true;
        int frame = 0;
        if (word == "answer") {
            std::string a;
            ok = static_cast<bool>(in >> a) && (a == "yes" || a == "no");
            out->answers.push_back(a == "yes");
        } else if (word == "frames") {
            ok = static_cast<bool>(in >> out->frames);
        } else if (word == "hold" || word == "release") {
            ok = (in >> frame) && ReadKeys(in, frame, word == "hold", &out->keys);
        } else if (word == "tap") {
            std::vector<ScriptKeyChange> tapped;
            ok = (in >> frame) && ReadKeys(in, frame, true, &tapped);
            for (const ScriptKeyChange& k : tapped) {
                out->keys.push_back(k);
                out->keys.push_back({frame + 1, k.vk, false});
            }
        } else if (word == "pad") {
            std::string mask;
            ok = static_cast<bool>(in >> frame >> mask);
            out->pad.push_back({frame, static_cast<std::uint32_t>(std::strtoul(mask.c_str(), nullptr, 0))});
        } else if (word == "shot") {
            ScriptShot shot;
            ok = static_cast<bool>(in >> shot.frame >> shot.file);
            out->shots.push_back(shot);
        } else if (word == "until") {
            ScriptStop stop;
            ok = static_cast<bool>(in >> stop.name >> stop.value);
            out->stops.push_back(stop);
        } else if (word == "map") {
            ok = static_cast<bool>(in >> out->start.state) && out->start.state >= 0 && out->start.state % 2 == 0;
            out->start.enabled = true;
        } else if (word == "flag") {
            int flag = 0;
            while (in >> flag) out->start.flags.push_back(flag);
            ok = in.eof() && !out->start.flags.empty();
        } else if (word == "orb") {
            int skill = 0;
            while (in >> skill) out->start.orbSkills.push_back(skill);
            ok = in.eof() && !out->start.orbSkills.empty();
        } else if (word == "scroll") {
            ok = static_cast<bool>(in >> out->start.scrollX);
            out->start.setScroll = true;
        } else if (word == "weapon") {
            ok = (in >> out->start.weapon) && out->start.weapon >= 0 && out->start.weapon <= 8;
        } else if (word == "mode") {
            ok = (in >> out->start.controlMode) && out->start.controlMode >= 0 && out->start.controlMode <= 2;
        } else if (word == "gauge") {
            ok = static_cast<bool>(in >> out->start.gaugeX);
        } else if (word == "top") {
            ok = static_cast<bool>(in >> out->start.heroineTop);
            out->start.setTop = true;
        } else {
            ok = false;
        }
        if (!ok) {
            *error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
    }
    return true;
}
