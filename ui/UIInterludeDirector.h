#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// The comic pages after a new game: each stays 2 s unless turned sooner; the last leads on to
// the loading screen.
class UIInterludeDirector : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> comicObjs;
    int index_cur = 0;

    void Start() override;
    void OnNextBtnPressed();
};
