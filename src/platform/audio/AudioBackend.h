#pragma once
// FIXME: interface to be filled in when the service is built.

namespace hf {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
};

}  // namespace hf
