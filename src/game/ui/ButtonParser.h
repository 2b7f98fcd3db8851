#pragma once
// Turns the texts under a control into templates. A placeholder is a run of ASCII letters between
// two asterisks ("Buy *price*$"), possibly empty ("**" is the empty key); digits, underscores and
// other characters break it. Each text is registered once per placeholder occurrence, under its
// key. The texts are read once, when the parser wakes (or at its first use, if that comes first).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/TextField.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class ButtonParser : public hf::Component {
public:
    /// Every UI text found under the control (inactive ones included).
    std::vector<hf::Ref<hf::Text>> texts;

    /// Replaces "*key*" with `value` in every text of the key, starting from its registered template
    /// when `forceDefault` (so it can be set again), else from its current content.
    void SetText(std::string_view key, std::string_view value, bool forceDefault);
    void SetColor(std::string_view key, hf::Color color);
    void SetFontSize(std::string_view key, float fontSize);
    /// Replaces the whole content of every text of the key.
    void SetFullText(std::string_view key, std::string_view value);

    /// The placeholder keys of `text`, in order, one per occurrence.
    static std::vector<std::string> FindKeys(std::string_view text);

    void Awake() override;

private:
    void Parse();
    std::vector<TextField>* Fields(std::string_view key);

    std::map<std::string, std::vector<TextField>, std::less<>> propertyFieldCouples;
    bool parsed_ = false;
};
