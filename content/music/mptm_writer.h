// mptm_writer.h -- writes a song as an MPTM file: Impulse Tracker layout with OpenMPT's stamp
#pragma once

#include "module.h"
#include "write_result.h"

namespace music {

// Instrument mode (so envelopes apply), every instrument with new-note action "cut", samples
// 16-bit signed and uncompressed, global volume 128. The file carries OpenMPT's MPTM version
// stamp and closing block, which IT players ignore.
write_result write_mptm(const module &m);

} // namespace music
