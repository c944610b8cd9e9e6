/*
 * Times a world of static box colliders in two forms, through the engine and in bare Bullet, so
 * the engine's own cost can be read from the difference. Each engine benchmark is followed by its
 * bare counterpart with the same count and extent: a frame, a ray, then building and tearing down.
 * Both fillers seed the generator with 11 and draw positions through Scatter. The engine
 * benchmarks share one Engine instance, so each calls Reset before and after its loop.
 */
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace {

using namespace engine;

constexpr float kStep = 0.02f;

Vector3 Scatter(float extent) {
    // Braces evaluate left to right, so x, y and z take their draws in a fixed order; a seed then
    // gives one layout.
    return {Random::Range(-extent, extent), Random::Range(0.0f, 4.0f), Random::Range(-extent, extent)};
}

void PlaceStatics(int count, float extent) {
    Random::InitState(11);
    for (int i = 0; i < count; ++i) {
        auto* go = GameObject::Create("Rock");
        go->transform()->SetPosition(Scatter(extent));
        go->AddComponent<BoxCollider>();
    }
}

// The same world in bare Bullet: static boxes that sleep.
struct BareWorld {
    // Declaration order matters: world keeps pointers to the four members above it, so they must
    // be built before it and destroyed after it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    // Bullet otherwise recomputes the bounds of every object on each step, sleeping or not.
    BareWorld() { world.setForceUpdateAllAabbs(false); }
    ~BareWorld() { Clear(); }

    void Fill(int count, float extent) {
        Random::InitState(11);
        for (int i = 0; i < count; ++i) {
            Vector3 p = Scatter(extent);
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
            auto obj = std::make_unique<btCollisionObject>();
            obj->setCollisionShape(shapes.back().get());
            obj->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            obj->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            obj->setActivationState(ISLAND_SLEEPING);
            // Group 1 against mask 2: 1 & 2 is 0, so two of these boxes never form a pair.
            world.addCollisionObject(obj.get(), 1, 2);
            objects.push_back(std::move(obj));
        }
    }
    void Clear() {
        // The world holds raw pointers, so objects leave it before they are freed; the shapes go
        // last because the objects point at them.
        for (auto& o : objects) world.removeCollisionObject(o.get());
        objects.clear();
        shapes.clear();
    }
};

void BM_FrameOf10000StaticColliders(benchmark::State& state) {
    auto& engine = Engine::Instance();
    engine.Reset();
    PlaceStatics(10000, 400.0f);
    // One untimed frame first, to keep the work done once for new objects out of the measurement.
    engine.Tick(kStep);
    for (auto _ : state) engine.Tick(kStep);
    engine.Reset();
}
BENCHMARK(BM_FrameOf10000StaticColliders)->Unit(benchmark::kMicrosecond);

void BM_BareBulletStepOf10000SleepingStatics(benchmark::State& state) {
    BareWorld bare;
    bare.Fill(10000, 400.0f);
    // With 0 substeps Bullet takes the whole 0.02 s as a single step instead of dividing it into
    // fixed 1/60 s ones.
    bare.world.stepSimulation(kStep, 0);
    for (auto _ : state) bare.world.stepSimulation(kStep, 0);
}
BENCHMARK(BM_BareBulletStepOf10000SleepingStatics)->Unit(benchmark::kMicrosecond);

void BM_RayIn5000ColliderWorld(benchmark::State& state) {
    auto& engine = Engine::Instance();
    engine.Reset();
    PlaceStatics(5000, 100.0f);
    engine.Tick(kStep);
    int n = 0;
    for (auto _ : state) {
        // x sweeps from -100 to 99 and starts over: n = 199 gives 99, n = 200 gives -100 again.
        // The ray runs from z -120 to 120, past both edges of the field.
        float x = static_cast<float>(n++ % 200) - 100.0f;
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::Raycast({x, 1.0f, -120.0f}, {0, 0, 1}, hit, 240.0f));
    }
    engine.Reset();
}
BENCHMARK(BM_RayIn5000ColliderWorld)->Unit(benchmark::kMicrosecond);

void BM_BareBulletRayIn5000ColliderWorld(benchmark::State& state) {
    BareWorld bare;
    bare.Fill(5000, 100.0f);
    bare.world.stepSimulation(kStep, 0);
    int n = 0;
    for (auto _ : state) {
        float x = static_cast<float>(n++ % 200) - 100.0f;
        btVector3 from(x, 1.0f, -120.0f), to(x, 1.0f, 120.0f);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        bare.world.rayTest(from, to, cb);
        benchmark::DoNotOptimize(cb.hasHit());
    }
}
BENCHMARK(BM_BareBulletRayIn5000ColliderWorld)->Unit(benchmark::kMicrosecond);

// Builds 16,000 colliders and tears them down with the scene.
void BM_BuildAndTearDown16000Colliders(benchmark::State& state) {
    auto& engine = Engine::Instance();
    engine.Reset();
    for (auto _ : state) {
        // Argument 0 times building and teardown together; argument 1 stops the clock while
        // building, leaving only the teardown.
        if (state.range(0)) state.PauseTiming();
        PlaceStatics(16000, 400.0f);
        if (state.range(0)) state.ResumeTiming();
        engine.DestroySceneObjects();
    }
    engine.Reset();
}
BENCHMARK(BM_BuildAndTearDown16000Colliders)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BareBulletBuildAndTearDown16000Colliders(benchmark::State& state) {
    BareWorld bare;
    for (auto _ : state) {
        if (state.range(0)) state.PauseTiming();
        bare.Fill(16000, 400.0f);
        if (state.range(0)) state.ResumeTiming();
        bare.Clear();
    }
}
BENCHMARK(BM_BareBulletBuildAndTearDown16000Colliders)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
