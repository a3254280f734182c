/*
 * Drains the SDL event queue and hands each event on at once. Quit, focus and pause go straight to
 * Engine, so component hooks and subscribers run inside the pump; pointer and key events are
 * pushed to Input. No state is kept here between calls.
 */
#include "engine/render/WindowEvents.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/ScreenMapping.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

void PushPointer(PointerPhase phase, int x, int y) {
  Input::Push(PointerEvent{phase, ScreenMapping::ScreenToCanvas({static_cast<float>(x), static_cast<float>(y)}), 0});
}

}  // namespace

void WindowEvents::Pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        Engine::RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::SetFocused(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: Engine::SetFocused(false); break;
          case SDL_WINDOWEVENT_MINIMIZED: Engine::SetPaused(true); break;
          case SDL_WINDOWEVENT_RESTORED:
            // SDL also reports a restore when a maximised window returns to normal size. SetPaused
            // notifies on every call, so without this check components would get a resume with no
            // pause before it.
            if (Engine::isPaused()) Engine::SetPaused(false);
            break;
          default: break;
        }
        break;
      // Mouse coordinates arrive in screen pixels: the renderer's logical size maps the window back.
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) PushPointer(PointerPhase::Down, e.button.x, e.button.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) PushPointer(PointerPhase::Up, e.button.x, e.button.y);
        break;
      case SDL_MOUSEMOTION:
        // The state is a mask of the buttons held, so hovering pushes nothing and only drags
        // become Move.
        if (e.motion.state & SDL_BUTTON_LMASK) PushPointer(PointerPhase::Move, e.motion.x, e.motion.y);
        break;
      case SDL_KEYDOWN:
        // Auto-repeat is dropped: holding Escape gives one Back, not a stream of them.
        if (e.key.repeat == 0) {
          const SDL_Keycode key = e.key.keysym.sym;
          Input::Push(KeyEvent{key == SDLK_ESCAPE || key == SDLK_AC_BACK ? Key::Back
                               : key == SDLK_BACKSPACE                  ? Key::Erase
                                                                        : Key::Other,
                               {}});
        }
        break;
      // Text arrives apart from its keys, already composed by the system (dead keys, input methods).
      case SDL_TEXTINPUT:
        // A typed letter therefore gives two events: Other without text from its key press, then
        // this one with the text.
        Input::Push(KeyEvent{Key::Other, e.text.text});
        break;
      default:
        break;
    }
  }
}

}  // namespace engine
