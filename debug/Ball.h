#pragma once
#include "engine/Behaviour.h"

// A prototype with no behaviour.
class Ball : public engine::Behaviour {};
