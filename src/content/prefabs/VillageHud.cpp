#include "content/prefabs/VillageHud.h"

#include <string>

#include "content/prefabs/UiBuild.h"
#include "content/prefabs/VillageWorld.h"
#include "game/framework/CanvasLoading.h"
#include "game/framework/CanvasObject.h"
#include "game/framework/LevelManager.h"
#include "game/ui/LevelText.h"
#include "game/ui/TextTranslator.h"
#include "game/village/BuildControl.h"
#include "game/village/Builder.h"
#include "game/village/ButtonConstruction.h"
#include "game/village/ButtonConstructionExit.h"
#include "game/village/ResourceText.h"
#include "game/village/VillageDisplayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace content {
namespace {

using ZarnokGame::LevelSystem::LevelManager;
using ZarnokGame::UISystem::CanvasObject;

constexpr int kHudOrder = 20;  // above the world, below the settings screen, offers and the curtain
constexpr hf::Color kGo = hf::Color::Rgb(0x5BC236);
constexpr hf::Color kBuild = hf::Color::Rgb(0xF28A2E);
constexpr hf::Color kUpgrade = hf::Color::Rgb(0x4A90D9);
constexpr hf::Color kAlert = hf::Color::Rgb(0xE53935);
constexpr hf::Color kDisabled{0.35f, 0.35f, 0.35f, 0.75f};
constexpr float kButtonRow = 250;  // bottom row of buttons, canvas units above the bottom edge

void Describe(hf::GameObject* canvas, bool startActive, std::vector<std::string> show, std::vector<std::string> hide) {
    auto* d = canvas->AddComponent<CanvasObject>();
    d->shouldStartActive = startActive;
    d->priority = kHudOrder;
    d->eventNamesToActivate = std::move(show);
    d->eventNamesToDeactivate = std::move(hide);
}

template <class C>
void Bind(hf::Button* button, C* component, void (C::*method)()) {
    hf::Ref<C> ref(component);
    button->onClick.Connect([ref, method] {
        if (C* c = ref.get()) (c->*method)();
    });
}

hf::GameObject* Arrow(hf::GameObject* canvas, const char* name, bool right) {
    const float side = right ? 1.0f : 0.0f;
    hf::GameObject* go = ui::Element(name, canvas, {side, 0.5f}, {side, 0.5f}, {right ? -30.0f : 30.0f, -260}, {150, 220});
    ui::AddImage(go, {1, 1, 1, 0.85f}, "panel", true);
    hf::GameObject* glyph = ui::Element("Glyph", go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {110, 110});
    ui::AddImage(glyph, hf::Color::White(), right ? "icon:arrow" : "icon:back");
    go->AddComponent<hf::Button>();
    return go;
}

void VillageScreen(const VillageWorld& world) {
    hf::GameObject* canvas = ui::Overlay(kVillageCanvas, kHudOrder);
    Describe(canvas, true, {"OnConstructionExit"}, {"OnConstructionOpen"});

    hf::GameObject* level = ui::Element("LevelLabel", canvas, {0.5f, 0}, {0.5f, 0}, {0, 400}, {700, 110});
    ui::AddText(level, "LEVEL 1", 70, hf::TextAnchor::MiddleCenter, hf::Color::White());
    level->AddComponent<LevelText>();

    hf::Button* map = ui::PillButton(canvas, "MapButton", {0, kButtonRow}, {400, 190}, kGo, "MAP", "HARİTA", false,
                                     nullptr, {0.5f, 0});
    hf::Ref<hf::Button> once(map);
    map->onClick.Connect([once] {
        // One way out: a second tap while the curtain closes would open the map twice.
        if (hf::Button* b = once.get()) b->interactable = false;
        CanvasLoading::CloseThen([] { LevelManager::Instance().OpenMap(); });
    });

    hf::Button* build = ui::PillButton(canvas, "ConstructionButton", {200, kButtonRow}, {330, 190}, kBuild, "BUILD",
                                       "İNŞA ET", false, nullptr, {0, 0});
    build->gameObject().GetComponent<hf::RectTransform>()->pivot = {0.5f, 0.5f};
    auto* construction = build->gameObject().AddComponent<ButtonConstruction>();
    hf::GameObject* disabled = ui::Fill("Disabled", &build->gameObject());
    ui::AddImage(disabled, kDisabled, "pill");
    hf::GameObject* alert = ui::Element("Alert", &build->gameObject(), {1, 1}, {0.5f, 0.5f}, {-30, -20}, {80, 80});
    ui::AddImage(alert, kAlert, "circle");
    ui::AddText(ui::Fill("Mark", alert), "!", 60, hf::TextAnchor::MiddleCenter, hf::Color::White());
    construction->alert = alert;
    construction->disabledUI = disabled;
    Bind(build, construction, &ButtonConstruction::OnClick);

    // The right-hand place of this row is the upgrade screen's button (BuildUpgradeScreen).

    hf::GameObject* left = Arrow(canvas, "VillageLeftArrow", false);
    hf::GameObject* right = Arrow(canvas, "VillageRightArrow", true);
    // On the world, not the screen: it follows the builder while the construction screen is up.
    auto* displayer = world.builder->gameObject().AddComponent<VillageDisplayer>();
    displayer->leftArrow = left;
    displayer->rightArrow = right;
    for (hf::GameObject* anchor : world.anchors) displayer->villages.push_back(anchor);
    Bind(left->GetComponent<hf::Button>(), displayer, &VillageDisplayer::PreviousVillage);
    Bind(right->GetComponent<hf::Button>(), displayer, &VillageDisplayer::NextVillage);
}

void ConstructionScreen(const VillageWorld& world) {
    hf::GameObject* canvas = ui::Overlay("ConstructionCanvas", kHudOrder);
    Describe(canvas, false, {"OnConstructionOpen"}, {"OnConstructionExit"});
    Builder* builder = world.builder;

    hf::GameObject* bar = ui::Element("BuildProgress", canvas, {0.5f, 1}, {0.5f, 0.5f}, {0, -560}, {820, 56});
    ui::AddImage(bar, hf::Color::Rgb(0x3B2A1C), "pill");
    hf::GameObject* fill = ui::Element("Fill", bar, {0, 0}, {0, 0.5f}, {0, 0}, {0, 0});
    fill->GetComponent<hf::RectTransform>()->anchorMax = {1, 1};
    ui::AddImage(fill, kGo, "pill");
    auto* slider = bar->AddComponent<hf::Slider>();
    slider->fillRect = fill->GetComponent<hf::RectTransform>();
    slider->interactable = false;
    slider->SetValueWithoutNotify(0);
    hf::GameObject* percent = ui::Element("BuildPercent", canvas, {0.5f, 1}, {0.5f, 0.5f}, {0, -640}, {500, 90});
    builder->slider = slider;
    builder->sliderText = ui::AddText(percent, "% 0", 60, hf::TextAnchor::MiddleCenter, hf::Color::White());

    hf::GameObject* stock = ui::Element("BuildResource", canvas, {0.5f, 0}, {0.5f, 0.5f}, {0, 560}, {360, 110});
    ui::AddImage(stock, {0, 0, 0, 0.45f}, "pill");
    ui::AddImage(ui::Element("Icon", stock, {0, 0.5f}, {0.5f, 0.5f}, {60, 0}, {90, 90}), hf::Color::White(),
                 "icon:brick");
    hf::GameObject* count = ui::Element("Count", stock, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 0}, {240, 100});
    ui::AddText(count, "0", 64, hf::TextAnchor::MiddleCenter, hf::Color::White());
    count->AddComponent<ResourceText>();

    hf::GameObject* hold = ui::Element("BuildHoldButton", canvas, {0.5f, 0}, {0.5f, 0.5f}, {0, 330}, {620, 230});
    ui::AddImage(hold, kBuild, "pill", true);
    ui::Label(hold, "Label", {0, 0}, {580, 200}, 58, "HOLD TO BUILD", "BASILI TUT: İNŞA", hf::Color::White());
    hold->AddComponent<BuildControl>()->builder = builder;

    hf::Button* done = ui::PillButton(canvas, "ConstructionDone", {-150, -420}, {240, 120}, kUpgrade, "DONE",
                                      "TAMAM", false, nullptr, {1, 1});
    Bind(done, done->gameObject().AddComponent<ButtonConstructionExit>(), &ButtonConstructionExit::OnClick);
}

}  // namespace

VillageSpotRect VillageButtonSpot(VillageSpot spot) {
    const int i = int(spot);
    const bool right = i >= 3;
    const float y = -560.0f - 240.0f * float(i % 3);
    return {{right ? 1.0f : 0.0f, 1}, {right ? -40.0f : 40.0f, y}, {150, 150}};
}

void BuildVillageHud(const VillageWorld& world) {
    VillageScreen(world);
    ConstructionScreen(world);
}

}  // namespace content
