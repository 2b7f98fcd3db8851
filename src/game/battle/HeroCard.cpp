/*
 * Switches a book card between its question mark and its content. Opening sets a flag before
 * filling the widgets, so a card opened while still asleep is opened again by its first Awake
 * instead of being covered. Each widget is optional and skipped when unset.
 */
#include "game/battle/HeroCard.h"

#include <cctype>
#include <charconv>

#include "game/battle/Creature.h"

namespace {

std::string GeneralNumber(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

void Show(hf::Component* c, bool shown) {
    if (c) c->gameObject().SetActive(shown);
}

}  // namespace

std::string HeroCard::Key() const {
    std::string key = "card_" + Name;
    // Starts at 5, the length of "card_", so the prefix stays lower case: "Wolf" gives
    // "card_WOLF". The unsigned char cast keeps toupper defined for negative char values.
    for (size_t i = 5; i < key.size(); ++i) key[i] = char(std::toupper(static_cast<unsigned char>(key[i])));
    return key;
}

void HeroCard::Awake() {
    // The book may have opened this card before the card first woke (its screen was hidden).
    if (isActiveCard || open_) {
        OpenCard();
        return;
    }
    if (hf::GameObject* q = questionMark.get()) q->SetActive(true);
    ShowContent(false);
}

void HeroCard::OpenCard() {
    open_ = true;
    if (hf::Text* t = nameText.get()) t->text = displayName.empty() ? Name : displayName;
    // Without a template the two numbers keep their previous text.
    if (Creature* c = creature.get()) {
        if (hf::Text* t = atkText.get()) t->text = GeneralNumber(c->damage);
        if (hf::Text* t = healthText.get()) t->text = GeneralNumber(c->health);
    }
    if (hf::ModelImage* i = image.get()) i->model = sprite;
    if (hf::GameObject* q = questionMark.get()) q->SetActive(false);
    ShowContent(true);
}

void HeroCard::ShowContent(bool shown) {
    Show(nameText.get(), shown);
    Show(atkText.get(), shown);
    Show(healthText.get(), shown);
    Show(image.get(), shown);
    Show(imageAttack.get(), shown);
    Show(imageHealth.get(), shown);
}
