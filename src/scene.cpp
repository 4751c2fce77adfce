// scene.cpp -- the frame set-up and the picture layers, in their fixed order
//
// Layer order: 1 monitor, 2 backdrop, 3 scroll strip, (scroll step), 4-5 scroller text,
// 6 character, 7 glow, 8 eye, 9 logo shadow, 10 logo, 11 button highlight, 12 pulse visualiser,
// 13 stopped lettering, 14 playlist. The layers hand GL state on to one another: blending is on
// from layer 1; the depth test goes off at the first text print and never comes back, so every
// layer after it simply draws over the ones before; every quad leaves texturing on.
#include "scene.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "input.h"
#include "lettering.h"
#include "playlist.h"
#include "primitives.h"
#include "profile.h"
#include "scroller.h"
#include "state.h"
#include "visualiser.h"

static void set_up_frame()
{
    glViewport(0, 0, profile.display_width, profile.display_height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(65, 4.0 / 3.0, 1, 800);  // every display size is 4:3
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Layer 1: drawn under the identity that the set-up has just loaded.
static void draw_monitor()
{
    glTranslatef(-1.3f, 0.4f, -2.7f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, tex_monitor);
    glColor4f(fade, fade, fade, 1);
    draw_quad(0, 1, 1.1f, 0.98f);
}

// Layer 2: dark blue texels added over the whole screen, at the near plane.
static void draw_backdrop()
{
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glLoadIdentity();
    glTranslatef(0, 0, -1);
    glColor4f(0, 0.05f * fade, 0.15f * fade, 1);
    glBindTexture(GL_TEXTURE_2D, tex_backdrop);
    draw_quad(0, 1, 1, 1);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);  // for the scroll strip
}

// Layer 6: in the blend function that the text passes leave.
static void draw_character()
{
    glLoadIdentity();
    glTranslatef(0.7f, 0.1f, -2);
    glColor4f(fade, fade, fade, 1);
    glBindTexture(GL_TEXTURE_2D, tex_surgeon);
    draw_quad(0, 1, 1, 1.34f);
}

// Layers 7 and 8: magenta as bright as the pulse, added onto the character's eye. The blend
// counts on a destination alpha of 1, which a frame buffer without alpha bits gives; where the
// display has alpha bits anyway, GL_ONE adds the same.
static void draw_pulse_light(GLuint texture)
{
    glLoadIdentity();
    glTranslatef(6, 3.35f, -11);
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, frame_has_alpha ? GL_ONE : GL_DST_ALPHA);
    glBindTexture(GL_TEXTURE_2D, texture);
    glColor4f(fade * pulse, 0, fade * pulse, 1);
    draw_quad(0, 1, 1, 0.74f);
}

// The logo's rectangle, drawn as a quad that leaves texturing as the eye's quad left it (on).
static void draw_logo_quad()
{
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(-1, -0.3891f, 0);
    glTexCoord2f(1, 0);
    glVertex3f(1, -0.3891f, 0);
    glTexCoord2f(1, 1);
    glVertex3f(1, 0.3891f, 0);
    glTexCoord2f(0, 1);
    glVertex3f(-1, 0.3891f, 0);
    glEnd();
}

// Layer 9: a dark copy just behind and below the logo, moved by the bar height of the last
// visualiser frame, so it stands still while the music is stopped.
static void draw_logo_shadow()
{
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glLoadIdentity();
    glTranslatef(bar_h / 20 - 0.75f, bar_h / 18 + 0.98f, -2.21f);
    const float shade = 0.15f * fade;
    glColor4f(shade, shade, shade, 1);
    glBindTexture(GL_TEXTURE_2D, tex_logo);
    draw_logo_quad();
}

// Layer 10.
static void draw_logo()
{
    glLoadIdentity();
    glTranslatef(-0.75f, 1, -2.2f);
    glColor4f(fade, fade, fade, 1);
    glBindTexture(GL_TEXTURE_2D, tex_logo);
    draw_logo_quad();
}

// Where each button's highlight square sits, relative to the logo's matrix (previous, stop,
// play, next): the squares' centres land on the buttons drawn in the monitor picture.
static constexpr float highlight_offsets[button_count][3] = {
    {-3.58f, -1.834f, -3.7f},
    {-3.31f, -1.834f, -3.7f},
    {-3.06f, -1.814f, -3.7f},
    {-2.81f, -1.815f, -3.7f},
};

// Layer 11: continues from the logo's matrix. Full strength, not scaled by the fade.
static void draw_button_highlight()
{
    const pointer_position at = last_pointer_position();
    const int button = button_at(profile, at.x, at.y);
    if (button < 0) return;
    const float *offset = highlight_offsets[button];
    glTranslatef(offset[0], offset[1], offset[2]);
    glBindTexture(GL_TEXTURE_2D, tex_overlay);
    glBlendFunc(GL_SRC_ALPHA, GL_SRC_ALPHA);
    glColor4f(0.6f, 0.2f, 0, 1);
    draw_quad(0, 1, 0.1f, 0.1f);
}

void draw_scene_frame(frame_kind kind)
{
    set_up_frame();
    draw_monitor();
    draw_backdrop();
    draw_scroll_border();
    step_scroll(kind);
    draw_scroll_text();
    draw_character();
    draw_pulse_light(tex_overlay);
    draw_pulse_light(tex_eye);
    draw_logo_shadow();
    draw_logo();
    if (kind == frame_kind::loop) draw_button_highlight();
    draw_pulse_visualiser(kind);
    draw_stopped_lettering();
    draw_playlist();
}

void draw_scene()
{
    draw_scene_frame(frame_kind::loop);
}
