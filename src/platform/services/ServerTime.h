#pragma once
// FIXME: interface to be filled in when the service is built.

namespace hf {

class ServerTime {
public:
    virtual ~ServerTime() = default;
};

}  // namespace hf
