// The exit dialog, the share box and the foot-of-screen note, built from the dialog pictures.
#include "bridge/HostDialogs.h"

#include "bridge/GameDialog.h"
#include "engine/action.h"
#include "engine/director.h"

bool OpenExitDialog(std::function<void()> quit) {
    GameDialog::Content content;
    content.name = "ExitDialog";
    content.lines = {{"Dialog_Exit_Text.png"}};
    content.buttons = {{"Dialog_Yes.png", std::move(quit)}, {"Dialog_No.png", nullptr}};
    return GameDialog::Open(std::move(content)) != nullptr;
}

bool OpenShareBox() {
    GameDialog::Content content;
    content.name = "ShareBox";
    content.lines = {{"Dialog_Share_Text.png"}};
    content.buttons = {{"Dialog_OK.png", nullptr}};
    return GameDialog::Open(std::move(content)) != nullptr;
}

void ShowNote(const std::string& image) {
    gw::Node* overlay = gw::Director::instance().overlay();
    // A newer note replaces one still showing.
    if (gw::Node* old = overlay->childByName("Note")) old->removeFromParent();
    auto note = gw::Sprite::create(image);
    note->setName("Note");
    gw::Size screen = gw::Director::instance().visibleSize();
    note->setPosition(screen.width / 2, 200);
    overlay->addChild(note, 50);
    note->run(gw::Seq(gw::Delay(3.0f), gw::FadeOut(0.5f), gw::RemoveSelf()));
}
