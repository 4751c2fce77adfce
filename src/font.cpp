// font.cpp -- the glyph display lists and the two text printers
#include "font.h"

#include <GL/gl.h>

#include <cstring>

#include "profile.h"
#include "state.h"

static constexpr int glyph_count = 128;
static constexpr int first_code = 32;
static constexpr float cell = 0.0625f;  // one of 16 cells across and down the atlas

void build_font()
{
    font_base = glGenLists(glyph_count);
    for (loop_i = 0; loop_i <= glyph_count - 1; loop_i++) {
        const float s0 = static_cast<float>(loop_i % 16) * cell;
        const float t0 = 1 - static_cast<float>(loop_i / 16) * cell;  // row 0 is the top of the picture
        glNewList(font_base + loop_i, GL_COMPILE);
        glBegin(GL_TRIANGLE_STRIP);
        glTexCoord2f(s0 + cell, t0);
        glVertex3f(16, 16, 0);
        glTexCoord2f(s0, t0);
        glVertex3f(0, 16, 0);
        glTexCoord2f(s0 + cell, t0 - cell);
        glVertex3f(16, 0, 0);
        glTexCoord2f(s0, t0 - cell);
        glVertex3f(0, 0, 0);
        glEnd();
        glTranslatef(9, 0, 0);
        glEndList();
    }
}

// The list base for a glyph set, in GL's unsigned arithmetic: it wraps below zero when font_base
// is under 32, and GL adds the character code modulo 2^32, so code 32 still names font_base.
static GLuint list_base(int set)
{
    const GLuint bank = set > 0 ? 1u : static_cast<GLuint>(set);
    return font_base - first_code + glyph_count * bank;
}

// Where and how large a printer draws: the depth of the text plane, the lean about x in degrees
// (0: none) and the scale of the glyph squares.
struct printer_form {
    float depth;
    float lean;
    float sx, sy, sz;
};
static constexpr printer_form flat_form = {-450, 0, 1, 1.5f, 1};
static constexpr printer_form tilted_form = {-350, -30, 0.95f, 2, 0.95f};
static constexpr printer_form tilted_form_laid_flat = {-350, 0, 0.95f, 2, 0.95f};

static void print_with(const printer_form &form, float x, int y, const char *s, int set)
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(x, static_cast<float>(y), form.depth);
    if (form.lean != 0) glRotatef(form.lean, 1, 0, 0);
    glListBase(list_base(set));
    glScalef(form.sx, form.sy, form.sz);
    glCallLists(static_cast<GLsizei>(std::strlen(s)), GL_UNSIGNED_BYTE, s);
    glPopMatrix();
    glDisable(GL_DEPTH_TEST);
}

void print_text(float x, int y, const char *s, int set)
{
    print_with(flat_form, x, y, s, set);
}

void print_text_tilted(float x, int y, const char *s, int set)
{
    // Only the 1024 x 768 window deliverable draws its scroller flat, in the plane z = -350.
    print_with(profile.scroller_tilted ? tilted_form : tilted_form_laid_flat, x, y, s, set);
}
