/*
 * Shows, edits and stores the player's name. Start loads the stored name into the label, the input
 * field and the leaderboard data; OnEditClicked swaps the label for the field, and OnSaveClicked
 * swaps back once Problem accepts the text. Problem is the one gate for both stored and typed
 * names.
 */
#include "game/meta/PlayerNameController.h"
#include "game/framework/Platform.h"

#include "game/framework/SaveData.h"
#include "game/meta/Localized.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/services/Leaderboard.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace {
void Show(hf::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}
void SetLeaderboardName(const std::string& name) {
    if (hf::Leaderboard* board = Platform::Leaderboard()) board->data().playerName = name;
}
}  // namespace

// The checks run in order, and the first failure supplies the message. A control character is
// reported even when the name is also too long.
std::string PlayerNameController::Problem(std::string_view name) {
    if (name.empty()) return Localized("Type a name first.", "Önce bir ad yazın.");
    int codePoints = 0;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F) return Localized("A name cannot hold control characters.", "Ad kontrol karakteri içeremez.");
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so "ğ" (two bytes)
        // counts as one character. Sixteen such letters pass at 32 bytes; a seventeenth is
        // refused.
        if ((c & 0xC0) != 0x80) ++codePoints;
    }
    if (codePoints > kMaxLength)
        return std::string(Localized("At most 16 characters.", "En çok 16 karakter."));
    return {};
}

void PlayerNameController::Start() {
    hf::Text* label = playerNameText.get();
    // Read before the pulse starts, while the label still has its resting scale.
    if (label) originalScale = label->transform().localScale();
    std::string name = SaveData::GetString(kKey, "You");
    if (!Problem(name).empty()) name = "You";  // a damaged store keeps the game presentable
    if (label) label->text = name;
    if (hf::InputField* input = playerNameInput.get()) input->SetTextWithoutNotify(name);
    SetLeaderboardName(name);
    if (label) {
        auto& tw = engine().tweens();
        // One cycle lasts a second, half up to 1.1 times the size and half back. Ending at the
        // original scale lets the endless loop repeat without a jump.
        seq = tw.NewSequence()
                  .Append(hf::ScaleTo(label->transform(), originalScale * 1.1f, 0.5f))
                  .Append(hf::ScaleTo(label->transform(), originalScale, 0.5f));
        seq.SetLoops(-1).SetLink(label->gameObject().handle());
    }
}

void PlayerNameController::OnDestroy() { seq.Kill(); }

void PlayerNameController::OnEditClicked() {
    Show(editButton.get(), false);
    Show(saveButton.get(), true);
    Show(playerNameText.get(), false);
    if (hf::Text* m = messageText.get()) m->text.clear();
    if (hf::InputField* input = playerNameInput.get()) {
        input->gameObject().SetActive(true);
        // Editing starts from the name on show, which drops text left over from an earlier refused
        // attempt.
        if (hf::Text* label = playerNameText.get()) input->SetTextWithoutNotify(label->text);
        input->ActivateInputField();
    }
}

bool PlayerNameController::OnSaveClicked() {
    hf::InputField* input = playerNameInput.get();
    // Without an input field the text is empty, so Problem refuses it and the stored name is not
    // overwritten.
    const std::string typed = input ? input->text() : std::string();
    if (std::string why = Problem(typed); !why.empty()) {
        // The field stays open with the typed text, so the player can fix it.
        if (hf::Text* m = messageText.get()) m->text = why;
        return false;
    }
    if (hf::Text* m = messageText.get()) m->text.clear();
    Show(editButton.get(), true);
    Show(saveButton.get(), false);
    Show(playerNameText.get(), true);
    if (input) input->gameObject().SetActive(false);
    if (hf::Text* label = playerNameText.get()) label->text = typed;
    SetLeaderboardName(typed);
    // Reached only by an accepted name, stored exactly as typed, with no trimming of spaces.
    SaveData::SetString(kKey, typed);
    if (hf::Analytics* a = Platform::Analytics()) a->DesignEvent("PlayerNameChanged", 0);
    return true;
}
