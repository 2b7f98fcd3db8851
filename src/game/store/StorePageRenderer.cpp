/*
 * Start() builds the dots and wires the arrows once, and RenderStorePage() refreshes the name and
 * the cards' locked picture then and on later enables. Arrow presses go through NextPage() or
 * PreviousPage() to ShowPage(), which swaps the visible sub-page and recolours the dots. They
 * share currentActivePage, which indexes both pages and pageDotList, so the two lists must keep
 * the same order.
 */
#include "game/store/StorePageRenderer.h"

#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace ZarnokGame::StoreSystem {
namespace {

void Show(hf::Component* c, bool shown) {
    if (c) c->gameObject().SetActive(shown);
}

}  // namespace

void StorePageRenderer::Start() {
    if (pages.size() > 1) {
        for (size_t i = 0; i < pages.size(); ++i) {
            // Without a template there are no dots, but the arrows still work, as ColourDots()
            // walks the dots that exist rather than the pages.
            if (!pageDotTemplate) break;
            hf::GameObject* dot = hf::Instantiate(*pageDotTemplate, pageDotParent ? &pageDotParent->transform() : nullptr);
            dot->SetName(dot->name() + std::to_string(i));
            // Offsets are centred on zero: with 3 pages and a spacing of 60 the dots land at -60,
            // 0 and 60, with 2 pages at -30 and 30.
            if (auto* rect = dot->GetComponent<hf::RectTransform>())
                rect->anchoredPosition = {(float(i) - float(pages.size() - 1) * 0.5f) * pageDotSpacing, 0};
            // A dot without an image still takes its place in the list, so entry i stays the dot
            // of sub-page i.
            pageDotList.push_back(dot->GetComponentInChildren<hf::Image>(true));
        }
        if (hf::Button* left = leftArrow.get())
            left->onClick.Connect(hf::IfAlive(this, &StorePageRenderer::PreviousPage));
        if (hf::Button* right = rightArrow.get())
            right->onClick.Connect(hf::IfAlive(this, &StorePageRenderer::NextPage));
        ColourDots();
    } else {
        Show(leftArrow.get(), false);
        Show(rightArrow.get(), false);
    }
    if (StorePageButton* button = pageButton.get()) button->Init(storePage.get());
    RenderStorePage();
    initialized = true;
}

void StorePageRenderer::OnEnable() {
    // Until Start() has run, the first render is left to it.
    if (initialized) RenderStorePage();
    if (StorePage* page = storePage.get()) {
        toggleId_ = page->onPageToggle.Connect(hf::IfAlive(this, &StorePageRenderer::OnPageToggle));
        // The page subscribed to is remembered, so OnDisable() disconnects the id from that page
        // even if storePage has been pointed elsewhere since.
        listening_ = page;
    }
}

void StorePageRenderer::OnDisable() {
    if (StorePage* page = listening_.get()) page->onPageToggle.Disconnect(toggleId_);
    listening_ = {};
}

void StorePageRenderer::RenderStorePage() {
    StorePage* page = storePage.get();
    const std::string name = page ? page->pageName : std::string();
    if (hf::Text* t = pageName.get()) {
        // The page data may carry a translated name.
        std::string shown = name;
        if (page && page->data)
            if (auto it = page->data->pageNames.find(language); it != page->data->pageNames.end() && !it->second.empty())
                shown = it->second;
        t->text = shown;
    }
    hf::Log::Info("Store Page Rendered: " + name);
    if (!lockedSprite.empty())
        for (const auto& ref : storeItemRenderers)
            if (StoreItemRenderer* card = ref.get()) card->SetLockedImage(lockedSprite);
}

void StorePageRenderer::OnPageToggle(bool toggle) {
    // The page's content follows its tab; a closed page lets go of its tab.
    if (StorePage* page = storePage.get())
        if (hf::GameObject* content = page->parent.get()) content->SetActive(toggle);
    if (!toggle)
        if (StorePageButton* button = pageButton.get()) button->Deactivate();
}

void StorePageRenderer::ColourDots() {
    for (size_t i = 0; i < pageDotList.size(); ++i)
        if (hf::Image* dot = pageDotList[i].get())
            dot->color = int(i) == currentActivePage ? (settings ? settings->dotSelectedColor : hf::Color{0, 1, 0, 1})
                                                     : (settings ? settings->dotColor : hf::Color::White());
}

// Both the old and the new index subscript pages unchecked, so callers must test the range first.
void StorePageRenderer::ShowPage(int index) {
    if (hf::GameObject* shown = pages[size_t(currentActivePage)].get()) shown->SetActive(false);
    currentActivePage = index;
    if (hf::GameObject* next = pages[size_t(currentActivePage)].get()) next->SetActive(true);
    ColourDots();
}

void StorePageRenderer::NextPage() {
    Show(leftArrow.get(), true);
    if (currentActivePage + 1 >= int(pages.size())) return;
    ShowPage(currentActivePage + 1);
    // From index 1 of 3 pages the move gives 2, and 2 + 1 == 3 hides the right arrow;
    // PreviousPage() brings it back.
    if (currentActivePage + 1 == int(pages.size())) Show(rightArrow.get(), false);
}

void StorePageRenderer::PreviousPage() {
    Show(rightArrow.get(), true);
    if (currentActivePage <= 0) return;
    ShowPage(currentActivePage - 1);
    if (currentActivePage == 0) Show(leftArrow.get(), false);
}

}  // namespace ZarnokGame::StoreSystem
