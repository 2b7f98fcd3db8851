/*
 * Pages through a list of objects by switching one off and another on, with pageCount as the index
 * that paging and the count images share. Start makes a count image per page while a template is
 * set. Both paging methods go through Show, which moves the index and recolours the images.
 * Disabling puts the list back on its first page.
 */
#include "game/store/itemList.h"

namespace ZarnokGame::StoreSystem {

void itemList::Start() {
    pageCount = 0;
    for (size_t i = 0; i < pages.size() && pageCountTemplate; ++i) {
        hf::GameObject* go = hf::Instantiate(*pageCountTemplate, pageCountParent ? &pageCountParent->transform() : nullptr);
        countList.push_back(go->GetComponentInChildren<hf::Image>(true));
    }
    SetCountImage();
}

void itemList::OnEnable() {
    pageCount = 0;
    SetCountImage();
    ShowArrow(1, pages.size() > 1);
}

void itemList::OnDisable() {
    for (const auto& page : pages)
        if (page) page->SetActive(false);
    if (!pages.empty() && pages[0]) pages[0]->SetActive(true);
    pageCount = 0;
}

void itemList::SetCountImage() {
    if (pageCountColors.size() < 2) return;
    for (size_t i = 0; i < countList.size(); ++i)
        if (hf::Image* image = countList[i].get()) image->color = pageCountColors[int(i) == pageCount ? 0 : 1];
}

void itemList::ShowArrow(size_t index, bool shown) {
    if (index < arrows.size() && arrows[index]) arrows[index]->SetActive(shown);
}

// The new page must be a valid index, since only the old one is range-checked here; both callers
// test it first.
void itemList::Show(int page) {
    if (pageCount >= 0 && pageCount < int(pages.size()) && pages[size_t(pageCount)]) pages[size_t(pageCount)]->SetActive(false);
    pageCount = page;
    if (pages[size_t(pageCount)]) pages[size_t(pageCount)]->SetActive(true);
    SetCountImage();
}

void itemList::NextPage() {
    ShowArrow(0, true);
    if (pageCount + 1 >= int(pages.size())) return;
    Show(pageCount + 1);
    // With 3 pages, moving from 1 to 2 makes 2 + 1 equal 3, so the right arrow goes.
    if (pageCount + 1 == int(pages.size())) ShowArrow(1, false);
}

void itemList::PreviousPage() {
    ShowArrow(1, true);
    if (pageCount <= 0) return;
    Show(pageCount - 1);
    if (pageCount == 0) ShowArrow(0, false);
}

// A null slot leaves every slot that is not Locked Unselected.
void itemList::SlotSelected(ItemSlot* slot) {
    if (slot) slot->slotType = ItemSlot::SlotType::Selected;
    for (const auto& ref : slots)
        if (ItemSlot* other = ref.get(); other && other != slot && other->slotType != ItemSlot::SlotType::Locked)
            other->slotType = ItemSlot::SlotType::Unselected;
}

}  // namespace ZarnokGame::StoreSystem
