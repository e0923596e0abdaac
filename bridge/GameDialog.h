// In-game dialogs: a dimmed screen with a panel of our own art, drawn in the director's overlay above
// every scene. The game keeps running under it; while it is up it alone takes touches and Back.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/node.h"

class GameDialog : public gw::Node {
public:
    struct Button {
        std::string image;            // its picture, also the runner's @NAME
        std::function<void()> onTap;  // runs after the dialog has closed; null: only closes
    };
    struct Content {
        std::string name;                             // the dialog node's name ("ExitDialog", ...)
        std::vector<std::vector<std::string>> lines;  // rows of pictures, top to bottom, each centred
        float pictureGap = 10;                        // design units between the pictures of a row
        std::vector<Button> buttons;                  // one row under the lines, left to right
        bool closeButton = false;                     // a round cross at the panel's top-right corner
        std::function<void()> onClose;                // the cross and Back: run after the dialog closed
    };

    // Opens a dialog unless one is up already; then nothing happens and the answer is null.
    static GameDialog* Open(Content content);
    // The dialog that is up, or null.
    static GameDialog* Current();
    // Closes the dialog that is up without answering it (shutdown, tests).
    static void CloseCurrent();

    // A short side-to-side shake of the card and everything on it (the dimmed screen stays): "not that".
    void Shake();

    const char* typeName() const override { return "GameDialog"; }
    void draw(gw::Renderer& r, const gw::DrawState& self) override;
    // The picture node of a line or button by its image name (null if none).
    gw::Node* part(const std::string& image) const;

private:
    void Build();
    bool onTouchBegan(gw::Touch* touch);
    void onTouchEnded(gw::Touch* touch);
    // Removes the dialog from the overlay, then runs then.
    void Finish(const std::function<void()>& then);
    gw::Sprite* hitButton(gw::Touch* touch) const;

    Content content_;
    std::vector<std::pair<gw::Sprite*, std::function<void()>>> buttons_;
    gw::Sprite* pressed_ = nullptr;
};
