#pragma once
// FIXME: interface to be filled in when the service is built.

namespace hf {

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
};

}  // namespace hf
