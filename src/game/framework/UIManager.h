#pragma once
// Shows and hides the scene's screens: by name from code, and through the bus events each screen's
// descriptor lists. Descriptors are collected once per enabling (later ones are not managed).
#include <string_view>
#include <vector>

#include "game/framework/CanvasObject.h"
#include "game/framework/SingletonComponent.h"

namespace ZarnokGame::UISystem {

class UIManager final : public Singleton::SingletonComponent<UIManager> {
public:
    /// The managed descriptors, in collection (creation) order; empty before the first enabling.
    std::vector<hf::Ref<CanvasObject>> canvasObjects;

    /// Shows / hides the first screen whose name equals `name` exactly; nothing when none does.
    void ActivateWithName(std::string_view name);
    void DeactivateWithName(std::string_view name);

    void OnEnable() override;
    void OnDisable() override;

private:
    CanvasObject* Find(std::string_view name) const;
};

}  // namespace ZarnokGame::UISystem
