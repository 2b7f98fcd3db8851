#pragma once
// A multicast callback list with connection ids, for engine and component notifications.
//
// The contract while an emit runs (listeners may connect and disconnect from inside it):
//   - a disconnection takes effect at once: a listener disconnected during an emit, by itself or by
//     another, is not called later in that emit (nor in any emit nested in it);
//   - a listener connected during an emit is first called by the next emit that starts after the
//     outermost emit has finished;
//   - listeners are called in the order they were connected.
// Emitting copies nothing: disconnections leave holes that are closed once no emit runs, and
// connections made meanwhile wait in a side list, so a running callback never moves.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace hf {

template <class... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;

    Signal() = default;
    /// A copy has the same listeners, with the same ids, and is not emitting even when the original is.
    Signal(const Signal& other) : nextId_(other.nextId_) {
        for (const auto* list : {&other.slots_, &other.joining_})
            for (const Slot& s : *list)
                if (s.id != kGone) slots_.push_back(s);
        connected_ = slots_.size();
    }
    Signal& operator=(const Signal& other) {
        if (this != &other) {
            Signal copy(other);
            slots_ = std::move(copy.slots_);
            joining_.clear();
            connected_ = copy.connected_;
            nextId_ = copy.nextId_;
            holes_ = false;
        }
        return *this;
    }

    int Connect(Fn fn) {
        const int id = nextId_++;
        (emitting_ > 0 ? joining_ : slots_).push_back({id, std::move(fn)});
        ++connected_;
        return id;
    }

    void Disconnect(int id) {
        if (id <= 0) return;
        if (Slot* s = Find(slots_, id)) {
            if (emitting_ > 0) {
                s->id = kGone;  // it may be the callback that is running: keep it alive until the emit ends
                holes_ = true;
            } else {
                std::erase_if(slots_, [id](const Slot& x) { return x.id == id; });
            }
            --connected_;
        } else if (Find(joining_, id)) {
            std::erase_if(joining_, [id](const Slot& x) { return x.id == id; });
            --connected_;
        }
    }

    void Emit(Args... args) {
        ++emitting_;
        struct Done {
            Signal& s;
            ~Done() {
                if (--s.emitting_ == 0) s.Settle();
            }
        } done{*this};
        const size_t n = slots_.size();  // nothing is added to slots_ while emitting
        for (size_t i = 0; i < n; ++i)
            if (slots_[i].id != kGone) slots_[i].fn(args...);
    }

    bool IsConnected(int id) const { return id > 0 && (Find(slots_, id) || Find(joining_, id)); }
    /// Listeners connected now, including those waiting for the next emit.
    size_t size() const { return connected_; }

private:
    static constexpr int kGone = 0;
    struct Slot {
        int id;
        Fn fn;
    };

    template <class List>
    static auto* Find(List& list, int id) {
        for (auto& s : list)
            if (s.id == id) return &s;
        return static_cast<decltype(&list[0])>(nullptr);
    }

    void Settle() {
        if (holes_) {
            std::erase_if(slots_, [](const Slot& s) { return s.id == kGone; });
            holes_ = false;
        }
        if (!joining_.empty()) {
            for (auto& s : joining_) slots_.push_back(std::move(s));
            joining_.clear();
        }
    }

    std::vector<Slot> slots_;
    std::vector<Slot> joining_;  // connected during an emit
    size_t connected_ = 0;
    int nextId_ = 1;
    int emitting_ = 0;
    bool holes_ = false;
};

}  // namespace hf
