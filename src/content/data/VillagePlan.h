#pragma once
// The villages of the village scene as authored in assets/data/villages.json. A structure names a
// shape and its size in blocks; the scene turns that into the blocks a player sees land.
#include <string>
#include <vector>

#include "platform/core/AssetDatabase.h"
#include "platform/core/Math.h"

namespace content {

enum class StructureShape { House, Tower, Mill, Bridge, Well };

/// "house", "tower", "mill", "bridge", "well"; false for any other name.
bool ParseStructureShape(const std::string& text, StructureShape& out);

struct StructureDef {
    /// Unique within its village; part of the structure's save identity.
    std::string name;
    StructureShape shape = StructureShape::House;
    /// Centre of the footprint on the village's ground, world units from the village's centre.
    hf::Vec2 at{};
    /// Degrees about the vertical axis.
    float facing = 0;
    /// Size in blocks (a bridge's width is its length).
    int width = 4;
    int depth = 4;
    int height = 3;
    hf::Color walls = hf::Color::Rgb(0xF4E1C1);
    hf::Color roof = hf::Color::Rgb(0xD9534F);
    hf::Color trim = hf::Color::Rgb(0x7A4A2A);
};

struct VillageDef {
    /// Unique; part of the save identity of its structures.
    std::string name;
    hf::Color ground = hf::Color::Rgb(0x7CC05A);
    /// In building order.
    std::vector<StructureDef> structures;
    /// Ponds and rivers: centre x, z and size x, z on the village's ground, world units.
    struct Water {
        hf::Vec2 at;
        hf::Vec2 size;
    };
    std::vector<Water> water;
};

class VillagePlan : public hf::Asset {
public:
    /// Edge of one block, world units.
    float blockSize = 0.5f;
    /// Offline earnings: the least time away that pays, and the most that is paid, in hours.
    float minNeededOfflineHours = 1;
    float maxOfflineHours = 4;
    /// In building order.
    std::vector<VillageDef> villages;
};

/// Size limits of a structure, in blocks.
inline constexpr int kMinStructureSize = 1;
inline constexpr int kMaxStructureSize = 12;

}  // namespace content
