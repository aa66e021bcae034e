#include "playtest/player.h"
