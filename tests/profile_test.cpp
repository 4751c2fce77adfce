// profile_test.cpp -- the six build profiles and the button boxes of each display size
#include <gtest/gtest.h>

#include "profile.h"

namespace {

struct box_case {
    const build_profile *p;
    int x, y;
    int expected;  // button index, or -1 for none
};

const build_profile &p1024 = profile_1024x768_window;
const build_profile &p800 = profile_800x600_window;
const build_profile &p640 = profile_640x480_window;

const box_case box_cases[] = {
    // 1024 x 768: the four boxes share y_min 450 but end at different rows
    {&p1024, 51, 450, button_previous},
    {&p1024, 80, 490, button_previous},
    {&p1024, 50, 470, -1},
    {&p1024, 60, 449, -1},
    {&p1024, 60, 491, -1},
    {&p1024, 81, 487, button_stop},
    {&p1024, 81, 488, -1},  // only the previous box reaches down to 490
    {&p1024, 110, 484, button_play},
    {&p1024, 110, 485, -1},
    {&p1024, 164, 483, button_next},
    {&p1024, 164, 484, -1},
    {&p1024, 165, 470, -1},
    {&p1024, 140, 460, button_next},
    // 800 x 600
    {&p800, 38, 354, button_previous},
    {&p800, 62, 382, button_previous},
    {&p800, 63, 382, button_stop},
    {&p800, 109, 370, button_play},
    {&p800, 110, 370, button_next},
    {&p800, 129, 354, button_next},
    {&p800, 37, 370, -1},
    {&p800, 130, 370, -1},
    {&p800, 100, 353, -1},
    {&p800, 100, 383, -1},
    {&p800, 140, 460, -1},  // the 1024 x 768 next button means nothing here
    // 640 x 480
    {&p640, 29, 284, button_previous},
    {&p640, 48, 304, button_previous},
    {&p640, 49, 284, button_stop},
    {&p640, 88, 290, button_play},
    {&p640, 108, 304, button_next},
    {&p640, 28, 290, -1},
    {&p640, 109, 290, -1},
    {&p640, 70, 283, -1},
    {&p640, 70, 305, -1},
    {&p640, 140, 460, -1},
    // the origin, where the pointer "is" before any pointer event, lies in no box of any set
    {&p1024, 0, 0, -1},
    {&p800, 0, 0, -1},
    {&p640, 0, 0, -1},
};

TEST(ButtonBoxes, EveryListedPointFallsInItsBoxOrNone)
{
    for (const box_case &c : box_cases)
        EXPECT_EQ(button_at(*c.p, c.x, c.y), c.expected)
            << c.p->display_width << "x" << c.p->display_height << " at (" << c.x << ", " << c.y << ")";
}

TEST(ButtonBoxes, BoxesFollowEachOtherWithoutGapOrOverlap)
{
    for (const build_profile *p : {&p1024, &p800, &p640})
        for (int i = 1; i < button_count; ++i)
            EXPECT_EQ(p->button_boxes[i].x_min, p->button_boxes[i - 1].x_max + 1) << p->display_width << " box " << i;
}

struct profile_case {
    const build_profile *p;
    int w, h, bpp;
    bool fullscreen, tilted;
};

TEST(BuildProfiles, SixDeliverables)
{
    const profile_case cases[] = {
        {&profile_1024x768_fullscreen, 1024, 768, 32, true, true},
        {&profile_800x600_fullscreen, 800, 600, 16, true, true},
        {&profile_640x480_fullscreen, 640, 480, 16, true, true},
        {&profile_1024x768_window, 1024, 768, 32, false, false},  // the only flat scroller
        {&profile_800x600_window, 800, 600, 16, false, true},
        {&profile_640x480_window, 640, 480, 16, false, true},
    };
    for (const profile_case &c : cases) {
        EXPECT_EQ(c.p->display_width, c.w);
        EXPECT_EQ(c.p->display_height, c.h);
        EXPECT_EQ(c.p->display_bpp, c.bpp);
        EXPECT_EQ(c.p->display_fullscreen, c.fullscreen);
        EXPECT_EQ(c.p->scroller_tilted, c.tilted);
        EXPECT_EQ(c.p->display_width * 3, c.p->display_height * 4) << "every mode is 4:3";
    }
}

} // namespace
