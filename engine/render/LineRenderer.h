#pragma once
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/Material.h"

namespace engine {

// A strip through a list of points, widening from start to end.
class LineRenderer : public Behaviour {
public:
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    bool useWorldSpace = true;
    std::shared_ptr<Material> material;

    int positionCount() const { return static_cast<int>(mPositions.size()); }
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (reads give zero).
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { mPositions = std::move(points); }
    const std::vector<Vector3>& positions() const { return mPositions; }
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }

private:
    std::vector<Vector3> mPositions{Vector3(0, 0, 0), Vector3(0, 0, 1)};
};

}  // namespace engine
