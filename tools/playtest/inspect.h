// The commands that look at the game without touching it.
#pragma once

#include "playtest/script.h"

namespace playtest {

void Dump(Request& request);
void ExpectText(Request& request);
void ExpectSaved(Request& request);
void ExpectNear(Request& request);
void ExpectPlayer(Request& request);

}  // namespace playtest
