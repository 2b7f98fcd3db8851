#pragma once
// One entry of a wave: an enemy template and how many of it the wave sends.
namespace hf {
struct Prefab;
}

namespace ZarnokGame::Spawner {

struct Spawnable {
    const hf::Prefab* enemy = nullptr;
    int count = 0;
};

}  // namespace ZarnokGame::Spawner
