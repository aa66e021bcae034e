// Each benchmark prints its own lines of the table.
#pragma once

namespace bench {

/// From the launch to the menu, through the loading panel, into every screen and over to a boss area.
void Transitions();

// Fixed scenes of the real game, with the HUD and a circling camera.
void Camp();
void Forest();
void Boss();
/// A full-screen window, bare and with a toast shown every few frames, which must find a place beside its content.
void Toasts();

/// Physics, navigation and animation alone, among few and many resting objects.
void Simulation();
void Saving();

/// The real window under the display that DISPLAY names: the menu and the camp at rest, and the window hidden.
void Window();

}  // namespace bench
