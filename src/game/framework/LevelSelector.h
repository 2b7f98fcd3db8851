#pragma once
#include "platform/core/Component.h"

/// The start-up router: arms the daily reward, clears the first-launch flag and opens the first
/// tutorial scene or, once the tutorial is finished, the village.
class LevelSelector final : public hf::Component {
public:
    void Awake() override;
};
