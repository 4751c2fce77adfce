// frame_kind.h -- which of the two frames is drawn: the frame loop's or the exit fade's
#pragma once

// The exit fade draws the loop's scene with three differences: the scroller ignores the Left
// key, no button highlight, and row A's bars are taller.
enum class frame_kind { loop, exit_fade };
