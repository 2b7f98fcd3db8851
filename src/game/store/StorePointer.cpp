/*
 * Decides once, at Start, whether the hand shows, from the current level's remainder.
 */
#include "game/store/StorePointer.h"

#include "game/framework/SaveData.h"

namespace ZarnokGame::StoreSystem {

void StorePointer::Start() {
    if (hf::GameObject* h = hand.get()) h->SetActive(SaveData::CurrentLevel() % 3 == 2);
}

}  // namespace ZarnokGame::StoreSystem
