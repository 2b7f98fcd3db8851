#include "content/prefabs/UiBuild.h"

namespace content::ui {

hf::GameObject* Element(const std::string& name, hf::GameObject* parent, hf::Vec2 anchor, hf::Vec2 pivot,
                        hf::Vec2 position, hf::Vec2 size) {
    auto* go = hf::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<hf::RectTransform>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return go;
}

hf::GameObject* Fill(const std::string& name, hf::GameObject* parent, float inset) {
    auto* go = hf::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<hf::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {-2 * inset, -2 * inset};
    return go;
}

hf::Image* AddImage(hf::GameObject* go, hf::Color color, const std::string& sprite, bool catchesPointer) {
    auto* image = go->AddComponent<hf::Image>();
    image->color = color;
    image->sprite = sprite;
    image->raycastTarget = catchesPointer;
    return image;
}

hf::Text* AddText(hf::GameObject* go, const std::string& text, float size, hf::TextAnchor alignment,
                  hf::Color color) {
    auto* t = go->AddComponent<hf::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = alignment;
    t->color = color;
    t->raycastTarget = false;
    return t;
}

}  // namespace content::ui
