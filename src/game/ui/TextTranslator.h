#pragma once
// Sets the UI text on its object, at start, to the translation for the device's language: "tr"
// on a Turkish device, "en" everywhere else. A missing "tr" falls back to "en"; a missing "en"
// leaves the text as authored (logged, naming the object).
#include <map>
#include <string>

#include "platform/core/Component.h"

class TextTranslator : public hf::Component {
public:
    /// Language code ("en", "tr") to text; set per object.
    std::map<std::string, std::string> translations;

    void Start() override;
};
