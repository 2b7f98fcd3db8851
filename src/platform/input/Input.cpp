#include "platform/input/Input.h"

#include <algorithm>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/core/Log.h"

namespace hf {

namespace {
// Resets the dispatch flag however a dispatch ends.
struct DispatchScope {
    explicit DispatchScope(bool& flag) : f(flag) { f = true; }
    ~DispatchScope() { f = false; }
    bool& f;
};
}  // namespace

Input::Input(Engine& engine) : pointer_(engine.time()), drag_(*this) {
    AddReceiver(drag_, kWorldOrder);
}

Input::~Input() = default;

void Input::SetScreenSize(Vec2 pixels) {
    if (!(pixels.x > 0 && pixels.y > 0)) {
        Log::Info("Input: ignored screen size " + std::to_string(pixels.x) + " x " +
                  std::to_string(pixels.y) + ", keeping " + std::to_string(screenSize_.x) + " x " +
                  std::to_string(screenSize_.y));
        return;
    }
    if (pixels.x != screenSize_.x || pixels.y != screenSize_.y) fed.Emit({FedInput::Kind::Screen, pixels});
    screenSize_ = pixels;
}

std::optional<PointerRay> Input::ScreenPointToRay(Vec2 screenPoint) const {
    if (!viewport_) return std::nullopt;
    return viewport_->ScreenPointToRay(screenPoint, screenSize_);
}

std::optional<Vec3> Input::WorldToScreenPoint(Vec3 world) const {
    if (!viewport_) return std::nullopt;
    return viewport_->WorldToScreenPoint(world, screenSize_);
}

void Input::AddReceiver(PointerReceiver& receiver, int order) {
    // Keeps a receiver from being listed twice; adding it again moves it and drops its hold on the
    // press.
    RemoveReceiver(receiver);
    // Lands after equal orders: order 0 added to 0, 100 goes in at index 1.
    auto at = std::upper_bound(receivers_.begin(), receivers_.end(), order,
                               [](int o, const Entry& e) { return o < e.order; });
    receivers_.insert(at, {&receiver, order});
}

void Input::RemoveReceiver(PointerReceiver& receiver) {
    std::erase_if(receivers_, [&](const Entry& e) { return e.receiver == &receiver; });
    if (pressOwner_ == &receiver) pressOwner_ = nullptr;
}

PointerEvent Input::MakeEvent(Vec2 p, Vec2 previous) const {
    return {p, pointer_.pressPosition(), p - previous, pointer_.GetButtonHeld()};
}

bool Input::Enter() {
    // A handler that feeds the pointer would see half-dispatched state.
    if (dispatching_) Log::Info("Input: pointer event fed from inside a pointer handler, ignored");
    return !dispatching_;
}

void Input::PointerDown(Vec2 screenPoint) {
    if (pointer_.GetButtonHeld()) PointerUp(pointer_.position());
    if (!Enter()) return;
    fed.Emit({FedInput::Kind::Down, screenPoint});
    DispatchScope scope(dispatching_);
    Vec2 previous = pointer_.position();
    pointer_.Press(screenPoint);
    PointerEvent e = MakeEvent(screenPoint, previous);
    pressOwner_ = nullptr;
    auto snapshot = receivers_;
    for (auto& entry : snapshot) {
        if (entry.receiver->OnPointerDown(e)) {
            pressOwner_ = entry.receiver;
            break;
        }
    }
}

void Input::PointerMove(Vec2 screenPoint) {
    if (!Enter()) return;
    fed.Emit({FedInput::Kind::Move, screenPoint});
    DispatchScope scope(dispatching_);
    Vec2 previous = pointer_.position();
    pointer_.MoveTo(screenPoint);
    PointerEvent e = MakeEvent(screenPoint, previous);
    auto snapshot = receivers_;
    const bool pressed = pointer_.GetButtonHeld();
    for (auto& entry : snapshot) entry.receiver->OnPointerMove(e, pressed && entry.receiver == pressOwner_);
}

void Input::PointerUp(Vec2 screenPoint) {
    if (!pointer_.GetButtonHeld() || !Enter()) return;
    fed.Emit({FedInput::Kind::Up, screenPoint});
    DispatchScope scope(dispatching_);
    Vec2 previous = pointer_.position();
    pointer_.Release(screenPoint);
    PointerEvent e = MakeEvent(screenPoint, previous);
    auto snapshot = receivers_;
    for (auto& entry : snapshot) entry.receiver->OnPointerUp(e, entry.receiver == pressOwner_);
}

}  // namespace hf
