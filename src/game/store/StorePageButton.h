#pragma once
// The tab of a store page: pressing it opens its page through the store and shows the selected
// look; the page renderer deactivates it when its page closes.
#include "game/store/StorePage.h"
#include "platform/core/Component.h"
#include "platform/core/Signal.h"

namespace ZarnokGame::StoreSystem {

class StorePageButton : public hf::Component {
public:
    hf::Signal<> onClick;
    hf::Ref<hf::GameObject> activeObject, inactiveObject;
    hf::Ref<StorePage> storePage;

    void Init(StorePage* page) { storePage = page; }
    /// Bound to the tab's press.
    void OnClick();
    void Deactivate();
};

}  // namespace ZarnokGame::StoreSystem
