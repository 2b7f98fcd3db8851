#pragma once
// Shows "LEVEL " and the stored level number, at start.
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class LevelText : public hf::Component {
public:
    /// The text written; the one on this object when left empty.
    hf::Ref<hf::Text> textField;

    void Start() override;
};
