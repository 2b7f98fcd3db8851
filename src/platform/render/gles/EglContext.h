#pragma once
// An OpenGL ES 3 context with no window (EGL surfaceless: Mesa runs it on the CPU where there is no
// GPU), current on the thread that made it until released. For drawing offscreen: the window and the tests.
#include <string>

#include "platform/core/LeakCheck.h"

namespace hf {

class EglContext {
public:
    EglContext() = default;
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;
    ~EglContext();

    /// False with the reason in `error` where no GL ES 3 context can be had.
    bool Create(std::string& error);
    bool valid() const { return context_ != nullptr; }
    /// Makes the context current on this thread (false if it cannot be: another API's context is).
    bool MakeCurrent();
    /// Leaves this thread with no current context.
    void Release();

private:
    // The driver keeps what it allocates for the process's life, partly from modules it unloads.
    [[maybe_unused]] SystemLibrariesAllocate driver_;
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace hf
