#pragma once
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

// Gives each copy of a creature model one of its skins at random, shared, not copied.
class SkinRandom : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Material>> materials;
    engine::Ref<engine::MeshRenderer> rend;

    void Start() override;
};
