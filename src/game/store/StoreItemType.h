#pragma once

namespace ZarnokGame::StoreSystem {

enum class StoreItemState { Locked = 0, Unlocked = 1, Bought = 2, Equipped = 3 };
enum class StoreItemType { Skin = 0, Pet = 1 };
/// Number of members of StoreItemType.
inline constexpr int kStoreItemTypeCount = 2;

}  // namespace ZarnokGame::StoreSystem
