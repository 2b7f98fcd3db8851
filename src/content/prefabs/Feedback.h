#pragma once

namespace content {

/// The battle's reactions to the player: the "Not enough money" toast, floating damage numbers and,
/// in a boss battle, the banner that announces it.
void BuildActionFeedback(bool boss);

}  // namespace content
