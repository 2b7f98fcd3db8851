#pragma once
// assets/data/store.json: the store's pages and items, and the icon table.
//   {"pages": [{"pageName", "pageNameTr", "storeItemType": "Skin"|"Pet", "items": [
//      {"itemKey", "name", "nameTr", "itemPrice", "itemAmount", "itemState":
//       "Locked"|"Unlocked"|"Bought"|"Equipped", "itemType" (default: the page's), "itemSprite",
//       "neededAds", "color": "#RRGGBB"}, ...]}, ...],
//    "icons": {"key": "sprite", ...}}
// An entry with a bad field is reported by file, entry and field and takes that field's fallback;
// an item without a key, or with a key already used, is skipped. Without the file the store is
// empty (the unlock panel then has nothing to fill and the game goes on).
// Assets made: StoreData "Store", ItemListData "SkinList" and "PetList", LockedItemData
// "LockedItems", IconDataSO "Icons".
#include <filesystem>

namespace hf {
class AssetDatabase;
}

namespace content {

void LoadStore(hf::AssetDatabase& db, const std::filesystem::path& dataDir);

}  // namespace content
