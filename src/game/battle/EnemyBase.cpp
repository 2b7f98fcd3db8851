/*
 * Runs the enemy side's egg supply as a timer driven by the physics step. Awake settles the
 * interval, from the remote value if that is usable, and OnGameStarted opens the gate that
 * FixedUpdate checks first. From then on boosted time accumulates until an egg is due and the
 * lane's far end is clear, and the egg goes through the inherited OnDropped as a drop would. Speed
 * changes reach the timer only through `boost`, which stays 1 while the remote switch is 0.
 */
#include "game/battle/EnemyBase.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "game/economy/MoneyPopper.h"
#include "game/framework/EventManager.h"
#include "game/framework/Platform.h"
#include "game/framework/SaveData.h"
#include "game/meta/MissionManager.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/spline/Spline.h"

using ZarnokGame::EventSystem::EventManager;

namespace {

/// A decimal number with a point, nothing else around it but spaces; nullopt otherwise.
std::optional<float> ParseInvariant(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars accepts a leading minus but no plus, so "+8.5" has to lose its sign here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    // Parsing ignores the device's locale and stops at the first character that doesn't fit: "8,5"
    // ends at the comma and "1e3" at the e, so the check on `end` rejects both. "inf" and "nan" do
    // parse, hence isfinite.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string ShortText(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

}  // namespace

void EnemyBase::Awake() {
    enemyMask_ = hf::Layers::GetMask({"Enemy"});
    ReadRemoteSpawnRate();
}

void EnemyBase::ReadRemoteSpawnRate() {
    const char* key = SaveData::CurrentLevel() == 4 ? "EnemySpawnRateLevel4" : "EnemySpawnRate";
    if (std::string text = Platform::RemoteString(key); !text.empty()) {
        // An interval of 0 or less would drop an egg on every physics step.
        if (auto parsed = ParseInvariant(text); parsed && *parsed > 0) {
            spawnRate = *parsed;
        } else {
            hf::Log::Info(std::string("EnemyBase: remote value ") + key + " = \"" + text +
                          "\" is not a number of seconds above 0; keeping " + ShortText(spawnRate));
        }
    }
    hf::Log::Info("Enemy spawn rate: " + ShortText(spawnRate));
}

void EnemyBase::OnEnable() {
    Base::OnEnable();
    EventManager::StartListening(Events::OnGameStarted, this, &EnemyBase::OnGameStarted);
}

void EnemyBase::OnDisable() {
    Base::OnDisable();
    EventManager::StopListening(Events::OnGameStarted, this, &EnemyBase::OnGameStarted);
}

void EnemyBase::FixedUpdate() {
    if (!isGameStart) return;
    // With boost 2, an interval of 8.5 is reached after 4.25 s of game time.
    spawnTimer += time().fixedDeltaTime * boost;
    if (spawnTimer < spawnRate) return;
    // A spawn waits while the lane's first stretch is still taken.
    hf::Spline* lane = splineComputer.get();
    hf::Vec3 spot = lane ? lane->Evaluate(1.0) : transform().position();
    // The timer isn't reset here, so a blocked egg drops on the first step that finds the spot
    // clear.
    if (hf::Physics::OverlapSphere(spot, kSpotRadius, overlap_, enemyMask_) != 0) return;

    // Reset before the checks below, so an empty egg list or a null pick costs a whole interval
    // instead of retrying each step.
    spawnTimer = 0;
    if (eggs.empty()) return;
    const hf::Prefab* pick = eggs[size_t(engine().random().Range(0, int(eggs.size())))];
    if (!pick) return;
    hf::Vec3 at = eggPosition ? eggPosition->transform().position() : transform().position();
    hf::GameObject* egg = hf::Instantiate(*pick, at, hf::Quat::Identity(), &transform());
    // OnDropped must leave the egg object alive, since its parent is read next: still being this
    // base's child is the sign of refusal.
    OnDropped(egg, nullptr);
    // A refused egg would otherwise stay under the base for good, unseen and never hatched.
    if (egg->transform().parent() == &transform()) engine().Destroy(egg);
}

void EnemyBase::OnDamageFeedback() {
    MoneyPopper::Instance().Spawn(1, kHitReward, transform().position(), 250, {}, false, 0, false);
    Platform::Haptic(hf::HapticKind::LightImpact);
    // Damage progress counts hits, not health lost; Earn progress grows by the 20 paid.
    MissionManager::Instance().Progress(MissionTrigger::Damage, 1);
    MissionManager::Instance().Progress(MissionTrigger::Earn, int(kHitReward));
}

void EnemyBase::OnSpeedChanged(float speed) {
    if (Platform::RemoteInt("SpeedBoostAffectsEnemy") == 0) return;
    tween.SetTimeScale(speed);
    SetAnimatorsFloat("Speed", speed);
    boost = speed;
}
