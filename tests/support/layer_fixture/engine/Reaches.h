// Fixture: an engine header that reaches up into the game.
#pragma once

#include "engine/core/Object.h"
#include "game/Battle/Unit.h"
