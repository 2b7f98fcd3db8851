#pragma once
// One rewarded-video offer: its key (also the ad placement for most panels), the remote key that
// may override its cooldown, a free parameter for its panel, and its timings (seconds). Cooldown
// state is in memory only: every launch starts with no offer on cooldown.
#include <cstdint>
#include <string>

#include "platform/core/AssetDatabase.h"
#include "platform/core/Clock.h"

class OfferSO : public hf::Asset {
public:
    std::string key;
    /// Remote configuration key whose integer value, when positive, replaces `cooldown`.
    std::string cooldownRemoteKey;
    /// Free parameter for the panel (the speed offer: the speed factor).
    std::string value;
    /// Local clock: when the offer was last announced. Nothing reads it.
    hf::WallTime lastOfferedAt{};
    /// Local clock: when the offer may show again (the offer-based cooldown test).
    hf::WallTime availableAt{};
    /// Seconds the bought effect lasts.
    float useTime = 0;
    /// Seconds the offer stays on screen.
    float offerTime = 0;
    /// Seconds after an offer before it may come again.
    float cooldown = 0;

    const std::string& Key() const { return key; }
    const std::string& CooldownRemoteKey() const { return cooldownRemoteKey; }
    const std::string& Value() const { return value; }
    float UseTime() const { return useTime; }
    float OfferTime() const { return offerTime; }
    float Cooldown() const { return cooldown; }
    /// `value` as a decimal 32-bit integer; 0 when it is not one.
    int32_t IntValue() const;
    void SetCooldown(float cd) { cooldown = cd; }
};
