/*
 * Sells a turret and remembers the sale under a key for each platform, with the level number as
 * the stored value. OnClick charges, records and builds; Start compares the record with the
 * current level and rebuilds without charging. Both end in Spawn, where `active` prevents a second
 * turret. The end of a level writes 0 over the record, so replaying that level doesn't bring the
 * turret back.
 */
#include "game/battle/TurretPlatform.h"

#include <charconv>
#include <string>

#include "game/battle/Turret.h"
#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "game/meta/Localized.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/storage/StorageTransaction.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"

namespace {
/// The shortest text that reads back as `v` (100 gives "100").
std::string GeneralNumber(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}
}  // namespace

using ZarnokGame::EventSystem::EventManager;

// Platforms in one scene need distinct object names; two with the same name would share one
// purchase record.
std::string TurretPlatform::StoredKey() const {
    return "Turret_" + gameObject().scene().name() + "/" + gameObject().name();
}

void TurretPlatform::Start() {
    if (hf::Text* text = costText.get())
        text->text = cost <= 0 ? Localized("TURRET FREE", "TARET BEDAVA")
                               : std::string(Localized("TURRET $ ", "TARET $ ")) + GeneralNumber(cost);
    if (BoughtInThisBattle()) Spawn();
}

void TurretPlatform::OnEnable() {
    EventManager::StartListening(Events::OnGameFinished, this, &TurretPlatform::OnLevelEnded);
    EventManager::StartListening(Events::OnGameFailed, this, &TurretPlatform::OnLevelEnded);
}

void TurretPlatform::OnDisable() {
    EventManager::StopListening(Events::OnGameFinished, this, &TurretPlatform::OnLevelEnded);
    EventManager::StopListening(Events::OnGameFailed, this, &TurretPlatform::OnLevelEnded);
}

// A record of 3 counts only while level 3 is being played; a missing one reads as 0.
bool TurretPlatform::BoughtInThisBattle() const {
    // Another level's battle in the same scene (the scenes repeat) starts empty too.
    return SaveData::GetIntWithin(StoredKey(), 0, SaveData::kMaxLevel) == SaveData::CurrentLevel();
}

void TurretPlatform::OnLevelEnded() {
    const std::string key = StoredKey();
    // Platforms that were never bought get no entry, and one already cleared isn't written again.
    if (SaveData::HasKey(key) && SaveData::GetInt(key) != 0) SaveData::SetInt(key, 0);
}

void TurretPlatform::OnClick() {
    if (active) return;
    if (SaveData::Money() < cost) {
        hf::Log::Info("Not enough money");
        // A tap during an earlier punch would start from a half-scaled transform, so that tween is
        // stopped and the scale put back to one first.
        engine().tweens().Kill(&transform());
        transform().SetLocalScale(hf::Vec3::One());
        hf::PunchScale(transform(), {0.15f, 0.15f, 0.15f}, 0.35f, 8, 1);
        EventManager::TriggerEvent(Events::OnNotEnoughMoney);
        return;
    }
    // A free platform leaves the balance untouched (and raises no money event).
    hf::StorageTransaction purchase;
    // The charge and the record below belong together: both are written while `purchase` is in
    // scope, so keep them after its declaration.
    if (cost > 0) SaveData::SetMoney(SaveData::Money() - cost);
    SaveData::SetInt(StoredKey(), SaveData::CurrentLevel());
    Spawn();
}

void TurretPlatform::Spawn() {
    if (active || !turretTemplate) return;
    // The turret becomes a child of the spawn point, or of the platform itself when none is set.
    hf::Transform* at = turretSpawnPoint ? &turretSpawnPoint->transform() : &transform();
    hf::GameObject* go = hf::Instantiate(*turretTemplate, at->position(), hf::Quat::Identity(), at);
    active = go->GetComponent<Turret>();
    if (hf::Text* text = costText.get()) text->gameObject().SetActive(false);  // nothing left to sell here
}
