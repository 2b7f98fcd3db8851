/*
 * Hands out the installed host after asserting that one exists.
 */
#include "platform/core/ObjectHost.h"

#include "platform/core/Assert.h"

namespace hf {

ObjectHost& ObjectHost::Current() {
    HF_ASSERT(current_ != nullptr, "no Engine is running");
    return *current_;
}

}  // namespace hf
