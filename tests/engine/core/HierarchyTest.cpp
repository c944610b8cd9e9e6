/*
 * Checks rotations, parenting, lookups and child order of the object tree against the engine's
 * conventions: angles in degrees, +Z forward, +Y up. The tests build small trees of GameObjects
 * and compare world positions, found objects or collected ids. World placement follows from the
 * chain of parents, so the parenting tests read it before and after a change of parent. Vectors
 * are compared with a tolerance, since the values pass through quaternions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Carries a number so that a search result can be written down as a list of ids in the order
// found.
class Marker : public Behaviour {
public:
    int id = 0;
};

using HierarchyTest = testsupport::EngineTest;

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST_F(HierarchyTest, EulerAnglesRoundTrip) {
    // Angles read back lie from 0 up to 360: -90 returns as 270, -30 as 330 and 370 as 10.
    struct Case {
        Vector3 in, out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},     {{0, 90, 0}, {0, 90, 0}},     {{0, 270, 0}, {0, 270, 0}},
        {{0, -90, 0}, {0, 270, 0}}, {{30, 45, 60}, {30, 45, 60}}, {{-30, 0, 0}, {330, 0, 0}},
        {{0, 0, -45}, {0, 0, 315}}, {{10, 370, 0}, {10, 10, 0}},
    };
    for (const auto& c : cases) {
        Vector3 back = Math::EulerAngles(Math::Euler(c.in));
        // The tolerance is a hundredth of a degree, wider than the default, for the way through a
        // quaternion and back.
        ExpectNear(back, c.out, 1e-2f);
        // Negative zero equals zero, so the comparison above cannot tell them apart; the sign bit
        // can.
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(std::signbit(back[i])) << "no negative zero";
    }
}

TEST_F(HierarchyTest, EulerAtNinetyPitchComparesRotations) {
    // Yaw and roll merge at a pitch of 90: the angles read back differ, the rotation does not.
    Quaternion q = Math::Euler(90, 30, 20);
    Quaternion back = Math::Euler(Math::EulerAngles(q));
    EXPECT_LT(Math::Angle(q, back), 0.1f);
}

TEST_F(HierarchyTest, AxesFollowConventions) {
    GameObject* go = GameObject::Create("a");
    go->transform()->SetEulerAngles({0, 90, 0});  // positive yaw turns +Z toward +X
    ExpectNear(go->transform()->forward(), {1, 0, 0});
    go->transform()->SetEulerAngles({90, 0, 0});  // positive pitch looks down
    ExpectNear(go->transform()->forward(), {0, -1, 0});
    ExpectNear(Math::LookRotation({1, 0, 0}) * Math::Forward, {1, 0, 0});
}

TEST_F(HierarchyTest, FromToRotationAndReflect) {
    struct Case {
        Vector3 from, to;
    };
    // The inputs need not have unit length, and Forward to Back is the hard case: opposite
    // directions leave the turning axis open.
    for (const Case& c :
         {Case{Math::Forward, Math::Right}, Case{Math::Up, {1, 1, 0}}, Case{Math::Forward, Math::Back},
          Case{{0, 2, 0}, Math::Down}, Case{{3, 4, 5}, {-1, 0.5f, 2}}}) {
        Quaternion q = Math::FromToRotation(c.from, c.to);
        Vector3 turned = Math::Rotate(q, Math::Normalize(c.from));
        EXPECT_NEAR(glm::distance(turned, Math::Normalize(c.to)), 0.0f, 1e-4f);
    }
    // A zero vector has no direction to turn from, so the answer is no rotation.
    EXPECT_EQ(Math::FromToRotation(Math::Zero, Math::Up), Math::Identity);
    // Reflection takes away twice the part along the normal: (1, -1, 0) has -1 along Up, so 2 is
    // added to y, giving (1, 1, 0).
    EXPECT_NEAR(glm::distance(Math::Reflect({1, -1, 0}, Math::Up), Vector3(1, 1, 0)), 0.0f, 1e-6f);
    EXPECT_NEAR(glm::distance(Math::Reflect({0, 0, 2}, Math::Back), Vector3(0, 0, -2)), 0.0f, 1e-6f);
}

TEST_F(HierarchyTest, ParentingKeepsOrMovesWorldPlacement) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});

    GameObject* kept = GameObject::Create("kept");
    kept->transform()->SetPosition({1, 2, 3});
    // With true the world position stays and the local values are worked out anew; with false, as
    // below, the local values stay and the object moves.
    kept->transform()->SetParent(parent->transform(), true);
    ExpectNear(kept->transform()->position(), {1, 2, 3});

    GameObject* moved = GameObject::Create("moved");
    moved->transform()->SetPosition({0, 0, 1});
    moved->transform()->SetParent(parent->transform(), false);
    // Local (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw of 90 to (2, 0, 0) and shifted by
    // 10, which gives 12.
    ExpectNear(moved->transform()->position(), {12, 0, 0});
    ExpectNear(parent->transform()->InverseTransformPoint(moved->transform()->position()), {0, 0, 1});

    parent->transform()->DetachChildren();
    EXPECT_EQ(parent->transform()->childCount(), 0);
    // Detaching keeps the world placement, just as SetParent with true does.
    ExpectNear(moved->transform()->position(), {12, 0, 0});
}

TEST_F(HierarchyTest, KeepingWorldPlacementUnderRotatedAndScaledParents) {
    // Each child's rotation inside its parent keeps the parent's scale axes on its own, so its
    // world placement can be kept exactly.
    struct Case {
        Vector3 parentEuler, parentScale, childEuler, childScale;
    } cases[] = {
        {{0, 90, 0}, {2, 1, 1}, {0, 0, 0}, {1, 1, 1}},
        {{0, 90, 0}, {2, 1, 3}, {0, 90, 0}, {1, 0.5f, 2}},
        {{30, 45, 0}, {3, 3, 3}, {10, 20, 30}, {1, 2, 1}},
        {{0, 0, 90}, {1, 4, 1}, {0, 0, 0}, {2, 2, 2}},
    };
    // The origin and the three axis ends together pin down position, rotation and scale, so
    // comparing these four points compares the whole placement.
    const Vector3 probes[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const auto& c : cases) {
        GameObject* parent = GameObject::Create("parent");
        parent->transform()->SetPosition({1, 2, 3});
        parent->transform()->SetEulerAngles(c.parentEuler);
        parent->transform()->SetLocalScale(c.parentScale);
        GameObject* child = GameObject::Create("child");
        Transform* t = child->transform();
        t->SetPosition({-4, 5, 6});
        t->SetEulerAngles(c.childEuler);
        t->SetLocalScale(c.childScale);
        Vector3 before[4];
        for (int i = 0; i < 4; ++i) before[i] = t->TransformPoint(probes[i]);

        t->SetParent(parent->transform(), true);
        for (int i = 0; i < 4; ++i) ExpectNear(t->TransformPoint(probes[i]), before[i]);
        // The scale seen in the world stays the child's own although its local scale now makes up
        // for the parent's.
        ExpectNear(t->lossyScale(), c.childScale);
        // Going back to no parent must undo that correction, so the local scale is the original
        // one again.
        t->SetParent(nullptr, true);
        ExpectNear(t->localScale(), c.childScale);
        // The child is a root again at this point, so destroying the parent does not take it along
        // and it can be destroyed by itself.
        Object::DestroyImmediate(parent);
        Object::DestroyImmediate(child);
    }
}

TEST_F(HierarchyTest, LookupsByNamePathAndTag) {
    GameObject* root = GameObject::Create("Player");
    GameObject* head = GameObject::Create("Head");
    head->transform()->SetParent(root->transform());
    GameObject* pivot = GameObject::Create("Pivot");
    pivot->transform()->SetParent(head->transform());
    pivot->tag = "MainCamera";

    EXPECT_EQ(GameObject::Find("Pivot"), pivot);
    // Paths work with a leading slash and, in the next check, without one; a bare name finds an
    // object at any depth.
    EXPECT_EQ(GameObject::Find("/Player/Head/Pivot"), pivot);
    EXPECT_EQ(GameObject::Find("Player/Head"), head);
    EXPECT_EQ(root->transform()->Find("Head/Pivot"), pivot->transform());
    EXPECT_EQ(GameObject::FindWithTag("MainCamera"), pivot);

    // Only Head is switched off. Pivot's own flag is untouched, but an inactive parent makes it
    // inactive in the scene too.
    head->SetActive(false);
    EXPECT_EQ(GameObject::Find("Pivot"), nullptr);                         // only active objects are found
    EXPECT_EQ(root->transform()->Find("Head/Pivot"), pivot->transform());  // a path finds inactive too
    EXPECT_EQ(GameObject::FindWithTag("MainCamera"), nullptr);
}

TEST_F(HierarchyTest, ComponentsInChildrenDepthFirstActiveOnly) {
    GameObject* root = GameObject::Create("root");
    // Makes a child with a numbered Marker; the order of the calls below is the sibling order that
    // the searches follow.
    auto make = [](const char* name, GameObject* parent, int id) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        go->AddComponent<Marker>()->id = id;
        return go;
    };
    GameObject* a = make("a", root, 1);
    make("a1", a, 2);
    GameObject* b = make("b", root, 3);
    b->SetActive(false);
    make("c", root, 4);

    std::vector<int> ids;
    for (auto* m : root->GetComponentsInChildren<Marker>()) ids.push_back(m->id);
    // The child a1 comes before a's next sibling, which is what depth first means; b is inactive
    // and its 3 is missing until inactive objects are asked for.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 4}));
    ids.clear();
    for (auto* m : root->GetComponentsInChildren<Marker>(true)) ids.push_back(m->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 1);
    // The search upward begins at the object itself: a1 has a Marker of its own, so the result is
    // 2 and not its parent's 1.
    EXPECT_EQ(a->transform()->GetChild(0)->GetComponentInParent<Marker>()->id, 2);
}

TEST_F(HierarchyTest, SiblingOrder) {
    GameObject* root = GameObject::Create("root");
    GameObject* kids[3];
    for (int i = 0; i < 3; ++i) {
        kids[i] = GameObject::Create("k" + std::to_string(i));
        kids[i]->transform()->SetParent(root->transform());
    }
    // The order becomes k2, k0, k1, which puts k0 at index 1.
    kids[2]->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), kids[2]->transform());
    EXPECT_EQ(kids[0]->transform()->GetSiblingIndex(), 1);
    // Back to k0, k1, k2: the others close the gap and k2 gets the last index, 2.
    kids[2]->transform()->SetAsLastSibling();
    EXPECT_EQ(kids[2]->transform()->GetSiblingIndex(), 2);
}
