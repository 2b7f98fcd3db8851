#pragma once
// FIXME: interface to be filled in when the service is built.

namespace hf {

class SaveService {
public:
    virtual ~SaveService() = default;
};

}  // namespace hf
