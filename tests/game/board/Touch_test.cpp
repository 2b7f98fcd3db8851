/*
 * Covers the touch side of the board: how an egg is set up for dragging, and how the cursor
 * picture follows the pointer. The first test reads the drag settings and sends the drag events by
 * hand, without any pointer input. The second feeds pointer input to the engine and runs a frame
 * before each look at the picture.
 */
#include <gtest/gtest.h>

#include "game/board/CursorScript.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "game/board/BoardKit.h"

namespace boardtest {
namespace {

class TouchTest : public BoardFixture {};

TEST_F(TouchTest, AnEggDragsAtHalfHeightAndNeverDropsOnEggsOrCreatures) {
    // The layer gets its name before the egg is created, so the egg's drop mask can leave it out.
    hf::Layers::Define(12, "Stickman");
    EggChain chain(1);
    LoadBoard({});
    hf::GameObject* egg = hf::Instantiate(chain[0]);
    Run(1);
    auto* drag = egg->GetComponent<hf::Draggable>();
    EXPECT_EQ(drag->damping, Placeable::kSnapBackDamping);
    EXPECT_EQ(drag->height, 0.5f);
    hf::LayerMask mask{drag->dropMask};
    EXPECT_FALSE(mask.Contains(kPlaceableLayer));
    EXPECT_FALSE(mask.Contains(12));
    EXPECT_TRUE(mask.Contains(kSlotLayer));
    // Only eggs and creatures are left out; an ordinary layer such as 0 must remain a valid place
    // to drop.
    EXPECT_TRUE(mask.Contains(0));

    auto* placeable = egg->GetComponent<Placeable>();
    int selected = 0, deselected = 0;
    placeable->OnSelected.Connect([&] { ++selected; });
    placeable->OnDeselected.Connect([&] { ++deselected; });
    drag->OnSelected.Emit();
    // The drop result is empty, as nothing was hit, and the release must still reach the placeable
    // as a deselection.
    drag->OnReleased.Emit(hf::DropResult{});
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(deselected, 1);
}

TEST_F(TouchTest, TheCursorFollowsThePointerAndShowsThePress) {
    hf::Ref<CursorScript> cursor;
    LoadBoard([&] {
        hf::GameObject* canvas = hf::GameObject::Create("CursorCanvas");
        canvas->AddComponent<hf::RectTransform>();
        canvas->AddComponent<hf::Canvas>();
        hf::GameObject* picture = hf::GameObject::Create("Cursor", canvas);
        auto* rect = picture->AddComponent<hf::RectTransform>();
        // Both anchors sit at the canvas corner, so the position checked below is measured from
        // there.
        rect->anchorMin = rect->anchorMax = {0, 0};
        cursor = hf::GameObject::Create("CursorScript")->AddComponent<CursorScript>();
        cursor->cursorCanvas = canvas;
        cursor->cursor = picture->AddComponent<hf::Image>();
        cursor->defaultCursor = "hand";
        cursor->onClick = "hand_pressed";
    });
    engine->input().PointerMove({100, 200});
    engine->input().PointerDown({100, 200});
    Run(1);
    // The picture does not take the pointer's own numbers: (100, 200) must give (160, 300).
    EXPECT_EQ(cursor->cursor->GetComponent<hf::RectTransform>()->anchoredPosition, (hf::Vec2{160, 300}));
    EXPECT_EQ(cursor->cursor->sprite, "hand_pressed");
    engine->input().PointerUp({100, 200});
    // The sprite is compared only after another frame, which lets the release take effect.
    Run(1);
    EXPECT_EQ(cursor->cursor->sprite, "hand");
}

}  // namespace
}  // namespace boardtest
