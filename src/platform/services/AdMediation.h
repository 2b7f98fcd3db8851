#pragma once
// FIXME: interface to be filled in when the service is built.

namespace hf {

class AdMediation {
public:
    virtual ~AdMediation() = default;
};

}  // namespace hf
