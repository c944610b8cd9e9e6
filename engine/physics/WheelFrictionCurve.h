#pragma once

namespace engine {

// Grip of a tyre against slip: rises to the extremum, then falls to the asymptote; the value is a
// friction coefficient, times stiffness.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    float Evaluate(float slip) const;
};

}  // namespace engine
