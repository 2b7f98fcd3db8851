#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace hf {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class Transition { None, ColorTint };

/// Tints of a control's target graphic per state; multiplied by colorMultiplier.
struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

/// Base of the controls (button, slider, input field): interactable or not, a state from the
/// pointer, and that state shown as a tint of the target graphic. The tint changes at once.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    bool interactable = true;
    /// Tinted by the state; the Graphic on the same object when left empty at enabling.
    Ref<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    /// `interactable`, and every canvas group above allows interaction.
    bool IsInteractable() const;
    SelectionState state() const;
    Color tint() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;

protected:
    virtual bool IsSelected() const { return false; }

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace hf
