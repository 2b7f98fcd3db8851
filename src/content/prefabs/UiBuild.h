#pragma once
// Small builders of UI objects shared by this folder's prefabs.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::ui {

/// A child with a RectTransform: anchored at `anchor` (both corners), pivot `pivot`.
hf::GameObject* Element(const std::string& name, hf::GameObject* parent, hf::Vec2 anchor, hf::Vec2 pivot,
                        hf::Vec2 position, hf::Vec2 size);
/// A child that fills its parent, inset by `inset` canvas units on every side.
hf::GameObject* Fill(const std::string& name, hf::GameObject* parent, float inset = 0);
hf::Image* AddImage(hf::GameObject* go, hf::Color color, const std::string& sprite = {},
                    bool catchesPointer = false);
hf::Text* AddText(hf::GameObject* go, const std::string& text, float size, hf::TextAnchor alignment,
                  hf::Color color = hf::Color::White());

}  // namespace content::ui
