#pragma once
#include <string>
#include <string_view>

#include "platform/core/Signal.h"
#include "platform/ui/Selectable.h"

namespace hf {

class Text;

/// A single-line text entry. A press on it gives it the focus; typing (fed by the front end through
/// UIEvents) then edits it until Enter, a press elsewhere, or disabling ends the edit. The text holds
/// no line breaks or control characters and at most characterLimit characters (code points).
class InputField : public Selectable {
public:
    Ref<Text> textComponent;   ///< shows the text (as plain text, rich-text tags off)
    Ref<Graphic> placeholder;  ///< enabled while the text is empty
    int characterLimit = 0;    ///< 0: no limit
    Signal<const std::string&> onValueChanged;
    /// The edit ended, with the final text.
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    /// Cleaned as above; onValueChanged when the text changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    bool isFocused() const;
    void ActivateInputField();
    /// Ends the edit (onEndEdit) if focused.
    void DeactivateInputField();

    void Start() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& e) override;

protected:
    bool IsSelected() const override { return isFocused(); }

private:
    friend class UIEvents;
    void Assign(std::string_view text, bool notify);
    void Append(std::string_view utf8);
    void DeleteBack();
    void Refresh();

    std::string text_;
};

}  // namespace hf
