// The story's code branches on its steps by name and poses the heroine by the named cells of her
// sheet: a bare number in `if (step == 13)` or `case 40:` says nothing of what happens there, and a
// raw texture rectangle says nothing of the picture it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/source_text.h"
#include "support/std_regex.h"

namespace {

using testing_support::CodeOf;
using testing_support::FoundInTree;
using testing_support::LinesWhere;
using testing_support::Listed;

// A step compared with a bare number or a case label that is one, and the heroine's sprite given a
// cell by its texture coordinates.
std::vector<std::string> Unnamed(const std::string& file, const std::string& text) {
    static const std::regex bareStep(R"(\bstep\s*(==|!=|>=|<=|<|>)\s*\d|\bcase\s+\d+\s*:)");
    static const std::regex rawPose(R"(\b(Pose|SetSpriteUV)\(g_HeroineSprite,\s*[-\d.])");
    return LinesWhere(file, text, [](const std::string& line) {
        const std::string code = CodeOf(line);
        return std::regex_search(code, bareStep) || std::regex_search(code, rawPose);
    });
}

TEST(NamedSteps, TheCheckFindsABareStepOrARawPose) {
    const testing_support::Planted cases[] = {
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
    testing_support::ExpectFinds(Unnamed, cases);
}

TEST(NamedSteps, TheStoryAndTheScenesBranchOnNamedStepsAndPoseHerByName) {
    const std::vector<std::string> found = FoundInTree({"src/story", "src/scene"}, Unnamed);
    EXPECT_TRUE(found.empty()) << "unnamed, " << Listed(found);
}

}  // namespace
