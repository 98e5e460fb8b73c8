// The story's code branches on its steps by name and poses the heroine by the named cells of her
// sheet: a bare number in `if (step == 13)` or `case 40:` says nothing of what happens there, and a
// raw texture rectangle says nothing of the picture it shows.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/source_text.h"
#include "support/std_regex.h"

namespace {

using testing_support::ForEachSourceFile;

// A step compared with a bare number or a case label that is one, and the heroine's sprite given a
// cell by its texture coordinates.
std::vector<std::string> Unnamed(const std::string& file, const std::string& text) {
    static const std::regex bareStep(R"(\bstep\s*(==|!=|>=|<=|<|>)\s*\d|\bcase\s+\d+\s*:)");
    static const std::regex rawPose(R"(\b(Pose|SetSpriteUV)\(g_HeroineSprite,\s*[-\d.])");
    std::vector<std::string> found;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string code = line.substr(0, line.find("//"));
        if (std::regex_search(code, bareStep) || std::regex_search(code, rawPose))
            found.push_back(file + ":" + std::to_string(number) + ": " + line);
    }
    return found;
}

TEST(NamedSteps, TheCheckFindsABareStepOrARawPose) {
    struct Case {
        const char* text;
        bool found;
    };
    const Case cases[] = {
        {"    if (step == 13) GatekeeperSilent(w, step);\n", true},
        {"    case 40: PirateLeaves(step); break;\n", true},
        {"    if (step >= 28 && step <= kLastLordStep) DrawLord(w);\n", true},
        {"    Pose(g_HeroineSprite, 0.875f, 1, 0, 0.0625f);\n", true},
        {"    SetSpriteUV(g_HeroineSprite, 0.124f, 0, 0.375f, 0.4375f);\n", true},
        {"    if (step == kGatekeeperSilent) GatekeeperSilent(w, step);\n", false},
        {"    case kPirateLeaves: PirateLeaves(step); break;\n", false},
        {"    Pose(g_HeroineSprite, pose::kStandingLeft);\n", false},
        {"    SetSpriteUV(g_HeroineSprite, left, right, top, bottom);\n", false},
        {"    step += 1;  // if (step == 3) once\n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(!Unnamed("planted.cpp", c.text).empty(), c.found) << c.text;
}

TEST(NamedSteps, TheStoryAndTheScenesBranchOnNamedStepsAndPoseHerByName) {
    std::vector<std::string> found;
    ForEachSourceFile({"src/story", "src/scene"}, [&](const std::string& file, const std::string& text) {
        for (const std::string& hit : Unnamed(file, text)) found.push_back(hit);
    });
    std::string listed;
    for (const std::string& hit : found) listed += hit + "\n";
    EXPECT_TRUE(found.empty()) << found.size() << " unnamed:\n" << listed;
}

}  // namespace
