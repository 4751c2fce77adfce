// pictures.h -- the eight pictures of the disk, one drawing function each.
#pragma once

#include "canvas.h"
#include "lettering.h"

namespace art {

// The typefaces that the lettered pictures use.
struct Typefaces {
    const Typeface& mono_bold;       // the font atlas
    const Typeface& sans_bold;       // the logo's big word
    const Typeface& condensed_bold;  // the logo's small lines and the monitor's badge
};

Canvas draw_monitor(const Typefaces& type);        // quorvane_monitor.png
Canvas draw_backdrop();                            // console2.png
Canvas draw_scroll_border();                       // quorvane_scrollborder.png
Canvas draw_surgeon();                             // quorvane_surgeon.png
Canvas draw_overlay();                             // bset_overlay.png
Canvas draw_eye();                                 // quorvane_eye.png
Canvas draw_logo(const Typefaces& type);           // quorvane_logo.png
Canvas draw_font_atlas(const Typefaces& type);     // console.png

}  // namespace art
