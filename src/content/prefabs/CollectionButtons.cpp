/*
 * Creates the card book and store screens, then a HUD canvas with a round button for each. The two
 * open differently: the store button activates the store object itself and refreshes its balance,
 * while the cards button passes its click to a ButtonBook component. Both screens are built before
 * their buttons, and the store button needs the object BuildStore returns.
 */
#include "content/prefabs/CollectionButtons.h"

#include "content/prefabs/CardBookScreen.h"
#include "content/prefabs/StoreScreen.h"
#include "content/prefabs/UiBuild.h"
#include "game/economy/MoneyDisplay.h"
#include "game/framework/SaveData.h"
#include "game/meta/ButtonBook.h"
#include "game/store/StorePointer.h"
#include "game/framework/ButtonSound.h"
#include "platform/ui/Button.h"
#include "content/prefabs/SortingOrders.h"

namespace content {
namespace {

constexpr int kButtonOrder = order::kHudButtons;  // beside the currency counters and the missions button

// `y` is measured down from the canvas's top right corner. The label hangs below the circle,
// reaching 200 units under the button's top, so the buttons at -350 and -580 leave a gap of 30.
hf::Button* RoundButton(hf::GameObject* canvas, const char* name, float y, hf::Color color, const char* icon,
                        const char* en, const char* tr) {
    hf::GameObject* go = ui::Element(name, canvas, {1, 1}, {1, 1}, {-40, y}, {150, 150});
    ui::AddImage(go, color, "circle", true);
    ui::AddImage(ui::Fill("Icon", go, 22), hf::Color::White(), icon);
    auto* button = go->AddComponent<hf::Button>();
    go->AddComponent<ButtonSound>();
    hf::Text* label = ui::Label(go, "Label", {0, -100}, {230, 50}, 36, en, tr, hf::Color::White());
    label->alignment = hf::TextAnchor::UpperCenter;
    return button;
}

}  // namespace

void BuildCollectionButtons() {
    BuildCardBook();
    hf::GameObject* store = BuildStore();
    hf::GameObject* canvas = ui::HudRoot(ui::Overlay("CollectionButtonsCanvas", kButtonOrder));
    hf::Button* shop = RoundButton(canvas, "StoreButton", -350, hf::Color::Rgb(0xF0A030), "icon:shop", "Store",
                                   "Mağaza");
    // The handler holds a Ref, not a raw pointer, so a click after the store is destroyed does
    // nothing.
    hf::Ref<hf::GameObject> storeRef = store;
    shop->onClick.Connect([storeRef] {
        if (!storeRef) return;
        storeRef->SetActive(true);
        // The balance may have moved while the store was closed.
        if (auto* money = storeRef->GetComponentInChildren<MoneyDisplay>()) money->OnMoneyChanged(SaveData::Money());
    });
    // On every third level a hand points at the store.
    hf::GameObject* hand = ui::Element("StoreHand", &shop->gameObject(), {0, 0.5f}, {1, 0.5f}, {-10, 0}, {110, 110});
    ui::AddImage(hand, hf::Color::White(), "icon:arrow");
    shop->gameObject().AddComponent<ZarnokGame::StoreSystem::StorePointer>()->hand = hand;

    hf::Button* cards = RoundButton(canvas, "CardBookButton", -580, hf::Color::Rgb(0x8E6CC9), "icon:book", "Cards",
                                    "Kartlar");
    auto* book = cards->gameObject().AddComponent<ButtonBook>();
    cards->onClick.Connect([book = hf::Ref<ButtonBook>(book)] {
        if (ButtonBook* b = book.get()) b->OnClick();
    });
}

}  // namespace content
