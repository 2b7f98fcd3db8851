#pragma once
// Every game sound: one-shot clips on one shared audio source. Clips are set by content (from the
// synthesised clip library); an unset clip plays nothing. The source's pitch is 1 except while a
// run of PlayWithPitch calls raises it (the village builder's blocks), until ResetPitch.
#include "game/framework/SingletonComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tween.h"

class AudioManager final : public ZarnokGame::Singleton::SingletonComponent<AudioManager> {
public:
    /// The source every clip plays on; when empty at start-up, the one on this object (added if none).
    hf::Ref<hf::AudioSource> audioSource;

    hf::AudioClipRef buySound;     ///< a slot bought or upgraded, a store item bought
    hf::AudioClipRef mergeSound;   ///< a merge
    hf::AudioClipRef buyEggSound;  ///< an egg bought
    hf::AudioClipRef dropSound;    ///< an egg dropped on a base; each village block placed
    hf::AudioClipRef loseSound;    ///< the player's base destroyed
    hf::AudioClipRef winSound;     ///< the enemy base destroyed
    hf::AudioClipRef rankSound;    ///< no user
    hf::AudioClipRef hitSound;     ///< an enemy creature hit
    hf::AudioClipRef clickSound;   ///< button clicks, equipping an item
    hf::AudioClipRef pickSound;    ///< a currency pop collected
    hf::AudioClipRef spinSound;    ///< the daily spin wheel

    /// Pitch added by every PlayWithPitch.
    float pitchIncreaseAmount = 0.005f;
    /// Seconds (unscaled) after ResetPitch before the pitch is back to 1.
    static constexpr float kPitchResetDelay = 0.1f;

    /// Plays `clip` once on the shared source, at its current pitch. Null: nothing.
    void PlayAudio(const hf::AudioClipRef& clip);
    /// Plays `clip`, then raises the pitch by pitchIncreaseAmount for every later clip.
    void PlayWithPitch(const hf::AudioClipRef& clip);
    /// Sets the pitch back to 1, kPitchResetDelay seconds from now.
    void ResetPitch();
    /// Mutes the source (false) or unmutes it (true); applies at once to what is sounding.
    void SetSound(bool state);

    void OnDestroy() override;

protected:
    void ChildInit() override;

private:
    hf::AudioSource* Source();
    hf::Tween pitchReset_;
};
