#pragma once
// An expansion of the merge board bought with money: it keeps its slots locked from its start
// until bought, then unlocks them and hides itself. There is no way back.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace hf {
class Text;
}

class Slot;

class SocketBlock : public hf::Component {
public:
    std::vector<hf::Ref<Slot>> slots;
    /// The purchase display (price and button).
    hf::Ref<hf::GameObject> ui;
    /// Money.
    int price = 120000;
    /// The price text's colour, restored after a refused purchase's flash.
    hf::Color priceTextColor = hf::Color::White();
    hf::Ref<hf::Text> priceText;

    /// "$" and the price below 1000, else "$", the whole thousands and "K" ($120K).
    static std::string PriceLabel(int price);

    /// The purchase button: pays and activates, or flashes the price when the money is short.
    void Buy();
    /// Unlocks the slots and hides the block without paying (purchase and restore).
    void Activate();

    void Start() override;
    void OnDestroy() override;

private:
    hf::Sequence flash_;
};
