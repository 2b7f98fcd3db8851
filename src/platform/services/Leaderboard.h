#pragma once
// FIXME: interface to be filled in when the service is built.

namespace hf {

class Leaderboard {
public:
    virtual ~Leaderboard() = default;
};

}  // namespace hf
