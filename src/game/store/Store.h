#pragma once
// The store of a scene: loads its pages from the store data when it starts and switches between
// them (the one opened shows, every other closes).
#include <string_view>
#include <vector>

#include "game/framework/SingletonComponent.h"
#include "game/store/StoreData.h"
#include "game/store/StorePage.h"

namespace ZarnokGame::StoreSystem {

class Store final : public Singleton::SingletonComponent<Store> {
public:
    StoreData* storeData = nullptr;
    /// In the order of storeData's pages.
    std::vector<hf::Ref<StorePage>> storePages;

    void OpenPage(StorePage* page);
    /// Opens every page whose pageName equals `key`, closes the others.
    void OpenPage(std::string_view key);

    void Start() override;
};

}  // namespace ZarnokGame::StoreSystem
