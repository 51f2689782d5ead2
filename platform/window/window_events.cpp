/*
 * Empties SDL's event queue and passes what matters to the engine: mouse and touch become numbered
 * fingers of `Input`, and changes of focus go to the world. Once the queue is empty, the arrow
 * keys, the size and the pause are set from the state that the events led to, so several changes
 * between two calls arrive as one.
 */
#include "platform/window/window_events.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/world.h"
#include "platform/window/window.h"

#include <SDL.h>

namespace Platform
{
namespace
{

using Engine::Input;
using Engine::Vec2;

// Touches are numbered from 1 up, so the mouse never shares a number with one of them.
constexpr int kMouseFinger = 0;

void DeliverMouseButton(const Window& window, const SDL_MouseButtonEvent& event)
{
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const Vec2 point = window.ToScreenPoint(event.x, event.y);
    if (event.state == SDL_PRESSED)
        Input::Instance().Press(kMouseFinger, point);
    else
        Input::Instance().Release(kMouseFinger, point);
}

void DeliverTouch(const Window& window, const SDL_TouchFingerEvent& event)
{
    // A touchpad reports fingers too, but they are not on the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;

    // Keeps the low 16 bits of SDL's 64-bit id, which puts the number between 1 and 65536.
    const int finger = kMouseFinger + 1 + static_cast<uint16_t>(event.fingerId);
    // SDL gives touches as fractions from the top left. At a height of 1920 pixels, 0.25 becomes
    // 1440 from the bottom.
    const Vec2 point = Vec2(event.x, 1 - event.y) * Vec2(window.SizeInPixels());
    if (event.type == SDL_FINGERDOWN)
        Input::Instance().Press(finger, point);
    else if (event.type == SDL_FINGERUP)
        Input::Instance().Release(finger, point);
    else
        Input::Instance().Move(finger, point);
}

Vec2 ArrowKeys()
{
    // Opposite keys held together cancel out to 0. SDL brings this table up to date as it gathers
    // events, so it is read after the queue has been emptied.
    const Uint8* isDown = SDL_GetKeyboardState(nullptr);
    return {isDown[SDL_SCANCODE_RIGHT] - isDown[SDL_SCANCODE_LEFT],
            isDown[SDL_SCANCODE_UP] - isDown[SDL_SCANCODE_DOWN]};
}

void Deliver(const Window& window, Engine::World& world, const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: DeliverMouseButton(window, event.button); break;
    case SDL_MOUSEMOTION:
        // Motion counts only while the left button is held, to match the presses that
        // `DeliverMouseButton` lets through.
        if (event.motion.state & SDL_BUTTON_LMASK)
            Input::Instance().Move(kMouseFinger, window.ToScreenPoint(event.motion.x, event.motion.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: DeliverTouch(window, event.tfinger); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            world.SetFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    default: break;
    }
}

} // namespace

WindowNews DeliverEvents(const Window& window, Engine::World& world)
{
    WindowNews news;
    for (SDL_Event event{}; SDL_PollEvent(&event);)
    {
        // Once false it stays false for this call, but the events behind the quit are still
        // delivered.
        news.isOpen = news.isOpen && event.type != SDL_QUIT;
        news.isExposed =
            news.isExposed || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED);
        Deliver(window, world, event);
    }
    Input::Instance().SetAxes(ArrowKeys());
    Engine::Screen::Instance().Resize(window.SizeInPixels());
    world.SetPaused(!window.CanBeSeen());
    return news;
}

} // namespace Platform
