/*
 * At speed 1, uvRect.x grows by 0.05 per second, whatever the frame rate.
 */
#include "game/village/WaterBlock.h"

#include "platform/engine/Engine.h"

void WaterBlock::Update() {
    if (hf::RawImage* water = waterRenderer.get()) water->uvRect.x += engine().time().deltaTime * speed * 0.05f;
}
