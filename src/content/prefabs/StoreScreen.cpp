/*
 * Builds the whole store screen from StoreData and returns its panel, hidden, for the caller to
 * show. Each data page becomes a tab, a StorePage with its renderer, and sub-pages of up to four
 * cards; each item also gets a model under one shared ItemDisplayer. Presses go from the buttons
 * to the card or tab components, and the pages' announcements of equipped and previewed keys drive
 * the model on the stage. Item order matters throughout: the saved equipped index is used as a
 * position in the page's list of cards.
 */
#include "content/prefabs/StoreScreen.h"

#include <algorithm>
#include <string>

#include "content/prefabs/ConnectivityGuard.h"
#include "content/prefabs/CreatureModels.h"
#include "content/prefabs/UiBuild.h"
#include "game/economy/MoneyDisplay.h"
#include "game/framework/ButtonSound.h"
#include "game/framework/Platform.h"
#include "game/framework/SaveData.h"
#include "game/store/ItemDisplayer.h"
#include "game/store/Store.h"
#include "game/store/StoreItem.h"
#include "game/store/StoreItemRenderer.h"
#include "game/store/StorePage.h"
#include "game/store/StorePageButton.h"
#include "game/store/StorePageRenderer.h"
#include "game/store/StoreRenderSettings.h"
#include "platform/engine/Engine.h"
#include "platform/services/DeviceInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/ModelImage.h"
#include "content/prefabs/SortingOrders.h"

namespace content {
namespace {

using namespace ZarnokGame::StoreSystem;

constexpr int kScreenOrder = order::kStore;  // over the HUD, the missions and the card book; under the curtain
// Two columns by two rows. BuildCard turns a slot into a column and row on that basis, so a larger
// number needs a new layout there too.
constexpr int kCardsPerSubPage = 4;
constexpr hf::Vec2 kCardSize{420, 470};  // two columns clear of the page arrows
constexpr hf::Color kWindow = hf::Color::Rgb(0x2B3A55);
constexpr hf::Color kStage = hf::Color::Rgb(0x3C5078);
constexpr hf::Color kCard = hf::Color::Rgb(0xF6E7C8);
constexpr hf::Color kBuy = hf::Color::Rgb(0xF0A030);
constexpr hf::Color kVideo = hf::Color::Rgb(0x8E6CC9);
constexpr hf::Color kEquip = hf::Color::Rgb(0x3FBF5A);
constexpr hf::Color kTabOn = hf::Color::Rgb(0xF0A030);
constexpr hf::Color kTabOff = hf::Color::Rgb(0x56698F);
constexpr hf::Color kGold = hf::Color::Rgb(0xFFC83D);

std::string Language() {
    return Platform::Language();
}

hf::Button* Pressable(hf::GameObject* go, hf::Color color, const std::string& sprite) {
    auto* image = ui::AddImage(go, color, sprite, true);
    auto* button = go->AddComponent<hf::Button>();
    // The image made just above is the graphic the button works on, so each pressable element
    // carries its own background.
    button->targetGraphic = image;
    go->AddComponent<ButtonSound>();
    return button;
}

template <class F>
void OnPress(hf::Button* button, hf::Component* target, F action) {
    // The handler checks that the target is alive, but the action itself captures a plain pointer.
    // Pass as target the very component the action uses, or the check protects nothing.
    hf::Ref<hf::Component> ref = target;
    button->onClick.Connect([ref, action] {
        if (ref) action();
    });
}

/// The model the preview shows for an item: a skin worn by the chick, or the pet itself.
void BuildPreviewModel(hf::GameObject* models, const StoreItemData& item, ItemDisplayer& displayer) {
    hf::GameObject* holder = hf::GameObject::Create("Preview_" + item.itemKey, models);
    if (item.itemType == StoreItemType::Skin) {
        // Skins are shown on the player's level 0 creature, whatever levels the player has
        // reached.
        const CreatureStats& hero = FindCreatureStats(Alliance::Player, 0);
        BuildCreatureModel(*holder, hero);
        // An item without a look, or a model without a child named "Figure", leaves the creature
        // undressed; the preview is still registered below.
        if (const SkinLook* look = SkinLookFor(item.itemKey))
            if (hf::Transform* figure = holder->transform().Find("Figure")) {
                // The look is shared and const, so a copy takes the item's colour as its tint.
                SkinLook worn = *look;
                worn.tint = item.color;
                DressCreatureModel(figure->gameObject(), hero, worn);
            }
    } else {
        BuildPetModel(*holder, item.itemSprite, item.color);
    }
    // Each model starts hidden and is registered under its item's key, the same key the pages
    // announce when something is equipped or previewed.
    holder->SetActive(false);
    displayer.items.push_back({item.itemKey, holder});
}

const hf::Prefab& PageDotPrefab() {
    // Static because the renderers keep a pointer to this template, which has to stay valid after
    // BuildStore has returned.
    static const hf::Prefab prefab{"PageDot", [](hf::GameObject& root) {
                                       root.AddComponent<hf::RectTransform>()->sizeDelta = {40, 40};
                                       ui::AddImage(&root, hf::Color::White(), "dot");
                                   }};
    return prefab;
}

StoreItemRenderer* BuildCard(hf::GameObject* subPage, int slot, const StoreItemData& item, const std::string& lang) {
    const int column = slot % 2, row = slot / 2;
    // Slots fill row by row. The step is the card size plus a gap of 30: columns land at -225 and
    // 225, rows at 250 and -250. Slot 3 is column 1, row 1, so it sits at (225, -250).
    const hf::Vec2 at{(float(column) - 0.5f) * (kCardSize.x + 30), 250 - float(row) * (kCardSize.y + 30)};
    hf::GameObject* cardObject =
        ui::Element(kStoreCardPrefix + item.itemKey, subPage, {0.5f, 0.5f}, {0.5f, 0.5f}, at, kCardSize);
    hf::Button* preview = Pressable(cardObject, kCard, "panel");
    auto* slotItem = cardObject->AddComponent<StoreItem>();
    auto* card = cardObject->AddComponent<StoreItemRenderer>();
    card->storeItem = slotItem;
    card->language = lang;
    // The whole card is the preview button; the buy and equip buttons lie on top of it with
    // handlers of their own.
    OnPress(preview, card, [card] { card->Preview(); });

    hf::GameObject* equippedBadge = ui::Element("EquippedBadge", cardObject, {1, 1}, {0.5f, 0.5f}, {-30, -30}, {90, 90});
    ui::AddImage(equippedBadge, kEquip, "circle");
    ui::AddImage(ui::Fill("Check", equippedBadge, 14), hf::Color::White(), "icon:check");

    auto* picture = ui::Element("Picture", cardObject, {0.5f, 1}, {0.5f, 1}, {0, -24}, {190, 190});
    card->itemImages.push_back(ui::AddImage(picture, hf::Color::White(), item.itemSprite));
    card->itemName = ui::AddText(ui::Element("Name", cardObject, {0.5f, 1}, {0.5f, 1}, {0, -225}, {390, 64}), "", 50,
                                 hf::TextAnchor::MiddleCenter, ui::kInk);

    // The buy button: the price in money, or the videos watched of those needed.
    hf::GameObject* buyObject =
        ui::Element(kBuyButtonPrefix + item.itemKey, cardObject, {0.5f, 0}, {0.5f, 0}, {0, 30}, {360, 120});
    // A positive neededAds makes this a video item: it decides the button's colour, its icon and
    // which of the card's text fields gets the label.
    const bool byVideo = item.neededAds > 0;
    hf::Button* buy = Pressable(buyObject, byVideo ? kVideo : kBuy, "pill");
    OnPress(buy, card, [card] { card->Buy(); });
    card->buyButton = buy;
    ui::AddImage(ui::Element("Icon", buyObject, {0, 0.5f}, {0.5f, 0.5f}, {70, 0}, {80, 80}), hf::Color::White(),
                 byVideo ? "icon:video" : "icon:coin");
    hf::Text* label = ui::AddText(ui::Element("Amount", buyObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {35, 0}, {240, 100}),
                                  "", 56, hf::TextAnchor::MiddleCenter);
    // One label serves both cases, and just the field that applies is set. A video item has adText
    // and no itemPrice from here, a money item the reverse.
    if (byVideo) {
        card->adText = label;
        // Finds the icon by the name given to it above, so it has to be created before this line
        // and keep that name.
        card->adGraphics = &buyObject->transform().Find("Icon")->gameObject();
    } else {
        card->itemPrice = label;
    }

    // Shares the exact rectangle of the buy button, so the two are meant to take turns and not to
    // show together.
    hf::GameObject* equipObject =
        ui::Element(kEquipButtonPrefix + item.itemKey, cardObject, {0.5f, 0}, {0.5f, 0}, {0, 30}, {360, 120});
    hf::Button* equip = Pressable(equipObject, kEquip, "pill");
    ui::Label(equipObject, "Label", {0, 0}, {330, 110}, 52, "EQUIP", "KUŞAN", hf::Color::White());
    OnPress(equip, card, [card] { card->Equip(); });
    card->equipButton = equip;

    hf::Text* worn = ui::Label(cardObject, "Equipped", {0, -145}, {400, 110}, 50, "EQUIPPED", "KUŞANILDI", kEquip);
    // Added after the picture, texts and buttons, so that its veil is drawn over them.
    hf::GameObject* locked = ui::Fill("Locked", cardObject);
    ui::AddImage(locked, {0.1f, 0.1f, 0.15f, 0.55f}, "panel");
    auto* lockIcon = ui::Element("LockIcon", locked, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {110, 110});
    card->lockedImage = ui::AddImage(lockIcon, hf::Color::White(), "icon:lock");
    // Over the picture: the name and the price stay readable under the veil.
    ui::Label(locked, "LockedLabel", {0, 52}, {390, 70}, 46, "WIN LEVELS", "SEVİYE KAZAN", hf::Color::White());

    // Objects that belong to a single state. The buy and equip buttons are not listed, as the
    // renderer has them in fields of their own.
    card->stateToObjectList = {{StoreItemState::Locked, {locked}},
                               {StoreItemState::Equipped, {equippedBadge, &worn->gameObject()}}};
    return card;
}

}  // namespace

hf::GameObject* BuildStore() {
    // May be null. The window is then still built, with no pages or tabs, because pageCount below
    // becomes 0.
    StoreData* data = StoreData::Current();
    const std::string lang = Language();
    // Static because each page renderer keeps a pointer to it beyond this call; the same settings
    // serve all the pages.
    static StoreRenderSettings settings;

    auto* store = hf::GameObject::Create("Store")->AddComponent<Store>();
    store->storeData = data;

    hf::GameObject* canvas = ui::Overlay("StoreCanvas", kScreenOrder);
    hf::GameObject* panel = ui::Fill("StorePanel", canvas);
    ui::AddImage(panel, {0, 0, 0, 0.6f}, {}, true);
    hf::GameObject* window =
        ui::Element("Window", ui::SafeRoot(panel), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -50}, {1040, 2060});
    ui::AddImage(window, kWindow, "panel", true);
    ui::Label(window, "Title", {0, 955}, {600, 110}, 76, "STORE", "MAĞAZA", hf::Color::White());

    // The balance, as the counters show it, beside the title and inside the window's rounded corner.
    hf::GameObject* money = ui::Element("StoreMoney", window, {0, 1}, {0, 0.5f}, {70, -95}, {240, 90});
    ui::AddImage(money, {0, 0, 0, 0.3f}, "pill");
    auto* coin = ui::AddImage(ui::Element("Icon", money, {0, 0.5f}, {0.5f, 0.5f}, {45, 0}, {76, 76}), kGold, "coin");
    auto* moneyText = ui::AddText(ui::Element("Amount", money, {0, 0.5f}, {0, 0.5f}, {90, 0}, {145, 86}), "0",
                                  52, hf::TextAnchor::MiddleLeft);
    auto* moneyDisplay = money->AddComponent<MoneyDisplay>();
    moneyDisplay->textField = moneyText;
    moneyDisplay->moneyIcon = coin;

    // The stage: the model of the equipped or previewed item, turning slowly.
    hf::GameObject* stage = ui::Element("PreviewStage", window, {0.5f, 1}, {0.5f, 1}, {0, -160}, {960, 420});
    ui::AddImage(stage, kStage, "panel");
    hf::GameObject* models = hf::GameObject::Create("PreviewModels", stage);
    models->SetActive(false);  // drawn by the stage's model image only
    // The displayer lives on the inactive models object. It is driven by the direct calls from the
    // page handlers below.
    auto* displayer = models->AddComponent<ItemDisplayer>();
    auto* view = ui::Element("PreviewModel", stage, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 400})
                     ->AddComponent<hf::ModelImage>();
    view->model = models;
    view->spin = 35;
    view->raycastTarget = false;

    NeedsNetwork(panel);  // the store's videos and purchases need the network

    hf::Ref<ItemDisplayer> displayerRef = displayer;
    const int pageCount = data ? int(data->storePages.size()) : 0;
    std::vector<StorePageButton*> tabs;
    for (int p = 0; p < pageCount; ++p) {
        StorePageData* pageData = data->storePages[size_t(p)];
        // Through the store, so the items' stored states are read before any card shows them.
        data->Page(pageData->storeItemType);
        const std::vector<StoreItemData*>& items = pageData->storeItems;
        hf::GameObject* pageObject = hf::GameObject::Create("StorePage_" + pageData->pageName, window);
        pageObject->AddComponent<hf::RectTransform>();
        auto* page = pageObject->AddComponent<StorePage>();
        hf::Ref<StorePage> pageRef = page;
        page->storeItemType = pageData->storeItemType;
        page->pageName = pageData->pageName;
        hf::GameObject* content = ui::Element("Cards", pageObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {1000, 1160});
        // This object's active flag marks the page as the one on show. The preview handler below
        // reads it.
        page->parent = content;
        auto* renderer = pageObject->AddComponent<StorePageRenderer>();
        renderer->settings = &settings;
        renderer->type = pageData->storeItemType;
        renderer->storePage = page;
        renderer->lockedSprite = "icon:lock";
        renderer->language = lang;

        // Rounds up: 4 items give (4 + 3) / 4 = 1 sub-page and 5 give 2. An empty page gives 0,
        // raised to 1 so that there is still a sub-page to show.
        const int subPages = std::max(1, (int(items.size()) + kCardsPerSubPage - 1) / kCardsPerSubPage);
        for (int s = 0; s < subPages; ++s) {
            hf::GameObject* sub = ui::Fill("SubPage" + std::to_string(s), content);
            sub->SetActive(s == 0);
            renderer->pages.push_back(sub);
            for (int k = 0; k < kCardsPerSubPage; ++k) {
                const int i = s * kCardsPerSubPage + k;
                // The last sub-page may be partly filled, so the loop ends at the last item and
                // leaves the other slots empty.
                if (i >= int(items.size())) break;
                StoreItemRenderer* card = BuildCard(sub, k, *items[size_t(i)], lang);
                // Both lists grow in the order of the data, across sub-pages. Skipping or sorting
                // items here would make the saved equipped index point at another card.
                page->storeItems.push_back(card->storeItem);
                renderer->storeItemRenderers.push_back(card);
                BuildPreviewModel(models, *items[size_t(i)], *displayer);
            }
        }
        // The arrows are children of the page's content, so they disappear together with it when
        // another tab is chosen. The page name in the object name keeps them distinct between
        // pages.
        auto arrow = [&](const std::string& name, float x, const char* glyph) {
            hf::GameObject* go = ui::Element(name, content, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {110, 160});
            hf::Button* b = Pressable(go, kTabOff, "panel");
            ui::AddText(ui::Fill("Glyph", go), glyph, 80, hf::TextAnchor::MiddleCenter);
            return b;
        };
        renderer->leftArrow = arrow("StoreLeft_" + pageData->pageName, -495, "<");
        renderer->rightArrow = arrow("StoreRight_" + pageData->pageName, 495, ">");
        // The first sub-page is the one shown, so there is nothing to the left yet.
        renderer->leftArrow->gameObject().SetActive(false);
        hf::GameObject* dots = ui::Element("Dots", content, {0.5f, 0}, {0.5f, 0.5f}, {0, 10}, {400, 50});
        renderer->pageDotParent = dots;
        renderer->pageDotTemplate = &PageDotPrefab();

        // The tab, with the page's name on it.
        const float tabX = pageCount > 1 ? (float(p) - float(pageCount - 1) * 0.5f) * 480 : 0;
        hf::GameObject* tabObject =
            ui::Element("StoreTab_" + pageData->pageName, window, {0.5f, 1}, {0.5f, 1}, {tabX, -650}, {460, 110});
        // Fully transparent: it is there to catch the pointer, while the Selected and Unselected
        // faces give the tab its look.
        ui::AddImage(tabObject, {0, 0, 0, 0}, "pill", true);
        auto* tabButton = tabObject->AddComponent<hf::Button>();
        tabObject->AddComponent<ButtonSound>();
        hf::GameObject* on = ui::Fill("Selected", tabObject);
        ui::AddImage(on, kTabOn, "pill");
        hf::GameObject* off = ui::Fill("Unselected", tabObject);
        ui::AddImage(off, kTabOff, "pill");
        // Added after both faces so that the name is drawn over whichever one is active.
        renderer->pageName = ui::AddText(ui::Fill("Name", tabObject), pageData->pageName, 50,
                                         hf::TextAnchor::MiddleCenter);
        auto* tab = tabObject->AddComponent<StorePageButton>();
        tab->activeObject = on;
        tab->inactiveObject = off;
        renderer->pageButton = tab;
        OnPress(tabButton, tab, [tab] { tab->OnClick(); });
        tabs.push_back(tab);

        // The preview follows what the page equips or previews, and its equipped item when it opens.
        // Only the page on show drives the preview: every page announces its equipped item.
        auto follow = [displayerRef, pageRef](const std::string& key) {
            if (!displayerRef || !pageRef || !pageRef->parent || !pageRef->parent->activeSelf()) return;
            displayerRef->OnItemEquipped(key);
        };
        page->onEquippedKey.Connect(follow);
        page->onPreviewedKey.Connect(follow);
        page->onPageToggle.Connect([displayerRef, pageRef](bool open) {
            if (!open || !displayerRef || !pageRef) return;
            const int index = SaveData::GetEquippedItem(pageRef->storeItemType);
            // An index outside the list, negative ones included, leaves the preview as it was. So
            // does a slot that is gone or has no data.
            if (index >= 0 && index < int(pageRef->storeItems.size()))
                if (StoreItem* slot = pageRef->storeItems[size_t(index)].get(); slot && slot->data)
                    displayerRef->OnItemEquipped(slot->data->itemKey);
        });
        store->storePages.push_back(page);
        // Page 0 is the one open at the start. Its content and the two faces of its tab are set
        // together so that they agree.
        content->SetActive(p == 0);
        on->SetActive(p == 0);
        off->SetActive(p != 0);
    }

    hf::Button* close = ui::CloseButton(window, "StoreClose");
    hf::Ref<hf::GameObject> panelRef = panel;
    // Closing hides the panel and destroys nothing, so the same store can be shown again.
    close->onClick.Connect([panelRef] {
        if (panelRef) panelRef->SetActive(false);
    });

    // Done last, once everything under the panel is built and connected; the caller shows the
    // store by activating the returned object.
    panel->SetActive(false);
    return panel;
}

}  // namespace content
