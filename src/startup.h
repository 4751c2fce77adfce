// startup.h -- the steps of start-up that main runs in order
#pragma once

#include <SDL.h>

#include <string>

inline constexpr const char *window_caption = "V E L M O T H -- Quorvane #12: Tidemark";

// Mix_OpenAudio with the program's mixer settings; 0 when the device is open.
int open_mixer();

// The deliverable's OpenGL video mode, with SDL's default GL attributes; null when it cannot be set.
SDL_Surface *open_display();

// The GL state the frames start from; also notes whether the frame buffer has alpha bits.
void set_initial_gl_state();

void set_theme_colour();

// The eight pictures from the data folder beside the program, into the texture globals, in load
// order. On a picture that cannot be loaded, SDL has been shut down and the result names the
// file and SDL_image's reason; empty when all eight loaded.
std::string load_artwork();

// The artwork's path for a file name: the program's directory, "data/", the name.
std::string artwork_path(const char *file_name);
