/*
 * Turns a watched video into a timed income boost, with the base class running the request and the
 * countdown.
 */
#include "game/ads/RV_Coin.h"

#include <string>

#include "game/framework/SaveData.h"
#include "platform/ui/Text.h"

void RV_Coin::Start() {
    if (hf::Text* t = multiplierText.get()) t->text = "x" + std::to_string(multiplier);
}

void RV_Coin::OnClick() {
    if (InUse() || !IsVideoReady(kPlacement)) return;
    hf::Ref<RV_Coin> self(this);
    Watch(kPlacement, [self](bool success) {
        RV_Coin* rv = self.get();
        // Checked again because the answer comes later, when the button may be gone or a use phase
        // already running.
        if (!success || !rv || rv->InUse()) return;
        SaveData::IncomeMultiplier = float(rv->multiplier);
        rv->StartUsageCounter();
    });
}

void RV_Coin::OnUsageEnded() { SaveData::IncomeMultiplier = 1.0f; }
