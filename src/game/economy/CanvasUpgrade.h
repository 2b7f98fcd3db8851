#pragma once
// Moves the row of upgrade buttons off screen while the view moves ("OnMove") and back when it
// stops ("OnStop").
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

class CanvasUpgrade : public hf::Component {
public:
    static constexpr float kHiddenY = -800;
    static constexpr float kMoveTime = 0.2f;

    hf::Ref<hf::GameObject> buttonParents;

    void OnMove();
    void OnStop();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void MoveTo(float y);
    hf::Tween tween_;
};
