/*
 * Drives an Animator frame by frame and checks the state it is in, its clip time and the animation
 * events it sends out. Most tests share one creature controller: they set parameters, run frames
 * and read the result from the animator and from a recorder on the same object. Parameters take
 * effect only when a frame runs, so each test sets them first and checks afterwards. The default
 * frame is 0.02 seconds; tests of long frames pass their own length.
 */
#include "platform/anim/Animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

using ::testing::ElementsAre;
using M = AnimatorConditionMode;
using P = AnimatorParameterType;

// Notes each event with the state that is current at the moment of delivery, so an entry such as
// "OnAttack@Attack" also shows whether the state had already changed. The animator pointer has to
// be set before the first event arrives, because the callback dereferences it unchecked.
struct EventRecorder : Component, AnimationEventReceiver {
    std::vector<std::string> events;
    Animator* animator = nullptr;
    void OnAnimationEvent(std::string_view name) override {
        events.push_back(std::string(name) + "@" + animator->currentStateName());
    }
    int Count(const std::string& entry) const { return int(std::count(events.begin(), events.end(), entry)); }
};

// A creature's machine: idle and walk loop, the attack plays once with its hit frame and end.
std::shared_ptr<const AnimatorController> CreatureController() {
    // Speed defaults to 1 and scales only Walk and Attack, which name it. Attack returns to Idle
    // without a condition, once its clip has played through (exit time 1). Death has no way out,
    // and its any-state transition stands before the one to Attack. Walk lists Step at 0.5 before
    // Loop at 0, so tests of their order rely on clip time and not on the order of the list.
    return std::make_shared<const AnimatorController>(AnimatorControllerDef{
        .name = "Creature",
        .parameters = {{"Speed", P::Float, 1}, {"IsWalking", P::Bool}, {"Attack", P::Trigger}, {"Die", P::Trigger}},
        .states = {{.name = "Idle", .clip = {.name = "idle", .length = 1, .loop = true}},
                   {.name = "Walk",
                    .clip = {.name = "walk", .length = 1, .loop = true, .events = {{0.5f, "Step"}, {0, "Loop"}}},
                    .speedParameter = "Speed"},
                   {.name = "Attack",
                    .clip = {.name = "attack", .length = 0.5f, .events = {{0.2f, "OnAttack"}, {0.5f, "OnAttackEnd"}}},
                    .speedParameter = "Speed"},
                   {.name = "Death", .clip = {.name = "death", .length = 1}}},
        .transitions = {{.from = "Idle", .to = "Walk", .conditions = {{"IsWalking", M::If}}},
                        {.from = "Walk", .to = "Idle", .conditions = {{"IsWalking", M::IfNot}}},
                        {.from = "Attack", .to = "Idle", .exitTime = 1}},
        .anyStateTransitions = {{.to = "Death", .conditions = {{"Die", M::If}}},
                                {.to = "Attack", .conditions = {{"Attack", M::If}}}},
        .defaultState = "Idle"});
}

// The recorder is added right after the animator, so it stands ahead of any receiver a test adds
// later. One test depends on that order of delivery.
class AnimatorTest : public EngineFixture {
protected:
    AnimatorTest() {
        LoadTestScene();
        auto* go = GameObject::Create("model");
        animator = go->AddComponent<Animator>();
        animator->SetController(CreatureController());
        recorder = go->AddComponent<EventRecorder>();
        recorder->animator = animator;
    }
    Animator* animator;
    EventRecorder* recorder;
};

TEST_F(AnimatorTest, TriggerFiresItsTransitionOnceAndIsConsumed) {
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetTrigger("Attack");
    Run(1);
    EXPECT_EQ(animator->currentStateName(), "Attack");
    // Taking the transition uses up the trigger. If it stayed set, the attack would start again
    // after returning to Idle.
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));
    Run(40);  // 0.8 s: the attack ends and leaves through its exit time, and is not re-entered
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_THAT(recorder->events, ElementsAre("OnAttack@Attack", "OnAttackEnd@Attack"));

    // The trigger is set and withdrawn before a frame runs, so no transition ever sees it.
    animator->SetTrigger("Attack");
    animator->ResetTrigger("Attack");
    Run(5);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndDoNotReenterThemselves) {
    animator->SetTrigger("Attack");
    Run(1);
    animator->SetTrigger("Attack");  // pending while attacking: fires again only after leaving
    Run(1);
    EXPECT_EQ(animator->currentStateName(), "Attack");
    EXPECT_TRUE(animator->IsTriggerSet("Attack"));
    // Die has to win although the Attack trigger is still pending from the step above.
    animator->SetTrigger("Die");
    Run(1);
    EXPECT_EQ(animator->currentStateName(), "Death");
}

TEST_F(AnimatorTest, BoolConditionsSwitchBothWays) {
    animator->SetBool("IsWalking", true);
    Run(1);
    EXPECT_EQ(animator->currentStateName(), "Walk");
    // A bool is not used up as a trigger is: the value stays true, and Walk is kept until it is
    // set to false.
    Run(3);
    EXPECT_EQ(animator->currentStateName(), "Walk");
    animator->SetBool("IsWalking", false);
    Run(1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, FloatAndIntConditionsCompareWithTheirThresholds) {
    // No default state is named, so the machine is expected to begin in Rest, the first in the
    // list. The gap between 0.5 for starting and 0.1 for stopping means that a velocity between
    // them changes nothing.
    auto controller = std::make_shared<const AnimatorController>(AnimatorControllerDef{
        .name = "Thresholds",
        .parameters = {{"Velocity", P::Float}, {"Stage", P::Int}},
        .states = {{.name = "Rest"}, {.name = "Run"}, {.name = "Cracked"}},
        .transitions = {{.from = "Rest", .to = "Run", .conditions = {{"Velocity", M::Greater, 0.5f}}},
                        {.from = "Run", .to = "Rest", .conditions = {{"Velocity", M::Less, 0.1f}}}},
        .anyStateTransitions = {{.to = "Cracked", .conditions = {{"Stage", M::Equals, 3}}}}});
    animator->SetController(controller);
    struct Case {
        float velocity;
        int stage;
        const char* state;
    };
    // Each row follows from the previous one.
    for (Case c : {Case{0.5f, 0, "Rest"}, Case{0.6f, 0, "Run"}, Case{0.3f, 0, "Run"}, Case{0.05f, 0, "Rest"},
                   Case{0.05f, 2, "Rest"}, Case{0.05f, 3, "Cracked"}}) {
        animator->SetFloat("Velocity", c.velocity);
        animator->SetInteger("Stage", c.stage);
        Run(1);
        EXPECT_EQ(animator->currentStateName(), c.state) << "velocity " << c.velocity << " stage " << c.stage;
    }
}

TEST_F(AnimatorTest, EventFiresOncePerPassAcrossFramesLoopWrapsAndLongFrames) {
    animator->SetBool("IsWalking", true);
    Run(1);  // enters Walk: "Loop" at time 0 fires on entry
    // Drops the Loop event fired on entry, so the counts below cover exactly one pass of the clip.
    recorder->events.clear();
    Run(50);  // 1 s of small frames: Step at 0.5, Loop at the wrap
    EXPECT_EQ(recorder->Count("Step@Walk"), 1);
    EXPECT_EQ(recorder->Count("Loop@Walk"), 1);

    recorder->events.clear();
    // At speed 10 a frame of 0.3 seconds advances the clip by 3 seconds, which is three passes of
    // its one-second length. Each pass has to deliver its own Step and Loop in turn, without
    // merging or grouping them.
    animator->SetFloat("Speed", 10);
    Run(1, 0.3f);  // one frame covers three whole passes
    EXPECT_EQ(recorder->Count("Step@Walk"), 3);
    EXPECT_EQ(recorder->Count("Loop@Walk"), 3);
    EXPECT_THAT(recorder->events, ElementsAre("Step@Walk", "Loop@Walk", "Step@Walk", "Loop@Walk", "Step@Walk",
                                              "Loop@Walk"));
}

TEST_F(AnimatorTest, LongFrameOverANonLoopingClipFiresEachEventOnce) {
    animator->SetFloat("Speed", 4);
    animator->SetTrigger("Attack");
    Run(1, 0.3f);  // 1.2 s of a 0.5 s clip: both events, then the clip holds at its end
    EXPECT_THAT(recorder->events, ElementsAre("OnAttack@Attack", "OnAttackEnd@Attack"));
    // The time is held at 1 and does not run on to 2.4, which is 1.2 seconds over a 0.5-second
    // clip.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1);
    // The exit is taken only in the following frame, and leaving the state must not repeat the
    // events.
    Run(1, 0.3f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(recorder->events.size(), 2u);
}

TEST_F(AnimatorTest, SpeedParameterScalesOnlyTheStatesThatAskForIt) {
    animator->SetFloat("Speed", 2);
    Run(10);  // 0.2 s in Idle, which ignores "Speed"
    // Ten frames of 0.02 seconds make 0.2 seconds, and the clip is one second long, so normalized
    // time equals seconds here.
    EXPECT_NEAR(animator->normalizedTime(), 0.2f, 1e-4f);
    animator->SetBool("IsWalking", true);
    Run(10);  // 0.2 s in Walk at double speed
    // Time starts from zero on entering Walk, and the entry frame already plays in full: 0.2
    // seconds times 2 gives 0.4.
    EXPECT_NEAR(animator->normalizedTime(), 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(animator->currentPlaybackSpeed(), 2);
    // Speed 0 freezes the clip where it is, neither rewinding it nor leaving the state.
    animator->SetFloat("Speed", 0);
    Run(10);
    EXPECT_NEAR(animator->normalizedTime(), 0.4f, 1e-4f);
}

TEST_F(AnimatorTest, ScaledTimeDrivesPlayback) {
    engine->time().timeScale = 0;
    Run(10);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
    // Ten frames cover 0.2 unscaled seconds, and at half scale the clip moves by 0.1.
    engine->time().timeScale = 0.5f;
    Run(10);
    EXPECT_NEAR(animator->normalizedTime(), 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, ReenablingReturnsToDefaultsButTheFirstEnableKeepsBuilderValues) {
    // The callback runs while the scene is being built, before its objects wake. The value set
    // there therefore exists before the first enable, which must not reset it.
    LoadTestScene([](Scene&) {
        auto* go = GameObject::Create("built");
        auto* a = go->AddComponent<Animator>();
        a->SetController(CreatureController());
        a->SetFloat("Speed", 2);  // as a creature sets its speed when it is created
    });
    auto* a = engine->FindObjectByName("built")->GetComponent<Animator>();
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 2);
    a->SetBool("IsWalking", true);
    Run(1);
    ASSERT_EQ(a->currentStateName(), "Walk");
    // Switching the object off and on starts the animator afresh: the state goes back to Idle, the
    // bool to false, and Speed to the controller's default of 1, not to the 2 set by the builder.
    a->gameObject().SetActive(false);
    a->gameObject().SetActive(true);
    EXPECT_EQ(a->currentStateName(), "Idle");
    EXPECT_FALSE(a->GetBool("IsWalking"));
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 1);
}

TEST_F(AnimatorTest, BadDefinitionsAndUnknownParametersAreLoggedAndIgnored) {
    // The capture has to exist before the controller is made, because the messages checked first
    // are logged while it is being built.
    LogCapture log;
    // State A has a clip of length zero. Its first transition leads to an unknown state, the
    // second compares a bool with Greater, and the third has neither condition nor exit time. Only
    // the fourth is valid, which is why a single transition remains.
    auto controller = std::make_shared<const AnimatorController>(AnimatorControllerDef{
        .name = "Broken",
        .parameters = {{"Go", P::Bool}},
        .states = {{.name = "A", .clip = {.length = 0}}, {.name = "B"}},
        .transitions = {{.from = "A", .to = "Nowhere", .conditions = {{"Go", M::If}}},
                        {.from = "A", .to = "B", .conditions = {{"Go", M::Greater, 1}}},
                        {.from = "A", .to = "B"},
                        {.from = "A", .to = "B", .conditions = {{"Go", M::If}}}}});
    EXPECT_TRUE(log.Contains("AnimatorController Broken: state \"A\" has clip length"));
    EXPECT_TRUE(log.Contains("A -> Nowhere goes to an unknown state; dropped"));
    EXPECT_TRUE(log.Contains("with a mode that does not suit its type; dropped"));
    EXPECT_TRUE(log.Contains("has neither condition nor exit time; dropped"));
    EXPECT_EQ(controller->states()[0].transitions.size(), 1u);

    animator->SetController(controller);
    // Cleared so that the count of one below covers only the unknown parameter. Two identical
    // calls to SetFloat and one GetFloat may add no more than one line between them.
    log.Clear();
    animator->SetFloat("Speed", 3);
    animator->SetFloat("Speed", 3);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Animator on model: no float parameter \"Speed\" in controller Broken; ignored"));
    // Dropping the bad transitions leaves the valid one working, and the zero-length state can
    // still be left.
    animator->SetBool("Go", true);
    Run(1);
    EXPECT_EQ(animator->currentStateName(), "B");
}

TEST_F(AnimatorTest, EventThatSwitchesStateEndsTheOldClipsEvents) {
    // Changes the state from inside an event callback, while the animator is still working through
    // the events of that frame.
    struct Killer : Component, AnimationEventReceiver {
        Animator* animator = nullptr;
        void OnAnimationEvent(std::string_view name) override {
            if (name == "OnAttack") animator->Play("Death");
        }
    };
    auto* killer = animator->gameObject().AddComponent<Killer>();
    killer->animator = animator;
    animator->SetFloat("Speed", 4);
    animator->SetTrigger("Attack");
    // The frame covers 1.2 seconds of the clip and so reaches OnAttackEnd at 0.5 as well. That
    // event must not be sent, because its clip is no longer playing once Death has started.
    Run(1, 0.3f);
    EXPECT_THAT(recorder->events, ElementsAre("OnAttack@Attack"));  // the recorder comes first on the object
    EXPECT_EQ(animator->currentStateName(), "Death");
}

TEST_F(AnimatorTest, ParameterIdsFindTheirParameterInEveryControllerWhateverItsOrder) {
    // An id made from a literal equals one made from a string put together at run time, so
    // identity depends on the text and not on its address.
    const AnimatorParam walking{"IsWalking"};
    EXPECT_EQ(walking, AnimatorParam{std::string("Is") + "Walking"});
    EXPECT_EQ(walking.name(), "IsWalking");

    animator->SetBool(walking, true);
    EXPECT_TRUE(animator->GetBool("IsWalking"));
    Run(1);
    EXPECT_EQ(animator->currentStateName(), "Walk");

    // Same names, other order and one more: the id still lands on the right value.
    auto* other = GameObject::Create("other")->AddComponent<Animator>();
    // IsWalking is second in the creature controller and third here, and Speed moves from first to
    // second. An id that stood for a fixed position would write to the wrong parameter.
    other->SetController(std::make_shared<const AnimatorController>(AnimatorControllerDef{
        .name = "Reordered",
        .parameters = {{"Extra", P::Int}, {"Speed", P::Float, 2}, {"IsWalking", P::Bool}},
        .states = {{.name = "Idle"}}}));
    other->SetBool(walking, true);
    other->SetFloat(AnimatorParam{"Speed"}, 5);
    other->SetInteger(AnimatorParam{"Extra"}, 3);
    EXPECT_TRUE(other->GetBool("IsWalking"));
    EXPECT_FLOAT_EQ(other->GetFloat("Speed"), 5);
    EXPECT_EQ(other->GetInteger("Extra"), 3);
    // The id exists and works in the other controller, but that does not make the parameter known
    // to this one.
    EXPECT_FALSE(animator->HasParameter(AnimatorParam{"Extra"}));
}

TEST_F(AnimatorTest, ParameterIdMissingOrOfTheWrongTypeIsLoggedOnceAndIgnored) {
    LogCapture log;
    const AnimatorParam never{"NeverDeclaredAnywhere"}, walking{"IsWalking"};
    animator->SetTrigger(never);
    animator->SetTrigger(never);
    EXPECT_FALSE(animator->IsTriggerSet(never));
    animator->SetFloat(walking, 1);  // a bool, not a float
    EXPECT_FALSE(animator->GetBool(walking));
    // The trigger set twice gives one line and the wrongly typed SetFloat gives the other. The two
    // reads between them add none.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.Contains("no trigger parameter \"NeverDeclaredAnywhere\" in controller Creature; ignored"));
    EXPECT_TRUE(log.Contains("no float parameter \"IsWalking\""));
}

TEST_F(AnimatorTest, EventsReachReceiversAddedLaterAndNotThoseRemoved) {
    // Adds a second recorder from inside a callback, so the set of receivers grows while an event
    // is being delivered. The check at the top keeps it to one, and the animator pointer is set
    // before the new recorder hears anything.
    struct Adder : Component, AnimationEventReceiver {
        EventRecorder* added = nullptr;
        void OnAnimationEvent(std::string_view) override {
            if (added) return;
            added = gameObject().AddComponent<EventRecorder>();  // joins during the delivery
            added->animator = GetComponent<Animator>();
        }
    };
    animator->SetFloat("Speed", 4);
    animator->SetTrigger("Attack");
    // At speed 4 this frame moves the clip by 0.24 seconds, past OnAttack at 0.2 but short of
    // OnAttackEnd at 0.5. The next frame adds 0.4 and passes the end.
    Run(1, 0.06f);  // the hit frame reaches the first receiver
    ASSERT_EQ(recorder->events.size(), 1u);

    auto* adder = animator->gameObject().AddComponent<Adder>();
    Run(1, 0.1f);  // the attack's end: the adder adds a recorder, which hears the same event
    ASSERT_NE(adder->added, nullptr);
    EXPECT_EQ(recorder->events.size(), 2u);
    EXPECT_EQ(adder->added->events.size(), 1u);

    Destroy(recorder);
    // One frame for two things: the destroyed recorder is removed, and the finished attack goes
    // back to Idle, without which the new trigger would stay pending.
    Run(1);
    animator->SetTrigger("Attack");
    Run(1, 0.06f);
    EXPECT_EQ(adder->added->events.size(), 2u);  // the cache saw the removal: nothing dangles
}

}  // namespace
}  // namespace hf::test
