#pragma once
// Texts that game code writes at run time, in the device language ("tr" or English).
#include <string>

/// True when the device speaks Turkish.
bool DeviceIsTurkish();
/// `tr` on a Turkish device when it is not empty, else `en`.
const std::string& Localized(const std::string& en, const std::string& tr);
/// The same for literals.
const char* Localized(const char* en, const char* tr);
