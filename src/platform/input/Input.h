#pragma once
// The engine's input: the pointer, the screen it lives on, the camera that maps it into the world,
// and the layers its events pass through (the UI first, then the world's drag-and-drop).
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Signal.h"
#include "platform/input/DragController.h"
#include "platform/input/Pointer.h"
#include "platform/input/PointerReceiver.h"
#include "platform/input/Viewport.h"

namespace hf {

class Engine;

/// One thing the front end fed, as `Input::fed` reports it (for recordings).
struct FedInput {
    enum class Kind { Down, Move, Up, Back, Screen };
    Kind kind = Kind::Down;
    Vec2 at{};  ///< the pointer's screen point; the new screen size for Screen
};

/// Owned by the engine (engine.input()). The front end feeds the pointer between frames; each event
/// is dispatched at once to the receivers, in their order (UI 0, world 100). Positions are screen
/// pixels with the origin at the bottom-left corner and y up; front ends with y down convert.
class Input {
public:
    static constexpr int kUiOrder = 0;
    static constexpr int kWorldOrder = 100;

    explicit Input(Engine& engine);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // ---- fed by the front end (touch and mouse both map here)
    /// A press while already pressed first releases at the old position (a lost release).
    void PointerDown(Vec2 screenPoint);
    void PointerMove(Vec2 screenPoint);
    /// Ignored when not pressed.
    void PointerUp(Vec2 screenPoint);

    /// Pixels; the reference portrait screen 1125 x 2436 until set. Non-positive sizes are logged and
    /// ignored.
    void SetScreenSize(Vec2 pixels);
    Vec2 screenSize() const { return screenSize_; }

    /// The camera for world rays; owned here. Without one the world gets no picks.
    void SetViewport(std::unique_ptr<Viewport> viewport) { viewport_ = std::move(viewport); }
    Viewport* viewport() const { return viewport_.get(); }
    std::optional<PointerRay> ScreenPointToRay(Vec2 screenPoint) const;
    /// See Viewport::WorldToScreenPoint; nothing without a viewport.
    std::optional<Vec3> WorldToScreenPoint(Vec3 world) const;

    /// The player's "back" (Escape on desktop, the back button on a phone): fed by the front end;
    /// the game listens and closes its top screen or pauses. Nothing happens when nobody listens.
    Signal<> back;
    void Back() {
        fed.Emit({FedInput::Kind::Back, {}});
        back.Emit();
    }

    /// Everything fed that the input took (a feed ignored as re-entrant is not reported), in order,
    /// before it is dispatched: the same calls in the same order between the same frames replay it.
    Signal<const FedInput&> fed;

    const Pointer& pointer() const { return pointer_; }
    DragController& drag() { return drag_; }

    /// `receiver` must stay alive until removed. Equal orders keep the order of adding.
    void AddReceiver(PointerReceiver& receiver, int order);
    void RemoveReceiver(PointerReceiver& receiver);
    /// The receiver that took the current or last press, or nullptr when none did.
    const PointerReceiver* pressOwner() const { return pressOwner_; }

private:
    struct Entry {
        PointerReceiver* receiver;
        int order;
    };
    PointerEvent MakeEvent(Vec2 p, Vec2 previous) const;
    bool Enter();

    Pointer pointer_;
    Vec2 screenSize_{1125, 2436};
    std::unique_ptr<Viewport> viewport_;
    DragController drag_;
    std::vector<Entry> receivers_;
    PointerReceiver* pressOwner_ = nullptr;
    bool dispatching_ = false;
};

}  // namespace hf
