#pragma once
// The player's name: shown with a gentle pulse, edited in place, stored under "PlayerName"
// (default "You") and handed to the leaderboard. A name that is empty, longer than kMaxLength
// characters or holds control characters is refused with a message; the old name stays.
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace hf {
class Button;
class InputField;
class Text;
}  // namespace hf

class PlayerNameController : public hf::Component {
public:
    hf::Ref<hf::Text> playerNameText;
    hf::Ref<hf::InputField> playerNameInput;
    hf::Ref<hf::Button> editButton, saveButton;
    /// Where a refused name is explained; may be empty.
    hf::Ref<hf::Text> messageText;
    hf::Sequence seq;
    hf::Vec3 originalScale{1, 1, 1};

    static constexpr const char* kKey = "PlayerName";
    static constexpr int kMaxLength = 16;  ///< characters (UTF-8 code points)

    void OnEditClicked();
    /// Saves the typed name; false (and a message) when it is refused.
    bool OnSaveClicked();

    /// Empty when `name` is acceptable, else why not (in the device language).
    static std::string Problem(std::string_view name);

    void Start() override;
    void OnDestroy() override;
};
