// textures.h -- picture loading into GL textures, surface flipping, screenshot, full-screen switch
#pragma once

#include <GL/gl.h>
#include <SDL.h>

// Loads the picture at path as an RGBA texture, upright (the picture's top row ends at t = 1),
// with a full mipmap pyramid when mipmap is non-zero. The new texture is left bound.
// A picture that cannot be loaded shuts SDL down and gives 0 (no texture); nothing is uploaded.
GLuint load_texture(const char *path, int mipmap);

// A new software surface of the source's size and format holding its rows in reverse order.
// The caller frees it.
SDL_Surface *flip_surface(SDL_Surface *source);

// Writes the current viewport, upright, to a BMP file: 0 when written, -1 otherwise.
int save_screenshot(const char *path);

// Switches to the first full-screen OpenGL mode that SDL lists, at the video format's depth.
// Stores that mode's size through the pointers that are not null. 0 when the mode was set, or
// when SDL accepts any size (nothing is set then); -1 when no mode is listed or setting it fails.
int set_fullscreen_mode(int *width, int *height);
