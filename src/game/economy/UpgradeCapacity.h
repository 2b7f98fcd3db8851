#pragma once
// A count against a capacity; a full capacity blocks further buying. Both setters notify OnChange
// after storing, also when the value did not change.
#include "platform/core/AssetDatabase.h"
#include "platform/core/Signal.h"

namespace ZarnokGame::UpgradeSystem {

class UpgradeCapacity : public hf::Asset {
public:
    int Count() const { return count; }
    void SetCount(int value) {
        count = value;
        OnChange.Emit(*this);
    }
    int Capacity() const { return capacity; }
    void SetCapacity(int value) {
        capacity = value;
        OnChange.Emit(*this);
    }
    bool IsMaxed() const { return count >= capacity; }

    hf::Signal<UpgradeCapacity&> OnChange;

private:
    int count = 0;
    int capacity = 0;
};

}  // namespace ZarnokGame::UpgradeSystem
