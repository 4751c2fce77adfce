// visualiser.h -- the pulse bars and panel, drawn while the music plays
#pragma once

#include "frame_kind.h"

// Row A (35 near bars), row B (256 far bars) and the tilted panel C, all tinted from the theme
// colour and the pulse. Nothing is drawn or changed while playing is 0. Row B stores
// bar_h = pulse / 18, which row A and the logo shadow only see in the next drawn frame.
void draw_pulse_visualiser(frame_kind kind);
