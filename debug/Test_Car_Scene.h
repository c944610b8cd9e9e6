#pragma once
#include "engine/Behaviour.h"

// The component of an early car test scene; it does nothing.
class Test_Car_Scene : public engine::Behaviour {};
