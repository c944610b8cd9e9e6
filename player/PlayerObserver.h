/*
 * Gives the player a distinct type of SceneObserver, with no members or behaviour of its own.
 */
#pragma once

#include "world/SceneObserver.h"

class PlayerObserver : public SceneObserver {};
