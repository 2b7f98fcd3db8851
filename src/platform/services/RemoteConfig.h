#pragma once
// FIXME: interface to be filled in when the service is built.

namespace hf {

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
};

}  // namespace hf
