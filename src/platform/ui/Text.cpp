/*
 * Turns a label's text and style into runs, and parses again only when one of the four inputs
 * differs from the copies kept by the last parse.
 */
#include "platform/ui/Text.h"

namespace hf {

const std::vector<TextRun>& Text::runs() const {
    if (parsed_ && parsedText_ == text && parsedSize_ == fontSize && parsedColor_ == color &&
        parsedRich_ == richText)
        return runs_;
    if (richText) {
        runs_ = ParseRichText(text, fontSize, color);
    } else {
        runs_.clear();
        // Empty text gives no runs at all.
        if (!text.empty()) runs_.push_back({text, fontSize, color});
    }
    parsedText_ = text;
    parsedSize_ = fontSize;
    parsedColor_ = color;
    parsedRich_ = richText;
    parsed_ = true;
    return runs_;
}

}  // namespace hf
