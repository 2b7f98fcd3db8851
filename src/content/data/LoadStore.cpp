/*
 * Builds the store from one JSON file: items inside pages inside a StoreData, plus an icon table
 * and the list assets that refer to the store. ReadPages registers items and pages with the
 * database as it goes and keeps the pointers it gets back, while LoadStore registers the store
 * itself once it is filled. The lists and the locked-items asset come last, because they need the
 * registered store's pointer. They are made even when the file does not load, and then refer to an
 * empty store.
 */
#include "content/data/LoadStore.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "content/data/AssetFields.h"
#include "content/data/Loaders.h"
#include "game/store/IconDataSO.h"
#include "game/store/ItemListData.h"
#include "game/store/LockedItemData.h"
#include "game/store/StoreData.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"

namespace content {
namespace {

using namespace ZarnokGame::StoreSystem;

constexpr const char* kFile = "store.json";

// Compares against StateName, so the spellings are kept in one place; a new state must also be
// added to this list before the file can use it.
std::optional<StoreItemState> ParseState(const std::string& text) {
    for (StoreItemState s : {StoreItemState::Locked, StoreItemState::Unlocked, StoreItemState::Bought,
                             StoreItemState::Equipped})
        if (text == StateName(s)) return s;
    return std::nullopt;
}

std::optional<StoreItemType> ParseType(const std::string& text) {
    if (text == "Skin") return StoreItemType::Skin;
    if (text == "Pet") return StoreItemType::Pet;
    return std::nullopt;
}

// Serves price and amount; a missing field gives 0 without a report, a negative one gives 0 with a
// report.
int NonNegative(const AssetFields& f, const char* field) {
    int v = f.Int(field, 0);
    if (v < 0) {
        f.Report(std::string("a negative \"") + field + "\" counts as 0.");
        return 0;
    }
    return v;
}

// Always returns an item, with bad fields replaced; the caller refuses empty and repeated keys and
// sets the store pointer.
std::unique_ptr<StoreItemData> ReadItem(const AssetFields& f, StoreItemType pageType) {
    auto item = std::make_unique<StoreItemData>();
    item->itemKey = f.String("itemKey", "");
    item->name = item->itemKey;
    // An item without a "name" shows its key in English. The "tr" entry is made only when the file
    // has one, so a missing translation is not stored as an empty text.
    item->names["en"] = f.String("name", item->itemKey);
    if (f.Has("nameTr")) item->names["tr"] = f.String("nameTr", "");
    item->itemPrice = NonNegative(f, "itemPrice");
    item->itemAmount = NonNegative(f, "itemAmount");
    item->neededAds = f.Int("neededAds", 0);
    item->itemSprite = f.String("itemSprite", "");
    std::string stateText = f.String("itemState", "Locked");
    // On an unknown text nothing is assigned, so configuredState keeps the value a new
    // StoreItemData starts with.
    if (auto s = ParseState(stateText)) {
        item->configuredState = *s;
    } else {
        f.Report("\"itemState\" \"" + stateText + "\" is not Locked, Unlocked, Bought or Equipped; using Locked.");
    }
    // The live state starts as a copy of the configured one, so this must follow the parsing
    // above.
    item->itemState = item->configuredState;
    // The page's type is set first and holds unless "itemType" is present and valid. A valid type
    // that differs from the page's is still used, with a report.
    item->itemType = pageType;
    if (f.Has("itemType")) {
        std::string typeText = f.String("itemType", "");
        if (auto t = ParseType(typeText)) {
            item->itemType = *t;
            if (*t != pageType) f.Report("an item of another type than its page; it never unlocks from this page.");
        } else {
            f.Report("\"itemType\" \"" + typeText + "\" is not Skin or Pet; using the page's type.");
        }
    }
    std::string colorText = f.String("color", "#FFFFFF");
    if (!ParseColor(colorText, item->color)) f.Report("\"color\" \"" + colorText + "\" is not #RRGGBB; using white.");
    return item;
}

// `keys` spans all pages, so an item key may appear only once in the whole store, not once per
// page.
void ReadPages(hf::AssetDatabase& db, const hf::Json& pages, StoreData& store) {
    std::set<std::string> keys;
    for (size_t p = 0; p < pages.size(); ++p) {
        AssetFields pf(pages[p], std::string(kFile) + ": pages[" + std::to_string(p) + "]");
        auto page = std::make_unique<StorePageData>();
        page->pageName = pf.String("pageName", "");
        page->name = page->pageName;
        page->pageNames["en"] = page->pageName;
        if (pf.Has("pageNameTr")) page->pageNames["tr"] = pf.String("pageNameTr", "");
        std::string typeText = pf.String("storeItemType", "Skin");
        if (auto t = ParseType(typeText)) {
            page->storeItemType = *t;
        } else {
            // Left before the items are read, so a skipped page registers none of them and claims
            // none of their keys for later pages.
            pf.Report("\"storeItemType\" \"" + typeText + "\" is not Skin or Pet; page skipped.");
            continue;
        }
        if (const hf::Json* items = pf.Array("items"))
            for (size_t i = 0; i < items->size(); ++i) {
                AssetFields f((*items)[i], pf.where() + ".items[" + std::to_string(i) + "]");
                auto item = ReadItem(f, page->storeItemType);
                if (item->itemKey.empty()) {
                    f.Report("an item needs an \"itemKey\"; skipped.");
                    continue;
                }
                if (!keys.insert(item->itemKey).second) {
                    f.Report("a second item \"" + item->itemKey + "\"; skipped (its stored state would be shared).");
                    continue;
                }
                // The item keeps the plain address of the store. It stays valid when LoadStore
                // later moves its unique_ptr, since that hands over ownership without moving the
                // object.
                item->store = &store;
                // Ownership goes to the database and the page keeps only the returned pointer.
                // Both happen in file order, which is therefore the order of storeItems.
                page->storeItems.push_back(db.Add(std::move(item)));
            }
        store.storePages.push_back(db.Add(std::move(page)));
    }
}

// A missing "icons" is accepted silently, a value of the wrong kind is logged, and single entries
// that are not texts are skipped while the others are kept.
void ReadIcons(const hf::Json& file, IconDataSO& icons) {
    auto it = file.find("icons");
    if (it == file.end()) return;
    if (!it->is_object()) {
        hf::Log::Info(std::string(kFile) + ": \"icons\" is not an object; no icons.");
        return;
    }
    for (auto& [key, value] : it->items()) {
        if (value.is_string()) {
            icons.icons[key] = value.get<std::string>();
        } else {
            hf::Log::Info(std::string(kFile) + ": icons." + key + " is not a text; skipped.");
        }
    }
}

}  // namespace

void LoadStore(hf::AssetDatabase& db, const std::filesystem::path& dataDir) {
    auto store = std::make_unique<StoreData>();
    store->name = StoreData::kAssetName;
    auto icons = std::make_unique<IconDataSO>();
    icons->name = "Icons";
    if (auto json = ReadDataFile(dataDir, kFile)) {
        // Pages and icons are read independently, so a file without a usable "pages" list can
        // still supply icons.
        if (const hf::Json* pages = TopLevelArray(*json, kFile, "pages")) ReadPages(db, *pages, *store);
        if (json->is_object()) ReadIcons(*json, *icons);
    } else {
        hf::Log::Info(std::string(kFile) + " did not load; the store is empty.");
    }
    // After the move `store` is empty, so everything below has to use `s`.
    StoreData* s = db.Add(std::move(store));
    db.Add(std::move(icons));
    // Both lists point at the same store and differ only in name and item type; a further item
    // type would need its own pair here.
    for (auto [assetName, type] : {std::pair{"SkinList", StoreItemType::Skin}, std::pair{"PetList", StoreItemType::Pet}}) {
        auto list = std::make_unique<ItemListData>();
        list->name = assetName;
        list->storeData = s;
        list->storeItemType = type;
        db.Add(std::move(list));
    }
    auto locked = std::make_unique<LockedItemData>();
    locked->name = "LockedItems";
    locked->storeData = s;
    db.Add(std::move(locked));
}

}  // namespace content
