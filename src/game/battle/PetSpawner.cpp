/*
 * Looks up the equipped pet's key in the template list once at start and instantiates the match.
 */
#include "game/battle/PetSpawner.h"

#include "game/framework/SaveData.h"

void PetSpawner::Start() {
    using ZarnokGame::StoreSystem::StoreItemType;
    if (!itemListData) return;
    const auto* item = itemListData->GetItem(SaveData::GetEquippedItem(StoreItemType::Pet));
    if (!item) return;
    for (const PetSpawn& spawn : pets) {
        if (spawn.key != item->itemKey) continue;
        // The first matching key ends the search, even when its template is null.
        if (spawn.pet)
            spawned_ = hf::Instantiate(*spawn.pet, transform().position(), transform().rotation(), &transform());
        return;
    }
}
