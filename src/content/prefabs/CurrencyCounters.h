#pragma once
// The currency counters of the HUD and the payout effect that flies pieces to them.
#include "platform/core/Prefab.h"

namespace content {

/// A flying coin: a small gold disc with a MoneyPopUI. Lives for the whole run.
const hf::Prefab& MoneyPiecePrefab();
/// A flying resource piece: a small brick with a ResourcePopUI. Lives for the whole run.
const hf::Prefab& ResourcePiecePrefab();

/// In the scene being built: a HUD canvas with the money counter at the top left (and the
/// resource counter at the top right when `withResource`), and the MoneyPopper that pays rewards
/// as pieces flying to them.
void BuildCurrencyCounters(bool withResource);

}  // namespace content
