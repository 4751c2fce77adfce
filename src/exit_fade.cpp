// exit_fade.cpp -- the exit fade
#include "exit_fade.h"

#include "frame_loop.h"
#include "scene.h"
#include "state.h"

void step_fade_out()
{
    // The subtraction is done in double and rounded back to float each step, so steps drift
    // slightly; the clamp makes the final value exactly 0.
    fade = static_cast<float>(static_cast<double>(fade) - 0.01);
    if (fade <= 0) fade = 0;
}

void fade_out()
{
    while (fade > 0) {
        step_fade_out();
        read_pulse();
        draw_scene_frame(frame_kind::exit_fade);
        end_frame();
    }
}
