#include "game/economy/UpgradeEffect.h"

#include "game/economy/Upgrade.h"
#include "game/framework/SaveData.h"
#include "platform/engine/Engine.h"

namespace ZarnokGame::UpgradeSystem {

float UpgradeEffect::Factor(std::string_view key) {
    hf::Engine* engine = hf::Engine::TryCurrent();
    if (!engine) return 1;
    const auto* effect = engine->assets().Find<UpgradeEffect>(key);
    const auto* upgrade = engine->assets().Find<Upgrade>(key);
    if (!effect || !upgrade) return 1;
    // The stored level, not the asset's: it is right even before an upgrade manager has loaded.
    Upgrade probe = *upgrade;
    probe.level = SaveData::GetUpgradeLevel(key);
    return probe.infinite ? effect->from + (effect->to - effect->from) * float(probe.level - 1) / 20.0f
                          : probe.Evaluate(effect->from, effect->to, float(probe.maxLevel));
}

}  // namespace ZarnokGame::UpgradeSystem
