#pragma once
// The analytics service: progression events of levels and named design events.
#include <string_view>

namespace hf {

enum class ProgressionStatus { Start, Complete, Fail };

class Analytics {
public:
    virtual ~Analytics() = default;
    /// `level` is the level number as decimal text; an empty `subLevel` and a score of -1 mean none.
    virtual void ProgressionEvent(ProgressionStatus status, std::string_view level, std::string_view subLevel,
                                  int score) = 0;
    virtual void DesignEvent(std::string_view name) = 0;
    /// A design event carrying a value.
    virtual void DesignEvent(std::string_view name, float value) = 0;
};

std::string_view ToString(ProgressionStatus status);

}  // namespace hf
