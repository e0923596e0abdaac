// Reading SDL's touch, mouse and key events as the game's touches and Back.
#include "host/common/sdl_input.h"

std::optional<GameInput> SdlInput::read(const SDL_Event& e, const Window& window) {
    using Kind = GameInput::Kind;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            // Touch screens send their own copies as mouse events: the fingers are read as fingers.
            const bool fromTouch =
                e.type == SDL_MOUSEMOTION ? e.motion.which == SDL_TOUCH_MOUSEID : e.button.which == SDL_TOUCH_MOUSEID;
            if (!desktop_ || fromTouch) return std::nullopt;
            if (e.type == SDL_MOUSEMOTION) {
                if (!mouseDown_) return std::nullopt;
                return GameInput{Kind::TouchMoved, PointerIds::kMouse,
                                 window.mouseToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))};
            }
            if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            gw::Vec2 px = window.mouseToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                if (mouseDown_ || !window.takesTouchAt(px)) return std::nullopt;
                mouseDown_ = true;
                return GameInput{Kind::TouchBegan, PointerIds::kMouse, px};
            }
            if (!mouseDown_) return std::nullopt;
            mouseDown_ = false;
            return GameInput{Kind::TouchEnded, PointerIds::kMouse, px};
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            gw::Vec2 px{e.tfinger.x * window.size.x, e.tfinger.y * window.size.y};
            if (e.type == SDL_FINGERDOWN) {
                // A finger that lands where the game takes no touch gets no id: its moves and lift go nowhere.
                if (!window.takesTouchAt(px)) return std::nullopt;
                return GameInput{Kind::TouchBegan, pointers_.fingerDown(e.tfinger.fingerId), px};
            }
            std::optional<int> id = pointers_.finger(e.tfinger.fingerId);
            if (!id) return std::nullopt;
            if (e.type == SDL_FINGERMOTION) return GameInput{Kind::TouchMoved, *id, px};
            pointers_.fingerUp(e.tfinger.fingerId);
            return GameInput{Kind::TouchEnded, *id, px};
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode k = e.key.keysym.sym;
            const bool back = k == SDLK_AC_BACK || (desktop_ && (k == SDLK_ESCAPE || k == SDLK_BACKSPACE));
            if (!back) return std::nullopt;
            if (e.type == SDL_KEYUP) return GameInput{Kind::BackReleased, 0, {}};
            if (e.key.repeat) return std::nullopt;
            return GameInput{Kind::BackPressed, 0, {}};
        }
        default:
            return std::nullopt;
    }
}
