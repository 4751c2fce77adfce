// events.cpp -- SDL events as the window system would deliver them
#include "events.h"

SDL_Event key_event(Uint8 type, SDLKey sym, SDLMod mod)
{
    // Zero-initialised, so every field not set here (scancode, unicode, which) is 0.
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    // The state follows the type: SDL_KEYDOWN gives pressed, any other type gives released.
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event motion_event(Uint16 x, Uint16 y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event button_event(Uint8 type, Uint16 x, Uint16 y, Uint8 button)
{
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.button = button;
    // The same rule for buttons: only SDL_MOUSEBUTTONDOWN counts as pressed.
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}
