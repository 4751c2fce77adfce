// png_writer.h -- writes an 8-bit RGBA picture as a PNG file through libpng.
#pragma once

#include <string>
#include <vector>

namespace art {

// rgba: width * height * 4 bytes, top row first. Returns an empty string on success,
// otherwise a message that names the file and what went wrong.
std::string write_png(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);

}  // namespace art
