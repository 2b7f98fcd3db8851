/*
 * Turns the registered canvases into a back-to-front list of graphics, and pointer events and
 * typing into calls on components. Drawing and hit testing both go through Collect, which
 * refreshes outdated plans, sorts the batches and has Walk append their graphics. A pointer event
 * finds its hit with EventRaycast, looks for handlers from there upwards and calls them through
 * Send. Send and Focus raise g_dispatches before they run handlers or listeners, which tells
 * EventRaycast that its kept answer may be stale. Entry i of plans_ belongs to entry i of
 * canvases_, so both must change together.
 */
#include "platform/ui/UIEvents.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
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

/// The object at or above `from` that has an enabled component with interface H.
template <class H>
GameObject* FindHandler(GameObject* from) {
    // A null `from` skips the loop and gives nullptr, so callers may pass the result of a miss.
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
    // Counted before the calls, so a raycast made after them, or from inside one, is worked out
    // anew. With no handlers the count stays and the kept answer still holds.
    if (!handlers.empty()) ++g_dispatches;
    // Checked again just before each call: an earlier handler may have destroyed or disabled a
    // later one.
    for (auto& ref : handlers)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) fn(*ComponentCast<H>(c));
}

bool OnChain(const std::vector<Ref<GameObject>>& chain, const GameObject* go) {
    return std::any_of(chain.begin(), chain.end(), [&](const Ref<GameObject>& r) { return r.get() == go; });
}

}  // namespace

UIEvents::UIEvents(Input& input) : input_(input) {
    input_.AddReceiver(*this, Input::kUiOrder);
}

UIEvents::~UIEvents() {
    input_.RemoveReceiver(*this);
}

void UIEvents::Register(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end()) return;
    canvases_.push_back(&canvas);
    plans_.emplace_back();
    // Zero stands for no valid plan, so the next Collect runs Replan and fills the new entry's
    // upper part.
    planStructure_ = 0;
}

void UIEvents::Unregister(Canvas& canvas) {
    auto it = std::find(canvases_.begin(), canvases_.end(), &canvas);
    if (it == canvases_.end()) return;
    // The plan goes first, while `it` still gives the index; erasing from canvases_ invalidates
    // it.
    plans_.erase(plans_.begin() + (it - canvases_.begin()));
    canvases_.erase(it);
    planStructure_ = 0;
}

void UIEvents::CollectDrawList(std::vector<UIDrawItem>& out) const {
    Collect(out, false);
}

// Rebuilds the upper part of every plan: canvases above, frame components and group chain. The
// node lists below have their own stamp and are left to Walk. The shared arrays are refilled from
// empty, so the ranges of all plans have to be set in the same pass.
void UIEvents::Replan() const {
    above_.clear();
    chain_.clear();
    for (size_t i = 0; i < canvases_.size(); ++i) {
        Plan& plan = plans_[i];
        GameObject& go = canvases_[i]->gameObject();
        // Each plan owns a half-open range of above_. With a root canvas first and one nested in
        // it second, the root gets [0, 0) and the nested one [0, 1); an empty range marks a root.
        plan.above = uint32_t(above_.size());
        for (Canvas* c = canvases_[i]->parentCanvas(); c; c = c->parentCanvas()) above_.push_back(c);
        plan.aboveEnd = uint32_t(above_.size());
        plan.root = plan.above == plan.aboveEnd;
        plan.frameCanvas = go.GetComponent<Canvas>();
        plan.scaler = go.GetComponent<CanvasScaler>();
        plan.rect = go.GetComponent<RectTransform>();
        // Gathered bottom up, kept top down: the order they combine in, each object's in component order.
        plan.chain = uint32_t(chain_.size());
        // Components are gathered backwards because the whole range is reversed afterwards. With
        // groups A, B on the parent and C on the canvas object, the loop collects C, B, A and the
        // reversal leaves A, B, C.
        for (Transform* t = &go.transform(); t; t = t->parent()) {
            const auto& components = t->gameObject().components();
            for (auto c = components.rbegin(); c != components.rend(); ++c)
                if (auto* g = ComponentCast<const CanvasGroup>(c->get())) chain_.push_back(g);
        }
        std::reverse(chain_.begin() + plan.chain, chain_.end());
        plan.chainEnd = uint32_t(chain_.size());
    }
    planStructure_ = Scene::StructureVersion();
    planHierarchy_ = Transform::HierarchyVersion();
}

// Appends `go` and its subtree in depth-first order. For a top with children a (which has a child
// a1) and b, the indices are 0, 1, 2, 3; a's end is 3, so skipping a lands on b.
void UIEvents::BuildNodes(Plan& plan, GameObject& go, uint32_t parent) {
    const auto index = uint32_t(plan.nodes.size());
    Node node{&go, go.GetComponent<RectTransform>(), go.GetComponent<Canvas>(), parent, 0, 0, 0, 0, 0};
    node.graphics = uint32_t(plan.graphics.size());
    node.groups = uint32_t(plan.groups.size());
    for (auto& c : go.components()) {
        if (auto* g = ComponentCast<Graphic>(c.get())) plan.graphics.push_back(g);
        if (auto* g = ComponentCast<const CanvasGroup>(c.get())) plan.groups.push_back(g);
    }
    node.graphicsEnd = uint32_t(plan.graphics.size());
    node.groupsEnd = uint32_t(plan.groups.size());
    plan.nodes.push_back(node);
    for (Transform* child : go.transform().children()) BuildNodes(plan, child->gameObject(), index);
    // Written through the index, since the recursion may have reallocated the nodes and `node` is
    // merely a copy.
    plan.nodes[index].end = uint32_t(plan.nodes.size());
}

// As CanvasGroup::Resolve: a group that ignores its parents starts afresh, so what lies above it
// drops out by itself.
GroupState UIEvents::ResolveGroups(const Plan& plan) const {
    GroupState s;
    for (uint32_t k = plan.chain; k < plan.chainEnd; ++k) s = chain_[k]->Under(s);
    return s;
}

// Depth first, a parent's graphics before its children's: a plan holds the canvas's objects in
// that order, so a skipped object skips its subtree by one jump.
void UIEvents::Walk(uint32_t canvasIndex, std::vector<UIDrawItem>& out) const {
    Canvas& canvas = *canvases_[canvasIndex];
    Plan& plan = plans_[canvasIndex];
    GameObject& top = canvas.gameObject();
    // A builtAt of 0 means never built. Otherwise the nodes are rebuilt when the shape below the
    // canvas object has changed since.
    if (plan.builtAt == 0 || top.transform().shapeStamp() > plan.builtAt) {
        plan.nodes.clear();
        plan.graphics.clear();
        plan.groups.clear();
        BuildNodes(plan, top, 0);
        plan.builtAt = Transform::ShapeClock();
    }
    const auto& nodes = plan.nodes;
    frames_.resize(nodes.size());
    states_.resize(nodes.size());
    // A root's frame comes from the components kept in the plan; a nested canvas needs its frame
    // worked out through the objects above it.
    frames_[0] = plan.root ? plan.frameCanvas->RootFrameWith(plan.scaler, plan.rect) : RectTransform::FrameOf(top);
    // The chain already includes the top object's own groups, so the loop below applies a node's
    // groups from index 1 on; applying them to node 0 too would count them twice.
    states_[0] = ResolveGroups(plan);
    for (uint32_t i = 0; i < nodes.size();) {
        const Node& n = nodes[i];
        if (i > 0) {
            if (!n.object->activeInHierarchy() || (n.canvas && (!n.canvas->enabled() || n.canvas->overrideSorting))) {
                i = n.end;  // hidden, or drawn as a batch of its own
                continue;
            }
            // Parents precede their children, so the parent's frame and state are already filled
            // in for this walk. Skipped nodes keep leftover entries, which nobody reads because
            // their whole subtree is skipped too.
            frames_[i] = RectTransform::ChildFrame(frames_[n.parent], n.rect, ScaleOf(*n.object));
            GroupState state = states_[n.parent];
            for (uint32_t k = n.groups; k < n.groupsEnd; ++k) state = plan.groups[k]->Under(state);
            states_[i] = state;
        }
        const GroupState& state = states_[i];
        for (uint32_t k = n.graphics; k < n.graphicsEnd; ++k)
            if (Graphic* g = plan.graphics[k]; g->isActiveAndEnabled())
                out.push_back({g, &canvas, frames_[i].Outer(), state.alpha, state.blocksRaycasts});
        ++i;
    }
}

void UIEvents::Collect(std::vector<UIDrawItem>& out, bool overlayOnly) const {
    out.clear();
    if (planStructure_ != Scene::StructureVersion() || planHierarchy_ != Transform::HierarchyVersion()) Replan();
    batches_.clear();
    for (size_t i = 0; i < canvases_.size(); ++i) {
        const Canvas& c = *canvases_[i];
        const Plan& plan = plans_[i];
        if (overlayOnly && c.renderMode != RenderMode::ScreenSpaceOverlay) continue;
        // A nested canvas that doesn't override sorting is no batch: the walk of the canvas above
        // draws it in place.
        if (!plan.root && !c.overrideSorting) continue;
        // A batch of its own is never reached through the walk above it, so a disabled canvas
        // higher up has to be checked here.
        const bool hidden = std::any_of(above_.begin() + plan.above, above_.begin() + plan.aboveEnd,
                                        [](const Canvas* a) { return !a->enabled(); });
        if (!hidden) batches_.push_back(uint32_t(i));
    }
    std::sort(batches_.begin(), batches_.end(), [this](uint32_t ia, uint32_t ib) {
        const Canvas* a = canvases_[ia];
        const Canvas* b = canvases_[ib];
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->gameObject().serial() < b->gameObject().serial();
    });
    for (uint32_t i : batches_) Walk(i, out);
}

Graphic* UIEvents::Raycast(Vec2 screenPoint) const {
    Collect(scratch_, true);  // the pointer reaches screen-space canvases only
    // Backwards through the back-to-front list, so the first match is the topmost. Graphics that
    // fail a test let the pointer through to those beneath.
    for (auto it = scratch_.rbegin(); it != scratch_.rend(); ++it) {
        if (it->canvas->renderMode != RenderMode::ScreenSpaceOverlay) continue;
        if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
        if (it->rect.Contains(screenPoint)) return it->graphic;
    }
    return nullptr;
}

// Each pointer event clears lastRay_.valid on entry, so an answer never outlives its event. Within
// one, the point and the dispatch count must both match for the answer to be reused.
Graphic* UIEvents::EventRaycast(Vec2 screenPoint) {
    if (lastRay_.valid && lastRay_.dispatches == g_dispatches && lastRay_.point.x == screenPoint.x &&
        lastRay_.point.y == screenPoint.y)
        return lastRay_.hit;
    lastRay_ = {true, screenPoint, g_dispatches, Raycast(screenPoint)};
    return lastRay_.hit;
}

void UIEvents::UpdateHover(const PointerEvent& e) {
    Graphic* g = EventRaycast(e.position);
    GameObject* now = g ? &g->gameObject() : nullptr;
    if (!hoverChain_.empty() && hoverChain_.front().get() == now) return;
    if (hoverChain_.empty() && !now) return;

    std::vector<Ref<GameObject>> chain;
    for (Transform* t = now ? &now->transform() : nullptr; t; t = t->parent())
        chain.emplace_back(&t->gameObject());
    auto old = std::move(hoverChain_);
    // Stored before any handler runs, while the loops use the local chains, so a handler can't
    // upset them by changing hoverChain_. Moving from button A to button B inside panel P sends
    // exit to A and enter to B, and nothing to P.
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
    // A press outside the focused field ends its edit before the press itself is delivered, so
    // onEndEdit listeners run ahead of the down handlers.
    if (InputField* f = focused_.get(); f && !(hit && hit->transform().IsChildOf(&f->transform())))
        Focus(nullptr);
    pressed_ = dragging_ = false;
    press_ = click_ = drag_ = nullptr;
    pressHit_ = hit;
    if (!hit) return false;

    pressed_ = true;
    // The three targets are looked up separately and before any down handler runs. They can
    // differ: a press on a button inside a draggable panel may go to the button while its drag
    // goes to the panel.
    GameObject* down = FindHandler<PointerDownHandler>(hit);
    click_ = FindHandler<PointerClickHandler>(hit);
    drag_ = FindHandler<DragHandler>(hit);
    // Without a down handler, the click handler's object gets the up event.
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
        // One handler that declines the threshold is enough to start the drag at once for all on
        // the object.
        Send<DragHandler>(target, [&](DragHandler& h) { immediate = immediate || !h.UsesDragThreshold(); });
        // With the default of 10, a move of (6, 8) has length 10 and begins the drag; (6, 7) is
        // about 9.2 and doesn't.
        if (!immediate && (e.position - e.pressPosition).Length() < dragThreshold) return;
        dragging_ = true;
        Send<DragHandler>(target, [&](DragHandler& h) { h.OnBeginDrag(e); });
    }
    // The move that begins a drag also delivers its first OnDrag. The target is read again because
    // OnBeginDrag may have destroyed it.
    Send<DragHandler>(drag_.get(), [&](DragHandler& h) { h.OnDrag(e); });
}

void UIEvents::OnPointerUp(const PointerEvent& e, bool owner) {
    lastRay_.valid = false;
    if (owner && pressed_) {
        // Cleared first, so ownsPress() is already false inside the up, click and end-drag
        // handlers.
        pressed_ = false;
        Send<PointerUpHandler>(press_.get(), [&](PointerUpHandler& h) { h.OnPointerUp(e); });
        Graphic* g = EventRaycast(e.position);
        GameObject* clickNow = g ? FindHandler<PointerClickHandler>(&g->gameObject()) : nullptr;
        // The null test keeps a press and a release that both lack a click handler from matching.
        // A drag doesn't cancel the click.
        if (clickNow && clickNow == click_.get())
            Send<PointerClickHandler>(clickNow, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
        if (dragging_) Send<DragHandler>(drag_.get(), [&](DragHandler& h) { h.OnEndDrag(e); });
        dragging_ = false;
        press_ = click_ = drag_ = nullptr;
    }
    // Runs last, as the handlers above may have changed what lies under the pointer.
    UpdateHover(e);
}

InputField* UIEvents::focused() const {
    return focused_.get();
}

void UIEvents::Focus(InputField* field) {
    InputField* before = focused_.get();
    if (before == field) return;
    // Moved before the signal, so listeners already see the new focus, and one that ends the edit
    // again finds nothing left to end.
    focused_ = field;
    if (before) {
        ++g_dispatches;
        before->onEndEdit.Emit(before->text());
    }
}

void UIEvents::TypeText(std::string_view utf8) {
    // Typing is dropped while the field isn't interactable, but the field keeps the focus.
    if (InputField* f = focused_.get(); f && f->IsInteractable()) f->Append(utf8);
}

void UIEvents::Backspace() {
    if (InputField* f = focused_.get(); f && f->IsInteractable()) f->DeleteBack();
}

}  // namespace hf
