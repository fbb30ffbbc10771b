#pragma once
// The keyboard lock states (caps, num and scroll lock), read once at start-up for the
// status bar.

struct ToetsStatus {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// Asks the X server when the program runs on X11; elsewhere every lock reads as off.
[[nodiscard]] ToetsStatus LeesToetsStatus();
