#pragma once
#include "engine/Behaviour.h"

// A cell of the item test panel: gives the player a copy of the item at its place in the list.
class GUITestBtnPrefab : public engine::Behaviour {
public:
    int index = 0;

    void OnBtnOnlick();
};
