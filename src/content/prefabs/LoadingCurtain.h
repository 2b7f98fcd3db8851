#pragma once
// The cloud curtain: twelve clouds that cover the screen when a scene starts and part to either side
// (CanvasLoading opens it at start). Scene switches close it first: CanvasLoading::CloseThen.
#include "content/prefabs/SortingOrders.h"

namespace content {

/// Above every other canvas, payouts included.
inline constexpr int kLoadingCurtainOrder = order::kCurtain;

void BuildLoadingCurtain();

}  // namespace content
