/*
 * Writes numbered events through a size-capped JSON Lines log and reads both resulting files back
 * from disk. Each analytics object lives in its own block, so it is closed before the files are
 * measured. The second block reopens the same path, which makes the test cover a restart as well
 * as the move to the older file.
 */
#include "platform/services/JsonLinesAnalytics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "support/Program.h"

namespace hf::test {
namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // Each line must parse by itself, so an event split across the two files would fail here.
        EXPECT_TRUE(nlohmann::json::accept(line)) << file << ": a broken line: " << line;
        lines.push_back(line);
    }
    return lines;
}

TEST(JsonLinesAnalyticsTest, AFullFileMovesAsideWholeAndTheFolderHoldsAtMostTwo) {
    TempDir dir;
    const auto file = dir.path() / "analytics.jsonl", older = dir.path() / "analytics.jsonl.1";
    SimulatedClock clock;
    constexpr uintmax_t kMax = 400;
    {
        JsonLinesAnalytics analytics(file, clock, kMax);
        for (int i = 0; i < 8; ++i) analytics.DesignEvent("event_" + std::to_string(i), float(i));
    }
    auto current = Lines(file), previous = Lines(older);
    EXPECT_LE(std::filesystem::file_size(file), kMax);
    EXPECT_LE(std::filesystem::file_size(older), kMax);
    // Nothing lost at the move: the older file ends where the current one begins.
    ASSERT_FALSE(previous.empty());
    ASSERT_FALSE(current.empty());
    // The cap has to force exactly one move in eight events: with none the older file would be
    // missing, and a second would discard event_0.
    EXPECT_EQ(previous.size() + current.size(), 8u);
    EXPECT_NE(previous.front().find("event_0"), std::string::npos);
    EXPECT_NE(current.back().find("event_7"), std::string::npos);

    // A later start counts what the file already holds; a second move replaces the older file.
    {
        JsonLinesAnalytics analytics(file, clock, kMax);
        for (int i = 8; i < 16; ++i) analytics.DesignEvent("event_" + std::to_string(i), float(i));
    }
    EXPECT_LE(std::filesystem::file_size(file), kMax);
    EXPECT_LE(std::filesystem::file_size(older), kMax);
    EXPECT_NE(Lines(file).back().find("event_15"), std::string::npos);
    // Sixteen events have now passed through, yet the folder holds just the current file and one
    // older file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

}  // namespace
}  // namespace hf::test
