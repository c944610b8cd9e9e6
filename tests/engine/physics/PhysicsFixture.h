/*
 * Gives the physics tests their scene helpers and a component that records what the physics
 * reports. The helpers create a named object, place it and return its collider or controller, from
 * which a test reaches the object to add a body or a Recorder. The names matter, because the
 * Recorder logs the other object by name and the tests compare those strings.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

// Small scenes of boxes, spheres and capsules for the physics tests.
class PhysicsTest : public testsupport::EngineTest {
public:
    // Public and static, so that scene builders and helpers outside a fixture can call it too. The
    // size is the full edge length around the centre: height 1 at y = 0.5 stands on y = 0.
    static engine::BoxCollider* Box(const std::string& name, const engine::Vector3& pos,
                                    const engine::Vector3& size, bool trigger = false) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    static engine::CharacterController* Controller(const engine::Vector3& pos,
                                                   const std::string& name = "Player") {
        auto* go = engine::GameObject::Create(name);
        // The tag follows the name, so a controller made as "A" is not tagged "Player".
        go->tag = name;
        go->transform()->SetPosition(pos);
        return go->AddComponent<engine::CharacterController>();
    }
    // A wide floor whose top is at y = 0.
    static engine::BoxCollider* Floor() { return Box("Floor", {0, -0.5f, 0}, {100, 1, 100}); }
};

// Writes every physics report it hears as "<object>.<Kind>(<other>)".
class Recorder : public engine::Behaviour {
public:
    // In order of arrival, as kind and other object, such as "TriggerEnter(Player)". Tests may
    // clear it to count from a chosen moment.
    std::vector<std::string> log;
    // Controller hits are kept apart from the log, as whole records, so their normals and
    // directions can be checked.
    std::vector<engine::ControllerColliderHit> hits;
    void OnTriggerEnter(engine::Collider* c) override { log.push_back("TriggerEnter(" + c->name() + ")"); }
    void OnTriggerStay(engine::Collider* c) override { log.push_back("TriggerStay(" + c->name() + ")"); }
    void OnTriggerExit(engine::Collider* c) override { log.push_back("TriggerExit(" + c->name() + ")"); }
    void OnCollisionEnter(const engine::Collision& c) override {
        log.push_back("CollisionEnter(" + c.gameObject->name + ")");
    }
    void OnCollisionStay(const engine::Collision& c) override {
        log.push_back("CollisionStay(" + c.gameObject->name + ")");
    }
    void OnCollisionExit(const engine::Collision& c) override {
        log.push_back("CollisionExit(" + c.gameObject->name + ")");
    }
    void OnControllerColliderHit(const engine::ControllerColliderHit& h) override { hits.push_back(h); }
    // Counts entries equal to the whole string, so the kind and the name must both match.
    int Count(const std::string& entry) const {
        int n = 0;
        for (auto& e : log) n += e == entry;
        return n;
    }
};
