/*
 * Finds placeholders in the texts under a control and lets callers fill or restyle those texts by
 * key. Parse builds the map from key to text fields once, and the setters reach it through Fields,
 * which parses first if needed. An unknown key changes nothing.
 */
#include "game/ui/ButtonParser.h"

#include "platform/core/GameObject.h"

namespace {
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The search resumes after the inserted value, so a value that contains the placeholder is not
// expanded again. An empty `from` would match without end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (size_t p = 0; (p = text.find(from, p)) != std::string::npos; p += to.size()) text.replace(p, from.size(), to);
    return text;
}
}  // namespace

std::vector<std::string> ButtonParser::FindKeys(std::string_view text) {
    // Leftmost, non-overlapping matches of "\*[A-Za-z]*\*".
    std::vector<std::string> keys;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '*') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < text.size() && IsAsciiLetter(text[j])) ++j;
        // A match consumes its closing asterisk, so "*a*b*" yields just "a". After a failed match
        // the scan moves on by one character, so "*a1*b*" still yields "b".
        if (j < text.size() && text[j] == '*') {
            keys.emplace_back(text.substr(i + 1, j - i - 1));
            i = j + 1;
        } else {
            ++i;
        }
    }
    return keys;
}

void ButtonParser::Awake() { Parse(); }

void ButtonParser::Parse() {
    if (parsed_) return;
    parsed_ = true;
    for (hf::Text* text : gameObject().GetComponentsInChildren<hf::Text>(true)) {
        texts.emplace_back(text);
        for (std::string& key : FindKeys(text->text)) propertyFieldCouples[std::move(key)].emplace_back(text);
    }
}

std::vector<TextField>* ButtonParser::Fields(std::string_view key) {
    Parse();
    auto it = propertyFieldCouples.find(key);
    return it == propertyFieldCouples.end() ? nullptr : &it->second;
}

// Restoring the template also brings back its other placeholders. For "*a* of *b*", set `a` to 3
// with `forceDefault` and then `b` to 5 without it to get "3 of 5".
void ButtonParser::SetText(std::string_view key, std::string_view value, bool forceDefault) {
    auto* fields = Fields(key);
    if (!fields) return;
    const std::string placeholder = "*" + std::string(key) + "*";
    for (TextField& f : *fields) {
        hf::Text* text = f.field.get();
        if (!text) continue;
        text->text = ReplaceAll(forceDefault ? f.defaultString : text->text, placeholder, value);
    }
}

void ButtonParser::SetColor(std::string_view key, hf::Color color) {
    if (auto* fields = Fields(key))
        for (TextField& f : *fields)
            if (f.field) f.field->color = color;
}

void ButtonParser::SetFontSize(std::string_view key, float fontSize) {
    if (auto* fields = Fields(key))
        for (TextField& f : *fields)
            if (f.field) f.field->fontSize = fontSize;
}

// The fields stay registered, but their placeholders are overwritten; a later SetText needs
// `forceDefault` to find them again.
void ButtonParser::SetFullText(std::string_view key, std::string_view value) {
    if (auto* fields = Fields(key))
        for (TextField& f : *fields)
            if (f.field) f.field->text = std::string(value);
}
