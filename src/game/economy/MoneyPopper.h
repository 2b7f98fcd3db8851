#pragma once
// The one place rewards are paid with an effect: a payout becomes flying pieces that leave a
// source point, scatter, fly to the currency counter and credit their share as each lands, so a
// payout is credited piece by piece over one to two seconds, never at the moment of the call.
//
// Positions: a source is a world point projected through the camera, or with `uiSpace` a point on
// the overlay in screen pixels; a target is in screen pixels. A zero vector asks for the default
// (the centre of the screen for a source, the counter's icon for a target).
#include "game/framework/SingletonComponent.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"

namespace hf {
class Canvas;
class RectTransform;
}  // namespace hf
class MoneyDisplay;
class ResourceDisplay;

class MoneyPopper final : public ZarnokGame::Singleton::SingletonComponent<MoneyPopper> {
public:
    // ---- set by content (templates outlive every scene)
    /// Flying money piece: its root carries a MoneyPopUI. Pooled.
    const hf::Prefab* moneyTemplate = nullptr;
    /// Flying resource piece: its root carries a ResourcePopUI. Pooled.
    const hf::Prefab* resourceTemplate = nullptr;
    /// Floating "$" text: a Text on its root or below; its motion and return to the pool are its own.
    const hf::Prefab* moneyTextTemplate = nullptr;
    /// Parent of every piece; when empty, an overlay canvas "MoneyPopperParent" is made at start.
    hf::Ref<hf::RectTransform> moneyPopperParent;
    /// Target counters; found in the scene at start.
    hf::Ref<MoneyDisplay> moneyDisplay;
    hf::Ref<ResourceDisplay> resourceDisplay;
    /// The canvas made at start, when one was made.
    hf::Ref<hf::Canvas> moneyPopperParentCanvas;

    /// Sorting order of the made canvas: above every screen but a counter brought forward (1000).
    static constexpr int kParentSortingOrder = 999;
    /// Seconds a payout lifts its counter above other screens.
    static constexpr float kBringForwardTime = 2.5f;

    /// Pays `moneyValue` in `count` pieces of moneyValue / count each. `scatterRange` in screen
    /// units; `interval` the start delay of every piece in seconds (0 with more than one piece:
    /// each piece waits a random time up to 1 s). `count` <= 0 pays nothing (the counter is still
    /// brought forward when asked).
    void Spawn(int count, float moneyValue, hf::Vec3 source, float scatterRange, hf::Vec3 target,
               bool bringForward, float interval, bool uiSpace);
    /// The same for resource; each piece carries resourceValue / count (integer division: the
    /// remainder is not paid).
    void SpawnResources(int count, int resourceValue, hf::Vec3 source, float scatterRange, hf::Vec3 target,
                        bool bringForward, float interval, bool uiSpace);
    /// Shows a payout that the caller has already credited (and committed with the action that
    /// earned it): the same flight as Spawn and SpawnResources, but the pieces credit nothing, so a
    /// kill while they fly loses nothing. Default target, random start delays; `bringForward` as
    /// for Spawn.
    void ShowCredited(int count, float moneyValue, hf::Vec3 source, float scatterRange, bool uiSpace,
                      bool bringForward = false);
    void ShowCreditedResources(int count, int resourceValue, hf::Vec3 source, float scatterRange, bool uiSpace);
    /// `count` pieces of one money each from the centre of the screen.
    void Spawn(int count);
    /// `moneyValue` in `count` pieces from the centre of the screen.
    void SpawnAll(int count, float moneyValue);
    /// Shows a floating "$" text at the projection of `source` (the screen centre for zero) and
    /// credits `moneyValue` at once.
    void SpawnText(float moneyValue, hf::Vec3 source);

    void Start() override;

private:
    enum class Currency { Money, Resource };
    void Prepare();
    void SpawnPieces(Currency currency, int count, double value, hf::Vec3 source, float scatterRange,
                     hf::Vec3 target, bool bringForward, float interval, bool uiSpace, bool credit = true);
    hf::Vec3 ScreenCentre() const;
    hf::Vec3 ToScreen(hf::Vec3 world) const;

    bool prepared_ = false;
};
