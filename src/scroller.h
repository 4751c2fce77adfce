// scroller.h -- the scroller: border strip, scroll update, shadow and main text passes
#pragma once

#include "frame_kind.h"

void draw_scroll_border();           // the strip near the bottom of the screen
void step_scroll(frame_kind kind);   // 4 units a frame, 8 in the loop while Left is the last key event
void draw_scroll_text();             // the dark shadow pass, then the bright main pass
