// Names of data-asset payloads for the event log. Each asset type, once it exists, reports its own
// name here.
#include "game/economy/Upgrade.h"
#include "game/framework/EventManager.h"
#include "game/meta/OfferSO.h"

namespace ZarnokGame::EventSystem {

std::string PayloadName(const ZarnokGame::UpgradeSystem::Upgrade* upgrade) {
    if (!upgrade) return {};
    return upgrade->name.empty() ? upgrade->key : upgrade->name;
}

std::string PayloadName(const OfferSO* offer) {
    if (!offer) return {};
    return offer->name.empty() ? offer->key : offer->name;
}

}  // namespace ZarnokGame::EventSystem
