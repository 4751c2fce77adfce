// visualiser.cpp -- the pulse bars and the tilted panel
#include "visualiser.h"

#include <GL/gl.h>

#include "primitives.h"
#include "state.h"

static constexpr int row_a_bars = 35;
static constexpr int row_a_first_dimmed = 31;  // its last four bars are dimmed by the decay
static constexpr int row_b_bars = 256;
static constexpr int row_b_first_fading = 180;  // from here on each bar is darker by one step
static constexpr float decay_step = 0.005f;

// Row A's half-height above the pulse term: the exit fade draws its bars a little taller.
static float row_a_base_half_height(frame_kind kind)
{
    return kind == frame_kind::exit_fade ? 0.025f : 0.018f;
}

// Uses bar_h and decay as the previous drawn frame's row B left them.
static void draw_row_a(frame_kind kind)
{
    const float F = fade, p = pulse, d = decay;
    glLoadIdentity();
    glTranslatef(-3.1f, 0.512f, -3.7f);
    for (loop_i = 0; loop_i <= row_a_bars - 1; loop_i++) {
        glTranslatef(0.07f, 0.00125f, 0);
        glBindTexture(GL_TEXTURE_2D, tex_overlay);
        glBlendFunc(GL_SRC_ALPHA, GL_SRC_ALPHA);
        if (loop_i < row_a_first_dimmed)
            glColor4f(F * (theme_r + 2 * p), F * theme_g, F * (theme_b + 2 * p), F);
        else
            glColor4f(F * (theme_r - d / 2 + 2 * p), F * (theme_g - d / 2), F * (theme_b - d / 2 + 2 * p),
                      F * (1 - d / 2));
        draw_quad(0, 1, 0.1f, bar_h * 0.25f + row_a_base_half_height(kind));
    }
}

// Stores this frame's bar_h, and leaves decay at 76 steps (0.38).
static void draw_row_b()
{
    const float F = fade;
    glDisable(GL_DEPTH_TEST);
    glLoadIdentity();
    glTranslatef(-25, 4.24f, -30);
    bar_h = pulse / 18;
    for (loop_i = 0; loop_i <= row_b_bars - 1; loop_i++) {
        glTranslatef(0.08f, 0.00125f, 0);
        glBlendFunc(GL_SRC_ALPHA, GL_SRC_ALPHA);
        if (loop_i < row_b_first_fading) {
            glColor4f(F * theme_r, F * theme_g, F * theme_b, F);
            decay = 0;
        } else {
            decay = decay + decay_step;
            glColor4f(F * (theme_r - decay), F * (theme_g - decay), F * (theme_b - decay), F);
        }
        draw_quad(0, 1, 0.1f, bar_h + 0.1f);
    }
}

// Keeps the overlay texture and the blend function of the rows.
static void draw_panel_c()
{
    const float F = fade, h = bar_h;
    glLoadIdentity();
    glTranslatef(-1.84f, 0.512f, -3.7f);
    glRotatef(12, 1, 1, 0);
    glColor4f(0, F * (h + 0.12f), F * (0.5f * h + 0.01f), F);
    draw_quad(0, 1, 1.26f, 0.9f);
}

void draw_pulse_visualiser(frame_kind kind)
{
    if (playing != 1) return;
    draw_row_a(kind);
    draw_row_b();
    draw_panel_c();
}
