// Sub-pages of a store page: arrows and dots follow the shown sub-page and stop at either end.
#include "game/store/StorePageRenderer.h"
#include "game/store/itemList.h"

#include "support/GameFixture.h"

namespace {

using namespace ZarnokGame::StoreSystem;

// The static prefab outlives every test, so the pointers that both suites store as a dot template
// stay valid after the setup callback returns. Its root carries an Image because the tests read
// each dot's colour from it.
const hf::Prefab& Dot() {
    static const hf::Prefab prefab{"Dot", [](hf::GameObject& root) { root.AddComponent<hf::Image>(); }};
    return prefab;
}

class StorePageRendererTest : public hf::test::GameFixture {
protected:
    // Everything is wired inside the scene callback, before the first frame runs, so the component
    // finds its sub-pages, arrows and template in place when it starts.
    StorePageRenderer* Build(int subPages) {
        StorePageRenderer* r = nullptr;
        LoadTestScene([&](hf::Scene&) {
            hf::GameObject* go = hf::GameObject::Create("Page");
            r = go->AddComponent<StorePageRenderer>();
            r->settings = &settings;
            for (int i = 0; i < subPages; ++i) r->pages.push_back(hf::GameObject::Create("Sub" + std::to_string(i), go));
            // Starting at 1 leaves Sub0 as the only active sub-page: with three, Sub1 and Sub2 are
            // switched off; with one, the loop does nothing.
            for (int i = 1; i < subPages; ++i) r->pages[size_t(i)]->SetActive(false);
            r->leftArrow = hf::GameObject::Create("Left", go)->AddComponent<hf::Button>();
            r->rightArrow = hf::GameObject::Create("Right", go)->AddComponent<hf::Button>();
            // Only the left arrow is hidden by hand. The right one starts active, so a single
            // sub-page passes its test only if the renderer hides that arrow itself.
            r->leftArrow->gameObject().SetActive(false);
            r->pageDotTemplate = &Dot();
            r->pageDotParent = hf::GameObject::Create("Dots", go);
        });
        // The tests look at the dots and at `initialized` straight after Build, so the starting
        // frame has to pass here.
        Run(1);
        return r;
    }
    static bool Shown(const hf::Ref<hf::Button>& b) { return b->gameObject().activeSelf(); }
    // Gives an index only when exactly one sub-page is active. If 0 and 2 were both active,
    // `shown` would be 2 but `count` 2 as well, and the result -1, so comparing with an index also
    // proves that the others are closed.
    static int ShownPage(StorePageRenderer* r) {
        int shown = -1, count = 0;
        for (size_t i = 0; i < r->pages.size(); ++i)
            if (r->pages[i]->activeSelf()) shown = int(i), ++count;
        return count == 1 ? shown : -1;
    }
    // The renderer keeps a pointer to this member, and the tests compare dot colours with the same
    // object, so they do not depend on particular colour values.
    StoreRenderSettings settings;
};

TEST_F(StorePageRendererTest, SingleSubPageHidesBothArrowsAndMakesNoDots) {
    StorePageRenderer* r = Build(1);
    EXPECT_FALSE(Shown(r->leftArrow));
    EXPECT_FALSE(Shown(r->rightArrow));
    EXPECT_TRUE(r->pageDotList.empty());
    EXPECT_TRUE(r->initialized);
}

TEST_F(StorePageRendererTest, ArrowsWalkTheSubPagesAndStopAtEitherEnd) {
    StorePageRenderer* r = Build(3);
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(r->pageDotList.size(), 3u);
    EXPECT_EQ(r->pageDotList[0]->color, settings.dotSelectedColor);
    EXPECT_EQ(r->pageDotList[1]->color, settings.dotColor);

    r->NextPage();
    EXPECT_EQ(ShownPage(r), 1);
    EXPECT_TRUE(Shown(r->leftArrow));
    EXPECT_TRUE(Shown(r->rightArrow));
    EXPECT_EQ(r->pageDotList[1]->color, settings.dotSelectedColor);
    r->NextPage();
    EXPECT_EQ(ShownPage(r), 2);
    EXPECT_FALSE(Shown(r->rightArrow)) << "hidden on reaching the last";
    r->NextPage();
    EXPECT_EQ(ShownPage(r), 2) << "the last sub-page stays";
    EXPECT_TRUE(Shown(r->leftArrow));

    // Two steps back from sub-page 2 reach 0. The right arrow was hidden at the far end, so this
    // also shows that it comes back.
    r->PreviousPage();
    r->PreviousPage();
    EXPECT_EQ(ShownPage(r), 0);
    EXPECT_FALSE(Shown(r->leftArrow));
    EXPECT_TRUE(Shown(r->rightArrow));
    EXPECT_EQ(r->pageDotList[0]->color, settings.dotSelectedColor);
    EXPECT_EQ(r->pageDotList[2]->color, settings.dotColor);
}

}  // namespace

namespace {

using ZarnokGame::StoreSystem::ItemSlot;
using ZarnokGame::StoreSystem::itemList;

class ItemListTest : public hf::test::GameFixture {};

TEST_F(ItemListTest, CountImagesFollowTheSubPageAndSelectionSparesLockedSlots) {
    itemList* list = nullptr;
    std::vector<ItemSlot*> slots;
    LoadTestScene([&](hf::Scene&) {
        hf::GameObject* go = hf::GameObject::Create("List");
        list = go->AddComponent<itemList>();
        for (int i = 0; i < 2; ++i) list->pages.push_back(hf::GameObject::Create("Sub" + std::to_string(i), go));
        list->pages[1]->SetActive(false);
        // The order matters: index 0 is the left arrow and index 1 the right one, which is hidden
        // on the last sub-page.
        list->arrows = {hf::GameObject::Create("Left", go), hf::GameObject::Create("Right", go)};
        list->arrows[0]->SetActive(false);
        list->pageCountTemplate = &Dot();
        // The slots end up as 0 locked, 1 selected, 2 unselected, which the selection check below
        // relies on.
        for (auto type : {ItemSlot::SlotType::Locked, ItemSlot::SlotType::Selected, ItemSlot::SlotType::Unselected}) {
            ItemSlot* s = hf::GameObject::Create("Slot", go)->AddComponent<ItemSlot>();
            s->slotType = type;
            slots.push_back(s);
            list->slots.push_back(s);
        }
    });
    Run(1);
    ASSERT_EQ(list->countList.size(), 2u);
    EXPECT_TRUE(list->arrows[1]->activeSelf());
    list->NextPage();
    EXPECT_TRUE(list->pages[1]->activeSelf());
    EXPECT_FALSE(list->arrows[1]->activeSelf());
    // Colour 0 marks the shown sub-page and colour 1 the rest, so moving from 0 to 1 has to
    // recolour both images.
    EXPECT_EQ(list->countList[1]->color, list->pageCountColors[0]);
    EXPECT_EQ(list->countList[0]->color, list->pageCountColors[1]);

    // Choosing slot 2 releases slot 1, while slot 0 must stay locked instead of being reset to
    // unselected with the others.
    list->SlotSelected(slots[2]);
    EXPECT_EQ(slots[0]->slotType, ItemSlot::SlotType::Locked);
    EXPECT_EQ(slots[1]->slotType, ItemSlot::SlotType::Unselected);
    EXPECT_EQ(slots[2]->slotType, ItemSlot::SlotType::Selected);

    list->gameObject().SetActive(false);
    EXPECT_TRUE(list->pages[0]->activeSelf()) << "closing returns to the first sub-page";
    EXPECT_FALSE(list->pages[1]->activeSelf());
    EXPECT_EQ(list->pageCount, 0);
}

}  // namespace
