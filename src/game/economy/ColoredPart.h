#pragma once
// A part of an upgrade button that takes the button's state colour; it also swaps the button's icon.
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Image.h"

class UpgradeButton;

struct ColoredPart {
    hf::Ref<hf::Image> image;
    hf::Color active = hf::Color::White();
    hf::Color inactive{0.6f, 0.6f, 0.6f, 1};
    hf::Color ad = hf::Color::Rgb(0xF28A2E);

    void SetActive(bool isActive, UpgradeButton& button, bool isAdActive);
};
