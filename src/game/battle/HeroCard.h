#pragma once
// One card of the card book: a question mark until a creature of its kind has been released for
// the player, then the kind's name, attack and health and its picture.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelImage.h"
#include "platform/ui/Text.h"

class Creature;

class HeroCard : public hf::Component {
public:
    /// Creature kind; matched upper-cased against the names of released creatures.
    std::string Name;
    /// The kind's name in the device's language, shown once open; empty: Name.
    std::string displayName;
    /// The kind's template (an inactive instance): source of the attack and health shown.
    hf::Ref<Creature> creature;
    /// Picture shown once open: the model `image` draws.
    hf::Ref<hf::GameObject> sprite;
    hf::Ref<hf::Text> nameText, atkText, healthText;
    hf::Ref<hf::ModelImage> image;
    hf::Ref<hf::Image> imageAttack, imageHealth;
    hf::Ref<hf::GameObject> questionMark;
    /// Open from the start.
    bool isActiveCard = false;

    /// "card_" and the upper-cased name: where the opened flag is stored.
    std::string Key() const;
    bool IsOpen() const { return open_; }
    void OpenCard();

    void Awake() override;

private:
    void ShowContent(bool shown);
    bool open_ = false;
};
