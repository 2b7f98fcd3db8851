#pragma once
// Expectations on the engine's maths types. A failure names the caller's line, not this file's.
#include <gtest/gtest.h>

#include <source_location>

#include "platform/core/Math.h"

namespace hf::test {

/// Each component of `actual` within `tolerance` of `expected`'s.
inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f,
                       std::source_location at = std::source_location::current()) {
    ::testing::ScopedTrace trace(at.file_name(), int(at.line()), "ExpectNear");
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace hf::test
