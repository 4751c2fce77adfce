// input.cpp -- event handling and the two values that the drawing derives from the last event
#include "input.h"

#include "profile.h"
#include "songs.h"
#include "state.h"

static void handle_key_release(SDLKey sym)
{
    if (sym == SDLK_DOWN)
        step_song(1);
    else if (sym == SDLK_UP)
        step_song(0);
    else if (sym == SDLK_ESCAPE)
        done = 1;
}

// Any mouse button's release counts (wheel steps included), at the release position only.
static void handle_button_release(Uint16 x, Uint16 y)
{
    switch (button_at(profile, x, y)) {
    case button_previous:
        step_song(0);
        break;
    case button_next:
        step_song(1);
        break;
    case button_stop:
        Mix_HaltMusic();
        playing = 0;
        break;
    case button_play:
        // Starts the loaded module from its beginning; with nothing loaded SDL_mixer refuses and
        // nothing plays, but the visualiser comes back all the same.
        Mix_PlayMusic(music, -1);
        playing = 1;
        break;
    default:
        break;
    }
}

void handle_event()
{
    switch (event.type) {
    case SDL_KEYUP:
        handle_key_release(event.key.keysym.sym);
        break;
    case SDL_QUIT:
        done = 1;
        break;
    case SDL_MOUSEBUTTONUP:
        handle_button_release(event.button.x, event.button.y);
        break;
    default:
        break;  // presses, motion and window events act only through the last event record
    }
}

pointer_position last_pointer_position()
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return {event.motion.x, event.motion.y};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return {event.button.x, event.button.y};
    default:
        return {0, 0};
    }
}

SDLKey last_key_symbol()
{
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) return event.key.keysym.sym;
    return SDLK_UNKNOWN;
}
