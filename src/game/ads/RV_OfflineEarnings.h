#pragma once
// The welcome-back panel: shows the offline earnings raised by OfflineEarning and pays them, the
// plain amount when declined, `multiplier` times it after a watched video. Earnings still owed from
// an earlier run (the game stopped before the panel was answered) show when the panel starts.
#include "game/ads/RV.h"

namespace hf {
class Button;
class Text;
}  // namespace hf

class RV_OfflineEarnings : public RV {
public:
    static constexpr const char* kPlacement = "RV_MultiplyOfflineEarnings";
    static constexpr int kClaimPieces = 10;
    static constexpr int kDeclinePieces = 5;
    static constexpr float kScatter = 250;

    int multiplier = 3;
    hf::Ref<hf::GameObject> panel;
    hf::Ref<hf::Text> rewardText;
    hf::Ref<hf::Button> claimButton;

    int offlineEarnings() const { return offlineEarnings_; }

    /// The watch button: asks for the video and hides the panel at once.
    void ClaimOfflineEarnings();
    /// The decline button: pays the plain amount.
    void RefuseOfflineEarnings();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShow(int amount);

    int offlineEarnings_ = 0;
    bool shown_ = false;
};
