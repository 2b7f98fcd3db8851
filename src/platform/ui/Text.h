#pragma once
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace hf {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// A label. With richText on, the <size> and <color> tags of RichText.h style parts of it.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 14;  ///< points, in canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;

    /// What to draw, from text, fontSize, color and richText as they are now. Valid until the next
    /// call after any of them changed.
    const std::vector<TextRun>& runs() const;

private:
    mutable std::vector<TextRun> runs_;
    mutable std::string parsedText_;
    mutable float parsedSize_ = 0;
    mutable Color parsedColor_;
    mutable bool parsedRich_ = false;
    mutable bool parsed_ = false;
};

}  // namespace hf
