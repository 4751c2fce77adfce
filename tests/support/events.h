// events.h -- SDL events as the window system would deliver them, for pushing into SDL's queue
#pragma once

#include <SDL.h>

SDL_Event key_event(Uint8 type, SDLKey sym, SDLMod mod = KMOD_NONE);
SDL_Event motion_event(Uint16 x, Uint16 y);
SDL_Event button_event(Uint8 type, Uint16 x, Uint16 y, Uint8 button = SDL_BUTTON_LEFT);
