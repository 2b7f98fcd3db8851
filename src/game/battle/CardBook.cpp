/*
 * Keeps cards open across scenes through saved flags: Start replays the flags, then each creature
 * event reaches ActivateCard, which opens the matching cards and sets the flags that a later Start
 * reads.
 */
#include "game/battle/CardBook.h"

#include <cctype>

#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"

using ZarnokGame::EventSystem::EventManager;

namespace {
std::string Upper(std::string s) {
    // toupper is undefined for negative values, which a plain char can hold for non-ASCII bytes.
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

void CardBook::Start() {
    for (const auto& ref : cards)
        if (HeroCard* card = ref.get(); card && SaveData::GetBool(card->Key())) card->OpenCard();
    EventManager::StartListening(Events::OnCreatureSpawned, this, &CardBook::OnCreatureSpawned);
    listening_ = true;
}

void CardBook::OnDestroy() {
    // Destroyed before Start, it has no subscription to remove.
    if (listening_)
        EventManager::StopListening(Events::OnCreatureSpawned, this, &CardBook::OnCreatureSpawned);
    listening_ = false;
}

void CardBook::OnCreatureSpawned(const std::string& name) { ActivateCard(name); }

void CardBook::ActivateCard(const std::string& key) {
    const std::string wanted = Upper(key);
    for (const auto& ref : cards) {
        HeroCard* card = ref.get();
        if (!card || Upper(card->Name) != wanted) continue;
        card->OpenCard();
        SaveData::SetBool(card->Key(), true);
    }
}
