#include "content/prefabs/CollectionButtons.h"

#include "content/prefabs/CardBookScreen.h"
#include "content/prefabs/UiBuild.h"
#include "game/framework/ButtonSound.h"
#include "platform/ui/Button.h"

namespace content {
namespace {

constexpr int kButtonOrder = 11;  // beside the currency counters and the missions button

hf::Button* RoundButton(hf::GameObject* canvas, const char* name, float y, hf::Color color, const char* icon,
                        const char* en, const char* tr) {
    hf::GameObject* go = ui::Element(name, canvas, {1, 1}, {1, 1}, {-40, y}, {150, 150});
    ui::AddImage(go, color, "circle", true);
    ui::AddImage(ui::Fill("Icon", go, 22), hf::Color::White(), icon);
    auto* button = go->AddComponent<hf::Button>();
    go->AddComponent<ButtonSound>();
    hf::Text* label = ui::Label(go, "Label", {0, -100}, {230, 50}, 36, en, tr, hf::Color::White());
    label->alignment = hf::TextAnchor::UpperCenter;
    return button;
}

}  // namespace

void BuildCollectionButtons() {
    hf::GameObject* cardBook = BuildCardBook();
    hf::GameObject* canvas = ui::Overlay("CollectionButtonsCanvas", kButtonOrder);
    hf::Button* cards = RoundButton(canvas, "CardBookButton", -560, hf::Color::Rgb(0x8E6CC9), "icon:book", "Cards",
                                    "Kartlar");
    hf::Ref<hf::GameObject> cardBookRef = cardBook;
    cards->onClick.Connect([cardBookRef] {
        if (cardBookRef) cardBookRef->SetActive(true);
    });
}

}  // namespace content
