// profile.h -- the build profiles of the six deliverables, their button boxes and the point-in-box test
#pragma once

#include <SDL.h>

// One rectangle of window pixels (origin top left, y down); every bound is inclusive.
struct button_box {
    Uint16 x_min, x_max, y_min, y_max;
};

enum button_index { button_previous = 0, button_stop = 1, button_play = 2, button_next = 3, button_count = 4 };

// The build-time settings of one deliverable.
struct build_profile {
    int display_width;
    int display_height;
    int display_bpp;               // bits per pixel asked of SDL_SetVideoMode
    bool display_fullscreen;
    button_box button_boxes[button_count];  // previous, stop, play, next
    bool scroller_tilted;          // false: print_text_tilted draws the scroller text flat
};

// The three sets of button boxes, fitted to each display size.
inline constexpr button_box boxes_1024x768[button_count] = {
    {51, 80, 450, 490}, {81, 109, 450, 487}, {110, 139, 450, 484}, {140, 164, 450, 483}};
inline constexpr button_box boxes_800x600[button_count] = {
    {38, 62, 354, 382}, {63, 87, 354, 382}, {88, 109, 354, 382}, {110, 129, 354, 382}};
inline constexpr button_box boxes_640x480[button_count] = {
    {29, 48, 284, 304}, {49, 68, 284, 304}, {69, 88, 284, 304}, {89, 108, 284, 304}};

constexpr build_profile make_profile(int w, int h, int bpp, bool fullscreen, const button_box (&boxes)[button_count],
                                     bool tilted)
{
    return {w, h, bpp, fullscreen, {boxes[0], boxes[1], boxes[2], boxes[3]}, tilted};
}

// The six deliverables.
inline constexpr build_profile profile_1024x768_fullscreen = make_profile(1024, 768, 32, true, boxes_1024x768, true);
inline constexpr build_profile profile_800x600_fullscreen = make_profile(800, 600, 16, true, boxes_800x600, true);
inline constexpr build_profile profile_640x480_fullscreen = make_profile(640, 480, 16, true, boxes_640x480, true);
inline constexpr build_profile profile_1024x768_window = make_profile(1024, 768, 32, false, boxes_1024x768, false);
inline constexpr build_profile profile_800x600_window = make_profile(800, 600, 16, false, boxes_800x600, true);
inline constexpr build_profile profile_640x480_window = make_profile(640, 480, 16, false, boxes_640x480, true);

// The profile of the program being built: each executable defines it once, from one of the six.
extern const build_profile profile;

constexpr bool box_holds(const button_box &b, int x, int y)
{
    return b.x_min <= x && x <= b.x_max && b.y_min <= y && y <= b.y_max;
}

// The button whose box holds (x, y), tested in the order previous, stop, play, next; -1 for none.
// The boxes of a set do not overlap, so at most one can hold a position.
constexpr int button_at(const build_profile &p, int x, int y)
{
    for (int i = 0; i < button_count; ++i)
        if (box_holds(p.button_boxes[i], x, y)) return i;
    return -1;
}
