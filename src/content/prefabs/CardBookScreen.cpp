/*
 * Builds the hero card screen: a window holding a two-column grid of cards, one per egg level,
 * plus the CardBook component that lists them. BuildCardBook first makes a sleeping store for
 * creature templates, then the canvas and window, and BuildCard fills each card from a template
 * placed in that store. The finished canvas is registered as the screen "Book" and switched off,
 * so it appears only once activated. The CardBook sits on its own root object, apart from the
 * canvas, so hiding the screen leaves it active.
 */
#include "content/prefabs/CardBookScreen.h"

#include <string>

#include "content/data/CreatureStats.h"
#include "content/prefabs/Prefabs.h"
#include "content/prefabs/UiBuild.h"
#include "game/battle/CardBook.h"
#include "game/battle/Creature.h"
#include "game/battle/HeroCard.h"
#include "game/framework/ButtonSound.h"
#include "game/framework/CanvasObject.h"
#include "game/framework/Platform.h"
#include "game/framework/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/core/Prefab.h"
#include "platform/services/DeviceInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/ModelImage.h"
#include "content/prefabs/SortingOrders.h"

namespace content {
namespace {

constexpr int kScreenOrder = order::kMetaScreen;  // over the HUD and the mission list, under the curtain
constexpr int kColumns = 2;
constexpr hf::Vec2 kCardSize{450, 330};
constexpr hf::Color kWindow = hf::Color::Rgb(0x2B3A55);
constexpr hf::Color kCard = hf::Color::Rgb(0xF6E7C8);
constexpr hf::Color kClosedCard = hf::Color::Rgb(0x8C7A66);
constexpr hf::Color kAttack = hf::Color::Rgb(0xD9534F);
constexpr hf::Color kHealth = hf::Color::Rgb(0x3FAE5A);

// Places an icon and, to its right, an empty left-aligned text, both measured from the middle of
// the card's bottom edge. With x = -110 the icon is centred at -170 and ends at -142, and the text
// starts at -134. The text is returned; the icon goes out through `iconImage`, since the card
// keeps both.
hf::Text* Stat(hf::GameObject* card, const std::string& name, float x, const char* icon, hf::Color color,
               hf::Image** iconImage) {
    *iconImage = ui::AddImage(ui::Element(name + "Icon", card, {0.5f, 0}, {0.5f, 0.5f}, {x - 60, 50}, {56, 56}),
                              hf::Color::White(), icon);
    return ui::AddText(ui::Element(name, card, {0.5f, 0}, {0, 0.5f}, {x - 24, 50}, {140, 60}), "", 46,
                       hf::TextAnchor::MiddleLeft, color);
}

HeroCard* BuildCard(hf::GameObject* window, hf::GameObject* templates, int level, const std::string& language) {
    // Levels fill the grid left to right, then downwards. Level 3 gives row 1, column 1: x = 0.5 *
    // 490 = 245 and y = 510 - 355 = 155, which the 60 subtracted below turns into 95.
    const int row = level / kColumns, column = level % kColumns;
    // The last row stays clear of the window's rounded bottom corners.
    const hf::Vec2 at{(float(column) - 0.5f) * (kCardSize.x + 40), 510 - float(row) * (kCardSize.y + 25)};
    hf::GameObject* cardObject = ui::Element("HeroCard" + std::to_string(level), window, {0.5f, 0.5f},
                                             {0.5f, 0.5f}, at - hf::Vec2{0, 60}, kCardSize);
    ui::AddImage(cardObject, kCard, "panel");
    auto* card = cardObject->AddComponent<HeroCard>();

    // The kind's own template, kept asleep: the card reads its stats and draws its model.
    hf::GameObject* creature = hf::Instantiate(PlayerCreaturePrefab(level), &templates->transform());
    card->creature = creature->GetComponent<Creature>();
    card->Name = card->creature ? card->creature->Name : "Creature";
    // Only Turkish sets a display name; for other languages the field keeps its default.
    if (language == "tr") card->displayName = FindCreatureStats(Alliance::Player, level).displayNameTr;
    if (hf::Transform* model = creature->transform().Find("Model")) card->sprite = &model->gameObject();

    hf::GameObject* picture = ui::Element("Picture", cardObject, {0.5f, 1}, {0.5f, 1}, {0, -6}, {420, 200});
    auto* image = picture->AddComponent<hf::ModelImage>();
    image->raycastTarget = false;
    card->image = image;
    card->nameText = ui::AddText(ui::Element("Name", cardObject, {0.5f, 0}, {0.5f, 0.5f}, {0, 125}, {420, 64}),
                                 "", 50, hf::TextAnchor::MiddleCenter, ui::kInk);
    hf::Image *attackIcon = nullptr, *healthIcon = nullptr;
    card->atkText = Stat(cardObject, "Attack", -110, "icon:sword", kAttack, &attackIcon);
    card->healthText = Stat(cardObject, "Health", 110, "icon:heart", kHealth, &healthIcon);
    card->imageAttack = attackIcon;
    card->imageHealth = healthIcon;

    // Added after the picture, name and stats so that it lies over them, filling the whole card.
    hf::GameObject* closed = ui::Fill("QuestionMark", cardObject);
    ui::AddImage(closed, kClosedCard, "panel");
    ui::AddText(ui::Fill("Mark", closed), "?", 200, hf::TextAnchor::MiddleCenter, hf::Color::White());
    card->questionMark = closed;
    return card;
}

}  // namespace

hf::GameObject* BuildCardBook() {
    hf::GameObject* root = hf::GameObject::Create("CardBook");
    auto* book = root->AddComponent<CardBook>();
    hf::GameObject* templates = hf::GameObject::Create("CardTemplates", root);
    // Switched off before any card is built, because BuildCard puts its creatures under this
    // object.
    templates->SetActive(false);

    hf::GameObject* canvas = ui::Overlay("CardBookCanvas", kScreenOrder);
    hf::GameObject* panel = ui::Fill("CardBookPanel", canvas);
    ui::AddImage(panel, {0, 0, 0, 0.6f}, {}, true);  // keeps taps off the world behind
    hf::GameObject* window =
        ui::Element("Window", ui::SafeRoot(panel), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {1020, 1780});
    ui::AddImage(window, kWindow, "panel", true);
    ui::Label(window, "Title", {0, 780}, {880, 110}, 64, "HERO CARDS", "KAHRAMAN KARTLARI", hf::Color::White());
    const std::string language = Platform::Language();
    // Cards are appended in ascending level order, so the index in `cards` equals the egg level.
    for (int level = 0; level < kEggLevels; ++level)
        book->cards.push_back(BuildCard(window, templates, level, language));

    ui::CloseButton(window, "CardBookClose")->onClick.Connect([] { ZarnokGame::UISystem::UIManager::Instance().DeactivateWithName("Book"); });
    // The book is the screen named "Book", shown and hidden by the screen manager.
    auto* screen = canvas->AddComponent<ZarnokGame::UISystem::CanvasObject>();
    // Must match the name the close button passes to DeactivateWithName.
    screen->name = "Book";
    screen->canvas = canvas->GetComponent<hf::Canvas>();
    screen->priority = kScreenOrder;
    // The canvas is what gets hidden, while the returned panel stays active inside it. Activating
    // the panel alone therefore shows nothing.
    canvas->SetActive(false);
    return panel;
}

}  // namespace content
