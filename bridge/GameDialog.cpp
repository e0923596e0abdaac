// In-game dialogs: layout of the panel, its pictures and buttons; touches and Back while it is up.
#include "bridge/GameDialog.h"

#include <algorithm>
#include <memory>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/renderer.h"

namespace {

// Design units. The panel picture is this size; lines start below its top margin and the buttons
// sit on a row above its bottom edge.
constexpr float kPanelWidth = 560, kPanelHeight = 460;
constexpr float kTopMargin = 48, kLineGap = 14;
constexpr float kButtonRowFromBottom = 78, kButtonGap = 30;
constexpr float kDim = 0.55f;  // opacity of the black over the game

std::weak_ptr<GameDialog>& current() {
    static std::weak_ptr<GameDialog> dialog;
    return dialog;
}

// Places pictures side by side, centred on x, their centres at y.
std::vector<gw::Sprite*> AddRow(gw::Node* parent, const std::vector<std::string>& images, float x, float y, float gap) {
    std::vector<gw::Sprite*> row;
    float width = -gap;
    for (const auto& image : images) {
        auto sprite = gw::Sprite::create(image);
        width += sprite->contentSize().width + gap;
        parent->addChild(sprite, 1);
        row.push_back(sprite.get());
    }
    float left = x - width / 2;
    for (gw::Sprite* s : row) {
        s->setPosition(left + s->contentSize().width / 2, y);
        left += s->contentSize().width + gap;
    }
    return row;
}

}  // namespace

GameDialog* GameDialog::Open(Content content) {
    if (Current()) return nullptr;
    auto dialog = std::make_shared<GameDialog>();
    dialog->content_ = std::move(content);
    dialog->setName(dialog->content_.name);
    dialog->Build();
    gw::Director::instance().overlay()->addChild(dialog, 100);
    current() = dialog;
    return dialog.get();
}

GameDialog* GameDialog::Current() { return current().lock().get(); }

void GameDialog::CloseCurrent() {
    if (auto dialog = current().lock()) dialog->Finish(nullptr);
}

void GameDialog::Build() {
    gw::Director& d = gw::Director::instance();
    gw::Size screen = d.visibleSize();
    setContentSize(screen);
    const float cx = screen.width / 2, cy = screen.height / 2;

    auto panel = gw::Sprite::create("Dialog_Panel.png");
    panel->setPosition(cx, cy);
    addChild(panel, 0);

    float top = cy + kPanelHeight / 2 - kTopMargin;
    for (const auto& line : content_.lines) {
        // The row is placed first, then lowered so that its tallest picture starts at top.
        std::vector<gw::Sprite*> row = AddRow(this, line, cx, 0, content_.pictureGap);
        float height = 0;
        for (gw::Sprite* s : row) height = std::max(height, s->contentSize().height);
        for (gw::Sprite* s : row) s->setPosition(s->position().x, top - height / 2);
        top -= height + kLineGap;
    }

    std::vector<std::string> images;
    for (const auto& b : content_.buttons) images.push_back(b.image);
    std::vector<gw::Sprite*> row = AddRow(this, images, cx, cy - kPanelHeight / 2 + kButtonRowFromBottom, kButtonGap);
    for (size_t i = 0; i < row.size(); ++i) {
        row[i]->setName(content_.buttons[i].image);
        buttons_.push_back({row[i], content_.buttons[i].onTap});
    }
    if (content_.closeButton) {
        auto cross = gw::Sprite::create("Dialog_Close.png");
        cross->setName("Dialog_Close.png");
        cross->setPosition(cx + kPanelWidth / 2 - 34, cy + kPanelHeight / 2 - 34);
        addChild(cross, 2);
        buttons_.push_back({cross.get(), content_.onClose});
    }

    // The dialog swallows every touch: the game under it hears none while it is up.
    auto& events = d.dispatcher();
    gw::TouchListener touch;
    touch.swallow = true;
    touch.onBegan = [this](gw::Touch* t) { return onTouchBegan(t); };
    touch.onEnded = [this](gw::Touch* t) { onTouchEnded(t); };
    events.addTouchListener(this, std::move(touch));
    // Back answers the dialog as its cross would (closing it), and goes no further.
    gw::KeyListener keys;
    keys.swallow = true;
    keys.onPressed = [](gw::KeyCode) {};
    keys.onReleased = [this](gw::KeyCode k) {
        if (k == gw::KeyCode::Back) Finish(content_.onClose);
    };
    events.addKeyListener(this, std::move(keys));
}

void GameDialog::Shake() {
    // 0.3 s in all, 12 design units each way, back where it started.
    for (const auto& child : children())
        child->run(gw::Seq(gw::MoveBy(0.05f, {-12, 0}), gw::MoveBy(0.1f, {24, 0}), gw::MoveBy(0.1f, {-24, 0}),
                           gw::MoveBy(0.05f, {12, 0})));
}

gw::Node* GameDialog::part(const std::string& image) const {
    for (const auto& child : children())
        if (child->textureName() == image) return child.get();
    return nullptr;
}

gw::Sprite* GameDialog::hitButton(gw::Touch* touch) const {
    gw::Vec2 p = convertToNodeSpace(touch->getLocation());
    for (const auto& [sprite, action] : buttons_)
        if (sprite->boundingBox().containsPoint(p)) return sprite;
    return nullptr;
}

bool GameDialog::onTouchBegan(gw::Touch* touch) {
    if (pressed_) return true;  // a second finger while one presses a button
    pressed_ = hitButton(touch);
    if (pressed_) pressed_->setScale(0.92f);
    return true;
}

void GameDialog::onTouchEnded(gw::Touch* touch) {
    gw::Sprite* pressed = pressed_;
    pressed_ = nullptr;
    if (!pressed) return;
    pressed->setScale(1);
    if (hitButton(touch) != pressed) return;  // slid off the button: no answer
    for (const auto& [sprite, action] : buttons_)
        if (sprite == pressed) {
            Finish(action);
            return;
        }
}

void GameDialog::Finish(const std::function<void()>& then) {
    // Keep this node and the answer alive while the overlay lets go of it.
    auto self = shared_from_this();
    std::function<void()> answer = then;
    if (current().lock().get() == this) current().reset();
    removeFromParent();
    if (answer) answer();
}

void GameDialog::draw(gw::Renderer& r, const gw::DrawState& self) {
    gw::DrawState dim = self;
    dim.color = {0, 0, 0, 1};
    dim.opacity = self.opacity * kDim;
    gw::drawQuad(r, nullptr, {{0, 0}, contentSize()}, dim, gw::BlendFunc::alpha());
}
