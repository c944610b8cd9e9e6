#pragma once
#include <memory>
#include <string>

namespace engine {

// A shader by name. Content registers shaders under Resources; `isSupported` is what the device
// reports (headless every shader is, unless a test says otherwise).
class Shader {
public:
    std::string name;
    bool isSupported = true;

    Shader() = default;
    explicit Shader(std::string n, bool supported = true) : name(std::move(n)), isSupported(supported) {}

    // The shader registered under `name`, or empty.
    static std::shared_ptr<Shader> Find(const std::string& name);
};

}  // namespace engine
