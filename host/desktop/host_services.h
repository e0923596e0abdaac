// The host application's services on desktop (real dialogs, clipboard) and in the headless runner (recorded).
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "bridge/HostServices.h"

struct SDL_Window;

// The text that "callShare" puts on the clipboard: the game's line and its store page.
std::string shareText();

// Headless: answers from flags, records nothing itself beyond the trace; a Yes on the exit dialog calls quit.
std::unique_ptr<HostServices> createRecordedHostServices(bool online, bool exitAnswerYes, std::function<void()> quit);
// Desktop: an SDL message box for the exit dialog (Yes pushes SDL_QUIT), the clipboard for sharing.
std::unique_ptr<HostServices> createDesktopHostServices(bool online, SDL_Window* window);
