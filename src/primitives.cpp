// primitives.cpp -- the textured quad and the axes, in immediate mode
#include "primitives.h"

#include <GL/gl.h>

void draw_quad(int repeat, int textured, float hw, float hh)
{
    if (textured)
        glEnable(GL_TEXTURE_2D);
    else
        glDisable(GL_TEXTURE_2D);
    glBegin(GL_TRIANGLE_STRIP);
    const float t = static_cast<float>(repeat + 1);
    glTexCoord2f(t, t);
    glVertex3f(hw, hh, 0);    // top right
    glTexCoord2f(0, t);
    glVertex3f(-hw, hh, 0);   // top left
    glTexCoord2f(t, 0);
    glVertex3f(hw, -hh, 0);   // bottom right
    glTexCoord2f(0, 0);
    glVertex3f(-hw, -hh, 0);  // bottom left
    glEnd();
    glEnable(GL_TEXTURE_2D);
}

// Every attribute group of OpenGL 1.1, GL_CURRENT_BIT to GL_SCISSOR_BIT.
static constexpr GLbitfield all_gl11_attribute_groups = 0x000FFFFF;

void draw_axes(double scale)
{
    glPushAttrib(all_gl11_attribute_groups);
    glPushMatrix();
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glEnable(GL_LINE_SMOOTH);
    glLineWidth(2);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const float s = static_cast<float>(scale);
    glScalef(s, s, s);
    glBegin(GL_LINES);
    glColor4f(1, 0, 0, 1);
    glVertex3f(0, 0, 0);
    glVertex3f(1, 0, 0);
    glColor4f(0, 1, 0, 1);
    glVertex3f(0, 0, 0);
    glVertex3f(0, 1, 0);
    glColor4f(0, 0, 1, 1);
    glVertex3f(0, 0, 0);
    glVertex3f(0, 0, 1);
    glEnd();
    glPopMatrix();
    glPopAttrib();
}
