// input.h -- event handling, and what the drawing takes from the last event record
#pragma once

#include <SDL.h>

// Acts on the event now in the last event record: song steps, the picture buttons, quit.
void handle_event();

// The pointer position of the last event while it is a mouse motion or button event, else (0, 0).
struct pointer_position {
    Uint16 x, y;
};
pointer_position last_pointer_position();

// The key symbol of the last event while it is a key press or release, else 0.
SDLKey last_key_symbol();
