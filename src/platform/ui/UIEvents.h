#pragma once
// The engine's UI: the live canvases, their drawing order, and the pointer's events on them. The UI
// sees every press before the world: a press on a graphic that catches the pointer is the UI's,
// even when nothing there reacts to it (a disabled button, a plain panel).
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/input/PointerReceiver.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace hf {

class Canvas;
class CanvasGroup;
class CanvasScaler;
class GameObject;
class Graphic;
class RectTransform;
class Input;
class InputField;

/// One graphic as the renderer draws it.
struct UIDrawItem {
    Graphic* graphic;
    Canvas* canvas;  ///< the canvas it sorts with (a root, or a nested one that overrides sorting)
    Rect rect;       ///< screen pixels; on a world-space canvas, the canvas object's own units
    float alpha;     ///< product of the canvas groups over it
    bool blocksRaycasts;
};

/// Owned by the engine (engine.ui()). Drawing order: canvases by sorting order (ties: the object
/// created later on top), within one the hierarchy depth first, a parent before its children and
/// children in sibling order, so the last drawn is on top. The pointer goes to the topmost graphic
/// under it with raycastTarget whose canvas groups block raycasts, on screen-space canvases only.
///
/// Events, in order: enter/exit as the pointer moves over and off graphics; on a press, down to the
/// handler at the hit; while the press moves, begin-drag / drag to the drag handler at the press;
/// on release, up to the press's down handler, then click when the release lands on the same click
/// handler as the press, then end-drag. Controls check their own interactable state.
class UIEvents final : public PointerReceiver {
public:
    explicit UIEvents(Input& input);
    ~UIEvents() override;
    UIEvents(const UIEvents&) = delete;
    UIEvents& operator=(const UIEvents&) = delete;

    /// Pixels the pointer travels from the press before a drag begins.
    float dragThreshold = 10;

    /// Every live graphic, back to front. `out` is cleared first; reusing it avoids allocation.
    /// The pointers are valid until objects are destroyed (use them within the frame).
    void CollectDrawList(std::vector<UIDrawItem>& out) const;
    /// The topmost graphic under the point that catches the pointer, or nullptr.
    Graphic* Raycast(Vec2 screenPoint) const;
    bool IsPointerOverUI(Vec2 screenPoint) const { return Raycast(screenPoint) != nullptr; }
    /// The pointer is pressed and the press is the UI's.
    bool ownsPress() const { return pressed_; }

    // ---- text entry, fed by the front end; goes to the focused input field
    InputField* focused() const;
    /// Moves the focus; the field that had it ends its edit (onEndEdit). nullptr: no focus.
    void Focus(InputField* field);
    void TypeText(std::string_view utf8);
    void Backspace();
    /// Enter: ends the edit.
    void Submit() { Focus(nullptr); }

    // ---- used by Canvas when it is enabled and disabled
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    const std::vector<Canvas*>& canvases() const { return canvases_; }

    bool OnPointerDown(const PointerEvent& e) override;
    void OnPointerMove(const PointerEvent& e, bool owner) override;
    void OnPointerUp(const PointerEvent& e, bool owner) override;
    GameObject* PressedObject() const override { return pressHit_.get(); }

private:
    void UpdateHover(const PointerEvent& e);
    /// CollectDrawList, of only the batches on screen-space canvases when `overlayOnly`.
    void Collect(std::vector<UIDrawItem>& out, bool overlayOnly) const;
    /// Raycast within one pointer event: the last answer stands while no handler has run since,
    /// for nothing else can change the UI in between.
    Graphic* EventRaycast(Vec2 screenPoint);

    // What a walk over a canvas reads, kept while the shape of the hierarchy below it holds, so a
    // walk costs no component searches: the objects in drawing order and the components it reads
    // on them. Poses, layout fields, flags and activation are read live on every walk.
    struct Node {
        GameObject* object;
        const RectTransform* rect;  // nullptr: fills its parent
        const Canvas* canvas;       // the object's own, if any
        uint32_t parent;            // index in the plan's nodes
        uint32_t end;               // one past the node's subtree
        uint32_t graphics, graphicsEnd, groups, groupsEnd;  // into the plan's graphics and groups
    };
    struct Plan {
        // From the canvas's object up, kept until any structure or hierarchy changes.
        bool root = false;                 // no canvas above
        uint32_t above = 0, aboveEnd = 0;  // the canvases above, into above_
        const Canvas* frameCanvas = nullptr;  // the object's first canvas, which its frame comes from
        const CanvasScaler* scaler = nullptr;
        const RectTransform* rect = nullptr;
        uint32_t chain = 0, chainEnd = 0;  // groups on the object and above it, topmost first, into chain_
        // Below it, kept while the object's shape stamp is not past `builtAt`.
        uint64_t builtAt = 0;
        std::vector<Node> nodes;
        std::vector<Graphic*> graphics;
        std::vector<const CanvasGroup*> groups;
    };
    void Replan() const;
    static void BuildNodes(Plan& plan, GameObject& go, uint32_t parent);
    GroupState ResolveGroups(const Plan& plan) const;
    void Walk(uint32_t canvas, std::vector<UIDrawItem>& out) const;

    Input& input_;
    std::vector<Canvas*> canvases_;  // live canvases: each leaves in its OnDisable, before destruction
    mutable std::vector<uint32_t> batches_;  // into canvases_
    mutable std::vector<UIDrawItem> scratch_;
    mutable std::vector<Plan> plans_;  // one per canvas of canvases_
    mutable std::vector<const Canvas*> above_;
    mutable std::vector<const CanvasGroup*> chain_;
    mutable std::vector<UIFrame> frames_;  // per node of the walk under way
    mutable std::vector<GroupState> states_;
    mutable uint64_t planStructure_ = 0, planHierarchy_ = 0;  // what the plans' upper parts hold for; 0: none
    std::vector<Ref<GameObject>> hoverChain_;  // the hovered object and its ancestors, nearest first
    Ref<GameObject> press_, click_, drag_;
    Ref<GameObject> pressHit_;  // the graphic the last press landed on
    bool pressed_ = false;
    bool dragging_ = false;
    struct LastRay {
        bool valid = false;
        Vec2 point;
        uint64_t dispatches = 0;
        Graphic* hit = nullptr;
    } lastRay_;
    Ref<InputField> focused_;
};

}  // namespace hf
