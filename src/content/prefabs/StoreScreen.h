#pragma once
#include "platform/core/GameObject.h"

namespace content {

/// The store of the scene (a page per item type from assets/data/store.json, cards on sub-pages of
/// four, the preview of the equipped or previewed item, the connectivity guard for its videos)
/// and its screen, hidden until opened. Returns the screen's panel; opening it needs no more than
/// showing it.
hf::GameObject* BuildStore();

/// The store's item cards, for scripts and the built-in player: "StoreCard_" + key is the card
/// (a press previews), "BuyButton_" + key and "EquipButton_" + key its buttons.
inline constexpr const char* kStoreCardPrefix = "StoreCard_";
inline constexpr const char* kBuyButtonPrefix = "BuyButton_";
inline constexpr const char* kEquipButtonPrefix = "EquipButton_";

}  // namespace content
