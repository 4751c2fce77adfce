// state.h -- the program state: every file-scope value that the program's procedures share
#pragma once

#include <GL/gl.h>
#include <SDL.h>
#include <SDL_mixer.h>

// Mixer settings: initialised data that nothing changes.
extern int mix_frequency;     // output rate in Hz: 22050
extern Uint16 mix_format;     // AUDIO_S16MSB (0x9010): signed 16-bit, most significant byte first
extern int mix_channels;      // 2: stereo
extern int mix_chunk_size;    // 4096 sample frames per audio buffer

// Song control: set by the song steps and the stop and play buttons.
extern int playing;           // 1: the pulse visualiser is drawn; 0: the stopped lettering
extern int song;              // current entry 0..6 of the song table; -1 until the first choice
extern Mix_Music *music;      // the one loaded module; null before the first choice or after a failed load

// Glyph font: set once by build_font at start-up.
extern GLuint font_base;      // first of the 128 glyph display lists

// Animation values: start at 0, advance per frame, never reset by the program.
extern int loop_i;            // loop counter shared by build_font and both bar rows; each sets it to 0 first
extern float pulse;           // voice 0's volume / 100, read once per frame: 0..1.92
extern float scroll_x;        // scroller offset in text units; wraps at 10 x the text length
extern float fade;            // brightness factor 0..1 applied to nearly every colour
extern float spin;            // angle in degrees of the stopped lettering; never wrapped
extern float decay;           // dimming accumulator of the bar rows (row B writes, row A reads)
extern float bar_h;           // pulse / 18 as of the last drawn visualiser frame; also moves the logo shadow

// Theme colour: set at start-up to (0.25, 0.6, 0.35).
extern float theme_r, theme_g, theme_b;

// The scroller text: set at start-up to the built-in text.
extern const char *scroll_text;

// Texture names, in load order: set at start-up, deleted at exit.
extern GLuint tex_scrollborder;  // the scroller's border strip
extern GLuint tex_surgeon;       // the character illustration
extern GLuint tex_monitor;       // the monitor picture with the four buttons
extern GLuint tex_logo;          // the logo (and its shadow)
extern GLuint tex_overlay;       // the soft glow: glow, highlight, bars, panel, playlist bar
extern GLuint tex_font;          // the font atlas
extern GLuint tex_eye;           // the eye
extern GLuint tex_backdrop;      // the tinted full-screen backdrop

// The display surface of SDL_SetVideoMode; tested for null and not used otherwise.
extern SDL_Surface *screen;

// Whether the frame buffer came with alpha bits although none were asked for: queried once after
// the mode is set. The glow and the eye rely on a destination alpha of 1; with alpha bits present
// they add with GL_ONE instead, which is the same sum.
extern bool frame_has_alpha;

// The frame loop: the last event record (zero-filled before the first poll, then written only by
// SDL_PollEvent, so it keeps the last event across frames) and the quit flag (set only to 1).
extern SDL_Event event;
extern int done;
