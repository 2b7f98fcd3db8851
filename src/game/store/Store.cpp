/*
 * Pairs pages with their data by position and switches pages by pointer or by name.
 */
#include "game/store/Store.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace ZarnokGame::StoreSystem {

void Store::Start() {
    hf::Log::Info("Store Loaded");
    if (!storeData) return;
    // The shorter list sets the count: with three pages and two data pages, the third is not
    // loaded here.
    const size_t count = std::min(storePages.size(), storeData->storePages.size());
    for (size_t i = 0; i < count; ++i)
        if (StorePage* page = storePages[i].get()) page->Load(storeData->storePages[i]);
}

// A null or unlisted page closes them all.
void Store::OpenPage(StorePage* page) {
    for (const auto& ref : storePages)
        if (StorePage* p = ref.get()) p == page ? p->Open() : p->Close();
}

void Store::OpenPage(std::string_view key) {
    for (const auto& ref : storePages)
        if (StorePage* p = ref.get()) p->pageName == key ? p->Open() : p->Close();
}

}  // namespace ZarnokGame::StoreSystem
