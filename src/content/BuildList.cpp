/*
 * Pairs scene paths with the functions that fill those scenes, fixed scenes first and battle
 * levels after. LevelScenePaths and BuildList both go through kLevelCount and LevelName, so their
 * level paths agree.
 */
#include "content/BuildList.h"

#include "content/scenes/Scenes.h"

namespace content {
namespace {

constexpr int kLevelCount = 10;

std::string LevelName(int n) {
    // Every fifth level is a boss level; the "Boss" in the file name is what marks it.
    return "Level_" + std::to_string(n) + (n % 5 == 0 ? "_Boss" : "");
}

}  // namespace

std::string ScenePath(const std::string& name) { return "Scenes/" + name + ".scene"; }

std::vector<std::string> LevelScenePaths() {
    std::vector<std::string> paths;
    for (int n = 1; n <= kLevelCount; ++n) paths.push_back(ScenePath(LevelName(n)));
    return paths;
}

std::vector<hf::SceneDef> BuildList() {
    std::vector<hf::SceneDef> list{
        {ScenePath("Splash"), BuildSplash},
        {ScenePath("LevelSelector"), BuildLevelSelector},
        {ScenePath("Tutorial_1"), [](hf::Scene& s) { BuildTutorial(s, 0); }},
        {ScenePath("Tutorial_2"), [](hf::Scene& s) { BuildTutorial(s, 1); }},
        {ScenePath("Village"), BuildVillage},
        {ScenePath("Map"), BuildMap},
    };
    for (int n = 1; n <= kLevelCount; ++n) {
        BattleLevel level{.number = n, .boss = n % 5 == 0};
        // Captured by value, since the builder runs after this loop's level is gone.
        list.push_back({ScenePath(LevelName(n)), [level](hf::Scene& s) { BuildBattle(s, level); }});
    }
    // Puts AddLevelManager ahead of each builder. The old builder is moved into the closure, so
    // the wrapper calls it and not itself.
    for (hf::SceneDef& def : list) {
        def.build = [build = std::move(def.build)](hf::Scene& s) {
            AddLevelManager();
            build(s);
        };
    }
    return list;
}

}  // namespace content
