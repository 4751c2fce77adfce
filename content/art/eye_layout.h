// eye_layout.h -- where the eye picture lands on the character, shared by both pictures so they line up.
#pragma once

#include "canvas.h"

namespace art::eye_layout {

// The eye quad over the character picture, in the character's texture coordinates
// (s from the left, t from the bottom), as the scene's projection puts it.
constexpr float quad_s0 = 0.6045f, quad_s1 = 0.7862f;
constexpr float quad_t0 = 0.6397f, quad_t1 = 0.7402f;

// The almond of the eye inside the eye picture, as fractions of its width and height.
constexpr float almond_half_width = 0.31f;
constexpr float almond_half_height = 0.23f;
constexpr float iris_radius = 0.20f;  // of the picture's height
constexpr float iris_lift = 0.08f;    // the iris sits this much of the almond's half height above its centre

}  // namespace art::eye_layout

namespace art {

// The shape between the two lids: pointed corners, the upper lid rounder than the lower.
Shape eye_almond(Vec2 centre, float half_width, float half_height);
Shape upper_lid_disc(Vec2 centre, float half_width, float half_height);
Shape lower_lid_disc(Vec2 centre, float half_width, float half_height);

}  // namespace art
