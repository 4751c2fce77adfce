// primitives.h -- the textured quad and the axes
#pragma once

// A rectangle centred on the modelview origin in its z = 0 plane, hw to either side and hh up
// and down, with the bound texture stretched over it repeat + 1 times each way (upright).
// Texturing is on after the call whatever textured says; colour, blending and matrix are the caller's.
void draw_quad(int repeat, int textured, float hw, float hh);

// Three unit axis lines (x red, y green, z blue) at a scale; leaves every GL state as it was.
void draw_axes(double scale);
