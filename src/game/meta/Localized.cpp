#include "game/meta/Localized.h"

#include "platform/engine/Engine.h"
#include "platform/services/DeviceInfo.h"

bool DeviceIsTurkish() {
    const hf::DeviceInfo* device = hf::Engine::Current().services().device.get();
    return device && device->language() == "tr";
}

const std::string& Localized(const std::string& en, const std::string& tr) {
    return DeviceIsTurkish() && !tr.empty() ? tr : en;
}

const char* Localized(const char* en, const char* tr) { return DeviceIsTurkish() && tr && *tr ? tr : en; }
