// The host application's services on desktop and in the headless runner: the network answer from the
// flags, the exit dialog and the share box drawn in the game, or answered at once for scripts.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "bridge/HostServices.h"

// The text that "callShare" puts on the clipboard: the game's line and its store page.
std::string shareText();

// Headless, dialogs answered at once: the exit dialog says exitAnswerYes (Yes calls quit), sharing is
// only traced. Scripts that never look at the dialogs run straight on.
std::unique_ptr<HostServices> createRecordedHostServices(bool online, bool exitAnswerYes, std::function<void()> quit);
// The in-game exit dialog (Yes calls quit) and share box; copy puts the share text on the clipboard
// (null: no clipboard, headless) and reports whether it could. The desktop's services, and headless
// ones with --dialogs show.
std::unique_ptr<HostServices> createDialogHostServices(bool online, std::function<void()> quit,
                                                       std::function<bool(const std::string&)> copy);
