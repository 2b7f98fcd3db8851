#pragma once
// FIXME: interface to be filled in when the service is built.

namespace hf {

class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
};

}  // namespace hf
