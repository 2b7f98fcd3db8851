#pragma once
// Which screen canvas draws over which: one ladder for the whole game. Higher draws on top and gets
// the pointer first. The rule it keeps: an open panel (a screen with a backdrop over the whole
// screen) covers and blocks everything that is not itself a panel, so the HUD, the board's buttons
// and the start button all sit below every panel; only the overlays, which answer or follow the
// player's touch, draw over the panels.
namespace content::order {

inline constexpr int kBoard = 5;        ///< the board's round buttons
inline constexpr int kHud = 10;         ///< currency counters, level, the settings button
inline constexpr int kHudButtons = 11;  ///< the menu buttons beside them
inline constexpr int kStart = 12;       ///< the battle's start button and its hint
inline constexpr int kHub = 20;         ///< the village's and the splash's HUD
/// Feedback that passes over the field for a moment (damage numbers, the boss banner): it may
/// cross what lies below it, and stays under every panel.
inline constexpr int kFeedback = 30;
inline constexpr int kBanner = 31;
inline constexpr int kFeedbackEnd = 40;  ///< first order past the passing feedback
inline constexpr int kUpgrades = 40;    ///< the village's upgrade screen, over its HUD
inline constexpr int kTutorial = 40;    ///< the tutorial's texts, its button and its hand over them
inline constexpr int kTutorialButton = 42;
inline constexpr int kTutorialHand = 45;
inline constexpr int kSideOffer = 48;   ///< offers beside the battle: cards and round buttons, under every screen
inline constexpr int kScreen = 50;      ///< settings, missions: screens opened from the HUD
inline constexpr int kMetaScreen = 52;  ///< quests, spin, rewards, leaderboard, card book
inline constexpr int kMetaOffer = 53;   ///< the quest's claim offer, over its screen
inline constexpr int kStore = 54;
inline constexpr int kOffer = 60;       ///< offers that open by themselves, over the screens
inline constexpr int kLevelEnd = 80;    ///< defeat and success
inline constexpr int kRevive = 85;

/// From here up: overlays, drawn over every panel.
inline constexpr int kOverlay = 900;
inline constexpr int kToast = 900;      ///< it answers a tap on an open panel
inline constexpr int kGuard = 990;      ///< no connection: over every screen, under the flying pieces
// The game's own flying coins (999) and the counter they fly to (1000) sit here too.
inline constexpr int kCurtain = 2000;

}  // namespace content::order
