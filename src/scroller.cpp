// scroller.cpp -- the scroller layers and the scroll update
#include "scroller.h"

#include <GL/gl.h>

#include <cstring>

#include "font.h"
#include "input.h"
#include "primitives.h"
#include "state.h"

void draw_scroll_border()
{
    glLoadIdentity();
    glTranslatef(0, -0.65f, -1.2f);
    glColor4f(fade, fade, fade, 1);
    glBindTexture(GL_TEXTURE_2D, tex_scrollborder);
    draw_quad(0, 1, 1.2f, 0.0586f);
}

void step_scroll(frame_kind kind)
{
    if (kind == frame_kind::loop && last_key_symbol() == SDLK_LEFT) scroll_x = scroll_x + 4;
    scroll_x = scroll_x + 4;
    // The text comes round again after 10 units per character.
    const float limit = static_cast<float>(static_cast<Uint32>(10 * std::strlen(scroll_text)));
    if (scroll_x >= limit) scroll_x = 0;
}

// No glLoadIdentity before the passes: the printers replace the matrix themselves.
void draw_scroll_text()
{
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, tex_font);
    const float shade = static_cast<float>(0.15 * fade);
    glColor4f(shade, shade, shade, 1);
    print_text_tilted(284 - scroll_x, -212, scroll_text, 0);  // 4 right and 3 below the main pass

    glColor4f(fade, fade, fade, 1);
    glBindTexture(GL_TEXTURE_2D, tex_font);
    print_text_tilted(280 - scroll_x, -209, scroll_text, 0);
}
