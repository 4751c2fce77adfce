// startup.cpp -- the steps of start-up: mixer, display, initial GL state, theme colour, artwork
#include "startup.h"

#include <GL/gl.h>
#include <SDL_image.h>

#include "profile.h"
#include "program_dir.h"
#include "state.h"
#include "textures.h"

int open_mixer()
{
    // SDL_mixer's result is passed through unchanged, so 0 means the device opened; the four
    // settings are the initialised globals of the program state.
    return Mix_OpenAudio(mix_frequency, mix_format, mix_channels, mix_chunk_size);
}

SDL_Surface *open_display()
{
    // SDL_OPENGL is always set, so the mode carries a GL context; SDL_FULLSCREEN is added only
    // when the profile asks for it.
    const Uint32 flags = SDL_OPENGL | (profile.display_fullscreen ? SDL_FULLSCREEN : 0);
    return SDL_SetVideoMode(profile.display_width, profile.display_height, profile.display_bpp, flags);
}

void set_initial_gl_state()
{
    glClearDepth(1.0);
    glClearColor(0, 0, 0, 0);
    glDepthFunc(GL_LEQUAL);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_COLOR_MATERIAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    GLint alpha_bits = 0;
    // The query needs a current context, so this step has to follow open_display.
    glGetIntegerv(GL_ALPHA_BITS, &alpha_bits);
    frame_has_alpha = alpha_bits > 0;
}

void set_theme_colour()
{
    theme_r = 0.25f;
    theme_g = 0.6f;
    theme_b = 0.35f;
}

// The artwork files in load order, each with the texture global it fills.
struct artwork_file {
    const char *name;
    GLuint *texture;
};
// load_artwork walks this table in order and stops at the first picture that fails, so the texture
// globals of later entries keep their earlier value.
static constexpr artwork_file artwork_files[] = {
    {"quorvane_scrollborder.png", &tex_scrollborder},
    {"quorvane_surgeon.png", &tex_surgeon},
    {"quorvane_monitor.png", &tex_monitor},
    {"quorvane_logo.png", &tex_logo},
    {"bset_overlay.png", &tex_overlay},
    {"console.png", &tex_font},
    {"quorvane_eye.png", &tex_eye},
    {"console2.png", &tex_backdrop},
};

std::string artwork_path(const char *file_name)
{
    return program_dir() + "data/" + file_name;
}

std::string load_artwork()
{
    for (const artwork_file &a : artwork_files) {
        const std::string path = artwork_path(a.name);
        *a.texture = load_texture(path.c_str(), 1);
        // By this point load_texture has already called SDL_Quit; the message joins the full path
        // with SDL_image's last error.
        if (*a.texture == 0) return "cannot load picture \"" + path + "\": " + IMG_GetError();
    }
    // An empty string is the success signal that callers test for.
    return std::string();
}
