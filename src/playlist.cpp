// playlist.cpp -- the playlist layer
#include "playlist.h"

#include <GL/gl.h>

#include "font.h"
#include "primitives.h"
#include "song_table.h"
#include "state.h"

// Title lines, top to bottom: the left edges form a shallow chevron (x = -233 - 4|k - 3|),
// 15 units apart (y = -110 - 15k), at the flat printer's depth.
struct line_position {
    float x;
    int y;
};
static constexpr line_position line_positions[song_count] = {
    {-245, -110}, {-241, -125}, {-237, -140}, {-233, -155}, {-237, -170}, {-241, -185}, {-245, -200},
};

// The highlight bar's centre for each current song, at depth -4: level with its line on screen.
struct bar_position {
    float x, y;
};
static constexpr bar_position bar_positions[song_count] = {
    {-0.88f, -0.85f}, {-0.84f, -0.985f}, {-0.8f, -1.12f}, {-0.76f, -1.25f},
    {-0.8f, -1.38f},  {-0.84f, -1.51f},  {-0.88f, -1.645f},
};

// The last song's bar keeps one colour whatever the fade.
static constexpr int last_song = song_count - 1;
static constexpr float last_song_bar_colour[4] = {0.14f, 0.12f, 0.5f, 1};

// Line colours by distance from the current song, as multiples of the fade (red, green, blue, alpha).
static constexpr float line_colours[song_count][4] = {
    {1, 0.7f, 0.6f, 1},             // the current song
    {0.9f, 0.12f, 0.13f, 0.75f},
    {0.8f, 0.12f, 0.13f, 0.65f},
    {0.7f, 0.12f, 0.13f, 0.55f},
    {0.6f, 0.12f, 0.13f, 0.45f},
    {0.5f, 0.12f, 0.13f, 0.35f},
    {0.4f, 0.12f, 0.13f, 0.25f},
};

const char *playlist_line_text(int k, int current)
{
    if (k == 2 && current == 0) return song_3_title_lower;
    return song_table[k].title;
}

static void draw_bar(int s)
{
    const float F = fade;
    glLoadIdentity();
    glTranslatef(bar_positions[s].x, bar_positions[s].y, -4);
    glBlendFunc(GL_SRC_ALPHA, GL_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, tex_overlay);
    if (s == last_song)
        glColor4fv(last_song_bar_colour);
    else
        glColor4f(0.2f * F, 0.15f * F, 0.5f * F, 1);
    draw_quad(0, 1, 2.25f, 0.1f);
}

void draw_playlist()
{
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, tex_font);
    if (song < 0 || song > last_song) return;
    const int s = song;
    draw_bar(s);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, tex_font);
    const float F = fade;
    for (int k = 0; k < song_count; ++k) {
        const float *c = line_colours[k > s ? k - s : s - k];
        glColor4f(c[0] * F, c[1] * F, c[2] * F, c[3] * F);
        print_text(line_positions[k].x, line_positions[k].y, playlist_line_text(k, s), 0);
    }
}
