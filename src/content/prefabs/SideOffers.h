#pragma once
// The rewarded-video offers of a battle beyond the revive and refill panels:
//   - the side offers RV_Coin, RV_Speed and RV_RandomEgg, round buttons at the screen's edges
//     (clear of the counters, the missions button, the turrets and the board), popped in by a
//     SideRewardedRenderer when their offer is announced: CoinOffer, SpeedOffer, RandomEggOffer;
//   - the extra-egg card (RV_EggPanel) shown with the start screen, hidden when the battle starts:
//     EggPanel with EggPanelClaim and EggPanelClose;
//   - the rewarded egg slot's overlay template (RV_EggSlot; tap it to watch): RewardedEggSlot;
//   - the interstitial timer, made once per launch.
namespace hf {
struct Prefab;
}

namespace content {

void BuildSideOffers();
void BuildEggPanel();
const hf::Prefab& RewardedEggSlotPrefab();
/// Makes the launch's timer unless one already runs.
void BuildInterstitialTimer();

}  // namespace content
