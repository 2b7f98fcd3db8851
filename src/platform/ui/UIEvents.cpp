/*
 * Builds the back-to-front list of live graphics from the registered canvases, and uses the same
 * walk to decide what the pointer hits. Input delivers presses, moves and releases; each one first
 * drops the cached raycast, and the hit object's ancestors are then searched for handlers. A press
 * stores its targets in press_, click_ and drag_, which later moves and the release use instead of
 * searching for new ones. Handlers are called through Send, which counts its calls so that a
 * cached raycast is not reused after a handler has run. Text input goes to the focused field,
 * which loses the focus when a press lands elsewhere.
 */
#include "platform/ui/UIEvents.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace hf {

namespace {

// Handler calls so far: a raycast's answer stands only while none has run since.
uint64_t g_dispatches = 0;

Vec2 ScaleOf(const GameObject& go) {
    Vec3 s = go.transform().localScale();
    return {s.x, s.y};
}

/// A canvas is hidden when a canvas above it is disabled.
bool HiddenByParentCanvas(const Canvas& canvas) {
    // Looks at the canvases above only; the canvas's own enabled state is not tested here.
    for (Canvas* c = canvas.parentCanvas(); c; c = c->parentCanvas())
        if (!c->enabled()) return true;
    return false;
}

// Appends the object's own graphics before going into its children, which is what puts a parent
// behind them. Frame and group state are passed down by value, so a child's changes do not reach
// its siblings.
void Visit(GameObject& go, const UIFrame& frame, GroupState group, Canvas& batch,
           std::vector<UIDrawItem>& out) {
    for (auto& c : go.components())
        if (auto* g = ComponentCast<Graphic>(c.get()); g && g->isActiveAndEnabled())
            out.push_back({g, &batch, frame.Outer(), group.alpha, group.blocksRaycasts});
    for (Transform* child : go.transform().children()) {
        GameObject& cg = child->gameObject();
        if (!cg.activeInHierarchy()) continue;
        if (auto* nested = cg.GetComponent<Canvas>();
            nested && (!nested->enabled() || nested->overrideSorting))
            continue;  // hidden, or drawn as a batch of its own
        Visit(cg, RectTransform::ChildFrame(frame, cg.GetComponent<RectTransform>(), ScaleOf(cg)),
              CanvasGroup::Apply(group, cg), batch, out);
    }
}

/// The object at or above `from` that has an enabled component with interface H.
template <class H>
GameObject* FindHandler(GameObject* from) {
    // The search starts at the object itself and ends at the nearest match, so a label inside a
    // button finds the button.
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject().components())
            if (c->isActiveAndEnabled() && ComponentCast<H>(c.get())) return &t->gameObject();
    return nullptr;
}

/// Calls `fn` on every enabled H of `target`. Snapshot first: handlers may change the object.
template <class H, class Fn>
void Send(GameObject* target, Fn&& fn) {
    if (!target) return;
    std::vector<Ref<Component>> handlers;
    for (auto& c : target->components())
        if (c->isActiveAndEnabled() && ComponentCast<H>(c.get())) handlers.emplace_back(c.get());
    // Counted before the first call, so a raycast cached earlier is already stale while the
    // handlers run.
    if (!handlers.empty()) ++g_dispatches;
    // Checked again because an earlier handler in this loop may have disabled or destroyed this
    // one.
    for (auto& ref : handlers)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) fn(*ComponentCast<H>(c));
}

bool OnChain(const std::vector<Ref<GameObject>>& chain, const GameObject* go) {
    return std::any_of(chain.begin(), chain.end(), [&](const Ref<GameObject>& r) { return r.get() == go; });
}

}  // namespace

UIEvents::UIEvents(Input& input) : input_(input) {
    // The destructor takes the receiver off again, so the Input must outlive this object.
    input_.AddReceiver(*this, Input::kUiOrder);
}

UIEvents::~UIEvents() {
    input_.RemoveReceiver(*this);
}

void UIEvents::Register(Canvas& canvas) {
    // A second registration is ignored; a canvas listed twice would be drawn twice.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void UIEvents::Unregister(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void UIEvents::CollectDrawList(std::vector<UIDrawItem>& out) const {
    Collect(out, false);
}

void UIEvents::Collect(std::vector<UIDrawItem>& out, bool overlayOnly) const {
    out.clear();
    batches_.clear();
    for (Canvas* c : canvases_)
        if (c->sortsOnItsOwn() && (!overlayOnly || c->renderMode == RenderMode::ScreenSpaceOverlay) &&
            !HiddenByParentCanvas(*c))
            batches_.push_back(c);
    // The serial settles equal sorting orders, so the order does not depend on when canvases were
    // registered.
    std::sort(batches_.begin(), batches_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->gameObject().serial() < b->gameObject().serial();
    });
    for (Canvas* c : batches_) {
        GameObject& go = c->gameObject();
        Visit(go, RectTransform::FrameOf(go), CanvasGroup::Resolve(go), *c, out);
    }
}

Graphic* UIEvents::Raycast(Vec2 screenPoint) const {
    Collect(scratch_, true);  // the pointer reaches screen-space canvases only
    // Backwards, because the last drawn is on top. A graphic that does not catch the pointer is
    // skipped, and what lies under it can still be hit.
    for (auto it = scratch_.rbegin(); it != scratch_.rend(); ++it) {
        if (it->canvas->renderMode != RenderMode::ScreenSpaceOverlay) continue;
        if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
        if (it->rect.Contains(screenPoint)) return it->graphic;
    }
    return nullptr;
}

Graphic* UIEvents::EventRaycast(Vec2 screenPoint) {
    // One event may ask for the same point several times, as OnPointerDown does after UpdateHover;
    // only the first asks for a full walk unless a handler ran in between.
    if (lastRay_.valid && lastRay_.dispatches == g_dispatches && lastRay_.point.x == screenPoint.x &&
        lastRay_.point.y == screenPoint.y)
        return lastRay_.hit;
    lastRay_ = {true, screenPoint, g_dispatches, Raycast(screenPoint)};
    return lastRay_.hit;
}

void UIEvents::UpdateHover(const PointerEvent& e) {
    Graphic* g = EventRaycast(e.position);
    GameObject* now = g ? &g->gameObject() : nullptr;
    // The same nearest object means the chain is kept as it is, and no enter or exit is sent.
    if (!hoverChain_.empty() && hoverChain_.front().get() == now) return;
    if (hoverChain_.empty() && !now) return;

    std::vector<Ref<GameObject>> chain;
    for (Transform* t = now ? &now->transform() : nullptr; t; t = t->parent())
        chain.emplace_back(&t->gameObject());
    // The new chain is in place before any handler runs. The loops use the local copies, whose
    // Refs let them skip objects that an earlier handler destroyed.
    auto old = std::move(hoverChain_);
    hoverChain_ = chain;
    // Objects on both chains keep the pointer; exits first, nearest first, then enters.
    for (auto& ref : old)
        if (GameObject* go = ref.get(); go && !OnChain(chain, go))
            Send<PointerExitHandler>(go, [&](PointerExitHandler& h) { h.OnPointerExit(e); });
    for (auto& ref : chain)
        if (GameObject* go = ref.get(); go && !OnChain(old, go))
            Send<PointerEnterHandler>(go, [&](PointerEnterHandler& h) { h.OnPointerEnter(e); });
}

bool UIEvents::OnPointerDown(const PointerEvent& e) {
    lastRay_.valid = false;  // the game ran since the last event
    UpdateHover(e);
    Graphic* g = EventRaycast(e.position);
    GameObject* hit = g ? &g->gameObject() : nullptr;
    // A press on the focused field or inside it keeps the focus. Any other press, also one that
    // hits nothing, ends the edit.
    if (InputField* f = focused_.get(); f && !(hit && hit->transform().IsChildOf(&f->transform())))
        Focus(nullptr);
    pressed_ = dragging_ = false;
    // Targets of an earlier press are dropped even when this one misses the UI.
    press_ = click_ = drag_ = nullptr;
    pressHit_ = hit;
    if (!hit) return false;

    pressed_ = true;
    GameObject* down = FindHandler<PointerDownHandler>(hit);
    click_ = FindHandler<PointerClickHandler>(hit);
    drag_ = FindHandler<DragHandler>(hit);
    // Without a down handler, the click target is the one that gets OnPointerUp.
    press_ = down ? down : click_.get();
    Send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
    return true;
}

void UIEvents::OnPointerMove(const PointerEvent& e, bool owner) {
    lastRay_.valid = false;
    UpdateHover(e);
    if (!owner || !pressed_) return;
    GameObject* target = drag_.get();
    if (!target) return;
    if (!dragging_) {
        bool immediate = false;
        // One component that wants no threshold is enough to start the drag at the first move.
        Send<DragHandler>(target, [&](DragHandler& h) { immediate = immediate || !h.UsesDragThreshold(); });
        // With a threshold of 10, a travel of 9.9 pixels still waits and exactly 10 begins the
        // drag.
        if (!immediate && (e.position - e.pressPosition).Length() < dragThreshold) return;
        dragging_ = true;
        Send<DragHandler>(target, [&](DragHandler& h) { h.OnBeginDrag(e); });
    }
    // The move that begins a drag also delivers OnDrag. The Ref is read again because OnBeginDrag
    // ran in between.
    Send<DragHandler>(drag_.get(), [&](DragHandler& h) { h.OnDrag(e); });
}

void UIEvents::OnPointerUp(const PointerEvent& e, bool owner) {
    lastRay_.valid = false;
    if (owner && pressed_) {
        // Cleared first, so ownsPress() is already false in the handlers below.
        pressed_ = false;
        Send<PointerUpHandler>(press_.get(), [&](PointerUpHandler& h) { h.OnPointerUp(e); });
        Graphic* g = EventRaycast(e.position);
        GameObject* clickNow = g ? FindHandler<PointerClickHandler>(&g->gameObject()) : nullptr;
        // Pressing one button and releasing over another clicks neither. The null test keeps two
        // missing handlers from counting as a match.
        if (clickNow && clickNow == click_.get())
            Send<PointerClickHandler>(clickNow, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
        if (dragging_) Send<DragHandler>(drag_.get(), [&](DragHandler& h) { h.OnEndDrag(e); });
        dragging_ = false;
        press_ = click_ = drag_ = nullptr;
    }
    // Done for a pointer that does not own the press too, and last, since the handlers above may
    // have changed what lies under it.
    UpdateHover(e);
}

InputField* UIEvents::focused() const {
    return focused_.get();
}

void UIEvents::Focus(InputField* field) {
    InputField* before = focused_.get();
    if (before == field) return;
    // Set before onEndEdit is emitted, so a listener that asks for the focus sees the new field.
    focused_ = field;
    if (before) {
        // This signal does not go through Send, so it is counted by hand to make a cached raycast
        // stale.
        ++g_dispatches;
        before->onEndEdit.Emit(before->text());
    }
}

void UIEvents::TypeText(std::string_view utf8) {
    if (InputField* f = focused_.get(); f && f->IsInteractable()) f->Append(utf8);
}

void UIEvents::Backspace() {
    if (InputField* f = focused_.get(); f && f->IsInteractable()) f->DeleteBack();
}

}  // namespace hf
