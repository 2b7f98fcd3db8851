#pragma once
// dynamic_cast from a component to T, remembered per concrete class. Looking components up by type
// (GetComponent, FindObjectsOfType, the UI's handler searches) is the engine's hottest cast, and a
// failing dynamic_cast walks the whole class hierarchy comparing type names. The answer depends only
// on the object's concrete class, so it is cached: one small open-addressed table per T and thread;
// when the few slots a class may take are full it just costs a fresh dynamic_cast.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Component.h"

namespace hf {

namespace detail {

struct CastEntry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;  // from the Component subobject to the T subobject; kNoCast: not a T
};
inline constexpr std::ptrdiff_t kNoCast = PTRDIFF_MIN;
inline constexpr unsigned kCastSlots = 256;
inline constexpr unsigned kCastProbes = 8;

template <class T>
struct CastTable {
    static thread_local inline CastEntry entries[kCastSlots];
};

inline unsigned CastSlot(const std::type_info* type) {
    return unsigned((uintptr_t(type) * 0x9E3779B97F4A7C15ull) >> 56);  // top 8 bits: 256 slots
}

}  // namespace detail

/// ComponentCast of a live component whose concrete class the caller already knows (`type` is
/// typeid(*c)): lists of components scanned by type need not touch each component.
template <class T>
T* ComponentCastOfType(Component* c, const std::type_info* type) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<U, Component>) {
        return c;
    } else {
        detail::CastEntry* entries = detail::CastTable<U>::entries;
        const unsigned home = detail::CastSlot(type);
        detail::CastEntry* e = nullptr;
        for (unsigned k = 0; k < detail::kCastProbes; ++k) {
            detail::CastEntry& slot = entries[(home + k) % detail::kCastSlots];
            if (slot.type == type || !slot.type) {
                e = &slot;
                break;
            }
        }
        if (!e || e->type != type) {
            U* t = dynamic_cast<U*>(c);
            if (!e) return t;
            e->type = type;
            e->offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : detail::kNoCast;
        }
        if (e->offset == detail::kNoCast) return nullptr;
        return reinterpret_cast<U*>(reinterpret_cast<char*>(c) + e->offset);
    }
}

template <class T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        return ComponentCastOfType<T>(c, &typeid(*c));
    }
}

template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<std::remove_cv_t<T>>(const_cast<Component*>(c));
}

}  // namespace hf
