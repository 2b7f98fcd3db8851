/*
 * Checks the upgrade rules first on plain objects and then through a running manager. The plain
 * tests cover the mapping of levels onto a range, requirements made of level couples, and the
 * change signal of a capacity. The manager tests store levels, start a scene whose manager points
 * at the fixture's own upgrades, and read the results from those upgrades and from SaveData.
 * Levels must be stored before the scene starts, since that is when the manager reads them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/economy/Upgrade.h"
#include "game/economy/UpgradeCapacity.h"
#include "game/economy/UpgradeManager.h"
#include "game/economy/UpgradeRequirement.h"
#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

using namespace ZarnokGame::UpgradeSystem;
using ZarnokGame::EventSystem::EventManager;

Upgrade Make(int level, int maxLevel = 20, bool infinite = false) {
    Upgrade u;
    u.key = "U";
    u.level = level;
    u.maxLevel = maxLevel;
    u.infinite = infinite;
    return u;
}

// The share of the range is (level - 1) / (maximum - 1), so level 1 gives the lower end and the
// maximum the upper. With one level that would be 0 / 0, which needs its own case.
TEST(Upgrade, EvaluateMapsLevelsOntoTheRange) {
    EXPECT_FLOAT_EQ(Make(1).Evaluate(0, 10), 0);
    EXPECT_FLOAT_EQ(Make(20).Evaluate(0, 10), 10);
    EXPECT_FLOAT_EQ(Make(7, 20, true).Evaluate(0, 10), 7);  // infinite: the level itself
    // The third argument replaces the maximum: (8 - 1) / (5 - 1) is 1.75, held at 1, while level 3
    // gives 2 / 4, half the range.
    EXPECT_FLOAT_EQ(Make(8).Evaluate(0, 10, 5), 10);        // clamped
    EXPECT_FLOAT_EQ(Make(3).Evaluate(0, 10, 5), 5);
    EXPECT_FLOAT_EQ(Make(1, 1).Evaluate(2, 4), 4);  // a one-level upgrade sits at the top, not at NaN
}

TEST(Upgrade, MaxedOnlyWhenFinite) {
    EXPECT_TRUE(Make(20).IsMaxed());
    EXPECT_FALSE(Make(19).IsMaxed());
    EXPECT_FALSE(Make(500, 20, true).IsMaxed());
}

TEST(UpgradeRequirement, LaterMatchingCouplesOverrideEarlierOnes) {
    Upgrade needed = Make(3);
    UpgradeRequirement r;
    r.upgrade = &needed;
    // Item1 is the level from which a couple applies, Item2 the level the needed upgrade must then
    // have. At 7 the couple (5, 3) applies and 3 is enough; from 10 on, 6 is asked for and 3 falls
    // short.
    r.levels = {{1, 1}, {5, 3}, {10, 6}};
    for (int level = 1; level <= 12; ++level) EXPECT_EQ(r.Evaluate(level), level < 10) << level;
    EXPECT_EQ(r.GetItem2(7), 3);
    EXPECT_EQ(r.GetItem2(12), 6);
    EXPECT_EQ(r.GetItem1(3), 5);  // last couple whose Item2 <= 3
    EXPECT_EQ(r.GetItem1(0), 0);  // none

    UpgradeRequirement unsorted = r;
    // The order of the list decides, not the size of Item1, so couples have to be listed in
    // ascending order for the highest match to win.
    unsorted.levels = {{10, 6}, {1, 1}};
    EXPECT_TRUE(unsorted.Evaluate(12));  // (1, 1) matches last and wins

    UpgradeRequirement empty;
    EXPECT_TRUE(empty.Evaluate(99));
}

TEST(UpgradeCapacity, BothSettersNotifyEvenWithoutChange) {
    UpgradeCapacity c;
    int calls = 0;
    c.OnChange.Connect([&](UpgradeCapacity& changed) {
        EXPECT_EQ(&changed, &c);
        ++calls;
    });
    c.SetCapacity(2);
    c.SetCount(2);
    // Repeats the same count on purpose: it still has to raise the third call.
    c.SetCount(2);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(c.IsMaxed());
    c.SetCapacity(3);
    EXPECT_FALSE(c.IsMaxed());
}

// The manager holds pointers to these members, so a test sees a level change directly in the
// fixture.
class UpgradeManagerTest : public EngineFixture {
protected:
    UpgradeManager& Start() {
        LoadTestScene([this](Scene&) {
            auto* m = GameObject::Create("Upgrades")->AddComponent<UpgradeManager>();
            m->upgrades = {&health, &income, &endless};
        });
        return UpgradeManager::Instance();
    }

    // Configured above its own maximum, which shows that the start replaces the configured level
    // instead of keeping or clamping it.
    Upgrade health = Named("BaseHealth", 7, 5);
    Upgrade income = Named("Income", 1, 20);
    Upgrade endless = Named("Endless", 1, 1, true);

    static Upgrade Named(const char* key, int level, int maxLevel, bool infinite = false) {
        Upgrade u = Make(level, maxLevel, infinite);
        u.key = key;
        return u;
    }
};

TEST_F(UpgradeManagerTest, LoadsStoredLevelsAndIgnoresTheConfiguredOne) {
    SaveData::SetUpgradeLevel("Income", 4);
    auto& m = Start();
    EXPECT_EQ(health.level, 1);  // configured 7, nothing stored
    EXPECT_EQ(income.level, 4);
    EXPECT_EQ(m.GetLevel("Income"), 4);
    EXPECT_EQ(m.GetMaxLevel("BaseHealth"), 5);
    EXPECT_EQ(m.GetLevel("Nope"), 0);
    EXPECT_EQ(m.GetMaxLevel("Nope"), 0);
    EXPECT_EQ(m.GetUpgrade("Nope"), nullptr);
    EXPECT_EQ(m.GetUpgrade("BaseHealth"), &health);
}

TEST_F(UpgradeManagerTest, ADamagedStoredLevelReadsAsTheNearestBoundAndIsNamed) {
    SaveData::SetUpgradeLevel("BaseHealth", 9999);
    SaveData::SetUpgradeLevel("Income", -3);
    // The maximum of this one is 1, but an infinite upgrade has no upper bound, so the large level
    // stays.
    SaveData::SetUpgradeLevel("Endless", 9999);
    // The capture has to exist before the start, when the messages are written.
    LogCapture log;
    Start();
    EXPECT_EQ(health.level, 5);
    EXPECT_EQ(income.level, 1) << "a level below 1 would price the next one below zero";
    EXPECT_EQ(endless.level, 9999);
    EXPECT_TRUE(log.Contains("stored level 9999 of \"BaseHealth\" is outside 1..5; it reads as 5"));
    EXPECT_TRUE(log.Contains("\"Income\""));
    EXPECT_EQ(SaveData::GetUpgradeLevel("BaseHealth"), 9999) << "the store is left as it was";
}

TEST_F(UpgradeManagerTest, RaisesUpToTheMaximumAndWritesThrough) {
    auto& m = Start();
    EXPECT_TRUE(m.Upgrade("BaseHealth", 3));  // 1 -> 4 of 5
    // 4 + 2 would be 6 of 5. The raise is refused whole and the level stays at 4, not lifted to 5.
    EXPECT_FALSE(m.Upgrade("BaseHealth", 2));
    EXPECT_EQ(health.level, 4);
    EXPECT_TRUE(m.Upgrade(&health, 1));
    EXPECT_EQ(SaveData::GetUpgradeLevel("BaseHealth"), 5);
    EXPECT_FALSE(m.Upgrade(&health, 1));
    EXPECT_TRUE(m.Upgrade("Endless", 100));
    EXPECT_EQ(endless.level, 101);
    // 1 - 1 stores 0, a value the next start would read as 1, the lower bound.
    EXPECT_TRUE(m.Upgrade("Income", -1));  // no lower bound
    EXPECT_EQ(SaveData::GetUpgradeLevel("Income"), 0);
    EXPECT_FALSE(m.Upgrade("Nope", 1));
}

TEST_F(UpgradeManagerTest, DangerousRaiseAnnouncesOnlySuccess) {
    auto& m = Start();
    struct Listener : Component {
        std::vector<Upgrade*> seen;
        void OnUpgrade(Upgrade* u) { seen.push_back(u); }
    };
    auto* l = GameObject::Create("l")->AddComponent<Listener>();
    EventManager::StartListening(Events::OnUpgrade, l, &Listener::OnUpgrade);
    // 1 + 4 lands exactly on the maximum of 5, which still counts as a success and is announced.
    m.UpgradeDangerously("BaseHealth", 4);
    m.UpgradeDangerously("BaseHealth", 1);  // past 5: silent
    m.UpgradeDangerously("Nope", 1);
    EXPECT_EQ(l->seen, std::vector<Upgrade*>{&health});
    EXPECT_EQ(health.level, 5);
}

}  // namespace
}  // namespace hf::test
