// scroll_text.h -- the built-in scroller text
#pragma once

// One line of printable ASCII; its length sets the scroller's wrap point (10 units per character).
extern const char builtin_scroll_text[];
