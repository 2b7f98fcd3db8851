#pragma once

namespace content {

/// The store and the card book of the village: their screens, and a button for each at the right
/// edge, under the settings button, clear of the other panels.
void BuildCollectionButtons();

}  // namespace content
