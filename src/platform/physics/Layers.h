#pragma once
// The table of layer names, so that content and game code can name layers ("Player", "Slot") instead
// of numbering them. Content fills it at start-up; layer 0 is "Default". Process-wide, main thread only.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/physics/LayerMask.h"

namespace hf {

class Layers {
public:
    Layers() = delete;

    /// Names `layer` (0..31). Renaming a layer is allowed; a name already used by another layer, an
    /// empty name or a layer out of range is refused with a log line and false.
    static bool Define(int layer, std::string_view name);
    /// The layer with this name, or -1 (logged) when none has it.
    static int NameToLayer(std::string_view name);
    /// The name of `layer`, or "" when it is unnamed or out of range.
    static const std::string& LayerToName(int layer);
    /// The mask of the named layers; unknown names are logged and left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    /// Forgets every name but "Default" (tests).
    static void Reset();
};

}  // namespace hf
