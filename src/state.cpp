// state.cpp -- the program state with its starting values
#include "state.h"

int mix_frequency = 22050;
Uint16 mix_format = AUDIO_S16MSB;
int mix_channels = 2;
int mix_chunk_size = 4096;

int playing = 1;
// -1 means nothing chosen yet: step_song going forward makes it 0, going back makes it -2, which
// wraps to entry 6.
int song = -1;
Mix_Music *music = nullptr;

GLuint font_base = 0;

int loop_i = 0;
float pulse = 0;
float scroll_x = 0;
float fade = 0;
float spin = 0;
float decay = 0;
float bar_h = 0;

float theme_r = 0, theme_g = 0, theme_b = 0;

const char *scroll_text = nullptr;

GLuint tex_scrollborder = 0;
GLuint tex_surgeon = 0;
GLuint tex_monitor = 0;
GLuint tex_logo = 0;
GLuint tex_overlay = 0;
GLuint tex_font = 0;
GLuint tex_eye = 0;
GLuint tex_backdrop = 0;

SDL_Surface *screen = nullptr;
bool frame_has_alpha = false;

SDL_Event event = {};
int done = 0;

// The assertion ties the format constant to the value its declaration names, so an SDL header that
// defined it differently would stop the build.
static_assert(AUDIO_S16MSB == 0x9010, "the mixer format is signed 16-bit, most significant byte first");
