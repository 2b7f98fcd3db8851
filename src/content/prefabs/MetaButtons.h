#pragma once
// The daily and meta loops on a screen the player browses (the village, a battle): the quest chain
// and the reminders, four round buttons in the free columns under the top counters (quests and
// daily rewards on the left under the missions button, the daily spin and the leaderboard on the
// right under the settings button), and the screens they open: quests with the claim offer, the
// spin wheel, the daily-reward pop-up (which also opens by itself once per game start) and the
// leaderboard with the player's name. The screens that need the network carry the connectivity
// guard.
namespace content {

enum class MetaScreen { Village, Battle };

/// On a battle screen the level number shows too, at the top right.
void BuildMetaButtons(MetaScreen screen);

}  // namespace content
