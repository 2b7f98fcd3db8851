/*
 * Builds the overlay where upgrades are bought and the button on the village screen that leads to
 * it. Each Upgrade in the asset database gets a card, and its price and requirements are found by
 * names that start with the upgrade's key, so the naming in the data is what ties them together. A
 * click on a card goes to its UpgradeButton; the opening button goes through ButtonSide and the
 * closing one through UIManager. The village canvas has to exist before this runs, or the opening
 * button lands on the upgrade overlay itself.
 */
#include "content/prefabs/UpgradeScreen.h"

#include <map>
#include <string>

#include "content/prefabs/UiBuild.h"
#include "content/prefabs/Upgrades.h"
#include "game/economy/ButtonSide.h"
#include "game/economy/Upgrade.h"
#include "game/economy/UpgradeButton.h"
#include "game/economy/UpgradeManager.h"
#include "game/economy/UpgradePrice.h"
#include "game/economy/UpgradeRequirement.h"
#include "game/framework/CanvasObject.h"
#include "game/framework/Platform.h"
#include "game/framework/UIManager.h"
#include "game/ui/ButtonParser.h"
#include "game/ui/ButtonRow.h"
#include "platform/core/AssetDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/services/DeviceInfo.h"
#include "platform/ui/Button.h"
#include "content/prefabs/SortingOrders.h"

namespace content {
namespace {

using namespace ZarnokGame::UpgradeSystem;

constexpr int kScreenOrder = order::kUpgrades;  // over the village screens, under the offers
constexpr hf::Color kCard = hf::Color::Rgb(0x4A90D9);
constexpr hf::Color kCardOff = hf::Color::Rgb(0x8C97A3);
constexpr hf::Color kClose = hf::Color::Rgb(0xB0A79C);

// Names of the shipped upgrades on a Turkish device (already upper case: the button upper-cases
// with English rules, which would miss the Turkish letters).
const std::map<std::string, std::string> kTurkishNames = {
    {"BaseHealth", "ÜS CANI"}, {"Income", "GELİR"}, {"TurretPower", "TARET GÜCÜ"}, {"TurretCount", "TARETLER"}};

bool Turkish() {
    return Platform::IsTurkish();
}

// `row` counts from 0 and sets only the height: row 0 hangs 40 units below the top of the list and
// row 1 hangs 290 below, which leaves 30 units between cards 220 high.
void Card(hf::GameObject* list, Upgrade* upgrade, int row) {
    hf::AssetDatabase& db = hf::Engine::Current().assets();
    hf::GameObject* card = ui::Element("Upgrade_" + upgrade->key, list, {0.5f, 1}, {0.5f, 1},
                                       {0, -40 - 250.0f * float(row)}, {900, 220});
    auto* back = ui::AddImage(card, kCard, "panel", true);
    auto* button = card->AddComponent<hf::Button>();
    hf::GameObject* icon = ui::Element("Icon", card, {0, 0.5f}, {0.5f, 0.5f}, {110, 0}, {150, 150});
    auto* iconImage = ui::AddImage(icon, hf::Color::White(), upgrade->icon);
    ui::AddText(ui::Element("Name", card, {0, 1}, {0, 1}, {210, -20}, {420, 90}), "*displayName*", 46,
                hf::TextAnchor::MiddleLeft, hf::Color::White());
    ui::AddText(ui::Element("Level", card, {0, 0}, {0, 0}, {210, 20}, {460, 80}), "*level*", 44,
                hf::TextAnchor::MiddleLeft, hf::Color::White());
    hf::GameObject* price = ui::Element("Price", card, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {230, 130});
    ui::AddImage(price, {0, 0, 0, 0.25f}, "pill");
    ui::MoneyAmount(ui::Fill("Money", price, 12), 52, 44, hf::TextAnchor::MiddleCenter, hf::Color::White(), "*price*");

    card->AddComponent<ButtonParser>();
    auto* ub = card->AddComponent<UpgradeButton>();
    ub->upgrade = upgrade;
    ub->price = db.Find<UpgradePrice>(upgrade->key + "Price");
    ub->iconImage = iconImage;
    ub->button = button;
    // With position 0, rfind tests the start of the name alone: for the key Income, a requirement
    // named IncomeNeeds1 is taken, and one with that text further in is not. An upgrade with no
    // match gets no requirements.
    for (UpgradeRequirement* r : db.All<UpgradeRequirement>())
        if (r->name.rfind(upgrade->key + "Needs", 0) == 0) ub->requirements.push_back(r);
    ub->coloredParts.push_back({back, kCard, kCardOff});
    // On other devices these fields keep the component's own defaults. A key missing from the
    // table leaves localizedName as it was, while the level and full words are still replaced.
    if (Turkish()) {
        auto it = kTurkishNames.find(upgrade->key);
        if (it != kTurkishNames.end()) ub->localizedName = it->second;
        ub->levelWord = "Seviye ";
        ub->fullText = "DOLU";
    }
    // The handler asks the Ref again at each click, so a click that comes after the component is
    // gone does nothing.
    hf::Ref<UpgradeButton> ref(ub);
    button->onClick.Connect([ref] {
        if (UpgradeButton* b = ref.get()) b->Click();
    });
}

}  // namespace

void BuildUpgradeScreen(const char* villageCanvas) {
    // A manager that already exists is kept, so this call does not add a second one.
    if (!UpgradeManager::Existing()) BuildUpgradeManager();
    hf::GameObject* canvas = ui::Overlay("SideUpgradeCanvas", kScreenOrder);
    auto* descriptor = canvas->AddComponent<ZarnokGame::UISystem::CanvasObject>();
    // The close handler passes this same name to UIManager, so the two have to stay equal.
    descriptor->name = ButtonSide::kScreen;
    descriptor->priority = kScreenOrder;
    ui::AddImage(ui::Fill("Dim", canvas), {0, 0, 0, 0.6f}, {}, true);
    hf::GameObject* safe = ui::SafeRoot(canvas);
    hf::GameObject* window = ui::Element("Window", safe, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {1000, 1500});
    ui::AddImage(window, hf::Color::Rgb(0xFFF4E0), "panel");
    ui::Label(window, "Title", {0, 640}, {900, 120}, 84, "UPGRADES", "GELİŞTİRMELER");
    hf::GameObject* list = ui::Element("List", window, {0.5f, 1}, {0.5f, 1}, {0, -180}, {1000, 1200});
    int row = 0;
    for (Upgrade* u : hf::Engine::Current().assets().All<Upgrade>()) Card(list, u, row++);
    hf::Button* close = ui::PillButton(safe, "SideUpgradeClose", {0, -760}, {440, 130}, kClose, "CLOSE", "KAPAT",
                                       false);
    close->onClick.Connect([] { ZarnokGame::UISystem::UIManager::Instance().DeactivateWithName(ButtonSide::kScreen); });

    hf::GameObject* parent = hf::Engine::Current().FindObjectByName(villageCanvas, true);
    hf::Button* open = ui::PillButton(parent ? ui::SafeRootOf(parent) : canvas, "UpgradesButton", {-200, 250},
                                      {330, 190}, kCard,
                                      "UPGRADES", "GELİŞTİR", false, nullptr, {1, 0});
    open->gameObject().GetComponentInChildren<hf::Text>()->fontSize = 44;
    // Appended behind the items already in the row, so the HUD's build and map buttons must be
    // registered first for this one to come last.
    if (parent)
        if (auto* row = ui::SafeRootOf(parent)->GetComponent<ButtonRow>())
            row->items.emplace_back(open->gameObject().GetComponent<hf::RectTransform>());
    auto* side = open->gameObject().AddComponent<ButtonSide>();
    hf::Ref<ButtonSide> ref(side);
    open->onClick.Connect([ref] {
        if (ButtonSide* s = ref.get()) s->OnClick();
    });
}

}  // namespace content
