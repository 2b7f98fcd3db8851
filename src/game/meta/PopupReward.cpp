/*
 * Initialize fills in what stays fixed for a block, and UpdateReward then feeds it the changing
 * state. UpdateReward may be called very often: it redraws through UpdateDisplay only when the
 * reward differs from the one on show.
 */
#include "game/meta/PopupReward.h"

#include <string>

#include "game/meta/Localized.h"
#include "game/meta/RewardDataSO.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void PopupReward::Initialize(int day, RewardData& rewardData) {
    if (hf::Image* icon = _iconImage.get(); icon && iconsSO) icon->sprite = iconsSO->Icon(rewardData.iconKey);
    if (hf::Text* t = _dayText.get()) t->text = Localized("DAY ", "GÜN ") + std::to_string(day);
    if (hf::Text* t = _scoreText.get()) t->text = std::to_string(rewardData.GetReward(day));
}

void PopupReward::UpdateReward(std::optional<hf::StreakReward> newReward) {
    // Until shown_ is set, even an empty reward must get through, since it equals the initial
    // _reward but has not been drawn yet.
    if (shown_ && newReward && _reward && *newReward == *_reward) return;
    if (shown_ && !newReward && !_reward) return;
    _reward = newReward;
    shown_ = true;
    UpdateDisplay();
}

void PopupReward::SetCollectionActive(const std::vector<hf::Ref<hf::GameObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (hf::GameObject* go = o.get()) go->SetActive(active);
}

void PopupReward::UpdateDisplay() {
    // A block without a reward looks the same as an unavailable one.
    const std::vector<hf::Ref<hf::GameObject>>* chosen = &_activeOnUnavailable;
    if (_reward) {
        switch (_reward->state) {
            case hf::RewardState::UNAVAILABLE: chosen = &_activeOnUnavailable; break;
            case hf::RewardState::AVAILABLE: chosen = &_activeOnAvailable; break;
            case hf::RewardState::CLAIMED: chosen = &_activeOnClaimed; break;
            default: return;
        }
    }
    if (hf::CanvasGroup* f = _fade.get()) f->alpha = 1;
    for (auto* set : {&_activeOnUnavailable, &_activeOnAvailable, &_activeOnClaimed})
        if (set != chosen) SetCollectionActive(*set, false);
    // Switched on last, so an object listed in several sets ends up active if the chosen set holds
    // it.
    SetCollectionActive(*chosen, true);
}
