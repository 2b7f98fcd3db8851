/*
 * Turns a payout into pooled pieces that carry equal shares. The public money and resource calls
 * funnel into SpawnPieces, which resolves source and target to screen pixels, lifts the counter if
 * asked, splits the value and launches the pieces. The balance then changes as the pieces land,
 * except when there is no template, where it is paid on the spot, or when the caller has already
 * credited it. SpawnText stands apart: it shows one text and credits at once.
 */
#include "game/economy/MoneyPopper.h"

#include <string>

#include "game/economy/AmountText.h"
#include "game/economy/MoneyDisplay.h"
#include "game/economy/MoneyPopUI.h"
#include "game/economy/ResourceDisplay.h"
#include "game/economy/ResourcePopUI.h"
#include "game/framework/SaveData.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// Compares the squared length, so vectors shorter than about 0.00001 count as zero. A real
// position at the origin is therefore taken as a request for the default.
bool IsZero(hf::Vec3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f;
}
}  // namespace

void MoneyPopper::Start() {
    Prepare();
}

void MoneyPopper::Prepare() {
    // Payouts call this too, as one may arrive before Start has run; the flag keeps a second
    // canvas from being made and limits the scene search to the first call.
    if (prepared_) return;
    prepared_ = true;
    auto& e = engine();
    // A money counter without an icon is passed over and moneyDisplay keeps what it held, whereas
    // resourceDisplay is overwritten even when the search finds nothing.
    if (auto* found = e.FindObjectOfType<MoneyDisplay>(); found && found->moneyIcon) moneyDisplay = found;
    resourceDisplay = e.FindObjectOfType<ResourceDisplay>();

    if (!moneyPopperParent) {
        hf::GameObject* go = hf::GameObject::Create("MoneyPopperParent");
        auto* canvas = go->AddComponent<hf::Canvas>();
        canvas->renderMode = hf::RenderMode::ScreenSpaceOverlay;
        canvas->sortingOrder = kParentSortingOrder;
        auto* scaler = go->AddComponent<hf::CanvasScaler>();
        scaler->uiScaleMode = hf::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1125, 2436};
        scaler->matchWidthOrHeight = 0.5f;
        moneyPopperParent = go->AddComponent<hf::RectTransform>();
        moneyPopperParentCanvas = canvas;
    }
}

void MoneyPopper::Spawn(int count, float moneyValue, hf::Vec3 source, float scatterRange, hf::Vec3 target,
                        bool bringForward, float interval, bool uiSpace) {
    SpawnPieces(Currency::Money, count, moneyValue, source, scatterRange, target, bringForward, interval,
                uiSpace);
}

void MoneyPopper::SpawnResources(int count, int resourceValue, hf::Vec3 source, float scatterRange,
                                 hf::Vec3 target, bool bringForward, float interval, bool uiSpace) {
    SpawnPieces(Currency::Resource, count, resourceValue, source, scatterRange, target, bringForward,
                interval, uiSpace);
}

void MoneyPopper::Spawn(int count) {
    // Passing the count as the value makes every share exactly 1.
    Spawn(count, float(count), {}, 250, {}, true, 0, false);
}

void MoneyPopper::SpawnAll(int count, float moneyValue) {
    Spawn(count, moneyValue, {}, 250, {}, true, 0, false);
}

void MoneyPopper::ShowCredited(int count, float moneyValue, hf::Vec3 source, float scatterRange, bool uiSpace,
                               bool bringForward) {
    SpawnPieces(Currency::Money, count, moneyValue, source, scatterRange, {}, bringForward, 0, uiSpace, false);
}

void MoneyPopper::ShowCreditedResources(int count, int resourceValue, hf::Vec3 source, float scatterRange,
                                        bool uiSpace) {
    SpawnPieces(Currency::Resource, count, resourceValue, source, scatterRange, {}, false, 0, uiSpace, false);
}

// The value is a double so that one parameter carries both a float amount and an int amount
// without loss.
void MoneyPopper::SpawnPieces(Currency currency, int count, double value, hf::Vec3 source, float scatterRange,
                              hf::Vec3 target, bool bringForward, float interval, bool uiSpace, bool credit) {
    Prepare();
    const bool money = currency == Currency::Money;
    if (!uiSpace) source = IsZero(source) ? ScreenCentre() : ToScreen(source);

    // The two counters are sibling classes, so both branches need the cast to their common base to
    // form one expression.
    CurrencyDisplay* counter = money ? static_cast<CurrencyDisplay*>(moneyDisplay.get())
                                     : static_cast<CurrencyDisplay*>(resourceDisplay.get());
    if (IsZero(target)) {
        if (counter) {
            target = counter->GetIconPosition();
        } else {
            hf::Vec2 screen = engine().input().screenSize();
            target = {screen.x, screen.y, 0};  // top-right corner
        }
    }
    if (bringForward && counter) counter->BringForward(kBringForwardTime);
    // Stands after the lift, which a call with no pieces may still want, and before the divisions,
    // which need a positive count.
    if (count <= 0) return;

    const float moneyShare = float(value) / float(count);
    // Integer division: 10 in 3 pieces gives 3 each, so 9 is credited in all, while 10 money in 4
    // pieces gives 2.5 each.
    const int resourceShare = int(value) / count;
    const hf::Prefab* prefab = money ? moneyTemplate : resourceTemplate;
    // The caller has already credited this payout, so without a template there is nothing left to
    // do; falling through would pay it twice.
    if (!prefab && !credit) return;
    if (!prefab) {
        // Without a template the payout is still owed: credit it at once rather than lose it.
        hf::Log::Info(std::string("MoneyPopper: no ") + (money ? "money" : "resource") +
                      " piece template; paying at once without the effect.");
        // Multiplies the share back instead of using the full value, so the amount matches what
        // the landing pieces would have added, with a resource remainder dropped here as well.
        if (money)
            SaveData::SetMoney(SaveData::Money() + moneyShare * float(count));
        else
            SaveData::SetResource(SaveData::Resource() + resourceShare * count);
        return;
    }

    hf::Transform* parent = moneyPopperParent ? &moneyPopperParent->transform() : nullptr;
    // False only for a single piece without an interval, which then leaves at once. Three pieces
    // with interval 0 give true, and Fly reads that zero as a request for a random delay, which
    // spreads them out.
    const bool hasInterval = count != 1 || interval > 0;
    auto& random = engine().random();
    for (int i = 0; i < count; ++i) {
        hf::GameObject* go = engine().pool().Get(*prefab, source, hf::Quat::Identity(), parent);
        hf::Vec2 offset = random.InsideUnitCircle() * scatterRange;
        // The random offset makes scatterRange the radius of a disc around the source: from (500,
        // 800), an offset of (100, -50) leads to (600, 750).
        hf::Vec3 scatter{source.x + offset.x, source.y + offset.y, source.z};
        if (money) {
            if (auto* piece = go->GetComponent<MoneyPopUI>())
                piece->Pop(scatter, target, moneyShare, hasInterval, interval, credit);
        } else {
            if (auto* piece = go->GetComponent<ResourcePopUI>())
                piece->Pop(scatter, target, resourceShare, hasInterval, interval, credit);
        }
    }
}

void MoneyPopper::SpawnText(float moneyValue, hf::Vec3 source) {
    Prepare();
    hf::Vec3 at = IsZero(source) ? ScreenCentre() : ToScreen(source);
    if (moneyTextTemplate) {
        hf::Transform* parent = moneyPopperParent ? &moneyPopperParent->transform() : nullptr;
        hf::GameObject* go = engine().pool().Get(*moneyTextTemplate, at, hf::Quat::Identity(), parent);
        if (auto* text = go->GetComponentInChildren<hf::Text>())
            text->text = "$" + DefaultFloatText(moneyValue);
    }
    // Outside the template check, so the money is credited even when no text can be shown.
    SaveData::SetMoney(SaveData::Money() + moneyValue);
}

hf::Vec3 MoneyPopper::ScreenCentre() const {
    // The centre of the parent's rectangle in screen pixels (the whole screen for the made canvas).
    hf::Vec2 screen = engine().input().screenSize();
    hf::Vec2 centre = screen * 0.5f;
    if (moneyPopperParent) {
        hf::Rect r = moneyPopperParent->screenRect();
        // A rectangle without area gives no usable centre, so half the screen size stands: 1000 by
        // 2000 pixels gives (500, 1000).
        if (r.width > 0 && r.height > 0) centre = r.center();
    }
    return {centre.x, centre.y, 0};
}

hf::Vec3 MoneyPopper::ToScreen(hf::Vec3 world) const {
    if (auto p = engine().input().WorldToScreenPoint(world)) return *p;
    return ScreenCentre();  // no camera: the pieces still fly, from the middle of the screen
}
