#pragma once
// The three floats of a position or Euler-angle record and the engine's vector.
#include "bat/Save.pb.h"
#include "engine/Math.h"

namespace RecordVector {

inline void Set(ProtoData::pVector3* to, const engine::Vector3& v) {
    to->set_x(v.x);
    to->set_y(v.y);
    to->set_z(v.z);
}

inline engine::Vector3 Get(const ProtoData::pVector3& v) {
    return {v.x(), v.y(), v.z()};
}

}  // namespace RecordVector
