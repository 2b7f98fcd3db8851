/*
 * Follows the quest chain from stored progress through completion and claim to the next quest, and
 * checks the loader that reads the quests from JSON. QuestTest owns the quests and builds a scene
 * with the manager, a journal of quest events, the progress panel and the claim offer. Progress
 * reported with a trigger leaves a completed quest waiting until the offer is claimed, and the
 * claim pays and moves the chain on. Stored values have to be set before Start, which plays the
 * part of launching the game. The loader tests at the end need no scene and work on an asset
 * database of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/data/LoadMeta.h"
#include "game/ads/RV_MoneyPanel.h"
#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "game/meta/Quest.h"
#include "game/meta/QuestManager.h"
#include "game/meta/QuestPanel.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"
#include "support/Payouts.h"

namespace hf::test {
namespace {

using ZarnokGame::EventSystem::EventManager;

// Every quest event, in order, as "Name:key".
struct QuestJournal : Component {
    std::vector<std::string> seen;
    // A missing quest is written as "-", so an event without one still shows up in the sequence.
    void Note(const char* name, Quest* q) { seen.push_back(std::string(name) + ":" + (q ? q->key : "-")); }
    void Started(Quest* q) { Note("QuestStarted", q); }
    void Progressed(Quest* q) { Note("QuestProgress", q); }
    void Completed(Quest* q) { Note("QuestCompleted", q); }
    void OnEnable() override {
        EventManager::StartListening(Events::QuestStarted, this, &QuestJournal::Started);
        EventManager::StartListening(Events::QuestProgress, this, &QuestJournal::Progressed);
        EventManager::StartListening(Events::QuestCompleted, this, &QuestJournal::Completed);
    }
    // Mirrors OnEnable event by event; a listener added there has to be removed here as well.
    void OnDisable() override {
        EventManager::StopListening(Events::QuestStarted, this, &QuestJournal::Started);
        EventManager::StopListening(Events::QuestProgress, this, &QuestJournal::Progressed);
        EventManager::StopListening(Events::QuestCompleted, this, &QuestJournal::Completed);
    }
};

class QuestTest : public GameFixture {
protected:
    // The order of the Add calls is the order of the chain, so the first quest is stored under
    // "Quest_0", the second under "Quest_1". The returned pointer stays valid when more quests are
    // added, because the vector holds owning pointers and not the quests themselves.
    Quest* Add(std::string key, float goal, float reward = 50) {
        auto q = std::make_unique<Quest>();
        q->key = q->name = std::move(key);
        // Built from `q->key`, since the parameter was moved from in the line above.
        q->description = "Do " + q->key;
        q->goal = goal;
        q->reward = reward;
        quests.push_back(std::move(q));
        return quests.back().get();
    }
    /// A scene with the manager, the panel and the claim offer, as a fresh start of the game.
    QuestManager& Start() {
        LoadTestScene(
            [this](Scene&) {
                auto* m = GameObject::Create("Quests")->AddComponent<QuestManager>();
                for (auto& q : quests) m->activeQuests.push_back(q.get());
                MakeMoneyPopper();
                journal = GameObject::Create("Journal")->AddComponent<QuestJournal>();
                GameObject* panelObject = GameObject::Create("Panel");
                panel = panelObject->AddComponent<QuestPanel>();
                panel->sliderText = GameObject::Create("BarText", panelObject)->AddComponent<Text>();
                panel->sliderFillImage = GameObject::Create("BarFill", panelObject)->AddComponent<Image>();
                // Set before the panel first runs, so a test can tell whether the panel returns to
                // this colour after showing the completed one.
                panel->sliderFillImage->color = kFill;
                offer = GameObject::Create("Offer")->AddComponent<RV_MoneyPanel>();
            },
            "Scenes/Quests" + std::to_string(++loads) + ".scene");
        Run(2);
        return QuestManager::Instance();
    }

    static constexpr Color kFill = Color::Rgb(0x4FA34A);
    std::vector<std::unique_ptr<Quest>> quests;
    QuestJournal* journal = nullptr;
    QuestPanel* panel = nullptr;
    RV_MoneyPanel* offer = nullptr;
    // Numbers the scene paths, so a second Start in one test loads "Scenes/Quests2.scene" and not
    // the path already used.
    int loads = 0;
};

TEST_F(QuestTest, TheLastQuestWrapsToTheFirstWithAllProgressCleared) {
    Add("Merge", 3);
    Add("Kill", 3);
    Add("Spawn", 1);
    // Begins on the last quest, with the first two stored as full, so the wrap has real progress
    // to clear.
    SaveData::SetCurrentQuestIndex(2);
    SaveData::SetFloat("Quest_0", 3);
    SaveData::SetFloat("Quest_1", 3);
    auto& m = Start();
    m.Progress(MissionTrigger::Spawn, 1);
    m.NextQuest();
    EXPECT_EQ(m.currentActiveIndex, 0);
    EXPECT_EQ(SaveData::CurrentQuestIndex(), 0);
    for (int i = 0; i < 3; ++i) {
        // The keys have to exist and hold 0; a missing key would read as 0 as well, so the value
        // alone would not show that it was written.
        EXPECT_TRUE(SaveData::HasKey("Quest_" + std::to_string(i)));
        EXPECT_EQ(SaveData::GetFloat("Quest_" + std::to_string(i)), 0) << i;
    }
    EXPECT_EQ(journal->seen.back(), "QuestStarted:Merge");
}

// Progress is restored for the quests by position, fractions included. The index decides which of
// them is active.
TEST_F(QuestTest, ARestartRestoresStoredProgressAndAnIndexOutsideTheListStartsOver) {
    Add("Merge", 10);
    Add("Kill", 10);
    SaveData::SetFloat("Quest_1", 4.5f);
    SaveData::SetCurrentQuestIndex(1);
    auto& m = Start();
    EXPECT_EQ(quests[0]->current, 0);  // absent key
    EXPECT_EQ(quests[1]->current, 4.5f);
    EXPECT_EQ(m.ActiveQuest(), quests[1].get());

    SaveData::SetCurrentQuestIndex(7);  // a list shortened between versions
    LogCapture log;
    EXPECT_EQ(Start().currentActiveIndex, 0);
    EXPECT_TRUE(log.Contains("\"CurrentQuestIndex\" 7 is outside the 2 quests"));
}

TEST_F(QuestTest, KeyedProgressCompletesOnceAndTheQuestWaitsForItsClaim) {
    Quest* kill = Add("Kill", 10);
    Add("Merge", 5);
    auto& m = Start();
    // Set directly, so no event is raised for it. The next matching report brings 8 + 3 = 11, past
    // the goal of 10, and the surplus is kept.
    kill->current = 8;
    m.Progress(MissionTrigger::Merge, 1);  // not the active quest's key
    m.Progress(MissionTrigger::Kill, 3);
    // If this counted, the progress would be 14 and a second completion would appear in the
    // journal.
    m.Progress(MissionTrigger::Kill, 3);  // a late report
    // Time alone must not move the chain on; after three seconds the quest is still active and
    // claimable.
    RunSeconds(3);
    EXPECT_EQ(kill->current, 11);
    // The report that reaches the goal raises the completed event without a progress event before
    // it.
    EXPECT_EQ(journal->seen, (std::vector<std::string>{"QuestCompleted:Kill"}));
    EXPECT_EQ(SaveData::QuestMultiplierFrequency(), 1);
    EXPECT_EQ(SaveData::GetFloat("Quest_0"), 11);
    EXPECT_EQ(m.ActiveQuest(), kill);
    EXPECT_TRUE(m.HasClaimableQuest());
    EXPECT_EQ(panel->sliderText->text, "COMPLETED");
}

// Progress without a trigger adds 1 to whichever quest is active. Reaching the goal this way does
// not wait for a claim, unlike progress with a trigger, so both events are in the journal as soon
// as the call returns.
TEST_F(QuestTest, UnkeyedProgressOnAGoalOfOneStartsTheNextQuestInTheSameCall) {
    Add("Kill", 1);
    Add("Merge", 5);
    auto& m = Start();
    m.Progress();
    EXPECT_EQ(journal->seen, (std::vector<std::string>{"QuestCompleted:Kill", "QuestStarted:Merge"}));
    EXPECT_EQ(m.currentActiveIndex, 1);
    m.Progress();
    EXPECT_EQ(journal->seen.back(), "QuestProgress:Merge");
    EXPECT_EQ(panel->sliderText->text, "1 / 5");
}

struct ClaimCase {
    const char* name;
    bool video;      // the x2 button, else the plain claim
    bool succeeds;   // the video's outcome
    // The money expected from the claim: 50 plain, 100 after a watched video, and 50 again when
    // the video fails, so a failure costs the player just the doubling.
    float paid;      // of a reward of 50
};

class QuestClaimTest : public QuestTest, public ::testing::WithParamInterface<ClaimCase> {
protected:
    QuestClaimTest() : QuestTest() {}
};

// Each way of claiming is used twice in a row, and the second use must neither pay nor advance the
// chain.
TEST_P(QuestClaimTest, PaysOnceAtTheClaimAndMovesTheChainOnOnce) {
    const ClaimCase& c = GetParam();
    // The lambda copies the current settings, changes one field and is called on the spot, so the
    // other ad settings stay as the fixture left them.
    ads->SetSettings([&] {
        auto s = ads->settings();
        s.rewardedSucceeds = c.succeeds;
        return s;
    }());
    Add("Kill", 1, 50);
    Add("Merge", 5);
    // A third quest makes a double advance visible: the index would be 2. With two quests it would
    // wrap round to 0.
    Add("Spawn", 5);
    auto& m = Start();
    m.Progress(MissionTrigger::Kill, 1);
    // This event asks the offer to open, which it does while a completed quest is waiting.
    EventManager::TriggerEvent(Events::QuestMultiplier);
    ASSERT_TRUE(offer->gameObject().activeSelf());
    const float before = SaveData::Money();
    if (c.video) {
        offer->OnClick();
        offer->OnClick();  // a second tap while the video plays
        RunSeconds(1.5f);
    } else {
        offer->OnRejectReward();
        offer->OnRejectReward();
    }
    EXPECT_EQ(SaveData::Money(), before + c.paid) << "credited with the claim, not as the coins land";
    EXPECT_EQ(m.currentActiveIndex, 1);
    EXPECT_EQ(SaveData::CurrentQuestIndex(), 1);
    EXPECT_FALSE(offer->gameObject().activeSelf());
    // Leaves time for the coin animation, which must not add the amount a second time.
    RunSeconds(2.5f);
    EXPECT_EQ(SaveData::Money(), before + c.paid);
}

// The last argument turns the case name into the test's suffix, so a failing case is reported as
// "FailedVideo" and not by number.
INSTANTIATE_TEST_SUITE_P(Claims, QuestClaimTest,
                         ::testing::Values(ClaimCase{"Plain", false, true, 50}, ClaimCase{"Video", true, true, 100},
                                           ClaimCase{"FailedVideo", true, false, 50}),
                         [](const auto& info) { return info.param.name; });

TEST_F(QuestTest, AClaimLeftByAnEarlierRunIsOfferedAgainNotCleared) {
    Add("Kill", 10, 50);
    Add("Merge", 5);
    // Stored progress equal to the goal is the whole trace of an unclaimed quest. Start has to
    // recognise it as completed, without a new report, and keep the 10.
    SaveData::SetFloat("Quest_0", 10);
    auto& m = Start();
    EXPECT_EQ(quests[0]->current, 10);
    EXPECT_EQ(panel->sliderText->text, "COMPLETED");
    EventManager::TriggerEvent(Events::QuestMultiplier);
    ASSERT_TRUE(offer->gameObject().activeSelf());
    const float before = SaveData::Money();
    offer->OnRejectReward();
    EXPECT_EQ(SaveData::Money(), before + 50);
    EXPECT_EQ(m.currentActiveIndex, 1);
}

// The panel has to change the colour back itself when the next quest starts; kFill is the colour
// the image had before the panel ran.
TEST_F(QuestTest, TheBarTakesTheCompletedColourOnlyUntilTheNextQuestStarts) {
    Add("Kill", 1, 50);
    Add("Merge", 5);
    auto& m = Start();
    m.Progress(MissionTrigger::Kill, 1);
    EXPECT_EQ(panel->sliderFillImage->color, panel->completedColor);
    EventManager::TriggerEvent(Events::QuestMultiplier);
    offer->OnRejectReward();
    ASSERT_EQ(m.currentActiveIndex, 1);
    EXPECT_EQ(panel->sliderText->text, "0 / 5");
    EXPECT_EQ(panel->sliderFillImage->color, kFill);
}

TEST_F(QuestTest, WithNothingToClaimTheOfferStaysHidden) {
    Add("Kill", 10);
    Start();
    EventManager::TriggerEvent(Events::QuestMultiplier);
    EXPECT_FALSE(offer->gameObject().activeSelf());
    const float before = SaveData::Money();
    // Calls the claim directly although the offer is hidden; with no completed quest it pays
    // nothing.
    offer->OnRejectReward();
    EXPECT_EQ(SaveData::Money(), before);
}

TEST(QuestDataTest, BadEntriesAreNamedAndLeftOut) {
    Log::SetStderr(false);
    // The process id keeps test processes running side by side out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("hf-quests-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the loader opens it.
    std::ofstream(dir / "quests.json") << R"({"quests": [
        {"key": "Kill", "description": "Defeat 5", "descriptionTr": "5 yen", "reward": 10, "goal": 5},
        {"key": "Dance", "description": "Dance", "reward": 10, "goal": 5},
        {"key": "Merge", "description": "Merge", "descriptionTr": "Birleştir", "reward": 10, "goal": 0},
        {"key": "Spawn", "reward": 10, "goal": 2}
    ]})";
    AssetDatabase db;
    LogCapture log;
    content::LoadQuests(db, dir);
    // Of the four entries the first alone is complete. The others have an unknown key, a goal of 0
    // and no description, and their messages count positions from 0.
    ASSERT_EQ(db.All<Quest>().size(), 1u);
    EXPECT_EQ(db.All<Quest>()[0]->key, "Kill");
    EXPECT_TRUE(log.Contains("quests.json: quests[1]: \"key\" \"Dance\" is reported by nothing"));
    EXPECT_TRUE(log.Contains("quests.json: quests[2]: \"goal\" must be above 0"));
    EXPECT_TRUE(log.Contains("quests.json: quests[3]: a quest needs a \"description\""));
    std::filesystem::remove_all(dir);
    Log::SetStderr(true);
}

TEST(QuestDataTest, TheShippedChainLoadsWhole) {
    Log::SetStderr(false);
    AssetDatabase db;
    LogCapture log;
    content::LoadQuests(db, AssetsDir() / "data");
    EXPECT_GE(db.All<Quest>().size(), 3u);
    // The streamed part runs only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    // Looks at the Turkish text separately, on the quests that were loaded.
    for (Quest* q : db.All<Quest>()) EXPECT_FALSE(q->descriptionTr.empty()) << q->key;
    Log::SetStderr(true);
}

}  // namespace
}  // namespace hf::test
