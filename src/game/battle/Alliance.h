#pragma once
#include <cstdint>

/// The side a creature fights for.
enum class Alliance : int32_t { Player = 0, Enemy = 1 };
