// lettering.cpp -- the stopped lettering and its letter strokes
#include "lettering.h"

#include <GL/gl.h>

#include "state.h"

// Letter shapes: straight strokes in the letter's own frame, within x -1.25..1 and y -2..2.
struct point2 {
    float x, y;
};
struct stroke {
    int count;
    point2 p[9];
};
struct letter {
    int count;
    stroke strokes[3];
};

inline constexpr letter velmoth[] = {
    // V
    {1, {{3, {{-1.1f, 1.8f}, {-0.1f, -1.8f}, {0.9f, 1.8f}}}}},
    // E: the spine with top and bottom arms, and a shorter middle arm
    {2, {{4, {{0.9f, 1.8f}, {-1.0f, 1.8f}, {-1.0f, -1.8f}, {0.9f, -1.8f}}}, {2, {{-1.0f, 0.0f}, {0.5f, 0.0f}}}}},
    // L
    {1, {{3, {{-1.0f, 1.8f}, {-1.0f, -1.8f}, {0.9f, -1.8f}}}}},
    // M
    {1, {{5, {{-1.1f, -1.8f}, {-1.1f, 1.8f}, {-0.1f, 0.2f}, {0.9f, 1.8f}, {0.9f, -1.8f}}}}},
    // O: an octagon, its corners cut
    {1,
     {{9,
       {{-0.6f, 1.8f}, {0.5f, 1.8f}, {0.9f, 1.4f}, {0.9f, -1.4f}, {0.5f, -1.8f}, {-0.6f, -1.8f}, {-1.0f, -1.4f},
        {-1.0f, 1.4f}, {-0.6f, 1.8f}}}}},
    // T
    {2, {{2, {{-1.1f, 1.8f}, {0.9f, 1.8f}}}, {2, {{-0.1f, 1.8f}, {-0.1f, -1.8f}}}}},
    // H
    {3, {{2, {{-1.0f, 1.8f}, {-1.0f, -1.8f}}}, {2, {{0.9f, 1.8f}, {0.9f, -1.8f}}}, {2, {{-1.0f, 0.0f}, {0.9f, 0.0f}}}}},
};
inline constexpr int velmoth_letters = sizeof velmoth / sizeof velmoth[0];
inline constexpr float letter_advance = 2.5f;

constexpr bool strokes_fit_their_letters()
{
    for (const letter &l : velmoth)
        for (int s = 0; s < l.count; ++s)
            for (int i = 0; i < l.strokes[s].count; ++i) {
                const point2 q = l.strokes[s].p[i];
                if (q.x < -1.25f || q.x > 1 || q.y < -2 || q.y > 2) return false;
            }
    return true;
}
static_assert(strokes_fit_their_letters(), "every stroke stays within its letter's box");

// The depths of the three copies, drawn back to front.
static constexpr float copy_depths[3] = {-41, -40.5f, -40};

static void set_copy_colour(int copy)
{
    const float F = fade, R = theme_r, G = theme_g, B = theme_b;
    switch (copy) {
    case 0:
        glColor4f(F * (R - 0.25f), F * (G - 0.25f), F * (B - 0.25f), 0.25f * F);
        break;
    case 1:
        glColor4f(F * R - 0.15f, F * (G - 0.15f), F * (B - 0.15f), 0.25f * F);  // red: F.R - 0.15
        break;
    default:
        glColor4f(F * R, F, F * B, 0.15f * F);  // green: F itself
        break;
    }
}

static void draw_word()
{
    for (int j = 0; j < velmoth_letters; ++j) {
        const letter &l = velmoth[j];
        for (int s = 0; s < l.count; ++s) {
            glBegin(GL_LINE_STRIP);
            for (int i = 0; i < l.strokes[s].count; ++i) glVertex3f(l.strokes[s].p[i].x, l.strokes[s].p[i].y, 0);
            glEnd();
        }
        if (j < velmoth_letters - 1) glTranslatef(letter_advance, 0, 0);
    }
}

void draw_stopped_lettering()
{
    if (playing != 0) return;
    glDisable(GL_TEXTURE_2D);
    glLineWidth(3);
    glBlendFunc(GL_SRC_COLOR, GL_ONE);  // adds the square of the stroke colour
    spin = spin + 1.5f;  // never wrapped: the z turn uses half of it
    for (int copy = 0; copy < 3; ++copy) {
        glLoadIdentity();
        glTranslatef(-20, 5.8f, copy_depths[copy]);
        glRotatef(spin, 1, 0, 0);
        glRotatef(-spin, 0, 1, 0);
        glRotatef(0.5f * spin, 0, 0, 1);
        glEnable(GL_LINE_SMOOTH);
        glTranslatef(-6.5f, 0.5f, 0);
        set_copy_colour(copy);
        draw_word();
    }
}
