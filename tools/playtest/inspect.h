// The commands that look at the game without touching it.
#pragma once

#include "playtest/script.h"

namespace playtest {

void Dump(Request& request);
void ExpectText(Request& request);
void ExpectSaved(Request& request);
void ExpectNear(Request& request);
void ExpectPlayer(Request& request);
/// Looks at the screen at 4:3, 16:9 and 21:9 for controls and labels that leave it, controls that overlap or are
/// too small to touch, and labels that do not fit.
void ExpectTidy(Request& request);
/// Carries out a command, and fails at the first frame that shows two modal panels at once or a toast on a modal
/// panel's title or buttons.
void ExpectOrderly(Request& request);
/// While a folder is named, `expect-orderly` draws a picture into it of each modal panel that has opened.
void PanelShots(Request& request);

}  // namespace playtest
