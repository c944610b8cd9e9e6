#pragma once
// The one place that chooses GLM functions. Conventions: X right, Y up, Z forward (left-handed);
// Euler angles in degrees apply Z, then X, then Y; a positive yaw turns +Z toward +X.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Color = glm::vec4;
using Matrix4x4 = glm::mat4;

namespace Math {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;

inline const Vector3 Zero{0, 0, 0};
inline const Vector3 One{1, 1, 1};
inline const Vector3 Up{0, 1, 0};
inline const Vector3 Down{0, -1, 0};
inline const Vector3 Forward{0, 0, 1};
inline const Vector3 Back{0, 0, -1};
inline const Vector3 Right{1, 0, 0};
inline const Vector3 Left{-1, 0, 0};
inline const Quaternion Identity{1, 0, 0, 0};

float Clamp(float v, float lo, float hi);
float Clamp01(float v);
int Clamp(int v, int lo, int hi);
float Lerp(float a, float b, float t);  // t clamped to 0..1
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
float DeltaAngle(float current, float target);
bool Approximately(float a, float b);

Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Color LerpColor(const Color& a, const Color& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
Vector3 Normalize(const Vector3& v);  // zero stays zero
float Magnitude(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
float Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);
float Angle(const Vector3& from, const Vector3& to);  // degrees, 0..180
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);
// Mirrors a direction off a surface with the given (unit) normal.
Vector3 Reflect(const Vector3& direction, const Vector3& normal);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
float Magnitude(const Vector2& v);
Vector2 Normalize(const Vector2& v);

Quaternion Euler(const Vector3& degrees);
Quaternion Euler(float x, float y, float z);
Vector3 EulerAngles(const Quaternion& q);  // each angle in 0..360
Quaternion AngleAxis(float degrees, const Vector3& axis);
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up);
// The shortest turn that takes direction `from` onto `to`; identity when either is zero.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);  // degrees
Quaternion Inverse(const Quaternion& q);
Vector3 Rotate(const Quaternion& q, const Vector3& v);

Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
// The window's camera: a view looking from `eye` towards `target`, and a projection onto clip
// space with depth -1..1 (OpenGL's range).
Matrix4x4 LookAt(const Vector3& eye, const Vector3& target, const Vector3& up);
Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);

}  // namespace Math
}  // namespace engine
