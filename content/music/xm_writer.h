// xm_writer.h -- writes a song as a FastTracker 2 Extended Module (version 0x0104)
#pragma once

#include "module.h"
#include "write_result.h"

namespace music {

// Every sample is written 16-bit, delta coded; frequencies use the linear table. Refuses songs
// the format cannot hold (too many channels, orders or rows, notes out of range, ...).
write_result write_xm(const module &m);

} // namespace music
