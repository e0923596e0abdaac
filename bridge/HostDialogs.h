// The host's own dialogs, drawn in the game (see GameDialog): the exit question, the share box, the
// address box and a short note at the foot of the screen. Each call returns at once; the game runs on meanwhile.
#pragma once
#include <functional>
#include <string>
#include <vector>

// "Do you want to quit the game?" with Yes (runs quit) and No; Back closes it too. False when another
// dialog is up (then nothing happens).
bool OpenExitDialog(std::function<void()> quit);
// Says that the share text with the store link is on the clipboard; OK or Back closes it.
bool OpenShareBox();
// Writes a web address out in a dialog, for a grown-up to type where there is no browser to open it;
// OK, the cross or Back closes it. False when another dialog is up (then nothing happens).
bool OpenAddressBox(const std::string& url);
// The address as the rows of glyph pictures the address box shows, at most perRow a row, broken after
// a '/', '?', '&', '=', '+' or '.' where one is near the row's end. Characters without a glyph of their own are
// written as their %XX escapes, which name the same page.
std::vector<std::vector<std::string>> AddressGlyphRows(const std::string& url, std::size_t perRow);
// A note picture that shows for a few seconds above the foot of the screen and takes no touches.
void ShowNote(const std::string& image);
