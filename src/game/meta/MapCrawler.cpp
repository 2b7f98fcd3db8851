/*
 * Moves the map character from the point of the last visited level to that of the current one,
 * then opens that level. Start picks between opening at once and walking; a walk goes through
 * NextLevel, which turns the character and starts the spline follower, and ends in OnTriggerEnter,
 * which stops it and plays the arrival. The arrival sequence finishes in OpenLevel. The walking
 * flag ties these steps together: trigger events count only while it is on.
 */
#include "game/meta/MapCrawler.h"

#include <string>

#include "game/framework/CanvasLoading.h"
#include "game/framework/LevelManager.h"
#include "game/framework/SaveData.h"
#include "game/meta/LevelPoint.h"
#include "platform/anim/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/spline/SplineFollower.h"
#include "platform/tween/TransformTweens.h"

using ZarnokGame::LevelSystem::LevelManager;

LevelPoint* MapCrawler::PointOf(int level) const {
    for (const auto& p : levelPoints)
        if (LevelPoint* point = p.get(); point && point->levelIndex() == level) return point;
    return nullptr;
}

// With LastLevel 4 and current level 5 the character is placed on point 4 and walks to 5; with
// both at 5 it is placed there and the level opens directly. With no LastLevel and current level 1
// neither block below runs, so it walks from wherever the scene put it.
void MapCrawler::Start() {
    follower = GetComponent<hf::SplineFollower>();
    animator = GetComponent<hf::Animator>();
    if (hf::SplineFollower* f = follower.get()) {
        f->speed = speed;
        f->follow = false;
    }
    lastLevel = SaveData::GetInt(kLastLevelKey);
    for (LevelPoint* p : engine().FindObjectsOfType<LevelPoint>()) levelPoints.push_back(p);
    const int current = SaveData::CurrentLevel();
    // A first visit past level 1 starts on the point before the current level, so the walk ends on
    // the current level rather than on the first point of the path.
    if (lastLevel <= 0 && current > 1) {
        // Past the end of the path (a later round of the levels) the walk would stop on the first
        // point and open level 1: the current level opens at once instead.
        if (!PointOf(current - 1)) {
            OpenCurrentLevel();
            return;
        }
        lastLevel = current - 1;
    }

    if (lastLevel > 0) {
        LevelPoint* p = PointOf(lastLevel);
        if (!p) {
            hf::Log::Info("MapCrawler: no level point for level " + std::to_string(lastLevel) +
                          "; opening the current level.");
            OpenCurrentLevel();
            return;
        }
        p->Deactivate();
        transform().SetPosition(p->transform().position());
        if (hf::SplineFollower* f = follower.get(); f && f->spline) {
            // Projecting the point onto the spline gives the path fraction to set off from;
            // without it the follower would not start from where the character stands.
            const double at = f->spline->Project(p->transform().position());
            f->startFraction = at;
            f->SetPercent(at);
        }
        headWeight = 0;
        if (lastLevel >= current || LevelManager::Instance().LevelCount() < current) {
            OpenCurrentLevel();
            return;
        }
    }
    // After an interrupted walk to level 5 the next visit reads 5 here, finds nothing newer and
    // opens the level without walking.
    SaveData::SetInt(kLastLevelKey, current);
    engine().tweens().DelayedCall(kStartDelay, hf::IfAlive(this, &MapCrawler::NextLevel)).SetTarget(this);
}

void MapCrawler::OnDestroy() {
    seq.Kill();
    nextLevelSeq.Kill();
    engine().tweens().Kill(this);
}

void MapCrawler::SetWalking(bool on) {
    walking_ = on;
    if (hf::Animator* a = animator.get()) a->SetBool("IsWalking", on);
    if (hf::SplineFollower* f = follower.get()) f->follow = on;
}

void MapCrawler::LateUpdate() { ApplyHead(); }

// The weight scales a tilt about the x axis: 1 gives -20 degrees, 0.5 gives -10 and 0 none.
void MapCrawler::ApplyHead() {
    if (hf::GameObject* h = head.get())
        h->transform().SetLocalRotation(hf::Quat::Euler({-20.0f * headWeight, 0, 0}));
}

void MapCrawler::NextLevel() {
    auto& tw = engine().tweens();
    hf::Vec3 forward = follower ? follower->CurrentForward() : transform().forward();
    // Flattened so that the character stays upright on a sloping path. A nearly vertical direction
    // leaves almost no length to look along, hence the fallback to its present facing.
    forward.y = 0;
    if (forward.SqrLength() < 1e-8f) forward = transform().forward();
    hf::Ref<MapCrawler> self(this);
    nextLevelSeq.Kill();
    nextLevelSeq = tw.NewSequence()
                       .Append(hf::RotateTo(transform(), hf::Quat::LookRotation(forward), animationStepTime))
                       .Join(tw.Virtual(headWeight, 0, animationStepTime * 0.5f,
                                        [self](float w) { self.get()->headWeight = w; }))
                       .AppendCallback([self] {
                           // Following starts only after the turn is complete, so the character
                           // does not slide along the path while still rotating.
                           if (self) self.get()->SetWalking(true);
                       });
    nextLevelSeq.SetUnscaled().SetLink(gameObject().handle());
}

// With current level 5 and a start on point 2, points 3 and 4 are passed and 5 ends the walk.
void MapCrawler::OnTriggerEnter(hf::Collider& other) {
    if (!other.gameObject().CompareTag(LevelPoint::kTag) || !walking_) return;
    LevelPoint* point = other.GetComponent<LevelPoint>();
    if (!point) return;
    // A point before the current level is passed by: the walk ends on the level to be played.
    if (point->levelIndex() < SaveData::CurrentLevel() && LevelManager::Instance().LevelCount() >= SaveData::CurrentLevel())
        return;
    // The follower has to stop first, or it would keep moving the transform that the sequence
    // below animates.
    SetWalking(false);
    const int index = point->levelIndex();
    opening_ = index;
    auto& tw = engine().tweens();
    hf::Vec3 look{transform().position().x, transform().position().y, transform().position().z + 1};
    if (hf::Camera* cam = hf::Camera::main()) {
        hf::Vec3 c = cam->transform().position();
        look = {c.x, transform().position().y, c.z};
    }
    // Measured from the point, not from the character, because the move onto the point comes
    // before the turn.
    hf::Vec3 to = look - point->transform().position();
    to.y = 0;
    hf::Ref<MapCrawler> self(this);
    seq.Kill();
    // At a step time of 1 second the move takes 0.5, the turn 1 with the head raised in its first
    // half, and the level opens after 1.5.
    seq = tw.NewSequence()
              .Append(hf::MoveTo(transform(), point->transform().position(), animationStepTime * 0.5f))
              .Append(hf::RotateTo(transform(), hf::Quat::LookRotation(to.SqrLength() > 1e-8f ? to : transform().forward()),
                                   animationStepTime))
              .Join(tw.Virtual(headWeight, 1, animationStepTime * 0.5f, [self](float w) { self.get()->headWeight = w; }))
              .AppendCallback([self, index] {
                  if (self) self.get()->OpenLevel(index);
              });
    seq.SetUnscaled().SetLink(gameObject().handle());
}

void MapCrawler::OpenLevel(int index) {
    opening_ = index;
    // The callback captures the index and not this object, so it does not depend on the crawler
    // still existing when it runs.
    CanvasLoading::CloseThen([index] { LevelManager::Instance().OpenLevel(index); });
}

void MapCrawler::OpenCurrentLevel() {
    opening_ = SaveData::CurrentLevel();
    // The current level is read again when the callback runs.
    CanvasLoading::CloseThen([] { LevelManager::Instance().OpenLevel(SaveData::CurrentLevel()); });
}
