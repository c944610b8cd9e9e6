/*
 * Implements scalar, vector, quaternion and matrix helpers over GLM, with angles in degrees
 * outside and radians at the GLM calls. Degenerate input gets a defined result: Normalize turns a
 * near-zero vector into zero, and the rotation builders that rely on it then return identity.
 * Interpolation clamps its factor to 0..1, and blended quaternions are renormalized so that they
 * stay valid rotations.
 */
#include "engine/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine::Math {

float Clamp(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}
float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
int Clamp(int v, int lo, int hi) {
    return std::min(std::max(v, lo), hi);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float InverseLerp(float a, float b, float v) {
    // Avoids dividing by zero. A reversed range works too: a 10, b 0, v 4 gives -6 / -10 = 0.6.
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target within the last step prevents overshoot: from 2 towards 10 by 3 gives
    // 5, then 8, then 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float Repeat(float t, float length) {
    // floor rounds down, so negatives wrap upwards: -30 with length 360 gives -30 + 360 = 330. The
    // clamp catches rounding just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    // The result is the shorter turn, with a half turn reported as +180.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the values, 0.001 around 1000, but never drops below 8e-6, so
    // numbers near zero can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
Color LerpColor(const Color& a, const Color& b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    Vector3 d = target - current;
    float len = glm::length(d);
    // The zero test matters when maxDistance is negative, where the division below would otherwise
    // be by zero.
    if (len <= maxDistance || len == 0.0f) return target;
    return current + d / len * maxDistance;
}

Vector3 Normalize(const Vector3& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector3(0.0f);
}

float Magnitude(const Vector3& v) {
    return glm::length(v);
}
float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}
float Dot(const Vector3& a, const Vector3& b) {
    return glm::dot(a, b);
}
Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}

float Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1, for which acos returns NaN.
    return std::acos(Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * Rad2Deg;
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) {
    float sq = glm::dot(normal, normal);
    if (sq < Epsilon) return v;
    // Dividing by the squared length lets the normal have any length: v (1, 2, 0) with normal (0,
    // 2, 0) loses 2 * 4 / 4 = 2 in y and gives (1, 0, 0).
    return v - normal * glm::dot(v, normal) / sq;
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float len = glm::length(v);
    return len > maxLength ? v / len * maxLength : v;
}

float Magnitude(const Vector2& v) {
    return glm::length(v);
}

Vector2 Normalize(const Vector2& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector2(0.0f);
}

Quaternion Euler(const Vector3& degrees) {
    // The product is Y * X * Z, so Z acts first on a vector. EulerAngles must extract in this same
    // order for the two to be inverses.
    glm::mat4 m = glm::eulerAngleYXZ(degrees.y * Deg2Rad, degrees.x * Deg2Rad, degrees.z * Deg2Rad);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}

static float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // A tiny negative angle from rounding would otherwise read as almost 360 instead of 0.
    if (d >= 360.0f - 1e-4f || d == 0.0f) d = 0.0f;  // no -0 either
    return d;
}

Vector3 EulerAngles(const Quaternion& q) {
    float yaw = 0, pitch = 0, roll = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), yaw, pitch, roll);
    return {Wrap360(pitch * Rad2Deg), Wrap360(yaw * Rad2Deg), Wrap360(roll * Rad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Normalize(axis);
    if (n == Vector3(0.0f)) return Identity;
    return glm::angleAxis(degrees * Deg2Rad, n);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Normalize(forward);
    if (f == Vector3(0.0f)) return Identity;
    Vector3 u = Normalize(up);
    // An up that is zero or nearly parallel to forward cannot fix the roll, so another is chosen:
    // world up, or, when forward is itself vertical, -Z for looking up and +Z for looking down.
    if (u == Vector3(0.0f) || std::fabs(glm::dot(f, u)) > 0.9999f) {
        u = std::fabs(f.y) < 0.9999f ? Up : Vector3(0, 0, f.y > 0 ? -1.0f : 1.0f);
    }
    return glm::normalize(glm::quatLookAtLH(f, u));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Normalize(from), b = Normalize(to);
    if (a == Vector3(0.0f) || b == Vector3(0.0f)) return Identity;
    // Picks a perpendicular axis itself when the two are opposite.
    return glm::normalize(glm::rotation(a, b));
}

Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
    return glm::reflect(direction, normal);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    // q and -q are the same rotation; flipping the sign when the dot product is negative blends
    // along the shorter way.
    Quaternion bb = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(glm::lerp(a, bb, Clamp01(t)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling. Turns below about 0.16
    // degrees count as exactly 0, which RotateTowards relies on to finish.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // The allowed share of the turn: 30 of 90 degrees gives a factor of 1/3. A negative maxDegrees
    // is clamped to 0 in Slerp and leaves the rotation at from.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Inverse(const Quaternion& q) {
    return glm::inverse(q);
}
Vector3 Rotate(const Quaternion& q, const Vector3& v) {
    return q * v;
}

Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    glm::mat4 m = glm::mat4_cast(rotation);
    // Scaling the rotation's columns equals rotation * scale, so a point is scaled along its local
    // axes first, then rotated, then moved.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position, 1.0f);
    return m;
}

Matrix4x4 LookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
    return glm::lookAtLH(eye, target, up);
}

Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane) {
    return glm::perspectiveLH_NO(glm::radians(fieldOfViewDegrees), aspect, nearPlane, farPlane);
}

}  // namespace engine::Math
