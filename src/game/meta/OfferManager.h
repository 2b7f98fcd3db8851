#pragma once
// Paces the rewarded-video offers: an offer is announced ("OnOfferShow") only while it is not on
// cooldown, and the panel that presents it starts the cooldown. Times come from the local clock.
//
// Two cooldown tests exist and differ on purpose: after SetCooldown, the key-based test stays true
// for useTime + 2 x cooldown seconds (the stored moment already includes one cooldown and it adds
// another), the offer-based test for useTime + cooldown.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/framework/SingletonComponent.h"
#include "game/meta/OfferSO.h"

class OfferManager final : public ZarnokGame::Singleton::SingletonComponent<OfferManager> {
public:
    /// Set by content. Lookups by key take the first offer with that key.
    std::vector<OfferSO*> offers;

    /// Announces the offer unless the key-based test reports a cooldown; unknown keys do nothing.
    void ShowOffer(std::string_view offerKey);
    /// Announces the offer unless the offer-based test reports a cooldown.
    void ShowOffer(OfferSO* offer);
    /// Key-based test; an elapsed entry is removed. False for an unknown key.
    bool HasCooldown(std::string_view offerKey);
    /// Offer-based test: availableAt is later than now.
    bool HasCooldown(const OfferSO* offer) const;
    /// Starts the cooldown now: both tests count from now + cooldown + useTime. Unknown keys do nothing.
    void SetCooldown(std::string_view offerKey);
    void SetCooldown(OfferSO* offer);

    OfferSO* FindOffer(std::string_view offerKey) const;

    /// Applies the remote cooldown overrides, once.
    void Start() override;

private:
    hf::WallTime Now() const;

    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, hf::WallTime, KeyHash, std::equal_to<>> offersOnCooldown;
};
