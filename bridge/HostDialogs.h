// The host's own dialogs, drawn in the game (see GameDialog): the exit question, the share box and a
// short note at the foot of the screen. Each call returns at once; the game runs on meanwhile.
#pragma once
#include <functional>
#include <string>

// "Do you want to quit the game?" with Yes (runs quit) and No; Back closes it too. False when another
// dialog is up (then nothing happens).
bool OpenExitDialog(std::function<void()> quit);
// Says that the share text with the store link is on the clipboard; OK or Back closes it.
bool OpenShareBox();
// A note picture that shows for a few seconds above the foot of the screen and takes no touches.
void ShowNote(const std::string& image);
