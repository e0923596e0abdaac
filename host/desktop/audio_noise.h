// Keeps the sound library's own complaints about missing audio devices off the terminal: without a
// sound card ALSA prints a screenful of lines before the game's one clear "sound is off" warning.
#pragma once

// Installs a silent error handler in the ALSA library SDL will use (the same shared library SDL loads
// later), if ALSA is there at all. Our own messages are untouched.
void quietAudioDeviceErrors();
