/*
 * Exercises a signal that calls its connected listeners in order, mostly in cases where the
 * listeners change the signal while it is emitting. Connect returns an id, which Disconnect and
 * IsConnected take. A removal counts at once, even in the middle of an emit, while an addition
 * waits until the outermost emit has ended. Listeners write to local logs or counters, from which
 * the tests read who was called.
 */
#include "platform/core/Signal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hf::test {
namespace {

using ::testing::ElementsAre;

TEST(Signal, CallsListenersInConnectionOrderWithTheArguments) {
    Signal<int, const std::string&> s;
    std::vector<std::string> heard;
    s.Connect([&](int n, const std::string& w) { heard.push_back("a" + std::to_string(n) + w); });
    s.Connect([&](int n, const std::string& w) { heard.push_back("b" + std::to_string(n) + w); });
    s.Emit(7, "x");
    EXPECT_THAT(heard, ElementsAre("a7x", "b7x"));
}

TEST(Signal, DisconnectionDuringAnEmitTakesEffectAtOnce) {
    Signal<> s;
    std::vector<std::string> heard;
    // Declared ahead of the listeners and captured by reference, since an id is known only once
    // Connect has returned.
    int second = 0, third = 0;
    s.Connect([&] {
        heard.push_back("first");
        s.Disconnect(third);  // a later listener, removed before its turn
    });
    second = s.Connect([&] {
        heard.push_back("second");
        s.Disconnect(second);  // itself, while it runs
        // The listener still reads its captures after removing itself, so the signal must keep the
        // callable alive until this call returns.
        EXPECT_FALSE(s.IsConnected(second));
    });
    third = s.Connect([&] { heard.push_back("third"); });
    s.Emit();
    EXPECT_THAT(heard, ElementsAre("first", "second"));
    EXPECT_EQ(s.size(), 1u);
    heard.clear();
    // The first listener disconnects third again here, which must do nothing.
    s.Emit();
    EXPECT_THAT(heard, ElementsAre("first"));
}

TEST(Signal, ListenerConnectedDuringAnEmitIsFirstCalledByTheNextEmit) {
    Signal<> s;
    std::vector<std::string> heard;
    bool nested = false;
    s.Connect([&] {
        heard.push_back("outer");
        // The nested emit runs this line again. The size is already 2 by then, because the waiting
        // newcomer is counted at once, so "late" is connected a single time.
        if (s.size() == 1) s.Connect([&] { heard.push_back("late"); });
        if (!nested) {
            nested = true;
            s.Emit();  // still inside the first emit: the newcomer waits
        }
    });
    EXPECT_EQ(s.size(), 1u);
    s.Emit();
    // One "outer" comes from the first emit and one from the nested emit; "late" was skipped by
    // both.
    EXPECT_THAT(heard, ElementsAre("outer", "outer"));
    EXPECT_EQ(s.size(), 2u);
    heard.clear();
    s.Emit();
    EXPECT_THAT(heard, ElementsAre("outer", "late"));
}

TEST(Signal, AListenerConnectedAndDisconnectedInOneEmitIsNeverCalled) {
    Signal<> s;
    int calls = 0;
    s.Connect([&] {
        int id = s.Connect([&] { ++calls; });
        EXPECT_TRUE(s.IsConnected(id));
        s.Disconnect(id);
        EXPECT_FALSE(s.IsConnected(id));
    });
    s.Emit();
    s.Emit();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(s.size(), 1u);
}

TEST(Signal, UnknownAndRepeatedDisconnectsAreHarmless) {
    Signal<> s;
    int calls = 0;
    int id = s.Connect([&] { ++calls; });
    // An id this signal never handed out.
    s.Disconnect(id + 100);
    s.Disconnect(0);
    s.Disconnect(id);
    s.Disconnect(id);
    s.Emit();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(s.size(), 0u);
}

TEST(Signal, ACopyMadeDuringAnEmitIsAnOrdinarySignal) {
    Signal<> s;
    Signal<> copy;
    int calls = 0;
    int leaving = s.Connect([&] { ++calls; });
    bool copied = false;
    s.Connect([&] {
        // The copy holds this same listener, with captures that still refer to s and copy. Without
        // the guard, copy.Emit() would change s and assign to copy in the middle of its own emit.
        if (copied) return;
        copied = true;
        s.Disconnect(leaving);
        s.Connect([&] { calls += 10; });
        copy = s;
    });
    s.Emit();
    EXPECT_EQ(calls, 1);
    // The two are this copying listener and the one that adds 10; the disconnected one is not
    // carried over.
    EXPECT_EQ(copy.size(), 2u);
    copy.Connect([&] { calls += 100; });  // called at once on the copy's next emit
    calls = 0;
    copy.Emit();
    // The copying listener returns early and the other two add 10 and 100. Had the copy taken over
    // the state of being inside an emit, its newcomers would still be waiting and these would be
    // missing.
    EXPECT_EQ(calls, 110);
}

}  // namespace
}  // namespace hf::test
