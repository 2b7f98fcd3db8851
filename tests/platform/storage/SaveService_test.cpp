/*
 * Checks that SaveService carries component state across scene changes, on a timer and at quit. A
 * small saveable component holds one number, and the tests compare its value with the records the
 * service writes to a memory store. Records must reach a component before its Start runs.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/storage/SaveService.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

struct Counter : Component, Saveable {
    int value = 0;
    // Start copies the loaded value here; -1 means that Start has not run.
    int valueAtStart = -1;
    void Start() override { valueAtStart = value; }
    std::string OnSave() override { return "{\"value\":" + std::to_string(value) + "}"; }
    bool OnLoad(const std::string& record) override {
        auto p = record.find("\"value\":");
        if (p == std::string::npos) return false;
        // The marker "value": is 8 characters long, and stoi stops at the closing brace.
        value = std::stoi(record.substr(p + 8));
        return true;
    }
};

class SaveServiceTest : public EngineFixture {
protected:
    SaveServiceTest() : service(std::make_unique<SaveRecordStore>(), 5.0f) {
        engine->SetBuildList({{"Scenes/Board.scene", [](Scene&) {
                                   GameObject::Create("Board")->AddComponent<Counter>();
                                   // Both objects share a name, but this one has an explicit
                                   // saveId, which becomes its record key.
                                   GameObject::Create("Board")->AddComponent<Counter>()->saveId = "named";
                               }},
                              {"Scenes/Other.scene", {}}});
        service.Attach(*engine);
    }
    // The service is destroyed before the base-class engine, so it has to detach first.
    ~SaveServiceTest() override { service.Detach(); }
    std::vector<Counter*> Counters() { return engine->FindObjectsOfType<Counter>(); }
    SaveService service;
};

TEST_F(SaveServiceTest, RecordsSurviveASceneUnloadAndArriveBeforeStart) {
    engine->LoadSceneNow(0);
    Run(1);
    Counters()[0]->value = 7;
    Counters()[1]->value = 9;
    // Loading another scene unloads the counters, and the service must save them before they go.
    engine->LoadSceneNow(1);
    EXPECT_EQ(*service.records().Get("Board/Board[0]/#0"), "{\"value\":7}");
    EXPECT_EQ(*service.records().Get("named"), "{\"value\":9}");
    engine->LoadSceneNow(0);
    Run(1);
    EXPECT_EQ(Counters()[0]->valueAtStart, 7);
    EXPECT_EQ(Counters()[1]->valueAtStart, 9);
}

TEST_F(SaveServiceTest, AutosaveWritesOnItsPeriod) {
    engine->LoadSceneNow(0);
    Counters()[0]->value = 3;
    RunSeconds(4.5f);
    // 4.5 s is still inside the 5 s period; one more second passes it.
    EXPECT_FALSE(service.records().Get("Board/Board[0]/#0"));
    RunSeconds(1.0f);
    EXPECT_EQ(*service.records().Get("Board/Board[0]/#0"), "{\"value\":3}");
}

TEST_F(SaveServiceTest, UnreadableRecordIsLoggedAndKeptUntilTheNextSave) {
    // Stored before the scene loads, because loading is when records are read.
    service.records().Put("named", "garbage");
    LogCapture log;
    engine->LoadSceneNow(0);
    EXPECT_TRUE(log.Contains("Save record named could not be read"));
    EXPECT_EQ(Counters()[1]->value, 0);
    EXPECT_EQ(*service.records().Get("named"), "garbage");
    engine->Quit();
    EXPECT_EQ(*service.records().Get("named"), "{\"value\":0}");
}

}  // namespace
}  // namespace hf::test
