#pragma once
// FIXME: interface to be filled in when the service is built.

namespace hf {

class Haptics {
public:
    virtual ~Haptics() = default;
};

}  // namespace hf
