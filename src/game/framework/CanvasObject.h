#pragma once
// Descriptor of one screen: its name, its canvas, whether it starts shown, its drawing order and
// the payload-less bus events that show and hide it. UIManager collects the descriptors of the
// scene and wires them.
#include <string>
#include <vector>

#include "game/framework/Events.h"
#include "platform/core/Component.h"
#include "platform/ui/Canvas.h"

namespace ZarnokGame::UISystem {

class CanvasObject : public hf::Component {
public:
    /// Name used by UIManager; empty or blank: the scene object's own name (set at creation).
    std::string name;
    /// The screen's canvas; empty: the first canvas at or below this object (set at creation).
    hf::Ref<hf::Canvas> canvas;
    bool shouldStartActive = false;
    /// The canvas's sorting order: higher draws on top.
    int priority = 0;
    std::vector<ZarnokGame::EventSystem::EventName<>> eventNamesToActivate;
    std::vector<ZarnokGame::EventSystem::EventName<>> eventNamesToDeactivate;

    /// Applies `priority` to the canvas.
    void Init();
    /// Activates the canvas's scene object and enables the canvas.
    void ActivateCanvas();
    /// Deactivates both.
    void DeactivateCanvas();

    /// Defaults the name and finds the canvas; safe to call again. The manager calls it too, for
    /// descriptors it collects before they woke.
    void ResolveDefaults();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace ZarnokGame::UISystem
