// main.cpp -- the program's entry point: start-up, the frame loop, the exit fade and clean-up
#include <cstdio>
#include <cstdlib>
#include <string>

#include "exit_fade.h"
#include "font.h"
#include "frame_loop.h"
#include "profile.h"
#include "scroll_text.h"
#include "startup.h"
#include "state.h"

static char window_position[] = "SDL_VIDEO_WINDOW_POS=center";  // putenv keeps the pointer

int main(int, char **)
{
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO) < 0) SDL_Quit();  // the mixer and the mode retry on their own
    if (open_mixer() != 0) {
        std::printf("Unable to initialize audio: %s\n", SDL_GetError());
        return 1;
    }
    SDL_WM_SetCaption(window_caption, nullptr);
    putenv(window_position);
    std::atexit(SDL_Quit);

    screen = open_display();
    if (!screen) {
        const std::string reason = SDL_GetError();
        SDL_Quit();
        std::fprintf(stderr, "musicdisk: cannot open the %dx%d %d-bit %s OpenGL display: %s\n", profile.display_width,
                     profile.display_height, profile.display_bpp, profile.display_fullscreen ? "full-screen" : "window",
                     reason.c_str());
        return 1;
    }
    set_initial_gl_state();
    build_font();
    set_theme_colour();
    const std::string artwork_error = load_artwork();
    if (!artwork_error.empty()) {
        std::fprintf(stderr, "musicdisk: %s\n", artwork_error.c_str());
        return 1;
    }
    scroll_text = builtin_scroll_text;
    done = 0;
    event = SDL_Event{};

    run_frame_loop();
    fade_out();
    release_gl_objects();
    return 0;  // the music plays on until SDL_Quit runs at exit
}
