#pragma once
// A developer aid: sets the money to `money` when it starts and on every ChangeMoney. No shipped
// scene holds one.
#include "platform/core/Component.h"

class MoneyChanger : public hf::Component {
public:
    float money = 100000;

    void ChangeMoney();
    void Start() override { ChangeMoney(); }
};
