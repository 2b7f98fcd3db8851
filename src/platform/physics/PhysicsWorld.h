#pragma once
// Internal to the physics module: the world behind the Physics facade. It keeps the enabled
// colliders, a snapshot of their world shapes over a ground-plane grid, and the current contacts.
//
// Lifetime: the world exists while at least one collider is enabled. The first collider enabled
// creates it for the running engine and registers its fixed-step hook (contact detection); the last
// one disabled removes it and its hook. An engine disables every component before it goes, so a
// world never outlives its engine and each new engine starts from a fresh world, with nothing kept
// by engine address.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/Geometry.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SpatialGrid.h"

namespace hf {

class Engine;

class PhysicsWorld {
public:
    /// The current world, or nullptr while no collider is enabled.
    static PhysicsWorld* Instance() { return instance_.get(); }
    /// Called by Collider::OnEnable / OnDisable.
    static void Register(Collider& c);
    static void Unregister(Collider& c);
    /// Drops a collider freed without OnDisable: no contact hooks.
    static void Forget(Collider& c);

    static void SetIgnoreLayerCollision(int a, int b, bool ignore);
    static bool IgnoresLayerCollision(int a, int b);

    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void OverlapSphere(Vec3 center, float radius, LayerMask mask, QueryTriggerInteraction triggers,
                       std::vector<Collider*>& out);
    bool BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation, float maxDistance,
                 LayerMask mask, QueryTriggerInteraction triggers, RaycastHit& out);
    void BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation, float maxDistance,
                    LayerMask mask, QueryTriggerInteraction triggers, std::vector<RaycastHit>& out);
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                 QueryTriggerInteraction triggers, RaycastHit& out);
    /// Rebuilds the snapshot from the current transforms and collider fields.
    void Sync();
    PhysicsStats stats() const;

private:
    struct Key {
        uint64_t serial;  // the game object's creation order
        uint64_t seq;     // the collider's, for colliders of one object
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    // What a query tests of a candidate fills its first cache line: layer, trigger, bounds and,
    // for a round shape, the whole shape. A box's axes, the collider and the key come only for
    // boxes, hits and ties.
    struct alignas(64) Entry {
        int layer = -1;  // the object's layer at the sync
        bool trigger = false;
        bool live = false;  // false once unregistered
        geom::Shape shape;
        Collider* collider = nullptr;  // nullptr once unregistered
        ObjectHandle handle;           // the collider's: hits name it without reading the collider
        Key key;
    };
    static_assert(offsetof(Entry, shape) + offsetof(geom::Shape, center) <= 64);
    struct Pair {
        Collider* a;  // a.key < b.key
        Collider* b;
        Key ka, kb;
        bool trigger;
        bool announced;  // its enter has been delivered, so it owes an exit
    };
    struct Stamp {
        int64_t frame = -1;
        uint64_t step = 0;
        bool fixed = false;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    // What a collider's world shape was made from as of its last sync, so a sync reshapes only
    // colliders whose transform chain, layer or fields changed since. Every sync reads all of these,
    // so they stay small; the shape and what names the collider lie apart. Indexed like colliders_.
    struct Cached {
        uint64_t shapedAt = 0;  // Transform::ChangeClock() when shaped; 0: never
        float fields[8] = {};
        int layer = -1;
        bool trigger = false;
    };
    struct Ident {
        Key key;
        ObjectHandle handle;
        int32_t entry = -1;  // in entries_
    };
    struct CastHit {
        uint32_t entry;
        geom::Hit hit;
    };
    struct Candidate {
        float enter;  // where the cast reaches its bounds
        uint32_t entry;
    };

    explicit PhysicsWorld(Engine& engine);
    static void RetireIfUnused();

    void Add(Collider& c);
    void Remove(Collider& c);
    void EndContactsOf(Collider& c);
    void DropContactsOf(Collider& c);
    void Step();
    void FindPairs(std::vector<Pair>& out);
    void Deliver(const Pair& p, bool enter);
    static void DeliverTo(Collider& self, Collider& other, bool trigger, bool enter);

    Stamp Now() const;
    void EnsureFresh();
    void ShapeEntry(Entry& e);
    /// Brings a collider's cached shape up to date; true when anything in it changed.
    bool Refresh(Collider& c, Cached& cached, geom::Shape& shape);
    /// Refresh for a sync when no transform moved and no layer changed since the last one.
    bool RefreshFields(Collider& c, Cached& cached, geom::Shape& shape);
    bool Passes(const Entry& e, LayerMask mask, QueryTriggerInteraction triggers) const;
    /// Calls fn(i) once for every entry whose bounds overlap `box`.
    template <class Fn>
    void ForEachCandidate(const geom::Aabb& box, Fn&& fn);
    /// Farthest useful distance of a cast from `origin` along `dir` whose shape reaches `extent`
    /// around its centre: beyond the bounds of every collider nothing can be hit. Negative: misses all.
    float CastReach(Vec3 origin, Vec3 dir, Vec3 extent, float maxDistance) const;
    Ref<Collider> RefTo(const Entry& e) const { return {e.collider, e.handle}; }
    template <class V, class T>
    void Push(V& v, T&& item) {
        if (v.size() == v.capacity()) ++growths_;
        v.push_back(std::forward<T>(item));
    }

    static std::unique_ptr<PhysicsWorld> instance_;

    Engine* engine_;
    int hookId_;
    int busy_ = 0;       // contact deliveries under way: the world stays even if it empties
    uint64_t step_ = 0;  // fixed steps seen
    Stamp stamp_;        // when the snapshot was built
    uint64_t syncs_ = 0;
    uint64_t growths_ = 0;

    std::vector<Collider*> colliders_;  // enabled colliders, Collider::slot_ indexes it
    std::vector<Cached> cached_;        // beside colliders_
    std::vector<geom::Shape> shapes_;   // beside colliders_: each one's world shape at the last sync
    std::vector<Ident> idents_;         // beside colliders_
    bool membershipChanged_ = true;     // a collider came or went since the last sync
    uint64_t syncedMoves_ = 0;          // Transform::ChangeClock() at the last sync
    uint64_t syncedLayers_ = 0;         // GameObject::LayerClock() at the last sync
    std::vector<Entry> entries_;        // snapshot; [0, gridCount_) are in the grid, the rest enabled since
    uint32_t gridCount_ = 0;
    uint32_t shapedUpTo_ = 0;  // entries before this have a shape
    geom::Aabb extent_{};      // union of the snapshot's bounds
    bool hasExtent_ = false;
    SpatialGrid grid_;
    std::vector<uint32_t> marks_;  // per grid entry: last query that saw it (dedupe)
    uint32_t mark_ = 0;

    std::vector<uint32_t> found_;
    std::vector<CastHit> hits_;
    std::vector<Candidate> nearest_;
    std::vector<Pair> pairs_;  // current contacts, sorted by (ka, kb, trigger)
    std::vector<Pair> next_, merged_, exits_;
    // The contacts the snapshot makes: found again only when a sync changed the snapshot.
    std::vector<Pair> foundPairs_;
    uint64_t snapshotVersion_ = 0, pairsVersion_ = UINT64_MAX;
    std::vector<Pair> enters_;
};

}  // namespace hf
