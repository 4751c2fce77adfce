// songs.h -- the seven songs of the disk, each composed by its own function
#pragma once

#include "module.h"

namespace music::songs {

module tidemark_engine();          // 01: driving opener, A minor
module slow_current();             // 02: slow ambient, D major
module paper_lanterns();           // 03: chiptune flavour, C major
module breakwater();               // 04: breakbeat, F minor
module low_tide_letters();         // 05: melancholic lead melody, E minor
module undertow();                 // 06: dark and heavy, G minor
module last_light_over_quorvane(); // 07: up-tempo finale, D major

} // namespace music::songs
