#pragma once
// The extra-egg offer "RV_OneMoreEgg": while the panel is shown it pictures the egg of the highest
// level reached; its video gives that egg, free, in the board's first free slot. A press during
// the offer's cooldown does nothing; a press starts the cooldown. Any answer (and the decline
// button) hides the panel.
#include <string>
#include <vector>

#include "game/ads/RV.h"
#include "platform/core/Math.h"

namespace hf {
class Button;
class Image;
}  // namespace hf

class RV_EggPanel : public RV {
public:
    static constexpr const char* kOffer = "RV_OneMoreEgg";

    hf::Ref<hf::Button> claimButton;
    hf::Ref<hf::Image> eggSprite;
    /// One sprite (and tint) per egg level.
    std::vector<std::string> eggSprites;
    std::vector<hf::Color> eggColors;

    /// The watch button.
    void OnClick() override;
    /// The decline button: as a failed video.
    void Decline();
    void OnEnable() override;

private:
    void OnResult(bool success);
    bool waiting_ = false;
};
