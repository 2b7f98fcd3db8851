#pragma once
// The system libraries behind a window (the display connection, desktop bus, graphics drivers)
// allocate for themselves and keep it for the life of the process, some from libraries they load
// and unload again, which no suppression can name. Under the leak checker, allocations made while
// one of these scopes lives are not counted.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace hf {

struct SystemLibrariesAllocate {
#if defined(__SANITIZE_ADDRESS__)
    SystemLibrariesAllocate() { __lsan_disable(); }
    ~SystemLibrariesAllocate() { __lsan_enable(); }
#else
    SystemLibrariesAllocate() = default;
#endif
    SystemLibrariesAllocate(const SystemLibrariesAllocate&) = delete;
    SystemLibrariesAllocate& operator=(const SystemLibrariesAllocate&) = delete;
};

}  // namespace hf
