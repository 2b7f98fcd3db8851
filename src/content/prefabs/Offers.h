#pragma once
// The offer manager of a scene, pacing every offer of assets/data/offers.json.

namespace content {

void BuildOfferManager();

}  // namespace content
