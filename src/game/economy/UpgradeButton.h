#pragma once
// One button of the upgrade screen: shows its upgrade's name, level and price, is pressable only
// while the upgrade can be bought now (not maxed or full, affordable, requirements met), and buys
// one level per press. A purchase charges the money and raises the level in one commit, then
// announces "OnUpgrade" and "OnAfterUpgrade". Presses within the press animation (0.25 s) are
// ignored. Texts are templates filled through the ButtonParser: "*displayName*", "*level*", "*price*".
#include <string>
#include <vector>

#include "game/economy/ColoredPart.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/tween/Tween.h"

namespace hf {
class Button;
class Image;
}  // namespace hf
class ButtonParser;
namespace ZarnokGame::UpgradeSystem {
class Upgrade;
class UpgradePrice;
class UpgradeRequirement;
class UpgradeCapacity;
}  // namespace ZarnokGame::UpgradeSystem

class UpgradeButton : public hf::Component {
public:
    using Upgrade = ZarnokGame::UpgradeSystem::Upgrade;
    static constexpr float kPressTime = 0.25f;

    Upgrade* upgrade = nullptr;
    ZarnokGame::UpgradeSystem::UpgradePrice* price = nullptr;
    hf::Ref<hf::Image> iconImage;
    hf::Color defaultTextColor = hf::Color::White();
    hf::Ref<hf::Button> button;
    std::vector<ZarnokGame::UpgradeSystem::UpgradeRequirement*> requirements;
    ZarnokGame::UpgradeSystem::UpgradeCapacity* capacity = nullptr;
    std::vector<ColoredPart> coloredParts;
    hf::AudioClipRef moneySound;
    /// Shown in place of the upgrade's display name when set (the device language's name).
    std::string localizedName;
    /// The word before the level number ("Level ", in the device's language).
    std::string levelWord = "Level ";
    /// The price text of a maxed upgrade, in the device's language.
    std::string fullText = "FULL";

    /// The price of the next level: the formula at x = level - 1.
    float Price() const;
    void UpdateButtons();
    void Click();
    void OnMoneyChanged(float money);
    void OnCapacityChanged(ZarnokGame::UpgradeSystem::UpgradeCapacity& capacity);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refresh(float money);

    hf::Ref<ButtonParser> parser_;
    hf::Tween sequence_;
    int capacityConnection_ = -1;
    bool started_ = false;
};
