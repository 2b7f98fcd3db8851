#pragma once
// The offer manager, pacing every offer of assets/data/offers.json. The first scene that builds one
// keeps it for the whole launch; later scenes' copies remove themselves.

namespace content {

void BuildOfferManager();

}  // namespace content
