#include "platform/ui/InputField.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvents.h"

namespace hf {

namespace {

/// Length of the UTF-8 sequence starting at s[i], or 0 when it is not a valid one.
size_t SequenceLength(std::string_view s, size_t i) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xc3 >> 5 is 6, so two bytes, while a
    // continuation byte such as 0xa9 matches no case and gives 0.
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xe ? 3 : (b >> 3) == 0x1e ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return 0;
    return n;
}

/// `text` without control characters or broken sequences, cut after `limit` code points (0: none).
std::string Clean(std::string_view text, int limit) {
    std::string out;
    int count = 0;
    for (size_t i = 0; i < text.size();) {
        size_t n = SequenceLength(text, i);
        if (n == 0) {
            // Skipping a single byte lets the scan pick up again at the next valid lead byte.
            ++i;
            continue;
        }
        auto b = static_cast<unsigned char>(text[i]);
        if (n == 1 && (b < 0x20 || b == 0x7f)) {
            ++i;
            continue;
        }
        // Tested after the skips, so dropped bytes do not use up the limit.
        if (limit > 0 && count >= limit) break;
        out.append(text.substr(i, n));
        ++count;
        i += n;
    }
    return out;
}

}  // namespace

bool InputField::isFocused() const {
    return engine().ui().focused() == this;
}

void InputField::ActivateInputField() {
    if (isActiveAndEnabled() && IsInteractable()) engine().ui().Focus(this);
}

void InputField::DeactivateInputField() {
    if (isFocused()) engine().ui().Focus(nullptr);
}

void InputField::SetText(std::string_view text) {
    Assign(text, true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Assign(text, false);
}

void InputField::Assign(std::string_view text, bool notify) {
    std::string clean = Clean(text, characterLimit);
    // Typing into a full field cleans to the same text and ends here, without a signal.
    if (clean == text_) return;
    text_ = std::move(clean);
    Refresh();
    // Emitted last, so handlers find the new text already stored and shown.
    if (notify) onValueChanged.Emit(text_);
}

void InputField::Append(std::string_view utf8) {
    Assign(text_ + std::string(utf8), true);
}

void InputField::DeleteBack() {
    if (text_.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a whole code point goes: a
    // three-byte character at the end moves cut from size - 1 to size - 3.
    size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xc0) == 0x80) --cut;
    // The view points into text_, which works because Assign builds its cleaned copy before
    // replacing text_.
    Assign(std::string_view(text_).substr(0, cut), true);
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) {
        t->richText = false;
        t->text = text_;
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::Start() {
    Refresh();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    ActivateInputField();
}

}  // namespace hf
