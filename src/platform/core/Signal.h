#pragma once
// A tiny multicast callback list with connection ids, for engine notifications (scene loaded,
// application pause). Callbacks connected or disconnected during an emit take effect next emit.
#include <functional>
#include <utility>
#include <vector>

namespace hf {

template <class... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;

    int Connect(Fn fn) {
        slots_.push_back({nextId_, std::move(fn)});
        return nextId_++;
    }
    void Disconnect(int id) { std::erase_if(slots_, [id](const Slot& s) { return s.id == id; }); }
    void Emit(Args... args) {
        auto snapshot = slots_;
        for (auto& s : snapshot)
            if (IsConnected(s.id)) s.fn(args...);
    }
    bool IsConnected(int id) const {
        for (auto& s : slots_)
            if (s.id == id) return true;
        return false;
    }
    size_t size() const { return slots_.size(); }

private:
    struct Slot {
        int id;
        Fn fn;
    };
    std::vector<Slot> slots_;
    int nextId_ = 1;
};

}  // namespace hf
