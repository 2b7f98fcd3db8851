/*
 * Checks the components that write into UI texts: filling placeholders on a button, choosing a
 * translation, showing the level and flying a level label to a target. Each test builds a small
 * scene, lets the component pick up its texts and reads the resulting Text or transform. The
 * placeholder tests matter most for order, since a text that has been filled no longer contains
 * its key, and what a second call does depends on the force flag.
 */
#include <gtest/gtest.h>

#include "game/framework/SaveData.h"
#include "game/ui/ButtonParser.h"
#include "game/ui/LevelText.h"
#include "game/ui/LevelTextAnim.h"
#include "game/ui/TextTranslator.h"
#include "platform/services/DesktopDeviceInfo.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

using Keys = std::vector<std::string>;

TEST(ButtonParserKeys, PlaceholdersAreRunsOfAsciiLettersBetweenAsterisks) {
    struct Case {
        const char* text;
        Keys keys;
    } cases[] = {
        {"Buy *price*$", {"price"}},
        {"**", {""}},
        {"*item_1* *a1* *b c*", {}},
        {"*level* - *price*", {"level", "price"}},
        {"*price* or *price*", {"price", "price"}},
        {"*a**b*", {"a", "b"}},
        {"*x *y*", {"y"}},
        {"*\xc3\xa7*", {}},  // a non-ASCII letter
        {"no placeholders", {}},
    };
    // The table's edge cases: two adjacent asterisks give an empty key, while a digit, underscore
    // or space breaks a run. In "*x *y*" the space ends the first attempt and the next asterisk
    // opens a new one. In "*a**b*" a closing asterisk is not reused as an opening one.
    for (auto& c : cases) EXPECT_EQ(ButtonParser::FindKeys(c.text), c.keys) << c.text;
}

class ButtonParserTest : public EngineFixture {
protected:
    ButtonParserTest() {
        LoadTestScene([this](Scene&) {
            auto* button = GameObject::Create("UpgradeButton");
            price = AddText(button, "Price", "Buy *price*$");
            both = AddText(button, "Both", "*level*: *price*");
            auto* hidden = GameObject::Create("Hidden", button);
            // Switched off before its text is added, to show that the parser also collects texts
            // under inactive children.
            hidden->SetActive(false);
            name = AddText(hidden, "Name", "*displayName*");
            // Added last, when all three texts exist with their placeholders still in them.
            parser = button->AddComponent<ButtonParser>();
        });
    }
    static Text* AddText(GameObject* parent, const char* objectName, const char* content) {
        auto* t = GameObject::Create(objectName, parent)->AddComponent<Text>();
        t->text = content;
        return t;
    }
    ButtonParser* parser = nullptr;
    Text *price = nullptr, *both = nullptr, *name = nullptr;
};

TEST_F(ButtonParserTest, ForcedDefaultCanBeSetAgain) {
    parser->SetText("price", "250", true);
    EXPECT_EQ(price->text, "Buy 250$");
    EXPECT_EQ(both->text, "*level*: 250");  // the other placeholder stays
    // The text now reads "Buy 250$" and holds no placeholder, so the second value can appear only
    // because force starts again from the authored text.
    parser->SetText("price", "300", true);
    EXPECT_EQ(price->text, "Buy 300$");
    EXPECT_EQ(both->text, "*level*: 300");
}

TEST_F(ButtonParserTest, WithoutForceDefaultTheFilledTextStays) {
    parser->SetText("price", "250", false);
    // Without force the replacement works on the current text. "*price*" is already gone, so 300
    // finds nothing to replace, while "*level*" is still there and can be filled afterwards.
    parser->SetText("price", "300", false);
    EXPECT_EQ(price->text, "Buy 250$");
    parser->SetText("level", "Level 2", false);
    EXPECT_EQ(both->text, "Level 2: 250");
}

TEST_F(ButtonParserTest, ColourSizeAndFullTextReachEveryTextOfTheKey) {
    parser->SetColor("price", Color::Red());
    parser->SetFontSize("price", 40);
    EXPECT_EQ(price->color, Color::Red());
    EXPECT_EQ(both->color, Color::Red());
    EXPECT_FLOAT_EQ(both->fontSize, 40);
    EXPECT_EQ(name->color, Color::White());
    // Replaces the whole text and not just the placeholder, so the label shared with "level" loses
    // its other key as well.
    parser->SetFullText("price", "FULL");
    EXPECT_EQ(price->text, "FULL");
    EXPECT_EQ(both->text, "FULL");
    parser->SetFullText("displayName", "SPEED");  // inactive texts are registered too
    EXPECT_EQ(name->text, "SPEED");
    // Calls with an unknown key change nothing and add no entry, which the unchanged size of 3
    // confirms.
    parser->SetText("missing", "x", true);
    parser->SetColor("missing", Color::Green());
    EXPECT_EQ(parser->texts.size(), 3u);
}

class TextTranslatorTest : public EngineFixture {
protected:
    // Builds a new scene for each call and returns what the label shows after one frame. A null
    // language removes the device service altogether, which stands for a platform that cannot
    // report one.
    std::string Translate(const char* language, std::map<std::string, std::string> translations) {
        if (language)
            engine->services().device = std::make_unique<DesktopDeviceInfo>(language);
        else
            engine->services().device.reset();
        Text* text = nullptr;
        LoadTestScene([&](Scene&) {
            auto* go = GameObject::Create("Label");
            text = go->AddComponent<Text>();
            text->text = "authored";
            go->AddComponent<TextTranslator>()->translations = translations;
        });
        Run(1);
        return text->text;
    }
};

TEST_F(TextTranslatorTest, PicksTurkishOnATurkishDeviceAndEnglishElsewhere) {
    const std::map<std::string, std::string> both{{"en", "Settings"}, {"tr", "Ayarlar"}};
    EXPECT_EQ(Translate("tr", both), "Ayarlar");
    EXPECT_EQ(Translate("en", both), "Settings");
    EXPECT_EQ(Translate("de", both), "Settings");
    EXPECT_EQ(Translate(nullptr, both), "Settings");
    // The fallback goes one way: a missing Turkish entry gives the English one, but a missing
    // English entry leaves the authored text and does not borrow the Turkish.
    EXPECT_EQ(Translate("tr", {{"en", "Settings"}}), "Settings");
    EXPECT_EQ(Translate("en", {{"tr", "Ayarlar"}}), "authored");
}

class LevelLabelTest : public EngineFixture {};

TEST_F(LevelLabelTest, LevelTextShowsTheStoredLevel) {
    // Stored before the scene is built, so the label finds 7 when it starts.
    SaveData::SetCurrentLevel(7);
    Text* text = nullptr;
    LoadTestScene([&](Scene&) {
        auto* go = GameObject::Create("Level");
        text = go->AddComponent<Text>();
        go->AddComponent<LevelText>();
    });
    Run(1);
    EXPECT_EQ(text->text, "LEVEL 7");
}

TEST_F(LevelLabelTest, LevelTextAnimFliesToItsTargetAndRecolours) {
    LevelTextAnim* anim = nullptr;
    GameObject* target = nullptr;
    LoadTestScene([&](Scene&) {
        target = GameObject::Create("Point");
        target->transform().SetPosition({4, 0, 2});
        auto* label = GameObject::Create("Label");
        label->transform().SetLocalScale({2, 2, 2});
        anim = label->AddComponent<LevelTextAnim>();
        anim->bg = label->AddComponent<Image>();
        anim->textField = GameObject::Create("Text", label)->AddComponent<Text>();
    });
    Run(1);
    // Without a target the call must leave even the scale alone; a completed flight would have
    // brought it from 2 to 1.
    anim->MoveAnim();  // no target yet: nothing
    RunSeconds(0.6f);
    EXPECT_EQ(anim->transform().localScale(), (Vec3{2, 2, 2}));

    anim->target = target;
    anim->MoveAnim();
    // Longer than the flight, so the position, scale and both colours are read at their final
    // values.
    RunSeconds(0.6f);
    EXPECT_NEAR(Distance(anim->transform().position(), {4, 0, 2}), 0, 1e-4f);
    EXPECT_NEAR(anim->transform().localScale().x, 1, 1e-4f);
    EXPECT_EQ(anim->bg->color, Color::Black());
    EXPECT_EQ(anim->textField->color, Color::Black());
}

TEST_F(LevelLabelTest, LevelTextAnimOnACanvasLandsOnTheTargetsScreenPlace) {
    LevelTextAnim* anim = nullptr;
    GameObject* target = nullptr;
    LoadTestScene([&](Scene&) {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto* panel = GameObject::Create("Panel", canvas);
        panel->AddComponent<RectTransform>()->anchoredPosition = {-200, 300};
        // Offset and scale make the label's own coordinates differ from the target's. The target
        // lies (350, -700) from the panel, which at scale 2 is (175, -350) in the label's units,
        // so copying its anchoredPosition would land elsewhere.
        panel->transform().SetLocalScale({2, 2, 1});
        target = GameObject::Create("Slot", canvas);
        target->AddComponent<RectTransform>()->anchoredPosition = {150, -400};
        auto* label = GameObject::Create("Label", panel);
        label->AddComponent<RectTransform>();
        anim = label->AddComponent<LevelTextAnim>();
        anim->target = target;
    });
    Run(1);
    anim->MoveAnim();
    RunSeconds(0.6f);
    // Both places are compared as resolved frames, because the two objects have different parents
    // and their anchored positions are not comparable.
    Vec2 at = RectTransform::FrameOf(anim->gameObject()).origin;
    Vec2 goal = RectTransform::FrameOf(*target).origin;
    EXPECT_NEAR(at.x, goal.x, 1e-2f);
    EXPECT_NEAR(at.y, goal.y, 1e-2f);
}

}  // namespace
}  // namespace hf::test
