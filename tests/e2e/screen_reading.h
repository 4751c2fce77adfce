// screen_reading.h -- what a person looking at a capture of the disk would notice
#pragma once

#include "disk_session.h"
#include "x_server.h"

// The playlist row that carries the highlight bar: 0 to 6; -1 when no bar shows (no playlist);
// -2 when more than one row looks highlighted.
int playlist_row(const screen_capture &c);
// How blue the bar of playlist row k is (mean blue of a patch left of the title).
double playlist_bar_blue(const screen_capture &c, int row);

// Whether the orange highlight square lies on this window pixel.
bool highlight_at(const screen_capture &c, pixel p);
// The button (0 previous .. 3 next) whose highlight shows, -1 for none, -2 for several.
int highlighted_button(const screen_capture &c, const mode_info &m);

// The monitor's middle: the thin, wide row of pulse bars, or the tall, narrow strokes of the
// tumbling lettering that replaces them while the music is stopped.
enum class monitor_shows { bars, lettering, neither };
monitor_shows monitor_content(const screen_capture &c);

// The scroller: how far the text moved to the left between two captures, in pixels (-1 when no
// match), and how high above the bottom edge the moving text reaches, as a share of the height.
int scroller_shift(const screen_capture &before, const screen_capture &after);
double scroller_text_top(const screen_capture &a, const screen_capture &b);

// Mean brightness of the capture outside a band of rows.
double mean_brightness_outside_rows(const screen_capture &c, int y0, int y1);
// The rows of playlist row k's bar.
int playlist_row_y(const screen_capture &c, int row);
