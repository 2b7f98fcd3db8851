// The data files of missions, offers and upgrades: what ships loads cleanly and gives the game what
// it asks for; damaged files and entries fall back to the built-in set and say where.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "content/data/LoadMissions.h"
#include "content/data/LoadOffers.h"
#include "content/data/LoadUpgrades.h"
#include "game/economy/Upgrade.h"
#include "game/economy/UpgradePrice.h"
#include "game/economy/UpgradeRequirement.h"
#include "game/meta/MissionSO.h"
#include "game/meta/MissionTrigger.h"
#include "game/meta/OfferSO.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/services/JsonRemoteConfig.h"
#include "support/Program.h"

namespace hf::test {
namespace {

using namespace ZarnokGame::UpgradeSystem;

// One directory feeds all three loaders and one database, so the same calls serve the shipped data
// and a temporary directory of damaged files.
void LoadAll(AssetDatabase& db, const std::filesystem::path& dir) {
    content::LoadUpgrades(db, dir);
    content::LoadOffers(db, dir);
    content::LoadMissions(db, dir);
}

// Every offer key the game asks the offer manager for.
const char* const kOfferKeys[] = {"RV_Revive",  "RV_RefillHealth", "RV_Coin",  "RV_Construction",
                                  "RV_EggSlot", "RV_RandomEgg",    "RV_Speed", "RV_OneMoreEgg"};

// The capture starts before the load, so a single logged line of any kind fails the test. The
// message may call front() because gtest evaluates streamed text only when the check fails, and
// then the list is not empty.
TEST(EconomyData, ShippedFilesLoadCleanlyAndCoverTheGame) {
    Log::SetStderr(false);
    LogCapture log;
    AssetDatabase db;
    LoadAll(db, AssetsDir() / "data");
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();

    // This looks from the game towards the data: a trigger that no shipped mission uses fails
    // here. The opposite slip, a mission with an unknown trigger word, is logged by the loader and
    // so fails the check above.
    std::set<std::string> triggers;
    for (auto* m : db.All<MissionSO>()) triggers.insert(m->TriggerKey);
    for (MissionTrigger t : MissionTrigger::All)
        EXPECT_TRUE(triggers.count(std::string(t.word()))) << t.word();

    JsonRemoteConfig remote(AssetsDir() / "remote_config.json", {});
    // The offer is asserted because the next checks dereference it. Its remote key must also exist
    // in the shipped remote config, so a key renamed in only one of the two files shows up here.
    for (const char* key : kOfferKeys) {
        auto* offer = db.Find<OfferSO>(key);
        ASSERT_NE(offer, nullptr) << key;
        EXPECT_TRUE(remote.HasKey(offer->cooldownRemoteKey)) << offer->cooldownRemoteKey;
        EXPECT_GT(offer->cooldown, 0) << key;
    }

    auto* slotPrice = db.Find<UpgradePrice>(content::kSlotUpgradePrice);
    ASSERT_NE(slotPrice, nullptr);
    EXPECT_EQ(slotPrice->Evaluate(0), 250);
    // An upgrade finds its price by name alone, its key with "Price" appended, so renaming one
    // without the other breaks the pair. Levels run from 0 to maxLevel - 1: with a maxLevel of 3
    // the prices at 0, 1 and 2 are checked and the one at 3 is not.
    for (auto* u : db.All<Upgrade>()) {
        auto* price = db.Find<UpgradePrice>(u->key + "Price");
        ASSERT_NE(price, nullptr) << u->key;
        for (int x = 0; x < u->maxLevel; ++x)
            EXPECT_GT(price->Evaluate(float(x)), 0) << u->key << " at " << x;
    }
    for (auto* r : db.All<UpgradeRequirement>()) EXPECT_NE(r->upgrade, nullptr) << r->name;
    Log::SetStderr(true);
}

// Muting stderr in the constructor and restoring it in the destructor holds even when an ASSERT
// leaves a test body early.
class EconomyDataFiles : public ::testing::Test {
protected:
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a loader reads it.
    void Write(const char* file, const std::string& text) { std::ofstream(dir.path() / file) << text; }
    bool Logged(const std::string& fragment) const { return log.Contains(fragment); }

    EconomyDataFiles() { Log::SetStderr(false); }
    ~EconomyDataFiles() override { Log::SetStderr(true); }

    TempDir dir;
    LogCapture log;
    AssetDatabase db;
};

// Three depths of damage: text that breaks off, a valid document whose root is a list, and a valid
// object whose member has the wrong type.
TEST_F(EconomyDataFiles, FilesThatDoNotParseGiveTheBuiltInSets) {
    Write("offers.json", "{\"offers\": [");
    Write("missions.json", "[]");
    Write("upgrades.json", "{\"prices\": 3}");
    LoadAll(db, dir.path());
    EXPECT_TRUE(Logged("offers.json:1:"));  // file and position
    EXPECT_TRUE(Logged("missions.json: not a JSON object"));
    EXPECT_TRUE(Logged("upgrades.json: \"prices\" is not a list"));
    for (const char* key : kOfferKeys) EXPECT_NE(db.Find<OfferSO>(key), nullptr) << key;
    EXPECT_FALSE(db.All<MissionSO>().empty());
    ASSERT_NE(db.Find<UpgradePrice>(content::kSlotUpgradePrice), nullptr);
    EXPECT_FALSE(db.All<Upgrade>().empty());
}

TEST_F(EconomyDataFiles, BadEntriesAreReportedAndTheRestIsKept) {
    // The first entry has one bad field, the second has no key and the third repeats the first
    // one's key. The first entry wins: cooldown ends at the fallback 0, not at the 1 of the
    // repeat.
    Write("offers.json", R"({"offers": [
        {"key": "RV_Speed", "cooldown": "soon", "useTime": 20, "value": "3"},
        {"cooldown": 5},
        {"key": "RV_Speed", "cooldown": 1}]})");
    // A goal of 0 is raised to 1, and the fractional reward 1.5 becomes 0 rather than being
    // rounded.
    Write("missions.json", R"({"missions": [
        {"Key": "m1", "TriggerKey": "Merge", "Goal": 0, "Reward": 50},
        {"Key": "m2", "TriggerKey": "Jump", "Goal": 3, "Reward": 1.5}]})");
    Write("upgrades.json", R"({"prices": [{"name": "SlotUpgradePrice", "equation": "250+*x"}]})");
    LoadAll(db, dir.path());

    auto* speed = db.Find<OfferSO>("RV_Speed");
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->cooldown, 0);  // the unreadable value falls back
    EXPECT_EQ(speed->useTime, 20);
    EXPECT_TRUE(Logged("offers.json: offers[0]: \"cooldown\" is not a finite number"));
    EXPECT_TRUE(Logged("offers.json: offers[1]: an offer needs a \"key\""));
    EXPECT_TRUE(Logged("offers.json: offers[2]: a second offer \"RV_Speed\""));
    EXPECT_TRUE(Logged("offers.json has no offer \"RV_Revive\"; using the built-in one."));
    EXPECT_NE(db.Find<OfferSO>("RV_Revive"), nullptr);

    auto missions = db.All<MissionSO>();
    // Exactly two: entries with bad values are kept, even the one with the unknown trigger, and no
    // built-in missions are mixed into a list that could be read.
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions[0]->Goal, 1);
    EXPECT_EQ(missions[1]->Reward, 0);
    EXPECT_TRUE(Logged("missions.json: missions[1]: \"TriggerKey\" \"Jump\" is reported by nothing"));

    // The broken slot formula is named now, and buying with it is refused later.
    EXPECT_TRUE(Logged("UpgradePrice 'SlotUpgradePrice': formula \"250+*x\""));
    // An unreadable formula evaluates to infinity, a price no balance can reach; a fallback of 0
    // would give the slot away.
    EXPECT_TRUE(std::isinf(db.Find<UpgradePrice>(content::kSlotUpgradePrice)->Evaluate(1)));
    // The fallback works per section: this file parses and has prices, yet its absent upgrades
    // list is replaced on its own.
    EXPECT_TRUE(Logged("upgrades.json has no usable \"upgrades\"; using built-in defaults."));
}

}  // namespace
}  // namespace hf::test
