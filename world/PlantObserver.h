/*
 * Gives plants an observer type that adds nothing to SceneObserver.
 */
#pragma once
#include "world/SceneObserver.h"

class PlantObserver : public SceneObserver {};
