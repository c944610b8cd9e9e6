#pragma once

#include "engine/Behaviour.h"

// Base of the scene's observers; nothing is notified through it yet.
class SceneObserver : public engine::Behaviour {};
