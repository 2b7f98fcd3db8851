#pragma once
// Places the player's equipped pet: at start, the pet page's item at the equipped index of Pet,
// created from the template whose key matches, at the spawner's pose and as its child. No item or
// no matching template: no pet.
#include <string>
#include <vector>

#include "game/store/ItemListData.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"

struct PetSpawn {
    std::string key;
    const hf::Prefab* pet = nullptr;
};

class PetSpawner : public hf::Component {
public:
    const ZarnokGame::StoreSystem::ItemListData* itemListData = nullptr;
    std::vector<PetSpawn> pets;

    /// The pet placed, empty while none.
    hf::GameObject* spawned() const { return spawned_.get(); }

    void Start() override;

private:
    hf::Ref<hf::GameObject> spawned_;
};
