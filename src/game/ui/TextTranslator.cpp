/*
 * Chooses one entry of translations and writes it into the Text on its object, if there is one.
 */
#include "game/ui/TextTranslator.h"
#include "game/framework/Platform.h"

#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/DeviceInfo.h"
#include "platform/ui/Text.h"

void TextTranslator::Start() {
    auto* text = GetComponent<hf::Text>();
    if (!text) return;
    auto it = Platform::IsTurkish() ? translations.find("tr") : translations.end();
    // Reached for a device in another language as well as for a missing "tr": both leave the
    // iterator at end().
    if (it == translations.end()) it = translations.find("en");
    if (it == translations.end()) {
        hf::Log::Info("TextTranslator: no \"en\" text on " + gameObject().name() + "; keeping its text.");
        return;
    }
    text->text = it->second;
}
