#pragma once
// The older, simpler paged list: sub-pages with two arrows and a count image per sub-page, and
// selectable slots (one Selected, the others Unselected unless Locked).
#include <vector>

#include "game/store/ItemSlot.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"

namespace ZarnokGame::StoreSystem {

class itemList : public hf::Component {
public:
    /// [0] the left arrow, [1] the right one.
    std::vector<hf::Ref<hf::GameObject>> arrows;
    /// Index of the shown sub-page.
    int pageCount = 0;
    std::vector<hf::Ref<hf::GameObject>> pages;
    std::vector<hf::Ref<hf::Image>> countList;
    /// [0] the shown sub-page's count image, [1] the others.
    std::vector<hf::Color> pageCountColors{hf::Color{0, 1, 0, 1}, hf::Color::White()};
    const hf::Prefab* pageCountTemplate = nullptr;
    hf::Ref<hf::GameObject> pageCountParent;
    std::vector<hf::Ref<ItemSlot>> slots;

    void NextPage();
    void PreviousPage();
    void SetCountImage();
    void SlotSelected(ItemSlot* slot);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowArrow(size_t index, bool shown);
    void Show(int page);
};

}  // namespace ZarnokGame::StoreSystem
