/*
 * Follows a setting from its toggle to what it switches, and through a restart. A press changes
 * the stored state and reaches the AudioManager's mute or the haptics service at once, while the
 * knob takes a moment to move. Recording backends replace real sound and vibration, so the tests
 * can read what was played, at which pitch and whether muted. Install must run again for each new
 * engine, and a scene must be loaded before a manager is used.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/framework/AudioManager.h"
#include "game/framework/ButtonSettings.h"
#include "game/framework/ButtonSound.h"
#include "game/framework/CanvasObject.h"
#include "game/framework/HapticManager.h"
#include "game/framework/SaveData.h"
#include "game/framework/SettingsButton.h"
#include "game/framework/SettingsManager.h"
#include "game/framework/UIManager.h"
#include "platform/audio/ClipSynth.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

class AudioSettingsTest : public EngineFixture {
protected:
    AudioSettingsTest() { Install(); }

    // The engine's services own both backends; `audio` and `haptics` are plain pointers into them
    // and are no longer valid once that engine is destroyed.
    void Install() {
        auto a = std::make_unique<RecordingAudioBackend>();
        audio = a.get();
        engine->services().audio = std::move(a);
        auto h = std::make_unique<RecordingHaptics>();
        haptics = h.get();
        engine->services().haptics = std::move(h);
        sound.key = "Sound";
        haptic.key = "Haptic";
    }

    /// A new engine on the same preference store: the game started again.
    void Restart() {
        // The store has to be taken out before the engine is reset, or the saved settings would be
        // destroyed with it.
        auto prefs = std::move(engine->services().prefs);
        engine.reset();
        Services services;
        services.prefs = std::move(prefs);
        engine = std::make_unique<Engine>(std::move(services), 1234, std::make_unique<SimulatedClock>());
        Install();
    }

    // The managers and, when asked, a toggle per setting on a shown settings screen.
    void Build(bool toggles) {
        LoadTestScene([this, toggles](Scene&) {
            auto* managers = GameObject::Create("Managers");
            auto* am = managers->AddComponent<AudioManager>();
            am->dropSound = ClipSynth::MakeClip("drop", ClipSynth::Tone(440, 0.1f));
            am->clickSound = ClipSynth::MakeClip("click", ClipSynth::Tone(880, 0.05f));
            managers->AddComponent<SettingsManager>()->settings = {&sound, &haptic};
            // Leaves the lambda with just the managers made, so a test can show that stored
            // settings apply without a toggle in the scene.
            if (!toggles) return;
            auto* screen = GameObject::Create("Settings");
            screen->AddComponent<Canvas>();
            for (Setting* s : {&sound, &haptic}) {
                // The object is named after the key, which is how Toggle and KnobX find it.
                auto* track = GameObject::Create(s->key, screen);
                track->AddComponent<RectTransform>();
                auto* bg = track->AddComponent<Image>();
                track->AddComponent<Button>();
                auto* knob = GameObject::Create("Knob", track);
                knob->AddComponent<RectTransform>();
                auto* knobImage = knob->AddComponent<Image>();
                auto* inner = GameObject::Create("Inner", knob)->AddComponent<Image>();
                auto* b = track->AddComponent<SettingsButton>();
                b->key = s->key;
                b->toggle = knobImage;
                b->toggleBg = bg;
                b->toggleCircle = inner;
                b->activeColor = Color::Green();
                b->deActiveColor = Color::Red();
            }
        });
    }

    SettingsButton* Toggle(const std::string& key) {
        return engine->FindObjectByName(key)->GetComponent<SettingsButton>();
    }
    float KnobX(const std::string& key) {
        return Toggle(key)->toggle->GetComponent<RectTransform>()->anchoredPosition.x;
    }

    Setting sound, haptic;
    RecordingAudioBackend* audio = nullptr;
    RecordingHaptics* haptics = nullptr;
};

// With nothing stored, a setting reads as 1. The 0.3 seconds let the knob reach 165, its place for
// on; its place for off is 75.
TEST_F(AudioSettingsTest, FreshInstallTogglesStartOn) {
    Build(true);
    RunSeconds(0.3f);
    for (const char* key : {"Sound", "Haptic"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(Toggle(key)->buttonState);
        EXPECT_FLOAT_EQ(KnobX(key), 165);
        EXPECT_EQ(Toggle(key)->toggleBg->color, Color::Green());
        EXPECT_EQ(Toggle(key)->toggleCircle->color, Color::White());
    }
    EXPECT_EQ(SaveData::GetSettingState("Sound"), 1);
    EXPECT_FALSE(AudioManager::Instance().audioSource->mute());
    EXPECT_TRUE(haptics->enabled());
}

TEST_F(AudioSettingsTest, SoundOffMutesAtOnceAndHoldsAfterARestart) {
    Build(true);
    RunSeconds(0.3f);
    AudioManager& am = AudioManager::Instance();
    // Started before the press, so the mute has to reach a clip that has already been played.
    am.PlayAudio(am.dropSound);
    Toggle("Sound")->gameObject().GetComponent<Button>()->Click();
    EXPECT_TRUE(am.audioSource->mute());  // at once, also for what is sounding
    EXPECT_TRUE(audio->LastState(am.audioSource->id()).mute);
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(SaveData::Store().GetInt("Sound", -1), 0);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(KnobX("Sound"), 75);
    EXPECT_EQ(Toggle("Sound")->toggleBg->color, Color::Red());
    EXPECT_EQ(Toggle("Sound")->toggleCircle->color, Color::Black());

    Restart();
    Build(false);  // no toggle in this scene: the stored state still applies
    Run(1);
    // `am` belonged to the engine that Restart destroyed, so the manager is fetched anew. A muted
    // clip is still passed to the backend, hence one entry that is marked muted.
    AudioManager::Instance().PlayAudio(AudioManager::Instance().dropSound);
    ASSERT_EQ(audio->entries().size(), 1u);
    EXPECT_TRUE(audio->entries()[0].muted);

    Build(true);
    RunSeconds(0.3f);
    EXPECT_FALSE(Toggle("Sound")->buttonState);
    EXPECT_FLOAT_EQ(KnobX("Sound"), 75);
    EXPECT_TRUE(Toggle("Haptic")->buttonState);
}

// Checks the switch in both directions with no time passed between press and result. One frame is
// enough beforehand, as the knob's position is not read.
TEST_F(AudioSettingsTest, HapticToggleSwitchesTheLibrary) {
    Build(true);
    Run(1);
    Toggle("Haptic")->ChangeButtonState();
    EXPECT_FALSE(haptics->enabled());
    EXPECT_EQ(SaveData::GetSettingState("Haptic"), 0);
    Toggle("Haptic")->ChangeButtonState();
    EXPECT_TRUE(haptics->enabled());
}

// SetState writes this key to the save data, but GetState does not read it back from there: with
// no matching setting it answers 1 before and after.
TEST_F(AudioSettingsTest, UnknownKeyReadsOnAndIsStillStored) {
    Build(false);
    Run(1);
    SettingsManager& sm = SettingsManager::Instance();
    EXPECT_EQ(sm.GetState("Vibration"), 1);
    sm.SetState("Vibration", 0);
    EXPECT_EQ(SaveData::GetSettingState("Vibration"), 0);
    EXPECT_EQ(sm.GetState("Vibration"), 1);  // no asset to update
    EXPECT_EQ(sound.state, 1);
}

// A clip sounds at the current pitch, and PlayWithPitch then adds 0.005 for the next one: five
// calls sound at 1.0 to 1.020 and leave 1.025. PlayAudio uses that 1.025 without adding to it.
TEST_F(AudioSettingsTest, PitchRisesPerBlockAndResetsAfterATenthOfASecond) {
    Build(false);
    Run(1);
    AudioManager& am = AudioManager::Instance();
    for (int i = 0; i < 5; ++i) am.PlayWithPitch(am.dropSound);
    am.PlayAudio(am.clickSound);  // anything played meanwhile is raised too
    am.ResetPitch();
    const float expected[] = {1.0f, 1.005f, 1.010f, 1.015f, 1.020f, 1.025f};
    ASSERT_EQ(audio->entries().size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(audio->entries()[i].pitch, expected[i], 1e-5f) << i;
    // ResetPitch acts after 0.1 seconds: the raised pitch still holds at 0.08 and is back to 1 at
    // 0.12.
    RunSeconds(0.08f);
    EXPECT_NEAR(am.audioSource->pitch(), 1.025f, 1e-5f);
    RunSeconds(0.04f);
    EXPECT_FLOAT_EQ(am.audioSource->pitch(), 1);
}

TEST_F(AudioSettingsTest, UnsetClipPlaysNothingAndAManagerMadeOnDemandHasASource) {
    LoadTestScene();
    // The scene was given no AudioManager, so Instance makes one, and it has to provide its own
    // source. Nothing has assigned its winSound.
    AudioManager& am = AudioManager::Instance();
    am.PlayAudio(am.winSound);
    EXPECT_TRUE(audio->entries().empty());
    ASSERT_TRUE(am.audioSource);
    EXPECT_EQ(&am.audioSource->gameObject(), &am.gameObject());
}

TEST_F(AudioSettingsTest, ButtonsClickAndOpenTheSettingsScreen) {
    LoadTestScene([](Scene&) {
        auto* am = GameObject::Create("Audio")->AddComponent<AudioManager>();
        am->clickSound = ClipSynth::MakeClip("click", ClipSynth::Tone(880, 0.05f));
        auto* screen = GameObject::Create("Settings");
        screen->AddComponent<Canvas>();
        screen->AddComponent<ZarnokGame::UISystem::CanvasObject>();
        auto* button = GameObject::Create("SettingsButton");
        button->AddComponent<Button>();
        button->AddComponent<ButtonSound>();
        button->AddComponent<ButtonSettings>();
        GameObject::Create("UI")->AddComponent<ZarnokGame::UISystem::UIManager>();
    });
    Run(1);
    // The screen is hidden once the first frame has run. Passing `true` lets the search find
    // inactive objects, which it needs here.
    EXPECT_FALSE(engine->FindObjectByName("Settings", true)->activeSelf());
    engine->FindObjectByName("SettingsButton")->GetComponent<Button>()->Click();
    EXPECT_TRUE(engine->FindObjectByName("Settings", true)->activeSelf());
    // One press sets off both the sound and the opening of the screen, and the click must be heard
    // exactly once.
    EXPECT_EQ(audio->AudibleClips(), std::vector<std::string>{"click"});
}

}  // namespace
}  // namespace hf::test
