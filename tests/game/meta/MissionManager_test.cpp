/*
 * Checks how missions advance, complete, pay out once and survive a restart, and how the list rows
 * and the alert button follow them. Tests author missions with Add, then Start loads a scene whose
 * manager applies the saved "Missions" record to those same objects, so missions and any prepared
 * record must exist before Start. The fixture owns the missions and they outlive scenes; a test
 * that checks saving therefore wipes them with OnLoad({}) before starting again. Progress reports
 * go through the manager, whose event reaches the counter, the rows and the button.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "game/meta/ButtonMissions.h"
#include "game/meta/MissionManager.h"
#include "game/meta/MissionRenderer.h"
#include "game/meta/MissionsListRenderer.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"
#include "support/Payouts.h"

namespace hf::test {
namespace {

using ZarnokGame::EventSystem::EventManager;

// Counts one event per mission that advanced, not one per report. It listens only while enabled;
// without the matching StopListening the event manager would go on holding a component that its
// scene has destroyed.
struct ProgressCounter : Component {
    int events = 0;
    void OnProgress() { ++events; }
    void OnEnable() override {
        EventManager::StartListening(Events::MissionProgress, this, &ProgressCounter::OnProgress);
    }
    void OnDisable() override {
        EventManager::StopListening(Events::MissionProgress, this, &ProgressCounter::OnProgress);
    }
};

class MissionTest : public EngineFixture {
protected:
    // The manager holds plain pointers to the missions, so the engine has to go while the vector
    // below still owns them.
    ~MissionTest() override { engine.reset(); }  // the manager saves the missions as it goes

    // The returned pointer stays valid as more missions are added, because the vector moves only
    // the unique_ptrs. The trigger is free text, so a test can author a word that no trigger has.
    MissionSO* Add(std::string key, std::string trigger, int goal, int reward = 100) {
        auto m = std::make_unique<MissionSO>();
        m->Key = m->name = std::move(key);
        m->TriggerKey = std::move(trigger);
        m->Description = "Do " + m->Key;
        m->Goal = goal;
        m->Reward = reward;
        missions.push_back(std::move(m));
        return missions.back().get();
    }
    // Keeps the order of the Add calls, which decides which missions are among the first three
    // open ones.
    std::vector<MissionSO*> All() const {
        std::vector<MissionSO*> out;
        for (auto& m : missions) out.push_back(m.get());
        return out;
    }
    /// Loads a scene whose manager plays every added mission; `extra` adds to the scene.
    MissionManager& Start(std::function<void()> extra = {}) {
        // The counter gives each call its own scene path, Scenes/Missions1.scene and then
        // Scenes/Missions2.scene, so a second Start is a real scene change. The mission lists are
        // filled while the scene is built, before Run(1) plays its first frame.
        LoadTestScene(
            [this, extra](Scene&) {
                auto* m = GameObject::Create("Missions")->AddComponent<MissionManager>();
                m->activeMissions = All();
                m->possibleMissions = All();
                MakeMoneyPopper();
                counter = GameObject::Create("Counter")->AddComponent<ProgressCounter>();
                // Runs last, when the manager and the counter already exist.
                if (extra) extra();
            },
            "Scenes/Missions" + std::to_string(++loads) + ".scene");
        Run(1);
        return MissionManager::Instance();
    }
    // Replaces the scene with an empty one, so no manager is left that could write the record
    // while a test edits it or wipes the missions.
    void Unload() { LoadTestScene({}, "Scenes/Empty.scene"); }

    std::vector<std::unique_ptr<MissionSO>> missions;
    ProgressCounter* counter = nullptr;
    int loads = 0;
};

// Three of the four missions are open at a time, hence three events for one report. Completing
// does not free a place, claiming does: after kill1 is claimed the open ones are kill0, kill2 and
// kill3, so kill3 gets its first point while kill1 stays at 1.
TEST_F(MissionTest, OnlyTheFirstThreeOpenMissionsAdvance) {
    for (int i = 0; i < 4; ++i) Add("kill" + std::to_string(i), "Kill", 1);
    auto& m = Start();
    m.Progress(MissionTrigger::Kill, 1);
    EXPECT_EQ(missions[0]->Progress, 1);
    EXPECT_EQ(missions[2]->Progress, 1);
    EXPECT_EQ(missions[3]->Progress, 0);
    EXPECT_EQ(counter->events, 3);
    m.ClaimMissionReward("kill1");
    m.Progress(MissionTrigger::Kill, 1);
    EXPECT_EQ(missions[3]->Progress, 1);
    EXPECT_EQ(missions[1]->Progress, 1);  // claimed: no longer advanced
}

// Each trigger must be found again by its own word. Wrong case, a trailing space and an empty word
// find nothing, so a typing slip in the data is not silently matched.
TEST(MissionTriggerTest, AnAuthoredWordNamesATriggerOnlyWhenExact) {
    for (MissionTrigger t : MissionTrigger::All) EXPECT_EQ(MissionTrigger::Find(t.word()), t) << t.word();
    for (const char* word : {"merge", "Merge ", "", "Jump"}) EXPECT_FALSE(MissionTrigger::Find(word)) << word;
}

TEST_F(MissionTest, ReportPastTheGoalCompletesWithOneEvent) {
    auto* earn = Add("earn", "Earn", 10);
    Add("merge", "Merge", 3);
    auto* lower = Add("lower", "earn", 10);
    auto& m = Start();
    // Set after Start, because starting without a record resets progress to 0. The report of 20
    // then gives 9 + 20 = 29, not a value cut off at the goal of 10.
    earn->Progress = 9;
    LogCapture log;
    m.Progress(MissionTrigger::Earn, 20);
    EXPECT_EQ(earn->Progress, 29);
    EXPECT_TRUE(earn->Completed);
    // The merge mission and the one spelled "earn" are open too, but raise no event because their
    // trigger does not match.
    EXPECT_EQ(counter->events, 1);
    EXPECT_TRUE(log.Contains("Mission completed! Claim your reward."));
    m.Progress(MissionTrigger::Earn, 1);  // completed but unclaimed: still grows, the line repeats
    EXPECT_EQ(earn->Progress, 30);
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(lower->Progress, 0);  // trigger words are case-sensitive
}

TEST_F(MissionTest, AnUnclaimedCountStopsAtItsTopAndStaysCompleteAfterARestart) {
    auto* earn = Add("earn", "Earn", 10);
    auto& m = Start();
    // Five below the top, a report of 20 would overflow a signed int, which is undefined behaviour
    // in C++; the count has to stop at the maximum instead.
    earn->Progress = std::numeric_limits<int>::max() - 5;
    m.Progress(MissionTrigger::Earn, 20);
    EXPECT_EQ(earn->Progress, std::numeric_limits<int>::max());
    Unload();
    // Wipes the mission in memory, so the values checked after the second Start can only come from
    // the saved record.
    earn->OnLoad({});
    Start();
    EXPECT_TRUE(earn->Completed) << "a wrapped count would read back as damaged and start the mission afresh";
    EXPECT_EQ(earn->Progress, std::numeric_limits<int>::max());
}

TEST_F(MissionTest, MissionsSharingATriggerBothAdvance) {
    Add("a", "Merge", 5);
    Add("b", "Merge", 5);
    auto& m = Start();
    m.Progress(MissionTrigger::Merge, 2);
    EXPECT_EQ(missions[0]->Progress, 2);
    EXPECT_EQ(missions[1]->Progress, 2);
    EXPECT_EQ(counter->events, 2);
}

TEST_F(MissionTest, ClaimPaysOnceAtTheClaimAndThePiecesOnlyShowIt) {
    Add("spawn", "Spawn", 1, 150);
    auto& m = Start();
    m.ClaimMissionReward("spawn");  // not completed yet: nothing
    m.Progress(MissionTrigger::Spawn, 1);
    EXPECT_TRUE(m.HasUnclaimedMissions());
    LogCapture log;
    m.ClaimMissionReward("spawn");
    m.ClaimMissionReward("spawn");  // a second tap before the list refreshes
    // Comparing the whole log shows that the second claim wrote nothing, not merely that the first
    // one worked.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Reward claimed: 150"});
    EXPECT_FALSE(m.HasUnclaimedMissions());
    // One reward of 150 on a starting balance of 500; a second payment would show 800.
    EXPECT_EQ(SaveData::Money(), 650) << "the claim and its reward are one commit";
    EXPECT_NE(SaveData::GetString("Missions").find(R"("Claimed":true)"), std::string::npos);
    // Leaves the flying pieces time to arrive. If they added money as well, the balance would rise
    // above 650 here.
    RunSeconds(2.1f);
    EXPECT_EQ(SaveData::Money(), 650);
}

TEST_F(MissionTest, StateSurvivesTheSceneAsOneJsonRecord) {
    Add("a", "Merge", 2);
    Add("b", "Kill", 5);
    auto& m = Start();
    m.Progress(MissionTrigger::Merge, 2);
    m.Progress(MissionTrigger::Kill, 3);
    m.ClaimMissionReward("a");
    Unload();
    // The exact text is compared, so renaming or reordering a member fails here. Saves already
    // written use these names, and a renamed member would no longer be found in them.
    EXPECT_EQ(SaveData::GetString("Missions"),
              R"({"missionSaves":[{"Key":"a","Progress":2,"Completed":true,"Claimed":true},)"
              R"({"Key":"b","Progress":3,"Completed":false,"Claimed":false}]})");
    for (auto& mission : missions) mission->OnLoad({});
    Start();
    EXPECT_TRUE(missions[0]->Claimed);
    EXPECT_EQ(missions[0]->Progress, 2);
    EXPECT_EQ(missions[1]->Progress, 3);
    EXPECT_FALSE(missions[1]->Completed);
}

TEST_F(MissionTest, WithoutARecordEveryMissionStartsAfresh) {
    auto* a = Add("a", "Merge", 2);
    // Stale values from an earlier run. They must go, since the mission objects outlive the scene
    // and nothing else would clear them.
    a->Progress = 7;
    a->Completed = a->Claimed = true;
    Start();
    EXPECT_EQ(a->Progress, 0);
    EXPECT_FALSE(a->Completed);
    EXPECT_FALSE(a->Claimed);
}

TEST_F(MissionTest, AMissionMissingFromTheRecordStartsAfresh) {
    Add("a", "Merge", 2);
    auto* b = Add("b", "Kill", 5);
    b->Progress = 4;
    // The record lists only "a". Mission "b" is reset from 4 to 0 instead of keeping what it had
    // in memory.
    SaveData::SetString("Missions",
                        R"({"missionSaves":[{"Key":"a","Progress":1,"Completed":false,"Claimed":false}]})");
    Start();
    EXPECT_EQ(missions[0]->Progress, 1);
    EXPECT_EQ(b->Progress, 0);
}

// Three cases differ here: no record at all resets the missions, a damaged one is logged and
// resets them, but a readable object without "missionSaves" leaves them as they are.
TEST_F(MissionTest, ARecordWithoutAListKeepsTheStateInMemory) {
    auto* a = Add("a", "Merge", 2);
    a->Progress = 1;
    SaveData::SetString("Missions", "{}");
    Start();
    EXPECT_EQ(a->Progress, 1);
}

TEST_F(MissionTest, DamagedRecordIsLoggedAndTreatedAsAbsent) {
    auto* a = Add("a", "Merge", 2);
    a->Progress = 1;
    // In turn: text that breaks off, a root that is a list, a "missionSaves" that is a string, and
    // a number too large for a double.
    const char* damaged[] = {R"({"missionSaves":[{"Key":"a","Prog)", "[1,2]", R"({"missionSaves":"a"})",
                             R"({"missionSaves":[{"Key":"a","Progress":1e999}]})"};
    for (const char* text : damaged) {
        Unload();  // the previous manager writes its record as it goes
        SaveData::SetString("Missions", text);
        LogCapture log;
        Start();
        EXPECT_EQ(a->Progress, 0) << text;
        // Only the manager's own lines are counted. Exactly one per damaged record is wanted, and
        // it must name the save key "Missions".
        int reports = 0;
        for (const auto& line : log.lines())
            if (line.find("MissionManager:") != std::string::npos) {
                ++reports;
                EXPECT_NE(line.find("\"Missions\""), std::string::npos) << line;
            }
        EXPECT_EQ(reports, 1) << text;
        // Back to a value other than 0, or the next round could not tell a reset from a mission
        // that was never touched.
        a->Progress = 1;
    }
}

TEST_F(MissionTest, ADamagedEntryCostsOnlyItsOwnMission) {
    Add("a", "Merge", 2);
    Add("b", "Kill", 5);
    // The first entry has a word where its count belongs. It alone falls back to 0 and is logged
    // by its index, while "b" still gets its 4.
    SaveData::SetString("Missions", R"({"missionSaves":[{"Key":"a","Progress":"lots"},)"
                                    R"({"Key":"b","Progress":4,"Completed":false,"Claimed":false}]})");
    LogCapture log;
    Start();
    EXPECT_EQ(missions[0]->Progress, 0);
    EXPECT_EQ(missions[1]->Progress, 4);
    EXPECT_TRUE(log.Contains("missionSaves[0]"));
}

TEST_F(MissionTest, AddActiveMissionAppendsFromThePossibleOnes) {
    Add("a", "Merge", 2);
    auto& m = Start();
    // Emptied so that the single entry counted below can only come from the possible missions,
    // which hold one mission at index 0.
    m.activeMissions.clear();
    m.AddActiveMission(0);
    m.AddActiveMission(5);  // outside: logged, nothing added
    ASSERT_EQ(m.activeMissions.size(), 1u);
    EXPECT_EQ(m.GetActiveMission(0), missions[0].get());
    // Index 1 is just past the end and gives null, so callers have to check the result.
    EXPECT_EQ(m.GetActiveMission(1), nullptr);
}

// Adds a list with a chosen number of rows to the mission scene. The list pointer belongs to that
// scene and is valid only while it is loaded.
class MissionListTest : public MissionTest {
protected:
    // Missions must be added before this call, because Start hands the manager the ones that exist
    // at that moment. Rows are pushed in index order, so row(i) matches the object named "Row"
    // plus i.
    void BuildList(int rows) {
        Start([this, rows] {
            auto* list = GameObject::Create("List")->AddComponent<MissionsListRenderer>();
            for (int i = 0; i < rows; ++i) {
                auto* rowObject = GameObject::Create("Row" + std::to_string(i), &list->gameObject());
                auto* row = rowObject->AddComponent<MissionRenderer>();
                row->descriptionText = GameObject::Create("Desc", rowObject)->AddComponent<Text>();
                row->rewardText = GameObject::Create("Reward", rowObject)->AddComponent<Text>();
                row->progressText = GameObject::Create("Progress", rowObject)->AddComponent<Text>();
                row->progressSlider = GameObject::Create("Slider", rowObject)->AddComponent<Slider>();
                row->completionPanel = GameObject::Create("Done", rowObject);
                // The claim button is a child of the completion panel, so it is hidden with the
                // panel until the mission is complete.
                row->claimButton = GameObject::Create("Claim", &*row->completionPanel)->AddComponent<Button>();
                list->missionRenderers.push_back(row);
            }
            // The local variable hides the member of the same name, so the member has to be
            // written through this.
            this->list = list;
        });
    }
    MissionRenderer& row(int i) { return *list->missionRenderers[size_t(i)]; }
    MissionsListRenderer* list = nullptr;
};

TEST_F(MissionListTest, RowsWithoutAMissionAreHidden) {
    Add("kill", "Kill", 10, 200);
    BuildList(3);
    EXPECT_TRUE(row(0).gameObject().activeSelf());
    EXPECT_FALSE(row(1).gameObject().activeSelf());
    EXPECT_FALSE(row(2).gameObject().activeSelf());
    EXPECT_EQ(row(0).descriptionText->text, "Do kill");
    EXPECT_EQ(row(0).rewardText->text, "200");
    EXPECT_EQ(row(0).progressText->text, "0 / 10");
    EXPECT_FALSE(row(0).completionPanel->activeSelf());
}

TEST_F(MissionListTest, ProgressRefreshesAndAClaimedMissionDropsOut) {
    Add("a", "Merge", 2);
    Add("b", "Kill", 5);
    BuildList(2);
    // Three merges against a goal of 2: the mission counts 3, while the text and the slider stop
    // at 2.
    MissionManager::Instance().Progress(MissionTrigger::Merge, 3);
    EXPECT_EQ(row(0).progressText->text, "2 / 2");  // counted past the goal, shown at the goal
    EXPECT_EQ(row(0).progressSlider->value(), 2);
    EXPECT_TRUE(row(0).completionPanel->activeSelf());
    row(0).Claim();
    RunSeconds(0.45f);
    EXPECT_EQ(row(0).data, missions[0].get());  // the row refreshes half a second later
    // The claimed mission is still on display, so its button is locked to keep a second tap from
    // claiming again.
    EXPECT_FALSE(row(0).claimButton->interactable);
    // At 0.55 seconds the refresh has happened: "b" moves up into row 0 and row 1, left without a
    // mission, is hidden.
    RunSeconds(0.1f);
    EXPECT_EQ(row(0).data, missions[1].get());
    EXPECT_FALSE(row(1).gameObject().activeSelf());
    // The next mission moved under the finger: its claim waits until the list has settled.
    EXPECT_FALSE(row(0).claimButton->interactable);
    RunSeconds(MissionsListRenderer::kSettleSeconds);
    EXPECT_TRUE(row(0).claimButton->interactable);
}

TEST_F(MissionListTest, AlertShowsWhileARewardWaits) {
    Add("a", "Merge", 1);
    ButtonMissions* button = nullptr;
    // Capturing by reference works because the scene is built before Start returns, so button is
    // already set on the next line.
    Start([&] {
        auto* go = GameObject::Create("MissionsButton");
        button = go->AddComponent<ButtonMissions>();
        button->alert = GameObject::Create("Alert", go);
    });
    EXPECT_FALSE(button->alert->activeSelf());
    MissionManager::Instance().Progress(MissionTrigger::Merge, 1);
    EXPECT_TRUE(button->alert->activeSelf()) << "at the completion, not only at the next enabling";
    // A click hides the alert although the reward is still unclaimed. Enabling the button again
    // asks the manager afresh and brings the alert back.
    button->OnClick();
    EXPECT_FALSE(button->alert->activeSelf());
    button->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_TRUE(button->alert->activeSelf());
}

}  // namespace
}  // namespace hf::test
