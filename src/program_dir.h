// program_dir.h -- where the running program lives (the prefix of the artwork paths)
#pragma once

#include <string>

// The directory of the running executable with a trailing '/', found from the executable
// itself (not the command line), so the artwork is found from any current directory, through
// symbolic links and in paths with blanks. Empty (the current directory) if it cannot be found.
std::string program_dir();
