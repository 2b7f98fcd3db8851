// Names of data-asset payloads for the event log. Each asset type, once it exists, reports its own
// name here.
#include "game/framework/EventManager.h"

namespace ZarnokGame::EventSystem {

// FIXME: report the asset's name once Upgrade, Quest and OfferSO exist.
std::string PayloadName(const ZarnokGame::UpgradeSystem::Upgrade*) { return {}; }
std::string PayloadName(const Quest*) { return {}; }
std::string PayloadName(const OfferSO*) { return {}; }

}  // namespace ZarnokGame::EventSystem
