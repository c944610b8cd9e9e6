/*
 * Looks shaders up as resources, with the name as the key.
 */
#include "engine/render/Shader.h"

#include "engine/Resources.h"

namespace engine {

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    return Resources::Load<Shader>(name);
}

}  // namespace engine
