#pragma once
#include "platform/core/GameObject.h"

namespace content {

/// The card book: a card per player creature kind (egg level), recording kinds as they are
/// released in this scene, and its screen, hidden until opened. Returns the screen's panel.
hf::GameObject* BuildCardBook();

}  // namespace content
