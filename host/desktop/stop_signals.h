// SIGTERM and SIGINT in a headless run: noted, so that the run ends between two frames with the
// shell's exit code (128 + the signal) and whole settings.
#pragma once

// Installs the handlers and tells SDL to leave the signals alone. Called first thing in a headless run.
void installStopHandlers();
// The signal (SIGTERM, SIGINT) that asked this headless run to stop, 0 if none.
int headlessStopSignal();
