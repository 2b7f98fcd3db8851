/*
 * Keeps one process-wide table that turns an index and a generation into a live object pointer.
 * Registering takes a recycled slot or appends one, unregistering raises the slot's generation and
 * queues the slot for reuse, and resolving compares generations, so a handle to an earlier
 * occupant yields null.
 */
#include "platform/core/Object.h"

#include <vector>

#include "platform/core/Assert.h"

namespace hf {
namespace {

struct Entry {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Entry> entries{Entry{}};  // slot 0 stays empty: the null handle
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};

// Built on first use, so an object constructed during static initialisation still finds the table
// ready.
Registry& R() {
    static Registry r;
    return r;
}

}  // namespace

ObjectHandle ObjectRegistry::Register(Object* object) {
    auto& r = R();
    uint32_t index;
    if (!r.freeSlots.empty()) {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(r.entries.size());
        r.entries.push_back({});
    }
    r.entries[index].object = object;
    ++r.live;
    // A slot first issued as {3, 1} is issued as {3, 2} after one release, so the older handle
    // stops resolving.
    return {index, r.entries[index].generation};
}

void ObjectRegistry::Unregister(ObjectHandle handle) {
    auto& r = R();
    HF_ASSERT(handle.index < r.entries.size() && r.entries[handle.index].generation == handle.generation,
              "unregistering an unknown object");
    auto& e = r.entries[handle.index];
    e.object = nullptr;
    ++e.generation;  // every outstanding handle to this slot now reads as empty
    r.freeSlots.push_back(handle.index);
    --r.live;
}

Object* ObjectRegistry::Resolve(ObjectHandle handle) {
    auto& r = R();
    if (handle.index == 0 || handle.index >= r.entries.size()) return nullptr;
    const auto& e = r.entries[handle.index];
    return e.generation == handle.generation ? e.object : nullptr;
}

size_t ObjectRegistry::LiveCount() { return R().live; }

}  // namespace hf
