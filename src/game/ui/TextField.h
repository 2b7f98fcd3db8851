#pragma once
// One UI text registered by ButtonParser, with the template it held when registered.
#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Text.h"

class TextField {
public:
    explicit TextField(hf::Text* field);

    hf::Ref<hf::Text> field;
    /// The text as it was when registered.
    std::string defaultString;
    /// The current text; empty once the text is gone.
    std::string parsedString() const;
};
