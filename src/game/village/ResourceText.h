#pragma once
// Shows the resource balance as a plain integer on the Text of its own object (removes itself
// when there is none).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

class ResourceText : public hf::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResourceChanged(int resource);

    hf::Ref<hf::Text> text_;
};
