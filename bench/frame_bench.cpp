// frame_bench.cpp -- start-up, frame, empty-frame and song-change times, and peak memory, in one display size
//
// Run from the build folder (the artwork beside the program, the modules in data/musics) on an
// X server; prints one table row. bench/run.sh runs the three sizes and prints the whole table.
#include <GL/gl.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "font.h"
#include "frame_loop.h"
#include "profile.h"
#include "scene.h"
#include "scroll_text.h"
#include "song_table.h"
#include "songs.h"
#include "startup.h"
#include "state.h"

namespace {

using bench_clock = std::chrono::steady_clock;

double ms_since(bench_clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(bench_clock::now() - t).count();
}

struct spread {
    double median, p99;
};

spread spread_of(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 99 / 100)]};
}

// Start-up as main runs it, up to the first presented frame; -1 on failure.
double start_up_ms()
{
    const auto t0 = bench_clock::now();
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO) < 0) SDL_Quit();
    if (open_mixer() != 0) return -1;
    SDL_WM_SetCaption(window_caption, nullptr);
    screen = open_display();
    if (!screen) return -1;
    set_initial_gl_state();
    build_font();
    set_theme_colour();
    if (!load_artwork().empty()) return -1;
    scroll_text = builtin_scroll_text;
    done = 0;
    event = SDL_Event{};
    run_frame();
    return ms_since(t0);
}

// A frame's drawing and presentation, without the 10 ms pause.
spread frame_ms(int frames)
{
    std::vector<double> t;
    for (int i = 0; i < frames; ++i) {
        const auto t0 = bench_clock::now();
        step_fade_in();
        read_pulse();
        draw_scene();
        glFlush();
        SDL_GL_SwapBuffers();
        glFinish();
        t.push_back(ms_since(t0));
    }
    return spread_of(t);
}

// Viewport, clear and swap only: what any frame costs on this GL.
spread empty_frame_ms(int frames)
{
    std::vector<double> t;
    for (int i = 0; i < frames; ++i) {
        const auto t0 = bench_clock::now();
        glViewport(0, 0, profile.display_width, profile.display_height);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFlush();
        SDL_GL_SwapBuffers();
        glFinish();
        t.push_back(ms_since(t0));
    }
    return spread_of(t);
}

} // namespace

int main(int argc, char **argv)
{
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 500;
    const double startup = start_up_ms();
    if (startup < 0) {
        std::fprintf(stderr, "bench: start-up failed: %s\n", SDL_GetError());
        return 1;
    }
    step_song(1);  // the visualiser and the glow move with real music while the frames are timed
    const spread scene = frame_ms(frames);
    const spread empty = empty_frame_ms(frames);
    std::string changes;
    for (int k = 0; k < song_count; ++k) {
        const auto t0 = bench_clock::now();
        play_song(song_table[k].module_path, k);
        char cell[32];
        std::snprintf(cell, sizeof cell, "%s%.1f", k ? " / " : "", ms_since(t0));
        changes += cell;
        if (!music) changes += "(not loaded)";
    }
    std::fprintf(stderr, "%s\n", reinterpret_cast<const char *>(glGetString(GL_RENDERER)));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("| %dx%d | %.0f | %.1f | %.1f | %.2f | %.2f | %.1f | %s | %.1f |\n", profile.display_width,
                profile.display_height, startup, scene.median, scene.p99, empty.median, empty.p99,
                scene.median / std::max(empty.median, 1e-3), changes.c_str(), usage.ru_maxrss / 1024.0);
    return 0;
}
