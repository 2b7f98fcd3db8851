// The test programs' main in the web build. Under node a WebAssembly program can neither fork nor
// start another program, so the suites that do (the crash-safety kills, the runs of the hatchfield
// program) are left out here, said once at the start; the desktop runs them, and the determinism
// test runs the program itself in WebAssembly.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    // A suite that starts the program is named *ProgramTest, or is listed here.
    constexpr const char* kNeedProcesses =
        "*StorageCrash.*:*KillTest.*:*ProgramTest.*:*AutoplayTest.*:*RicherPlayerTest.*:*BadArgumentsTest.*:"
        "*DamagedDataTest.*:*SetPrefTest.*";
    testing::InitGoogleTest(&argc, argv);
    std::string filter = testing::GTEST_FLAG(filter);
    filter += filter.find('-') == std::string::npos ? "-" : ":";
    testing::GTEST_FLAG(filter) = filter + kNeedProcesses;
    if (!testing::GTEST_FLAG(list_tests))
        std::printf("Not run in WebAssembly (they fork or start programs): %s\n", kNeedProcesses);
    return RUN_ALL_TESTS();
}
