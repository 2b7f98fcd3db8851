/*
 * Holds the registered colliders, keeps a snapshot of their world-space shapes with a grid over
 * it, and answers queries and finds contacts from that snapshot. The first collider to register
 * creates the world, and the last to leave destroys it once no step or delivery is running.
 * Queries validate their input, bring the snapshot up to date with EnsureFresh, narrow the
 * candidates with ForEachCandidate and finish with the exact geom tests. Step runs as the engine's
 * fixed-step hook: it syncs, merges the new sorted pair list with the previous one, then delivers
 * exits before enters.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Assert.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

namespace hf {

std::unique_ptr<PhysicsWorld> PhysicsWorld::instance_;

namespace {

// Bit b of row a: layers a and b raise no contacts.
std::array<uint32_t, LayerMask::kLayerCount> g_ignore{};

// Colliders enabled since the last sync are scanned by every query; past this many a sync is cheaper.
constexpr size_t kMaxLoose = 64;

// A sync reads a little of every collider and of its object, which lie apart in memory: asking for
// them some colliders ahead lets the misses overlap. An object is reached through its collider, so
// colliders are fetched first.
constexpr size_t kColliderAhead = 8, kObjectAhead = 4;
constexpr size_t kColliderBytes = 96;  // the base and a shape's fields
constexpr size_t kObjectBytes = 128;   // an object's layer and the hot part of its transform

// Issues one hint per 64 bytes: for 96 bytes that is offsets 0 and 64. A prefetch only affects
// timing, so the byte counts need not match the object sizes exactly.
void PrefetchBytes(const void* p, size_t bytes) {
    const char* c = static_cast<const char*>(p);
    for (size_t at = 0; at < bytes; at += 64) __builtin_prefetch(c + at);
}

// Orders pairs by their two keys, then solid before trigger. As the trigger flag is part of the
// order, a contact whose flag flips between steps is seen as one pair ending and another
// beginning.
bool PairLess(const auto& x, const auto& y) {
    if (x.ka != y.ka) return x.ka < y.ka;
    if (x.kb != y.kb) return x.kb < y.kb;
    return x.trigger < y.trigger;
}
bool SamePair(const auto& x, const auto& y) {
    return x.ka == y.ka && x.kb == y.kb && x.trigger == y.trigger;
}

// Growing the target's bounds by a moving box's half size lets a sweep be tested as a ray from the
// box's centre.
geom::Aabb Grow(const geom::Aabb& b, Vec3 e) {
    return {b.min - e, b.max + e};
}
geom::Aabb Union(const geom::Aabb& a, const geom::Aabb& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y), std::min(a.min.z, b.min.z)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y), std::max(a.max.z, b.max.z)}};
}

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A quaternion too short to normalise, or one with a NaN length (which fails the comparison),
// becomes the identity; {0, 0, 0, 2} becomes {0, 0, 0, 1}.
Quat Normalized(Quat q) {
    float l = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return l > 1e-9f ? Quat{q.x / l, q.y / l, q.z / l, q.w / l} : Quat::Identity();
}

}  // namespace

// ---------------------------------------------------------------- lifetime

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(&engine) {
    // The hook captures `this`, so the destructor has to remove it before the world goes.
    hookId_ = engine.AddFixedStepHook([this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
    engine_->RemoveFixedStepHook(hookId_);
    // Colliders can outlive the world. With slot -1 a later Unregister or Forget returns at once,
    // and Register can add them again.
    for (Collider* c : colliders_) c->slot_ = -1;
}

void PhysicsWorld::Register(Collider& c) {
    if (c.slot_ >= 0) return;
    Engine& engine = Engine::Current();
    if (!instance_) instance_.reset(new PhysicsWorld(engine));
    HF_ASSERT(instance_->engine_ == &engine, "a physics world outlived its engine");
    instance_->Add(c);
}

// The collider leaves the lists before its exits are delivered, so a handler that queries no
// longer finds it and one that disables it again returns early. Retiring comes last, because
// EndContactsOf still uses the world.
void PhysicsWorld::Unregister(Collider& c) {
    if (c.slot_ < 0 || !instance_) return;
    instance_->Remove(c);
    instance_->EndContactsOf(c);
    RetireIfUnused();
}

// Used from the collider's destructor: its pairs are dropped without calling handlers, which must
// not receive an object that is half destroyed.
void PhysicsWorld::Forget(Collider& c) {
    if (c.slot_ < 0 || !instance_) return;
    instance_->Remove(c);
    instance_->DropContactsOf(c);
    RetireIfUnused();
}

// A non-zero busy_ means Step or EndContactsOf is on the stack and still using members. Both lower
// it before a retire is tried again, so an emptied world is not kept.
void PhysicsWorld::RetireIfUnused() {
    if (instance_ && instance_->colliders_.empty() && instance_->busy_ == 0) instance_.reset();
}

// The four lists colliders_, cached_, shapes_ and idents_ are parallel and indexed by slot_, so
// they must grow and shrink together. The snapshot entry goes after the grid's range and stays
// unshaped until EnsureFresh or a sync.
void PhysicsWorld::Add(Collider& c) {
    c.slot_ = int32_t(colliders_.size());
    const Key key{c.gameObject().serial(), c.seq_};
    Push(colliders_, &c);
    Push(cached_, Cached{});
    Push(shapes_, geom::Shape{});
    // The entry index is the size before the push below, so it names exactly the entry added
    // there.
    Push(idents_, Ident{key, c.handle(), int32_t(entries_.size())});
    membershipChanged_ = true;
    Push(entries_, Entry{-1, false, true, {}, &c, c.handle(), key});
}

// Fills the hole with the last collider, so removal costs the same at any slot: removing slot 1 of
// 4 moves slot 3 to 1.
void PhysicsWorld::Remove(Collider& c) {
    const size_t slot = size_t(c.slot_);
    const int32_t entry = idents_[slot].entry;
    if (entry >= 0) {
        // The entry is marked dead, not erased, because the grid and the other colliders' idents
        // refer to entries by index. The next rebuild drops it.
        entries_[size_t(entry)].collider = nullptr;
        entries_[size_t(entry)].live = false;
    }
    Collider* last = colliders_.back();
    colliders_[slot] = last;
    cached_[slot] = cached_.back();
    shapes_[slot] = shapes_.back();
    idents_[slot] = idents_.back();
    last->slot_ = c.slot_;
    colliders_.pop_back();
    cached_.pop_back();
    shapes_.pop_back();
    idents_.pop_back();
    membershipChanged_ = true;
    // Must follow the write to last->slot_: when `c` is itself the last collider, that write gave
    // it its old slot back.
    c.slot_ = -1;
}

void PhysicsWorld::SetIgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) return;
    if (ignore) {
        // Both rows are written so that the lookup works in either order: ignoring 2 and 5 sets
        // bit 5 of row 2 and bit 2 of row 5.
        g_ignore[size_t(a)] |= 1u << b;
        g_ignore[size_t(b)] |= 1u << a;
    } else {
        g_ignore[size_t(a)] &= ~(1u << b);
        g_ignore[size_t(b)] &= ~(1u << a);
    }
    if (instance_) ++instance_->snapshotVersion_;  // the contacts it makes may differ now
}

bool PhysicsWorld::IgnoresLayerCollision(int a, int b) {
    if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) return false;
    return (g_ignore[size_t(a)] >> b) & 1u;
}

PhysicsStats PhysicsWorld::stats() const {
    return {colliders_.size(), pairs_.size(), syncs_, growths_ + grid_.growths()};
}

// ---------------------------------------------------------------- snapshot

PhysicsWorld::Stamp PhysicsWorld::Now() const {
    // Equal stamps mean the same phase. step_ tells apart the fixed steps of one frame, and
    // inFixedStep tells a step from the rest of the frame.
    const Time& t = engine_->time();
    return {t.frameCount, step_, t.inFixedStep};
}

// Shapes an entry added since the last rebuild. The extent has to grow with it, since CastReach
// would otherwise cut casts short of the new collider.
void PhysicsWorld::ShapeEntry(Entry& e) {
    if (!e.collider) return;
    e.layer = e.collider->gameObject().layer();
    e.trigger = e.collider->isTrigger;
    e.collider->ComputeShape(e.collider->transform().localToWorld(), e.shape);
    extent_ = hasExtent_ ? Union(extent_, e.shape.bounds) : e.shape.bounds;
    hasExtent_ = true;
}

namespace {

// The collider's own fields that its shape is made from.
void FieldsOf(const Collider& c, float (&out)[8]) {
    // Slots a kind does not use keep the zeros the caller put there, so they compare equal. A new
    // field that affects a shape must be added here, or a sync will miss changes to it.
    switch (c.kind()) {
        case Collider::Kind::Sphere: {
            auto& s = static_cast<const SphereCollider&>(c);
            out[0] = s.center.x, out[1] = s.center.y, out[2] = s.center.z, out[3] = s.radius;
            break;
        }
        case Collider::Kind::Box: {
            auto& b = static_cast<const BoxCollider&>(c);
            out[0] = b.center.x, out[1] = b.center.y, out[2] = b.center.z;
            out[3] = b.size.x, out[4] = b.size.y, out[5] = b.size.z;
            break;
        }
        case Collider::Kind::Capsule: {
            auto& k = static_cast<const CapsuleCollider&>(c);
            out[0] = k.center.x, out[1] = k.center.y, out[2] = k.center.z;
            out[3] = k.radius, out[4] = k.height, out[5] = float(k.direction);
            break;
        }
    }
}

// Compared bit for bit: a NaN field never matches, so it is reshaped every time, as before.
bool SameFields(const float (&a)[8], const float (&b)[8]) {
    return std::equal(std::begin(a), std::end(a), std::begin(b), [](float x, float y) { return x == y; });
}

}  // namespace

// Returns whether anything the snapshot copies has changed. A new layer or trigger flag changes
// the snapshot without recomputing the shape.
bool PhysicsWorld::Refresh(Collider& c, Cached& cached, geom::Shape& shape) {
    bool changed = false;
    const int layer = c.gameObject().layer();
    if (cached.layer != layer || cached.trigger != c.isTrigger) {
        cached.layer = layer;
        cached.trigger = c.isTrigger;
        changed = true;
    }
    float fields[8] = {};
    FieldsOf(c, fields);
    // A shapedAt of 0 marks a collider that has not been shaped yet; it is tested first, so the
    // cached fields are not consulted for one.
    if (cached.shapedAt == 0 || !SameFields(fields, cached.fields) || c.transform().ChangedSince(cached.shapedAt)) {
        std::copy(std::begin(fields), std::end(fields), std::begin(cached.fields));
        cached.shapedAt = Transform::ChangeClock();
        c.ComputeShape(c.transform().localToWorld(), shape);
        changed = true;
    }
    return changed;
}

bool PhysicsWorld::RefreshFields(Collider& c, Cached& cached, geom::Shape& shape) {
    // Every collider was shaped at the last sync and nothing moved since, so its object and
    // transform need no reading: only what lies in the collider itself can differ.
    bool changed = false;
    if (cached.trigger != c.isTrigger) {
        cached.trigger = c.isTrigger;
        changed = true;
    }
    float fields[8] = {};
    FieldsOf(c, fields);
    if (!SameFields(fields, cached.fields)) {
        std::copy(std::begin(fields), std::end(fields), std::begin(cached.fields));
        cached.shapedAt = Transform::ChangeClock();
        c.ComputeShape(c.transform().localToWorld(), shape);
        changed = true;
    }
    return changed;
}

void PhysicsWorld::Sync() {
    // A differing entry count also forces a rebuild, since entries then no longer match colliders
    // one to one.
    bool changed = membershipChanged_ || entries_.size() != colliders_.size();
    const size_t n = colliders_.size();
    // The short path holds only if no collider came or went and neither global clock moved; one
    // moved transform or changed layer anywhere sends all colliders through Refresh.
    if (!membershipChanged_ && syncedMoves_ == Transform::ChangeClock() && syncedLayers_ == GameObject::LayerClock()) {
        for (size_t i = 0; i < n; ++i) {
            if (i + kColliderAhead < n) PrefetchBytes(colliders_[i + kColliderAhead], kColliderBytes);
            // `|=` does not short-circuit, so the remaining colliders are still refreshed after
            // the first change is found.
            changed |= RefreshFields(*colliders_[i], cached_[i], shapes_[i]);
        }
    } else {
        for (size_t i = 0; i < n; ++i) {
            if (i + kColliderAhead < n) PrefetchBytes(colliders_[i + kColliderAhead], kColliderBytes);
            if (i + kObjectAhead < n) PrefetchBytes(&colliders_[i + kObjectAhead]->gameObject(), kObjectBytes);
            changed |= Refresh(*colliders_[i], cached_[i], shapes_[i]);
        }
    }
    membershipChanged_ = false;
    syncedMoves_ = Transform::ChangeClock();
    syncedLayers_ = GameObject::LayerClock();
    // Stamped even when nothing changed; otherwise every later query of this phase would sync
    // again.
    stamp_ = Now();
    ++syncs_;
    if (!changed) return;  // the snapshot, its grid and its extent stand as they are

    // Step compares this version with the one its pairs were found at, and searches again only
    // when they differ.
    ++snapshotVersion_;
    entries_.clear();
    hasExtent_ = false;
    // Entries are rebuilt in slot order, which drops the dead ones and makes entry index equal
    // slot until the next Add or Remove.
    for (size_t i = 0; i < n; ++i) {
        const Cached& k = cached_[i];
        const geom::Shape& shape = shapes_[i];
        Ident& id = idents_[i];
        id.entry = int32_t(entries_.size());
        Push(entries_, Entry{k.layer, k.trigger, true, shape, colliders_[i], id.handle, id.key});
        extent_ = hasExtent_ ? Union(extent_, shape.bounds) : shape.bounds;
        hasExtent_ = true;
    }
    // Entries below gridCount_ are in the grid, those from there on are loose, and those from
    // shapedUpTo_ on have no shape yet. After a rebuild nothing is loose.
    gridCount_ = shapedUpTo_ = uint32_t(entries_.size());
    grid_.Build(gridCount_, [this](uint32_t i) -> const geom::Aabb& { return entries_[i].shape.bounds; });
    if (marks_.capacity() < gridCount_) ++growths_;
    // Marks start at 0 and ForEachCandidate raises mark_ before use, so no entry looks visited to
    // the first query.
    marks_.assign(gridCount_, 0);
    mark_ = 0;
}

void PhysicsWorld::EnsureFresh() {
    // With the stamp current, 64 loose entries are still scanned directly; the 65th brings a full
    // sync.
    if (!(Now() == stamp_) || entries_.size() - gridCount_ > kMaxLoose) {
        Sync();
        return;
    }
    // Resumes where the last call stopped, so a loose entry is shaped once however many queries
    // follow in the phase.
    for (; shapedUpTo_ < entries_.size(); ++shapedUpTo_) ShapeEntry(entries_[shapedUpTo_]);
}

bool PhysicsWorld::Passes(const Entry& e, LayerMask mask, QueryTriggerInteraction triggers) const {
    // Dead entries stay in the grid until a rebuild, so queries must reject them here before
    // reading their collider.
    if (!e.live || !mask.Contains(e.layer)) return false;
    return triggers == QueryTriggerInteraction::Collide || !e.trigger;
}

template <class Fn>
void PhysicsWorld::ForEachCandidate(const geom::Aabb& box, Fn&& fn) {
    // Each call takes a new mark, so an entry the grid reports more than once reaches `fn` once
    // without clearing the array. When the counter wraps to 0 old marks could match again, hence
    // the refill. `fn` must not start another search, as that would change mark_ midway.
    if (++mark_ == 0) {
        std::fill(marks_.begin(), marks_.end(), 0);
        mark_ = 1;
    }
    grid_.Query(box, [&](uint32_t i) {
        if (marks_[i] == mark_) return;
        marks_[i] = mark_;
        fn(i);
    });
    for (uint32_t i = gridCount_; i < entries_.size(); ++i)
        if (geom::Overlaps(box, entries_[i].shape.bounds)) fn(i);
}

// Returns the distance worth searching, or -1 if the cast misses everything. For an extent ending
// at x = 10, a half size of 1 and a cast from x = 0 along +X, an infinite maxDistance becomes 11,
// while 5 stays 5. The cut also keeps infinity out of `dir * reach`, where a zero component would
// give NaN.
float PhysicsWorld::CastReach(Vec3 origin, Vec3 dir, Vec3 extent, float maxDistance) const {
    if (!hasExtent_) return -1;
    float enter, exit;
    if (!geom::RayAabb(Grow(extent_, extent), origin, dir, enter, exit) || exit < 0) return -1;
    return std::min(maxDistance, exit);
}

// ---------------------------------------------------------------- queries

void PhysicsWorld::OverlapSphere(Vec3 center, float radius, LayerMask mask, QueryTriggerInteraction triggers,
                                 std::vector<Collider*>& out) {
    // Written as a negated comparison so that a NaN radius is refused too. Results are appended to
    // `out`; it is not cleared here.
    if (!Finite(center) || !(radius >= 0)) return;
    EnsureFresh();
    const geom::Aabb q{center - Vec3{radius, radius, radius}, center + Vec3{radius, radius, radius}};
    found_.clear();
    ForEachCandidate(q, [&](uint32_t i) {
        const Entry& e = entries_[i];
        if (!Passes(e, mask, triggers)) return;
        if (geom::OverlapSphere(e.shape, center, radius)) Push(found_, i);
    });
    // Candidates arrive in grid order; sorting by key gives the creation order callers rely on.
    std::sort(found_.begin(), found_.end(),
              [&](uint32_t a, uint32_t b) { return entries_[a].key < entries_[b].key; });
    for (uint32_t i : found_) out.push_back(entries_[i].collider);
}

bool PhysicsWorld::BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation, float maxDistance,
                           LayerMask mask, QueryTriggerInteraction triggers, RaycastHit& out) {
    out = {};
    hits_.clear();
    Vec3 dir = direction.Normalized();
    // An infinite maxDistance passes, while NaN and negative values are refused. `out` was reset
    // above, so each false return leaves an empty hit.
    if (!Finite(center) || !Finite(halfExtents) || dir.SqrLength() == 0 || !(maxDistance >= 0)) return false;
    EnsureFresh();
    Quat q = Normalized(orientation);
    const Vec3 axes[3] = {q * Vec3::Right(), q * Vec3::Up(), q * Vec3::Forward()};
    const geom::Shape box = geom::MakeBox(
        center, axes, {std::abs(halfExtents.x), std::abs(halfExtents.y), std::abs(halfExtents.z)});
    // Half the world-aligned size of the oriented box. A cube with half extents 0.5 turned 45
    // degrees about y gets about 0.707 on x and z, so the tests using it may let extra candidates
    // through but miss none.
    const Vec3 ext = (box.bounds.max - box.bounds.min) * 0.5f;
    const float reach = CastReach(center, dir, ext, maxDistance);
    if (reach < 0) return false;
    const geom::Aabb swept = Union(box.bounds, {box.bounds.min + dir * reach, box.bounds.max + dir * reach});
    // Nearest bounds first: the first hits shrink `best` and rule out most of the rest unswept.
    // Each candidate's hit is the same in any order, so the answer is too.
    nearest_.clear();
    ForEachCandidate(swept, [&](uint32_t i) {
        const Entry& e = entries_[i];
        if (!Passes(e, mask, triggers)) return;
        float enter, exit;
        if (!geom::RayAabb(Grow(e.shape.bounds, ext), center, dir, enter, exit) || exit < 0 || enter > reach)
            return;
        Push(nearest_, Candidate{enter, i});
    });
    std::sort(nearest_.begin(), nearest_.end(),
              [](const Candidate& a, const Candidate& b) { return a.enter < b.enter || (a.enter == b.enter && a.entry < b.entry); });
    float best = reach;
    int64_t bestEntry = -1;
    geom::Hit bestHit;
    for (const Candidate& c : nearest_) {
        // `enter` is a lower bound on the hit distance, so nothing after this point can be nearer.
        // Equal values go on, because a tie may still be won by key.
        if (c.enter > best) break;
        const Entry& e = entries_[c.entry];
        geom::Hit h;
        // Passing `best` as the limit skips farther contacts. The start is clamped to 0, as
        // `enter` is negative when the sweep begins inside the grown bounds.
        if (!geom::BoxCast(e.shape, box, dir, best, std::max(0.0f, c.enter), h)) continue;
        if (bestEntry < 0 || h.distance < bestHit.distance ||
            (h.distance == bestHit.distance && e.key < entries_[size_t(bestEntry)].key)) {
            bestEntry = c.entry;
            bestHit = h;
            best = h.distance;
        }
    }
    if (bestEntry < 0) return false;
    out = {RefTo(entries_[size_t(bestEntry)]), bestHit.point, bestHit.normal, bestHit.distance};
    return true;
}

// Follows BoxCast up to the candidate search, but keeps the limit at `reach` throughout, since a
// hit must not hide those behind it. Hits are appended to `out` after sorting.
void PhysicsWorld::BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation,
                              float maxDistance, LayerMask mask, QueryTriggerInteraction triggers,
                              std::vector<RaycastHit>& out) {
    Vec3 dir = direction.Normalized();
    if (!Finite(center) || !Finite(halfExtents) || dir.SqrLength() == 0 || !(maxDistance >= 0)) return;
    EnsureFresh();
    Quat q = Normalized(orientation);
    const Vec3 axes[3] = {q * Vec3::Right(), q * Vec3::Up(), q * Vec3::Forward()};
    const geom::Shape box = geom::MakeBox(
        center, axes, {std::abs(halfExtents.x), std::abs(halfExtents.y), std::abs(halfExtents.z)});
    const Vec3 ext = (box.bounds.max - box.bounds.min) * 0.5f;
    const float reach = CastReach(center, dir, ext, maxDistance);
    if (reach < 0) return;
    const geom::Aabb swept = Union(box.bounds, {box.bounds.min + dir * reach, box.bounds.max + dir * reach});
    hits_.clear();
    ForEachCandidate(swept, [&](uint32_t i) {
        const Entry& e = entries_[i];
        if (!Passes(e, mask, triggers)) return;
        float enter, exit;
        if (!geom::RayAabb(Grow(e.shape.bounds, ext), center, dir, enter, exit) || exit < 0 || enter > reach)
            return;
        geom::Hit h;
        if (geom::BoxCast(e.shape, box, dir, reach, std::max(0.0f, enter), h)) Push(hits_, CastHit{i, h});
    });
    std::sort(hits_.begin(), hits_.end(), [&](const CastHit& a, const CastHit& b) {
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        return entries_[a.entry].key < entries_[b.entry].key;
    });
    for (const CastHit& h : hits_)
        out.push_back({RefTo(entries_[h.entry]), h.hit.point, h.hit.normal, h.hit.distance});
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers, RaycastHit& out) {
    out = {};
    Vec3 dir = direction.Normalized();
    if (!Finite(origin) || dir.SqrLength() == 0 || !(maxDistance >= 0)) return false;
    EnsureFresh();
    const float reach = CastReach(origin, dir, {}, maxDistance);
    if (reach < 0) return false;
    Vec3 end = origin + dir * reach;
    // The box spanned by both ends of the ray; it is flat on any axis the ray does not move along,
    // which still works because touching counts as overlapping.
    const geom::Aabb swept = Union({origin, origin}, {end, end});
    float best = reach;
    int64_t bestEntry = -1;
    geom::Hit bestHit;
    ForEachCandidate(swept, [&](uint32_t i) {
        const Entry& e = entries_[i];
        if (!Passes(e, mask, triggers)) return;
        float enter, exit;
        // Compares with `best`, not `reach`, so each hit found narrows the rest of the search.
        // Candidates come unsorted; the key test below makes equal distances resolve the same way
        // in any order.
        if (!geom::RayAabb(e.shape.bounds, origin, dir, enter, exit) || exit < 0 || enter > best) return;
        geom::Hit h;
        if (!geom::Raycast(e.shape, origin, dir, best, h)) return;
        if (bestEntry < 0 || h.distance < bestHit.distance ||
            (h.distance == bestHit.distance && e.key < entries_[size_t(bestEntry)].key)) {
            bestEntry = i;
            bestHit = h;
            best = h.distance;
        }
    });
    if (bestEntry < 0) return false;
    out = {RefTo(entries_[size_t(bestEntry)]), bestHit.point, bestHit.normal, bestHit.distance};
    return true;
}

// ---------------------------------------------------------------- contacts

void PhysicsWorld::FindPairs(std::vector<Pair>& out) {
    out.clear();
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (!e.collider) continue;
        const uint64_t serialA = e.key.serial;
        ForEachCandidate(e.shape.bounds, [&](uint32_t j) {
            if (j <= i) return;  // each pair once, from its lower entry
            const Entry& f = entries_[j];
            // Equal serials mean two colliders of one object, which do not make contacts with each
            // other.
            if (!f.collider || f.key.serial == serialA || IgnoresLayerCollision(e.layer, f.layer)) return;
            if (!geom::Overlap(e.shape, f.shape)) return;
            const bool trigger = e.trigger || f.trigger;
            // The smaller key goes first, so a pair has one form whichever entry found it. The
            // merge in Step depends on that to recognise a lasting contact.
            if (e.key < f.key)
                Push(out, Pair{e.collider, f.collider, e.key, f.key, trigger, false});
            else
                Push(out, Pair{f.collider, e.collider, f.key, e.key, trigger, false});
        });
    }
    std::sort(out.begin(), out.end(), [](const Pair& x, const Pair& y) { return PairLess(x, y); });
}

void PhysicsWorld::Step() {
    ++busy_;
    Sync();
    if (pairsVersion_ != snapshotVersion_) {
        FindPairs(foundPairs_);
        pairsVersion_ = snapshotVersion_;
    }
    // Copied, not swapped: foundPairs_ has to survive for later steps in which the snapshot, and
    // so the search, does not change.
    next_ = foundPairs_;
    merged_.clear();
    exits_.clear();
    enters_.clear();
    size_t i = 0, j = 0;
    // Walks two sorted lists together. With A-B, A-C before and A-C, B-C now, A-B exits, A-C is
    // kept and B-C enters.
    while (i < pairs_.size() || j < next_.size()) {
        if (j == next_.size() || (i < pairs_.size() && PairLess(pairs_[i], next_[j]))) {
            Pair& ended = pairs_[i++];
            --ended.a->contacts_;
            --ended.b->contacts_;
            Push(exits_, ended);
        } else if (i == pairs_.size() || PairLess(next_[j], pairs_[i])) {
            Pair& began = next_[j++];
            ++began.a->contacts_;
            ++began.b->contacts_;
            Push(merged_, began);
            Push(enters_, began);
        } else {
            // The old record is kept, not the new one, because it carries the announced flag.
            Push(merged_, pairs_[i++]);
            ++j;
        }
    }
    // Done before any handler runs, so a collider disabled by a handler has its contacts ended
    // against the new list.
    pairs_.swap(merged_);
    // Handlers may disable colliders (ending their contacts at once) but cannot free any until the
    // end of the frame, so the pointers held here stay valid; enters are looked up again in case.
    for (const Pair& p : exits_)
        if (p.announced) Deliver(p, false);
    for (const Pair& p : enters_) {
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), p,
                                   [](const Pair& x, const Pair& y) { return PairLess(x, y); });
        // An earlier handler may have removed the pair, and lower_bound then lands on a different
        // one or on the end.
        if (it == pairs_.end() || !SamePair(*it, p) || it->announced) continue;
        // Set before delivery, so if the handler ends this contact at once, EndContactsOf knows
        // that an exit is due.
        it->announced = true;
        // Handlers can erase from pairs_, which would leave `it` dangling, so delivery works on a
        // copy.
        Pair copy = *it;
        Deliver(copy, true);
    }
    // Raised after delivery, so queries made by handlers share this step's sync and the first
    // query afterwards makes a new one.
    ++step_;
    --busy_;
    RetireIfUnused();  // `this` may be gone from here on
}

void PhysicsWorld::EndContactsOf(Collider& c) {
    if (c.contacts_ == 0) return;
    // A local list, because a handler may disable another collider and enter this method again.
    // All counts and pairs are settled before the first handler is called.
    std::vector<Pair> ended;
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.a != &c && p.b != &c) return false;
        --p.a->contacts_;
        --p.b->contacts_;
        // A contact that ends before its enter was delivered gets no exit either.
        if (p.announced) ended.push_back(p);
        return true;
    });
    ++busy_;
    for (const Pair& p : ended) Deliver(p, false);
    --busy_;
}

void PhysicsWorld::DropContactsOf(Collider& c) {
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.a != &c && p.b != &c) return false;
        --p.a->contacts_;
        --p.b->contacts_;
        return true;
    });
}

void PhysicsWorld::Deliver(const Pair& p, bool enter) {
    // An object on its way out (destroyed, or deactivated so its collider left) hears nothing.
    auto listens = [](Collider& c) {
        const GameObject& go = c.gameObject();
        return go.activeInHierarchy() && !go.IsDestroyQueued();
    };
    // The first delivery runs game code, so both refs are checked again before the second one
    // touches either collider.
    Ref<Collider> a(p.a), b(p.b);
    if (listens(*p.a)) DeliverTo(*p.a, *p.b, p.trigger, enter);
    if (a && b && listens(*p.b)) DeliverTo(*p.b, *p.a, p.trigger, enter);
}

void PhysicsWorld::DeliverTo(Collider& self, Collider& other, bool trigger, bool enter) {
    Ref<GameObject> owner(&self.gameObject());
    Ref<Collider> otherRef(&other);
    // Components added by a handler wait for the next contact.
    const size_t n = self.gameObject().components().size();
    for (size_t k = 0; k < n; ++k) {
        // Read anew on every pass: a handler may have destroyed the object or the other collider,
        // or shortened the component list.
        GameObject* go = owner.get();
        Collider* o = otherRef.get();
        if (!go || !o || k >= go->components().size()) return;
        Component* comp = go->components()[k].get();
        // Tested just before each call, so a component disabled by an earlier handler in this loop
        // is skipped.
        if (!comp->isActiveAndEnabled()) continue;
        if (trigger) {
            if (enter)
                comp->OnTriggerEnter(*o);
            else
                comp->OnTriggerExit(*o);
        } else {
            if (enter)
                comp->OnCollisionEnter(*o);
            else
                comp->OnCollisionExit(*o);
        }
    }
}

}  // namespace hf
