// Host services of the desktop and headless hosts. Every call is traced by its Java name first, so the
// host log shows it whatever the answer.
#include "host/desktop/host_services.h"

#include "bridge/HostDialogs.h"
#include "engine/log.h"
#include "engine/trace.h"

std::string shareText() {
    return std::string("Glitter Workshop \xE2\x80\x94 make toy cosmetics! ") + GW_STORE_PAGE_URL;
}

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

class DialogHostServices : public HostServices {
public:
    DialogHostServices(bool online, std::function<void()> quit, std::function<bool(const std::string&)> copy)
        : online_(online), quit_(std::move(quit)), copy_(std::move(copy)) {}

    bool NetworkisConnected() override {
        gw::traceCall("NetworkisConnected");
        return online_;
    }

    // Returns at once: the dialog stays up in the game until it is answered.
    void AlertDialougeBox(int arg) override {
        gw::traceCall("AlertDialougeBox", "[" + std::to_string(arg) + "]");
        OpenExitDialog(quit_);
    }

    void callShare() override {
        std::string text = shareText();
        gw::traceCall("callShare", "[" + gw::jsonQuote(text) + "]");
        if (copy_ && !copy_(text)) return;
        if (copy_) gw::logDebug("share", "copied to the clipboard: %s", text.c_str());
        OpenShareBox();
    }

private:
    bool online_;
    std::function<void()> quit_;
    std::function<bool(const std::string&)> copy_;
};

}  // namespace

std::unique_ptr<HostServices> createRecordedHostServices(bool online, bool exitAnswerYes, std::function<void()> quit) {
    return std::make_unique<RecordedHostServices>(online, exitAnswerYes, std::move(quit));
}

std::unique_ptr<HostServices> createDialogHostServices(bool online, std::function<void()> quit,
                                                       std::function<bool(const std::string&)> copy) {
    return std::make_unique<DialogHostServices>(online, std::move(quit), std::move(copy));
}
