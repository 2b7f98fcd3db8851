#include "content/prefabs/Offers.h"

#include "game/meta/OfferManager.h"
#include "platform/core/AssetDatabase.h"
#include "platform/engine/Engine.h"

namespace content {

void BuildOfferManager() {
    auto* manager = hf::GameObject::Create("OfferManager")->AddComponent<OfferManager>();
    manager->offers = hf::Engine::Current().assets().All<OfferSO>();
    // One manager for the launch: cooldowns must outlive the scene that started them.
    manager->persistAcrossScenes = true;
}

}  // namespace content
