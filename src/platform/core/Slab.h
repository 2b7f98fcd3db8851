#pragma once
// Storage for many small objects of a kind: objects of one size class share slabs of memory, so a
// walk over many of them (every component's update, every collider at a physics sync) reads densely
// packed memory instead of hopping between every game object's scattered allocations. A freed slot
// is reused by the next object of its class; slabs are kept for the life of the process. Main
// thread only. Under the address sanitizer each object gets an allocation of its own, so that a use
// after free still shows.
#include <cstddef>

namespace hf::slab {

/// Larger objects go to the general heap.
inline constexpr std::size_t kLargest = 1024;

void* Allocate(std::size_t bytes);
/// `bytes` as given to Allocate.
void Free(void* p, std::size_t bytes) noexcept;

}  // namespace hf::slab
