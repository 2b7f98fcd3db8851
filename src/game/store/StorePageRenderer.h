#pragma once
// Draws one store page: its name, its sub-pages of cards with arrows and page dots, and follows
// the page's open/close (closing deactivates its tab).
#include <string>
#include <vector>

#include "game/store/StoreItemRenderer.h"
#include "game/store/StorePageButton.h"
#include "game/store/StoreRenderSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZarnokGame::StoreSystem {

class StorePageRenderer : public hf::Component {
public:
    const StoreRenderSettings* settings = nullptr;
    StoreItemType type = StoreItemType::Skin;
    hf::Ref<StorePage> storePage;
    std::vector<hf::Ref<StoreItemRenderer>> storeItemRenderers;
    /// The sub-pages of cards.
    std::vector<hf::Ref<hf::GameObject>> pages;
    hf::Ref<hf::Text> pageName;
    hf::Ref<StorePageButton> pageButton;
    std::string lockedSprite;
    hf::Ref<hf::Button> leftArrow, rightArrow;
    /// Built once per sub-page under pageDotParent.
    const hf::Prefab* pageDotTemplate = nullptr;
    hf::Ref<hf::GameObject> pageDotParent;
    /// Canvas units between neighbouring dots, laid out centred on their parent.
    float pageDotSpacing = 60;
    int currentActivePage = 0;
    std::vector<hf::Ref<hf::Image>> pageDotList;
    bool initialized = false;
    /// Language of the shown page name ("en", "tr").
    std::string language = "en";

    void RenderStorePage();
    void NextPage();
    void PreviousPage();
    void OnPageToggle(bool toggle);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ColourDots();
    void ShowPage(int index);
    hf::Ref<StorePage> listening_;
    int toggleId_ = 0;
};

}  // namespace ZarnokGame::StoreSystem
