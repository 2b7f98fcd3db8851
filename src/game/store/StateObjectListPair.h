#pragma once
// The objects of an item card to show while its item is in `state`.
#include <vector>

#include "game/store/StoreItemType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace ZarnokGame::StoreSystem {

struct StateObjectListPair {
    StoreItemState state = StoreItemState::Locked;
    std::vector<hf::Ref<hf::GameObject>> objectList;
};

}  // namespace ZarnokGame::StoreSystem
