#pragma once
// The blocks of each structure shape, in the order a builder lays them: bottom course first, each
// course walked round its ring, roofs and tops last.
#include <vector>

#include "content/data/VillagePlan.h"

namespace content {

struct BlockSpec {
    /// Centre of the block in block units: x across, y up (0 = the ground course), z from the front
    /// (negative z) to the back; x and z centred on the footprint.
    hf::Vec3 cell;
    hf::Color color;
};

/// Every block of `structure`; never two in one cell.
std::vector<BlockSpec> ShapeBlocks(const StructureDef& structure);

}  // namespace content
