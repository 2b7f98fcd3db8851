#pragma once
#include "platform/core/Component.h"

/// First scene of the game: when it starts, loads the next scene of the build list.
class SplashScreen final : public hf::Component {
public:
    void Start() override;
};
