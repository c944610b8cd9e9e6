#include "player/CharacterGlobleInfo.h"
