#include "game/battle/TurretPlatform.h"

#include <charconv>
#include <string>

#include "game/battle/Turret.h"
#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "game/meta/Localized.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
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

void TurretPlatform::Start() {
    hf::Text* text = costText.get();
    if (!text) return;
    text->text = cost <= 0 ? Localized("TURRET FREE", "TARET BEDAVA")
                           : std::string(Localized("TURRET $ ", "TARET $ ")) + GeneralNumber(cost);
}

void TurretPlatform::OnClick() {
    if (active) return;
    if (SaveData::Money() < cost) {
        hf::Log::Info("Not enough money");
        engine().tweens().Kill(&transform());
        transform().SetLocalScale(hf::Vec3::One());
        hf::PunchScale(transform(), {0.15f, 0.15f, 0.15f}, 0.35f, 8, 1);
        ZarnokGame::EventSystem::EventManager::TriggerEvent(Events::OnNotEnoughMoney);
        return;
    }
    // A free platform leaves the balance untouched (and raises no money event).
    hf::StorageTransaction purchase;
    if (cost > 0) SaveData::SetMoney(SaveData::Money() - cost);
    Spawn();
}

void TurretPlatform::Spawn() {
    if (active || !turretTemplate) return;
    hf::Transform* at = turretSpawnPoint ? &turretSpawnPoint->transform() : &transform();
    hf::GameObject* go = hf::Instantiate(*turretTemplate, at->position(), hf::Quat::Identity(), at);
    active = go->GetComponent<Turret>();
    if (hf::Text* text = costText.get()) text->gameObject().SetActive(false);  // nothing left to sell here
}
