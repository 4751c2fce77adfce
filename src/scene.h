// scene.h -- the frame set-up and the picture layers, in their fixed order
#pragma once

#include "frame_kind.h"

// One whole frame of the main loop: set-up and the fourteen layers.
void draw_scene();

// The same frame for either kind (the exit fade draws frame_kind::exit_fade).
void draw_scene_frame(frame_kind kind);
