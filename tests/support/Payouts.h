#pragma once
// The flying money of payouts, for tests of the screens that pay: a plain piece and a popper.
#include "game/economy/MoneyPopUI.h"
#include "game/economy/MoneyPopper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/ui/RectTransform.h"

namespace hf::test {

/// A money piece: a rect that flies to the counter and credits as it lands.
inline const Prefab& MoneyPiece() {
    static const Prefab piece{"Piece", [](GameObject& root) {
                                  root.AddComponent<RectTransform>();
                                  root.AddComponent<MoneyPopUI>();
                              }};
    return piece;
}

/// A money popper in the scene being built, flying MoneyPiece()s.
inline MoneyPopper* MakeMoneyPopper() {
    auto* popper = GameObject::Create("MoneyPopper")->AddComponent<MoneyPopper>();
    popper->moneyTemplate = &MoneyPiece();
    return popper;
}

}  // namespace hf::test
