/*
 * Creates the manager objects of a scene in two groups. The screen, back button and camera
 * managers are made on each call, while the audio, haptics and settings managers are flagged to
 * persist and are made together, so a later scene finds them in place. All the clips come from one
 * static library, looked up by name.
 */
#include "content/prefabs/ScreenManagers.h"

#include "game/framework/AudioManager.h"
#include "game/framework/CameraManager.h"
#include "game/framework/HapticManager.h"
#include "game/framework/SettingsManager.h"
#include "game/framework/UIManager.h"
#include "game/ui/BackButton.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/AssetDatabase.h"
#include "platform/engine/Engine.h"

namespace content {
namespace {

// Synthesised once: the clips are immutable and shared by every scene (and engine) of the run.
const hf::ClipLibrary& Clips() {
    // Built on the first call, so the clips are not synthesised until a scene has to make the
    // audio manager.
    static const hf::ClipLibrary library = hf::ClipLibrary::Standard();
    return library;
}

void BuildSoundManagers() {
    const hf::ClipLibrary& clips = Clips();
    auto* go = hf::GameObject::Create("AudioManager");
    auto* audio = go->AddComponent<AudioManager>();
    audio->persistAcrossScenes = true;
    audio->audioSource = go->AddComponent<hf::AudioSource>();
    audio->buySound = clips.Get("buy");
    audio->mergeSound = clips.Get("merge");
    audio->buyEggSound = clips.Get("spawn");
    audio->dropSound = clips.Get("drop");
    audio->loseSound = clips.Get("lose");
    audio->winSound = clips.Get("win");
    audio->rankSound = clips.Get("rank");
    audio->hitSound = clips.Get("hit");
    audio->clickSound = clips.Get("click");
    audio->pickSound = clips.Get("pick");
    audio->spinSound = clips.Get("spin");

    hf::GameObject::Create("HapticManager")->AddComponent<HapticManager>()->persistAcrossScenes = true;

    // After the audio manager: it applies the stored settings to it at start-up.
    auto* settings = hf::GameObject::Create("SettingsManager")->AddComponent<SettingsManager>();
    settings->persistAcrossScenes = true;
    // The list of settings is taken from the engine that is current at this moment.
    settings->settings = hf::Engine::Current().assets().All<Setting>();
}

}  // namespace

void BuildScreenManagers() {
    hf::GameObject::Create("UIManager")->AddComponent<ZarnokGame::UISystem::UIManager>();
    hf::GameObject::Create("BackButton")->AddComponent<BackButton>();
    hf::GameObject::Create("CameraManager")->AddComponent<ZarnokGame::CameraSystem::CameraManager>();
    // The audio manager stands for its whole group: if it exists, the haptics and settings
    // managers are not made either.
    if (!AudioManager::Existing()) BuildSoundManagers();
}

}  // namespace content
