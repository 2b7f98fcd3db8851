#pragma once
// A spot beside the lane where the player buys one turret for `cost` money (0 or less: free).
// A platform holds at most one turret and never loses it during its battle. The purchase is stored
// with its charge, so a battle of the same level opened again after a restart starts with the
// turret built; the end of the level (won or lost) clears it, and the next battle starts empty.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace hf {
class Text;
struct Prefab;
}  // namespace hf
class Turret;

class TurretPlatform : public hf::Component {
public:
    float cost = 100;
    hf::Ref<Turret> active;
    const hf::Prefab* turretTemplate = nullptr;
    hf::Ref<hf::GameObject> turretSpawnPoint;  ///< where the turret stands; also its parent
    hf::Ref<hf::Text> costText;

    /// The purchase, bound to a tap on the platform: refused with "Not enough money" when the
    /// balance is short.
    void OnClick();
    /// Builds the turret without paying, once.
    void Spawn();

    /// The stored key of this platform: "Turret_" + scene name + "/" + object name. It holds the
    /// level number of the battle the turret was bought in, 0 once that level has ended.
    std::string StoredKey() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelEnded();
    bool BoughtInThisBattle() const;
};
