// lettering.h -- the word VELMOTH in tumbling line strokes, drawn while the music is stopped
#pragma once

// Three copies, one close behind the other, added onto the picture; spin grows by 1.5 each drawn
// frame. Nothing is drawn or changed while playing is not 0. Leaves texturing off, line width 3,
// line smoothing on and the blend function (SRC_COLOR, ONE).
void draw_stopped_lettering();
