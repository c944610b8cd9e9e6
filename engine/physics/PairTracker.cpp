/*
 * Compares the contacts Bullet holds after a step with the pairs of the step before, and turns the
 * difference into enter, stay and exit calls on components. Update first reads the manifolds into
 * a fresh map keyed by the colliders' serials, then stores that map, and only then makes the
 * calls. Game code runs inside those calls and may destroy objects or cause RemoveCollider to end
 * pairs out of turn, so pairs and receivers are held by handle and checked again along the way.
 */
#include "engine/physics/PairTracker.h"

#include <btBulletDynamicsCommon.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Resting bodies hover within a hair of what they lie on; Bullet keeps such points in contact.
constexpr float kTouching = 0.01f;

// The components of the collider's object (and of the body's owner) that hear this call, held by
// handle: a report may destroy any of them.
std::vector<Ref<Component>> Receivers(Collider* self, uint8_t contact) {
    std::vector<Ref<Component>> list;
    auto gather = [&](GameObject* go) {
        for (auto& comp : go->components())
            if (comp->Hears(contact)) list.emplace_back(comp.get());
    };
    gather(self->gameObject());
    // The owner is gathered only when it is another object; otherwise its components would be
    // listed, and called, twice.
    if (Rigidbody* rb = self->attachedRigidbody(); rb && rb->gameObject() != self->gameObject())
        gather(rb->gameObject());
    return list;
}

uint8_t TriggerCall(PairTracker::Kind kind) {
    using K = PairTracker::Kind;
    return kind == K::Enter  ? Component::kTriggerEnter
           : kind == K::Stay ? Component::kTriggerStay
                             : Component::kTriggerExit;
}

uint8_t CollisionCall(PairTracker::Kind kind) {
    using K = PairTracker::Kind;
    return kind == K::Enter  ? Component::kCollisionEnter
           : kind == K::Stay ? Component::kCollisionStay
                             : Component::kCollisionExit;
}

// A collider without a body counts as standing still, even if its transform is being moved.
Vector3 VelocityOf(Collider* c) {
    Rigidbody* rb = c->attachedRigidbody();
    return rb ? rb->velocity() : Vector3(0.0f);
}

}  // namespace

// Looks the body up once per collider and remembers the answer, null included, until mBodies is
// cleared.
Rigidbody* PairTracker::BodyOf(const Collider* c) {
    for (auto& [collider, body] : mBodies)
        if (collider == c) return body;
    Rigidbody* body = c->attachedRigidbody();
    mBodies.emplace_back(c, body);
    return body;
}

bool PairTracker::TakesPartInTriggers(const Collider* c) {
    return c->isController() || BodyOf(c) != nullptr;
}

// Two colliders without any body are not on the same body, hence the null test first.
bool PairTracker::OnSameBody(const Collider* a, const Collider* b) {
    Rigidbody* rb = BodyOf(a);
    return rb && rb == BodyOf(b);
}

// Only a collider built into its body's compound counts; a standalone one does not, even with a
// rigid body above it.
bool PairTracker::IsDynamic(const Collider* c) {
    if (c->mode() != Collider::Mode::Compound) return false;
    Rigidbody* rb = BodyOf(c);
    return rb && !rb->isKinematic();
}

void PairTracker::Update(btDispatcher* dispatcher, const PhysicsWorld& world) {
    std::map<Key, Pair> now;
    // Each collider's body is looked up once while the contacts are read; no game code runs meanwhile.
    mBodies.clear();
    const int count = dispatcher->getNumManifolds();
    for (int m = 0; m < count; ++m) {
        btPersistentManifold* mf = dispatcher->getManifoldByIndexInternal(m);
        const btCollisionObject* o0 = mf->getBody0();
        const btCollisionObject* o1 = mf->getBody1();
        bool body0 = o0->getUserIndex() == PhysicsWorld::BodyObject;
        bool body1 = o1->getUserIndex() == PhysicsWorld::BodyObject;
        for (int i = 0; i < mf->getNumContacts(); ++i) {
            const btManifoldPoint& pt = mf->getContactPoint(i);
            // The index picks the child shape within a body's compound; other objects stand for a
            // single collider and pass -1.
            Collider* a = world.Resolve(o0, body0 ? pt.m_index0 : -1);
            Collider* b = world.Resolve(o1, body1 ? pt.m_index1 : -1);
            if (!a || !b || a == b) continue;
            bool trigger = a->isTrigger() || b->isTrigger();
            if (trigger) {
                // Triggers need real contact while solids may be kTouching apart: a gap of 0.005
                // counts for two solids but not for a trigger.
                if (pt.getDistance() > 0.0f || !(TakesPartInTriggers(a) || TakesPartInTriggers(b))) continue;
                if (OnSameBody(a, b)) continue;  // the colliders of one body are one thing
            } else if (pt.getDistance() > kTouching || !(IsDynamic(a) || IsDynamic(b))) {
                continue;
            }
            ContactPoint cp;
            cp.point = bt::FromBt(pt.getPositionWorldOnB());
            cp.normal = bt::FromBt(pt.m_normalWorldOnB);  // from b towards a
            cp.separation = pt.getDistance();
            // Bullet may list the two objects in either order, so the lower serial goes first:
            // serials 7 and 3 give the key {3, 7}. The normal is turned to match, and the point is
            // taken from the other surface so that it still lies on b.
            if (a->serial() > b->serial()) {
                std::swap(a, b);
                cp.normal = -cp.normal;
                cp.point = bt::FromBt(pt.getPositionWorldOnA());
            }
            cp.thisCollider = a;
            cp.otherCollider = b;
            Key key{a->serial(), b->serial()};
            // The first contact creates the pair; later ones, even from another manifold, join it.
            Pair& p = now[key];
            if (!p.a) {
                p.a = a;
                p.b = b;
                p.trigger = trigger;
            }
            if (!trigger) p.contacts.push_back(cp);
        }
    }
    // Emptied before any report runs, since game code could destroy the bodies these raw pointers
    // name.
    mBodies.clear();

    struct Event {
        Key key;
        Pair pair;
        Kind kind;
    };
    std::vector<Event> events;
    for (auto& [key, p] : now) {
        bool known = mPairs.count(key) != 0;
        p.announced = known;
        events.push_back({key, p, known ? Kind::Stay : Kind::Enter});
    }
    // An ended pair still holds the contacts of its last step, and the exit report carries those.
    for (auto& [key, p] : mPairs)
        if (!now.count(key)) events.push_back({key, p, Kind::Exit});
    // Stored before the first report, so that RemoveCollider, if a report leads to it, works on
    // the current pairs. The events are copies, so erasing from the map does not disturb the loop
    // below.
    mPairs = std::move(now);
    for (auto& e : events) {
        // A report may have removed either side; those that are gone hear nothing more.
        if (!e.pair.a || !e.pair.b) continue;
        // Exits are let through for colliders that have left the world: their pairs are no longer
        // in mPairs, so RemoveCollider cannot report them.
        if (e.kind != Kind::Exit &&
            (e.pair.a->mode() == Collider::Mode::None || e.pair.b->mode() == Collider::Mode::None))
            continue;
        if (e.kind == Kind::Exit && !e.pair.announced) continue;
        if (e.kind == Kind::Enter) {
            auto it = mPairs.find(e.key);
            if (it == mPairs.end()) continue;  // ended by an earlier report of this step
            // Set before delivery: if the enter report itself removes a collider, RemoveCollider
            // then knows that an exit is due.
            it->second.announced = true;
        }
        Deliver(e.pair, e.kind, true, true);
    }
}

void PairTracker::RemoveCollider(Collider* c) {
    // Ended pairs are copied out and erased before any report, because a report may change mPairs
    // and invalidate the iterator. Pairs with a side already destroyed are swept out too.
    std::vector<Pair> ended;
    for (auto it = mPairs.begin(); it != mPairs.end();) {
        if (it->second.a.get() == c || it->second.b.get() == c || !it->second.a || !it->second.b) {
            ended.push_back(it->second);
            it = mPairs.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : ended) {
        // A pair whose enter was never reported ends unheard.
        if (!p.a || !p.b || !p.announced) continue;
        // An object on its way out hears nothing; the other side still learns of the exit.
        bool toA = !p.a->gameObject()->IsDestroyed();
        bool toB = !p.b->gameObject()->IsDestroyed();
        Deliver(p, Kind::Exit, toA, toB);
    }
}

void PairTracker::Deliver(const Pair& p, Kind kind, bool toA, bool toB) {
    Collider* a = p.a.get();
    Collider* b = p.b.get();
    if (p.trigger) {
        if (toA) DeliverTrigger(a, b, kind);
        // The reports to a may have destroyed either collider, so both handles are tested again
        // before b hears.
        if (toB && p.a && p.b) DeliverTrigger(b, a, kind);
        return;
    }
    if (toA) DeliverCollision(a, b, p.contacts, false, kind);
    if (toB && p.a && p.b) DeliverCollision(b, a, p.contacts, true, kind);
}

void PairTracker::DeliverTrigger(Collider* self, Collider* other, Kind kind) {
    auto receivers = Receivers(self, TriggerCall(kind));
    if (receivers.empty()) return;
    Ref<Collider> otherRef(other);
    for (auto& r : receivers) {
        Component* comp = r.get();
        if (!comp || !otherRef) continue;
        switch (kind) {
            case Kind::Enter:
                comp->OnTriggerEnter(other);
                break;
            case Kind::Stay:
                comp->OnTriggerStay(other);
                break;
            case Kind::Exit:
                comp->OnTriggerExit(other);
                break;
        }
    }
}

// Contacts are stored from a's side; for b, flip reverses the normal and swaps the colliders, so
// that each receiver sees normals pointing towards itself.
void PairTracker::DeliverCollision(Collider* self, Collider* other, const std::vector<ContactPoint>& contacts,
                                   bool flip, Kind kind) {
    auto receivers = Receivers(self, CollisionCall(kind));
    if (receivers.empty()) return;
    Collision col;
    col.collider = other;
    col.rigidbody = other->attachedRigidbody();
    col.gameObject = other->gameObject();
    col.transform = other->transform();
    // Self minus other, so the sides get opposite values: with a at 2 and b at -1 along x, a is
    // told 3 and b is told -3.
    col.relativeVelocity = VelocityOf(self) - VelocityOf(other);
    for (auto cp : contacts) {
        if (flip) {
            cp.normal = -cp.normal;
            std::swap(cp.thisCollider, cp.otherCollider);
        }
        col.contacts.push_back(cp);
    }
    Ref<Collider> otherRef(other);
    for (auto& r : receivers) {
        Component* comp = r.get();
        // An earlier receiver may have destroyed this one or the other collider, whose raw
        // pointers col still holds.
        if (!comp || !otherRef) continue;
        switch (kind) {
            case Kind::Enter:
                comp->OnCollisionEnter(col);
                break;
            case Kind::Stay:
                comp->OnCollisionStay(col);
                break;
            case Kind::Exit:
                comp->OnCollisionExit(col);
                break;
        }
    }
}

}  // namespace engine
