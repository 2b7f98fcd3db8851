/*
 * Switches a tab to its selected look and asks the store to open its page, while Deactivate
 * restores the unselected look. A tab without a page ignores the press entirely.
 */
#include "game/store/StorePageButton.h"

#include "game/store/Store.h"

namespace ZarnokGame::StoreSystem {

void StorePageButton::OnClick() {
    StorePage* page = storePage.get();
    if (!page) return;
    onClick.Emit();
    if (hf::GameObject* a = activeObject.get()) a->SetActive(true);
    if (hf::GameObject* i = inactiveObject.get()) i->SetActive(false);
    Store::Instance().OpenPage(page);
}

void StorePageButton::Deactivate() {
    if (hf::GameObject* a = activeObject.get()) a->SetActive(false);
    if (hf::GameObject* i = inactiveObject.get()) i->SetActive(true);
}

}  // namespace ZarnokGame::StoreSystem
