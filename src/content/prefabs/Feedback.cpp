/*
 * Builds the overlays that answer the player's actions in battle: a toast, a pool of damage
 * numbers and, for a boss, a banner. Each has its own canvas with its own sorting order, and the
 * component that drives it sits on that canvas and receives the objects it shows. Panels are
 * handed over as built, without being hidden here.
 */
#include "content/prefabs/Feedback.h"

#include <string>

#include "content/prefabs/SortingOrders.h"
#include "content/prefabs/UiBuild.h"
#include "game/ui/ActionFeedback.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

void BuildActionFeedback(bool boss) {
    auto* toastCanvas = ui::Overlay("ToastCanvas", order::kToast);
    auto* toast = toastCanvas->AddComponent<MoneyToast>();
    auto* panel = ui::Element("NotEnoughMoneyToast", ui::SafeRoot(toastCanvas), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 560}, {760, 130});
    ui::AddImage(panel, {0.12f, 0.08f, 0.08f, 0.85f}, "pill");
    ui::Label(panel, "Label", {0, 0}, {700, 110}, 56, "Not enough money", "Yeterli para yok", hf::Color::White());
    toast->panel = panel;

    auto* numbersCanvas = ui::Overlay("DamageNumbersCanvas", order::kFeedback);
    auto* numbers = numbersCanvas->AddComponent<DamageNumbers>();
    // All labels are made up front, one for each slot of the component's array. Anchoring at the
    // canvas corner with a centred pivot means a label's position is the canvas point its middle
    // lies on.
    for (int i = 0; i < DamageNumbers::kCount; ++i) {
        auto* go = ui::Element("DamageNumber" + std::to_string(i), numbersCanvas, {0, 0}, {0.5f, 0.5f}, {0, 0},
                               {200, 80});
        hf::Text* text = ui::AddText(go, "", 72, hf::TextAnchor::MiddleCenter);
        numbers->labels[size_t(i)] = text;
    }

    if (!boss) return;
    auto* bannerCanvas = ui::Overlay("BossBannerCanvas", order::kBanner);
    auto* banner = bannerCanvas->AddComponent<StartBanner>();
    auto* strip = ui::Element("BossBanner", bannerCanvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 420}, {1125, 230});
    ui::AddImage(strip, hf::Color{0.55f, 0.06f, 0.1f, 0.92f});
    // A hex escape runs on for as long as hex digits follow, so when editing these texts the
    // character after an escape must not be 0-9 or a-f.
    ui::Label(strip, "Title", {0, 30}, {1000, 130}, 104, "BOSS BATTLE", "BOSS SAVA\xC5\x9EI", hf::Color::Rgb(0xFFD54A));
    ui::Label(strip, "Hint", {0, -65}, {1000, 70}, 46, "A stronger enemy base!", "Daha g\xC3\xBC\xC3\xA7l\xC3\xBC d\xC3\xBC\xC5\x9Fman \xC3\xBCss\xC3\xBC!",
              hf::Color::White());
    banner->banner = strip;
}

}  // namespace content
