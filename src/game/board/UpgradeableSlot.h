#pragma once
// An egg-selling position of the board, in three views: locked (with its purchase price), the
// merge slot (where eggs are sold and rest) and an upgrade panel that temporarily replaces the
// merge slot. Bought once for `price`, then upgraded level by level for the `upgradePrice` formula
// at x = level - 1; the level decides which egg the spawner sells.
#include <memory>

#include "game/board/UpgradeableSlotData.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace hf {
class Image;
class Text;
}  // namespace hf
namespace ZarnokGame::UpgradeSystem {
class UpgradePrice;
}

class AudioManager;
class Slot;
class SlotSpawner;

class UpgradeableSlot : public hf::Component {
public:
    /// Purchase price of the locked slot, money.
    float price = 0;
    /// Cost of upgrading from level L is its value at x = L - 1. nullptr: the formula "250+x*250".
    ZarnokGame::UpgradeSystem::UpgradePrice* upgradePrice = nullptr;
    hf::Ref<Slot> mergeSlot;
    hf::Ref<hf::GameObject> upgradeSlot;
    hf::Ref<hf::GameObject> lockSlot;
    hf::Ref<SlotSpawner> spawner;
    hf::Ref<hf::Text> lockPriceField;
    hf::Ref<hf::Text> upgradePriceField;
    hf::Ref<hf::Text> upgradeLevelText;
    hf::Ref<hf::Text> upgradeDescriptionText;
    hf::Ref<hf::Text> slotLevelText;
    hf::Ref<hf::Text> slotPriceText;
    hf::Ref<hf::Image> upgradeBorderImage;

    static constexpr float kRestingScale = 0.9f;
    /// How far the egg's price label moves down the card to make room for the video's sign.
    static constexpr float kFreeLabelDrop = 0.23f;

    UpgradeableSlot();
    ~UpgradeableSlot() override;

    bool Unlocked() const { return unlocked; }
    bool UpgradeOpened() const { return upgradeOpened; }
    bool IsLoaded() const { return isLoaded; }
    /// The merge slot's level (0 while not bought).
    int level() const;
    /// Money to upgrade from the current level.
    float UpgradeCost();

    /// Buys the slot (refused while unlocked, while the upgrade panel is open, or when short).
    void Unlock();
    /// Raises the slot level by one when bought and the money covers the upgrade cost.
    void Upgrade();
    void OpenUpgrade();
    void CloseUpgrade();
    /// Refusal feedback: the price flashes red, the slot punches its scale; taps are ignored
    /// meanwhile, and it ends at the resting scale 0.9.
    void OnNotEnoughMoney();
    void Render();
    /// Restores a saved record (before or after Start; the result is the same).
    void Load(const UpgradeableSlotData& data);
    UpgradeableSlotData Save() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMoneyChanged(float money);

private:
    void Recolor(float money);
    void ShowBought();
    void SetFeedbackCollider(bool enabled);
    AudioManager& audio();

    bool unlocked = false;
    bool upgradeOpened = false;
    bool isLoaded = false;
    bool freeLabelShown_ = false;  ///< the egg's price label is moved down for the video's sign
    std::unique_ptr<ZarnokGame::UpgradeSystem::UpgradePrice> defaultPrice_;
    hf::Tween tint_;
    hf::Tween punch_;
    hf::Ref<AudioManager> audioManager_;
};
