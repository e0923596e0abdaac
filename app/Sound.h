// The music and sound switches and the shared tap sound.
#pragma once

// isMusicOn = on != 0; stores "isMusicOn"; music volume 0.1 when on, 0 when off.
void setMusicStatus(float on);
// isSoundOn = on != 0; stores "isSoundOn"; effects volume 1.0 when on, 0 when off.
void setSoundStatus(float on);
// The game's one switch for both: the two keys reach the disk in one write, so they never differ.
void setMusicAndSoundStatus(float on);
// Plays "Tap Button.mp3" once.
void TapSound();
