#pragma once
// The level-success screen of a battle (CanvasSuccess, shown on "OnGameFinished") with its two
// panels: the multiplier wheel, then the item unlock progress panel, whose end continues to the
// village.
//
// Object names: CanvasSuccess; WheelPanel with SuccessClaimButton, SuccessNoThanks, MultiplierArrow,
// MultiplierArea<i>; ProgressPanel with ProgressExtraButton, ProgressClaimButton, ProgressNoThanks,
// ProgressPicture, StoreButton.
namespace content {

void BuildSuccessScreen(bool bossLevel);

}  // namespace content
