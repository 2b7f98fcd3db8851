/*
 * Follows the settings from their data file to the screen that switches them. One fixture writes
 * its own settings.json and compares what LoadSettings puts into an asset database. The other
 * loads the game's real scenes with recording audio and haptics and works the interface by pointer
 * taps. Its test also changes scene, to show that a switched-off sound stays off.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/BuildList.h"
#include "content/data/GameData.h"
#include "content/data/LoadSettings.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CanvasLoading.h"
#include "game/framework/Cloud.h"
#include "game/framework/SaveData.h"
#include "game/framework/Setting.h"
#include "game/framework/SettingsButton.h"
#include "game/framework/SettingsManager.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

class SettingsDataTest : public ::testing::Test {
protected:
    // The process id in the directory name keeps test processes running at the same time out of
    // each other's files. The destructor removes the directory with its contents.
    SettingsDataTest() : dir(std::filesystem::temp_directory_path() / ("hf_settings_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir);
    }
    ~SettingsDataTest() override { std::filesystem::remove_all(dir); }

    std::vector<std::pair<std::string, int>> Load(const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is
        // flushed before LoadSettings opens the file. A fresh database for each call keeps earlier
        // settings out of the result.
        std::ofstream(dir / "settings.json") << text;
        AssetDatabase db;
        content::LoadSettings(db, dir);
        std::vector<std::pair<std::string, int>> out;
        for (Setting* s : db.All<Setting>()) {
            EXPECT_EQ(s->name, s->key);
            out.emplace_back(s->key, s->state);
        }
        return out;
    }
    using Loaded = std::vector<std::pair<std::string, int>>;
    std::filesystem::path dir;
};

TEST_F(SettingsDataTest, ShippedFileHasBothSettingsOn) {
    AssetDatabase db;
    content::LoadSettings(db, AssetsDir() / "data");
    ASSERT_EQ(db.All<Setting>().size(), 2u);
    EXPECT_EQ(db.Find<Setting>("Sound")->state, 1);
    EXPECT_EQ(db.Find<Setting>("Haptic")->state, 1);
}

TEST_F(SettingsDataTest, BadFilesAndEntriesFallBackToTheBuiltInSettings) {
    LogCapture log;
    EXPECT_EQ(Load("{ not json"), (Loaded{{"Sound", 1}, {"Haptic", 1}}));
    EXPECT_TRUE(log.Contains("settings.json"));
    log.Clear();
    // Traced by entry: Haptic 0 is taken, the entry without a key is dropped, the second Haptic
    // loses to the first, and Music's 7 becomes 1. Sound is missing, so it is appended with its
    // built-in state of 1.
    EXPECT_EQ(Load(R"({"settings": [{"key": "Haptic", "state": 0}, {"state": 1}, {"key": "Haptic", "state": 1},
                                    {"key": "Music", "state": 7}]})"),
              (Loaded{{"Haptic", 0}, {"Music", 1}, {"Sound", 1}}));
    EXPECT_TRUE(log.Contains("settings.json: settings[1]: a setting needs a \"key\""));
    EXPECT_TRUE(log.Contains("settings.json: settings[2]: a second setting \"Haptic\""));
    EXPECT_TRUE(log.Contains("settings.json: settings[3]: \"state\" must be 0 or 1"));
    EXPECT_TRUE(log.Contains("settings.json has no setting \"Sound\""));
}

// The village as the game builds it: the settings screen behind its button, the curtain.
class VillageSettingsTest : public EngineFixture {
protected:
    VillageSettingsTest() {
        auto a = std::make_unique<RecordingAudioBackend>();
        // Keeps a plain pointer before ownership moves to the engine; it stays valid only while
        // the engine keeps this backend. Game data and the build list must be in place before a
        // scene is loaded, because BuildIndexOf looks scenes up by name.
        audio = a.get();
        engine->services().audio = std::move(a);
        engine->services().haptics = std::make_unique<RecordingHaptics>();
        content::LoadGameData(engine->assets(), AssetsDir() / "data");
        engine->SetBuildList(content::BuildList());
    }
    void Open(const char* scene) {
        engine->LoadSceneNow(engine->BuildIndexOf(scene));
        RunSeconds(1.0f);  // the curtain has parted
    }
    GameObject* Find(const char* name) { return engine->FindObjectByName(name, true); }
    void Tap(const char* name) {
        // Presses and releases at the object's centre, then runs one frame so the interface can
        // react. The name must exist in the current scene, since the result of Find is
        // dereferenced unchecked.
        Vec2 p = RectTransform::ScreenRectOf(*Find(name)).center();
        engine->input().PointerDown(p);
        engine->input().PointerUp(p);
        Run(1);
    }
    RecordingAudioBackend* audio = nullptr;
};

TEST_F(VillageSettingsTest, TheSettingsButtonOpensTheScreenWhoseToggleSwitchesSoundOff) {
    // Loads the scene without Open(), which would run a second at once; the clouds have to be seen
    // at closePos before any frame has passed.
    engine->LoadSceneNow(engine->BuildIndexOf("Village"));
    for (auto& cloud : FindObjectOfType<CanvasLoading>()->clouds)
        EXPECT_EQ(cloud->GetComponent<RectTransform>()->anchoredPosition, cloud->closePos);
    RunSeconds(1.0f);
    for (auto& cloud : FindObjectOfType<CanvasLoading>()->clouds)
        EXPECT_EQ(cloud->GetComponent<RectTransform>()->anchoredPosition, cloud->openPos);

    EXPECT_FALSE(Find("Settings")->activeSelf());
    Tap("SettingsButton");
    ASSERT_TRUE(Find("Settings")->activeSelf());
    EXPECT_EQ(audio->AudibleClips(), std::vector<std::string>{"click"});

    Tap("Sound");
    // One tap has to change three things together: the button's state, the mute on the audio
    // source and the saved setting.
    EXPECT_FALSE(Find("Sound")->GetComponent<SettingsButton>()->buttonState);
    EXPECT_TRUE(AudioManager::Instance().audioSource->mute());
    EXPECT_EQ(SaveData::GetSettingState("Sound"), 0);
    Tap("SettingsClose");
    EXPECT_FALSE(Find("Settings")->activeSelf());

    // The address is kept to prove that the same manager outlives the scene change. The count
    // includes inactive objects, so a hidden duplicate would fail too.
    AudioManager* survivor = &AudioManager::Instance();
    Open("Level_1");
    EXPECT_EQ(&AudioManager::Instance(), survivor);
    EXPECT_EQ(engine->FindObjectsOfType<AudioManager>(true).size(), 1u);
    Tap("SettingsButton");
    RunSeconds(0.3f);
    // Sound was not tapped in this scene, so the button has to come up switched off by itself. The
    // 0.3 seconds give the knob time to reach its place at x 75.
    EXPECT_FALSE(Find("Sound")->GetComponent<SettingsButton>()->buttonState);
    EXPECT_FLOAT_EQ(Find("Knob")->GetComponent<RectTransform>()->anchoredPosition.x, 75);
}

}  // namespace
}  // namespace hf::test
