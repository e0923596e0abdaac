// Host services of the desktop and headless hosts. Every call is traced by its Java name first, so the
// host log shows it whatever the answer.
#include "host/desktop/host_services.h"

#include <SDL.h>

#include "engine/log.h"
#include "engine/trace.h"

std::string shareText() { return std::string("Glitter Workshop \xE2\x80\x94 make toy cosmetics! ") + GW_STORE_PAGE_URL; }

namespace {

class RecordedHostServices : public HostServices {
public:
    RecordedHostServices(bool online, bool exitYes, std::function<void()> quit)
        : online_(online), exitYes_(exitYes), quit_(std::move(quit)) {}

    bool NetworkisConnected() override {
        gw::traceCall("NetworkisConnected");
        return online_;
    }
    void AlertDialougeBox(int arg) override {
        gw::traceCall("AlertDialougeBox", "[" + std::to_string(arg) + "]");
        if (exitYes_ && quit_) quit_();
    }
    void callShare() override { gw::traceCall("callShare", "[" + gw::jsonQuote(shareText()) + "]"); }

private:
    bool online_;
    bool exitYes_;
    std::function<void()> quit_;
};

class DesktopHostServices : public HostServices {
public:
    DesktopHostServices(bool online, SDL_Window* window) : online_(online), window_(window) {}

    bool NetworkisConnected() override {
        gw::traceCall("NetworkisConnected");
        return online_;
    }

    void AlertDialougeBox(int arg) override {
        gw::traceCall("AlertDialougeBox", "[" + std::to_string(arg) + "]");
        const SDL_MessageBoxButtonData buttons[] = {
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
        };
        SDL_MessageBoxData box{};
        box.flags = SDL_MESSAGEBOX_INFORMATION;
        box.window = window_;
        box.title = "Glitter Workshop";
        box.message = "Do you want to quit the game?";
        box.numbuttons = 2;
        box.buttons = buttons;
        int pressed = 0;
        if (SDL_ShowMessageBox(&box, &pressed) != 0) {
            gw::logWarning("cannot show the exit dialog: %s", SDL_GetError());
            return;
        }
        if (pressed == 1) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }

    void callShare() override {
        std::string text = shareText();
        gw::traceCall("callShare", "[" + gw::jsonQuote(text) + "]");
        if (SDL_SetClipboardText(text.c_str()) != 0) {
            gw::logWarning("cannot copy the share text: %s", SDL_GetError());
            return;
        }
        gw::logDebug("share", "copied to the clipboard: %s", text.c_str());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Share",
                                 "The share text is on the clipboard: paste it anywhere.", window_);
    }

private:
    bool online_;
    SDL_Window* window_;
};

}  // namespace

std::unique_ptr<HostServices> createRecordedHostServices(bool online, bool exitAnswerYes, std::function<void()> quit) {
    return std::make_unique<RecordedHostServices>(online, exitAnswerYes, std::move(quit));
}

std::unique_ptr<HostServices> createDesktopHostServices(bool online, SDL_Window* window) {
    return std::make_unique<DesktopHostServices>(online, window);
}
