#pragma once
// FIXME: interface to be filled in when the service is built.

namespace hf {

class DailyStreak {
public:
    virtual ~DailyStreak() = default;
};

}  // namespace hf
