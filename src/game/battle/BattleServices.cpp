#include "game/battle/BattleServices.h"

#include "game/board/Speeder.h"
#include "game/framework/AudioManager.h"
#include "game/framework/LevelManager.h"
#include "platform/engine/Engine.h"

using ZarnokGame::LevelSystem::LevelManager;

namespace BattleServices {

float GameSpeed() { return Speeder::Speed(); }

bool IsBossLevel() {
    // Every creature asks when it is made: no search of a crowded scene, only the live manager.
    LevelManager* manager = LevelManager::Existing();
    return manager && manager->IsBossLevel();
}

void Haptic(hf::HapticKind kind) {
    if (hf::Haptics* h = hf::Engine::Current().services().haptics.get()) h->Play(kind);
}

void Play(Sound sound) {
    AudioManager& audio = AudioManager::Instance();
    switch (sound) {
        case Sound::Drop: audio.PlayAudio(audio.dropSound); break;
        case Sound::Lose: audio.PlayAudio(audio.loseSound); break;
        case Sound::Win: audio.PlayAudio(audio.winSound); break;
        case Sound::Hit: audio.PlayAudio(audio.hitSound); break;
    }
}

}  // namespace BattleServices
