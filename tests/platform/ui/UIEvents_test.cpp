#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvents.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

using ::testing::ElementsAre;

// The default screen is the reference one, so canvas units are pixels unless a test changes it.
class UIEventsTest : public EngineFixture {
protected:
    // Loads a scene before each test body, so that the objects the helpers create have one to live
    // in.
    UIEventsTest() { LoadTestScene(); }

    static GameObject* MakeCanvas(const char* name, int sortingOrder) {
        auto* go = GameObject::Create(name);
        go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        go->AddComponent<CanvasScaler>();
        return go;
    }
    /// An element placed by its bottom-left corner, in canvas units.
    template <class T = Image>
    static T* Make(GameObject* parent, const char* name, Rect r) {
        // With anchors and pivot all at {0, 0}, the rect's corner is measured from the parent's
        // bottom-left corner. A child given {0, 0, 200, 200} under a panel at (100, 100) therefore
        // starts at (100, 100) on the screen.
        auto* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = r.min();
        rt->sizeDelta = r.size();
        return go->AddComponent<T>();
    }
    static Button* MakeButton(GameObject* parent, const char* name, Rect r, int* clicks) {
        // The image is what the raycast hits; the button shares its object and receives the press.
        // The handler keeps the clicks pointer, so the counter must outlive the button's use.
        auto* image = Make(parent, name, r);
        auto* button = image->gameObject().AddComponent<Button>();
        button->onClick.Connect([clicks] { ++*clicks; });
        return button;
    }
    // Hides the fixture's Tap of the same name: this one sends both events without a tick between
    // them.
    void Tap(Vec2 p) {
        engine->input().PointerDown(p);
        engine->input().PointerUp(p);
    }
    // Gives the name of the graphic under the point, or "none" when nothing is hit, so that a
    // failed check prints a readable name.
    const char* HitName(Vec2 p) {
        Graphic* g = engine->ui().Raycast(p);
        return g ? g->gameObject().name().c_str() : "none";
    }
};

TEST_F(UIEventsTest, TopmostGraphicWinsAcrossCanvasesAndWithinOne) {
    const Rect area{100, 100, 200, 200};
    auto* high = MakeCanvas("high", 5);
    Make(high, "highImage", area);
    auto* low = MakeCanvas("low", 1);  // created later, sorted lower
    auto* panel = Make(low, "panel", area);
    auto* child = Make(&panel->gameObject(), "child", {0, 0, 200, 200});  // relative to the panel
    auto* sibling = Make(low, "sibling", area);
    const Vec2 p{150, 150};

    EXPECT_STREQ(HitName(p), "highImage");
    // Moves this canvas below the other, whose order is 1, and the next raycast must already use
    // the new order.
    high->GetComponent<Canvas>()->sortingOrder = 0;
    EXPECT_STREQ(HitName(p), "sibling");  // the later sibling draws over the earlier one's subtree
    sibling->gameObject().SetActive(false);
    EXPECT_STREQ(HitName(p), "child");  // a child draws over its parent
    // The child is still drawn but no longer catches the pointer, so the hit falls through to the
    // panel behind it.
    child->raycastTarget = false;
    EXPECT_STREQ(HitName(p), "panel");
    low->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_STREQ(HitName(p), "highImage");
    high->GetComponent<Canvas>()->sortingOrder = 1;
    low->GetComponent<Canvas>()->SetEnabled(true);
    EXPECT_STREQ(HitName(p), "panel");  // equal orders: the canvas created later is on top
    EXPECT_STREQ(HitName({350, 150}), "none");

    // A nested canvas that sorts on its own rises above both.
    auto* popup = GameObject::Create("popup", &panel->gameObject());
    auto* popupCanvas = popup->AddComponent<Canvas>();
    // The popup has no RectTransform and fills the panel, so this image covers 100 to 200 on both
    // axes and contains p.
    Make(popup, "popupImage", {0, 0, 100, 100});
    EXPECT_STREQ(HitName(p), "popupImage");  // drawn inside its parent canvas, as its last element
    popupCanvas->overrideSorting = true;
    // Once it sorts on its own, -1 puts the popup below both canvases, which have order 1, even
    // though it is a child of the panel.
    popupCanvas->sortingOrder = -1;
    EXPECT_STREQ(HitName(p), "panel");
    popupCanvas->sortingOrder = 10;
    EXPECT_STREQ(HitName(p), "popupImage");
}

// The pointer's answer follows every change of what lies below a canvas, however it is made,
// including changes between two hits that read the same layout.
TEST_F(UIEventsTest, HitsFollowChangesOfTheHierarchyAndItsComponents) {
    const Rect area{100, 100, 200, 200};
    const Vec2 p{150, 150};
    auto* left = MakeCanvas("left", 0);
    auto* right = MakeCanvas("right", 1);
    auto* back = Make(left, "back", area);
    auto* front = Make(left, "front", area);
    EXPECT_STREQ(HitName(p), "front");

    front->transform().SetSiblingIndex(0);
    EXPECT_STREQ(HitName(p), "back");
    back->transform().SetParent(&right->transform(), false);
    EXPECT_STREQ(HitName(p), "back");  // moved onto the canvas above
    back->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_STREQ(HitName(p), "front");
    auto* late = GameObject::Create("late", right);
    late->AddComponent<RectTransform>()->sizeDelta = {4000, 4000};
    EXPECT_STREQ(HitName(p), "front");  // nothing drawn on it yet
    late->AddComponent<Image>();
    EXPECT_STREQ(HitName(p), "late");
    engine->Destroy(late);
    Run(1);
    EXPECT_STREQ(HitName(p), "front");
    engine->Destroy(front);
    Run(1);
    EXPECT_STREQ(HitName(p), "none");

    // A group above the canvas's own object counts too.
    auto* holder = GameObject::Create("holder");
    auto* held = MakeCanvas("held", 2);
    Make(held, "heldImage", area);
    EXPECT_STREQ(HitName(p), "heldImage");
    held->transform().SetParent(&holder->transform(), false);
    auto* group = holder->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_STREQ(HitName(p), "none");
    group->SetEnabled(false);
    EXPECT_STREQ(HitName(p), "heldImage");
}

TEST_F(UIEventsTest, CanvasGroupsGateRaycastsAndInteraction) {
    int lowClicks = 0, highClicks = 0;
    const Rect area{100, 100, 200, 200};
    const Vec2 p{150, 150};
    MakeButton(MakeCanvas("low", 0), "lowButton", area, &lowClicks);
    auto* high = MakeCanvas("high", 1);
    auto* outer = GameObject::Create("outer", high)->AddComponent<CanvasGroup>();
    auto* inner = GameObject::Create("inner", &outer->gameObject())->AddComponent<CanvasGroup>();
    MakeButton(&inner->gameObject(), "highButton", area, &highClicks);

    inner->blocksRaycasts = false;  // passes the pointer through to the canvas below
    Tap(p);
    EXPECT_EQ(lowClicks, 1);
    EXPECT_EQ(highClicks, 0);

    inner->blocksRaycasts = true;
    // The inner group is still interactable itself, so this shows that a parent group's setting
    // reaches the button through it. The low button's count stays at 1 because the press is caught
    // here.
    outer->interactable = false;  // still catches the pointer, but its button does not react
    Tap(p);
    EXPECT_EQ(lowClicks, 1);
    EXPECT_EQ(highClicks, 0);
    // The owner is still readable after the release, which lets the check follow a complete tap.
    EXPECT_EQ(engine->input().pressOwner(), &engine->ui());

    // Cuts the inner group off from the outer one, which is still not interactable, so the button
    // reacts again.
    inner->ignoreParentGroups = true;
    Tap(p);
    EXPECT_EQ(highClicks, 1);
}

// A canvas sorted on its own starts from the groups over its object, the same as a lookup from
// the element itself: a group that ignores its parents cuts off the ones above it, even another
// group on its own object that comes before it; a disabled one cuts off nothing.
TEST_F(UIEventsTest, GroupsAboveANestedCanvasCombineAsTheElementsOwnLookup) {
    auto* top = MakeCanvas("top", 0);
    auto* mid = GameObject::Create("mid", top);
    auto* nested = GameObject::Create("nested", mid);
    nested->AddComponent<Canvas>()->overrideSorting = true;
    Image* image = Make(nested, "image", {0, 0, 100, 100});
    auto group = [](GameObject* go, float alpha) {
        auto* g = go->AddComponent<CanvasGroup>();
        g->alpha = alpha;
        return g;
    };
    CanvasGroup* groups[] = {group(top, 0.5f), group(mid, 0.8f), group(mid, 0.6f), group(nested, 0.9f)};
    groups[0]->blocksRaycasts = false;

    std::vector<UIDrawItem> items;
    for (unsigned ignoring = 0; ignoring < 16; ++ignoring)
        for (bool secondOnMidEnabled : {true, false}) {
            SCOPED_TRACE(testing::Message() << "ignoring " << ignoring << (secondOnMidEnabled ? "" : ", one disabled"));
            for (int k = 0; k < 4; ++k) groups[k]->ignoreParentGroups = (ignoring >> k) & 1;
            groups[2]->SetEnabled(secondOnMidEnabled);
            const GroupState expected = CanvasGroup::Resolve(image->gameObject());
            engine->ui().CollectDrawList(items);
            ASSERT_EQ(items.size(), 1u);
            EXPECT_FLOAT_EQ(items[0].alpha, expected.alpha);
            EXPECT_EQ(items[0].blocksRaycasts, expected.blocksRaycasts);
        }
    for (CanvasGroup* g : groups) g->ignoreParentGroups = false;
    groups[2]->SetEnabled(true);
    engine->ui().CollectDrawList(items);
    EXPECT_FLOAT_EQ(items[0].alpha, 0.5f * 0.8f * 0.6f * 0.9f);
    EXPECT_FALSE(items[0].blocksRaycasts);
}

TEST_F(UIEventsTest, NonInteractableButtonTakesThePressButDoesNotClick) {
    int clicks = 0;
    auto* button = MakeButton(MakeCanvas("c", 0), "b", {0, 0, 100, 100}, &clicks);
    button->interactable = false;
    Tap({50, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(engine->input().pressOwner(), &engine->ui());  // the world does not get it
    EXPECT_EQ(button->state(), SelectionState::Disabled);
    // Calling Click() directly is refused as well, so the disabled state does not depend on the
    // pointer path.
    button->Click();
    EXPECT_EQ(clicks, 0);

    button->interactable = true;
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventsTest, ClickNeedsPressAndReleaseOnTheSameControl) {
    int a = 0, b = 0;
    auto* canvas = MakeCanvas("c", 0);
    auto* buttonA = MakeButton(canvas, "a", {0, 0, 100, 100}, &a);
    MakeButton(canvas, "b", {200, 0, 100, 100}, &b);
    // A label over the button catches the pointer and hands it to the button above it.
    Make<Text>(&buttonA->gameObject(), "label", {10, 10, 50, 20});
    auto& input = engine->input();

    // The press starts on a and the release lands on b, which spans 200 to 300. Neither counts a
    // click, but b ends up highlighted because the pointer now rests on it.
    input.PointerDown({50, 50});
    input.PointerMove({250, 50});
    input.PointerUp({250, 50});
    EXPECT_EQ(a + b, 0);
    EXPECT_EQ(buttonA->state(), SelectionState::Normal);
    EXPECT_EQ(engine->FindObjectByName("b")->GetComponent<Button>()->state(), SelectionState::Highlighted);

    input.PointerDown({50, 50});
    EXPECT_EQ(buttonA->state(), SelectionState::Pressed);
    // Leaving the button and coming back before the release keeps the press alive, so this still
    // counts as a click.
    input.PointerMove({250, 50});
    input.PointerMove({60, 40});
    input.PointerUp({60, 40});
    EXPECT_EQ(a, 1);

    // The label covers 10 to 60 by 10 to 30, so press and release hit different graphics. They
    // still count as one click because both lead to the same button.
    input.PointerDown({15, 15});  // on the label
    input.PointerUp({90, 90});    // on the button's own image
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
}

// A control held down while the finger slides off still hears the release (hold-to-act buttons).
TEST_F(UIEventsTest, ReleaseGoesToThePressedHandlerWherever) {
    // Records each event with its x position, so the test can check the order and the place of the
    // release together.
    struct Hold : Component, PointerDownHandler, PointerUpHandler {
        std::vector<std::string> seen;
        void OnPointerDown(const PointerEvent& e) override {
            seen.push_back("down " + std::to_string(int(e.position.x)));
        }
        void OnPointerUp(const PointerEvent& e) override {
            seen.push_back("up " + std::to_string(int(e.position.x)));
        }
    };
    auto* canvas = MakeCanvas("c", 0);
    // The image gives the pointer something to hit; the handler component is found on the same
    // object.
    auto* hold = Make(canvas, "build", {0, 0, 100, 100})->gameObject().AddComponent<Hold>();
    auto& input = engine->input();
    input.PointerDown({50, 50});
    input.PointerMove({700, 50});
    // The release is 600 pixels beyond the element's right edge, and the handler receives that
    // real position, not one clamped to its rect.
    input.PointerUp({700, 50});
    EXPECT_THAT(hold->seen, ElementsAre("down 50", "up 700"));
}

TEST_F(UIEventsTest, SliderFollowsPressAndDragWithinItsRange) {
    auto* canvas = MakeCanvas("c", 0);
    auto* slider = Make(canvas, "slider", {100, 100, 1000, 50})->gameObject().AddComponent<Slider>();
    auto* fill = GameObject::Create("fill", &slider->gameObject())->AddComponent<RectTransform>();
    slider->fillRect = fill;
    std::vector<float> seen;
    slider->onValueChanged.Connect([&](float v) { seen.push_back(v); });
    auto& input = engine->input();

    // The value is the pointer's share of the slider's width: (350 - 100) / 1000 = 0.25.
    input.PointerDown({350, 120});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    input.PointerMove({850, 130});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.75f);
    input.PointerMove({5000, 130});  // beyond the end: clamped
    // Releasing at the end leaves the value at 1, so no fourth notification is sent.
    input.PointerUp({5000, 130});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_THAT(seen, ElementsAre(0.25f, 0.75f, 1.0f));

    seen.clear();
    // Widening the range and switching to whole numbers leave the value at 1, so neither call
    // notifies; seen later holds just 3 and 2.
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    // A third of the way along gives 0.33 * 10 = 3.3, which whole numbers round to 3.
    input.PointerDown({100 + 1000 * 0.33f, 120});
    input.PointerUp({100 + 1000 * 0.33f, 120});
    EXPECT_FLOAT_EQ(slider->value(), 3);
    // Shrinking the range pulls the value from 3 to 2 and notifies listeners, just as a drag
    // would.
    slider->SetMaxValue(2);  // the value stays inside the range
    EXPECT_FLOAT_EQ(slider->value(), 2);
    EXPECT_THAT(seen, ElementsAre(3.0f, 2.0f));
}

TEST_F(UIEventsTest, InputFieldEditsWhileFocusedWithinItsLimit) {
    auto* canvas = MakeCanvas("c", 0);
    auto* field = Make(canvas, "field", {0, 0, 400, 80})->gameObject().AddComponent<InputField>();
    auto* label = Make<Text>(&field->gameObject(), "label", {0, 0, 400, 80});
    // The label covers the whole field, so it is taken out of raycasts to let the tap reach the
    // field's own image.
    label->raycastTarget = false;
    field->textComponent = label;
    field->characterLimit = 5;
    std::vector<std::string> ended;
    field->onEndEdit.Connect([&](const std::string& s) { ended.push_back(s); });
    auto& ui = engine->ui();

    ui.TypeText("ignored");  // nothing focused
    Tap({10, 10});
    ASSERT_TRUE(field->isFocused());
    ui.TypeText("ab\nc");        // line breaks dropped
    // The text already holds abc, so é is the fourth character and x the fifth. Counting bytes
    // would have cut the x, since é takes two.
    ui.TypeText("\xC3\xA9xyz");  // é counts as one character; the limit cuts the rest
    EXPECT_EQ(field->text(), "abc\xC3\xA9x");
    // The first call removes x and the second removes é with both of its bytes, leaving valid
    // text.
    ui.Backspace();
    ui.Backspace();
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(label->text, "abc");

    Tap({900, 900});  // a press elsewhere ends the edit
    EXPECT_FALSE(field->isFocused());
    EXPECT_THAT(ended, ElementsAre("abc"));
    // Typing after the edit has ended is dropped, just like the text typed before the field had
    // focus.
    ui.TypeText("zz");
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(UIEventsTest, PressOnEmptyScreenGoesToTheWorld) {
    // The canvas covers the screen but holds no graphic, so it must not catch the press by itself.
    MakeCanvas("c", 0);
    engine->input().PointerDown({500, 500});
    EXPECT_FALSE(engine->ui().ownsPress());
    EXPECT_EQ(engine->input().pressOwner(), nullptr);
}

// A scene as a builder makes it, on a phone-sized screen, clicked through the pointer.
TEST_F(UIEventsTest, SceneButtonClickedThroughThePointerRunsItsHandler) {
    int clicks = 0;
    // Replaces the scene loaded by the constructor with one whose objects are created inside the
    // build function.
    LoadTestScene([&](Scene&) {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        auto* go = GameObject::Create("StartButton", canvas);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.5f, 0};
        rt->anchoredPosition = {0, 300};
        rt->sizeDelta = {600, 200};
        go->AddComponent<Image>()->sprite = "button";
        go->AddComponent<Button>()->onClick.Connect([&] { ++clicks; });
    });
    // The screen changes after the scene was built, so the layout must follow the new scale: the
    // centre is at 1080 / 2 = 540 and 300 * 0.869856 = 260.96.
    engine->input().SetScreenSize({1080, 1920});
    Run(1);
    auto* button = engine->FindObjectOfType<Button>();
    ASSERT_NE(button, nullptr);
    const float s = 0.869856f;  // scale factor of this screen
    Rect r = button->GetComponent<Image>()->screenRect();
    EXPECT_NEAR(r.center().x, 540, 1e-2f);
    EXPECT_NEAR(r.center().y, 300 * s, 1e-2f);
    EXPECT_NEAR(r.width, 600 * s, 1e-2f);

    // Press and release fall in separate frames here, which shows that the click waits for the
    // release.
    engine->input().PointerDown(r.center());
    Run(1);
    EXPECT_EQ(clicks, 0);
    engine->input().PointerUp(r.center());
    Run(1);
    EXPECT_EQ(clicks, 1);
    // The release is still reported after the tick that followed it.
    EXPECT_TRUE(engine->input().pointer().GetButtonUp());
}

}  // namespace
}  // namespace hf::test
