// frame_loop.cpp -- the frame loop's steps
#include "frame_loop.h"

#include <mikmod.h>

#include "input.h"
#include "scene.h"
#include "state.h"

void step_fade_in()
{
    fade = static_cast<float>(static_cast<double>(fade) + 0.02);
    if (fade >= 1) fade = 1;
}

void read_pulse()
{
    pulse = static_cast<float>(Voice_GetVolume(0)) / 100;
}

void end_frame()
{
    glFlush();
    SDL_GL_SwapBuffers();
    SDL_Delay(10);
}

void run_frame()
{
    // Every pending event is handled before drawing, also those queued behind a quit.
    while (SDL_PollEvent(&event)) handle_event();
    // Events run before the fade step, so the frame in which done becomes 1 still brightens once,
    // and fade_out starts from that value.
    step_fade_in();
    read_pulse();
    draw_scene();
    end_frame();
}

void run_frame_loop()
{
    do
        run_frame();
    while (!done);
}

void release_gl_objects()
{
    // The 128 must equal the glyph_count that build_font reserved from font_base; change both
    // together.
    glDeleteLists(font_base, 128);
    GLuint *const textures[] = {&tex_scrollborder, &tex_surgeon, &tex_monitor, &tex_logo,
                                &tex_overlay,      &tex_font,    &tex_eye,     &tex_backdrop};
    // glDeleteTextures ignores a name of 0, so a texture that never loaded deletes nothing.
    for (GLuint *t : textures) glDeleteTextures(1, t);
}
