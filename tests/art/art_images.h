// art_images.h -- loads a generated picture through SDL_image into plain RGBA bytes for the tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace art_test {

struct Texel {
    int r, g, b, a;
};

struct Image {
    int width = 0, height = 0;
    bool has_alpha_channel = false;  // the file itself carries alpha values
    std::vector<std::uint8_t> rgba;  // top row first, red first

    Texel at(int x, int y) const;
    // In texture coordinates as the scene uses them: s from the left, t from the bottom.
    Texel at_st(float s, float t) const;
    int x_of(float s) const;
    int y_of(float t) const;
};

// The picture as SDL_image and SDL_ConvertSurface give it; nullopt (with a message in *error) otherwise.
std::optional<Image> load_image(const std::string& path, std::string* error);

std::string data_file(const std::string& name);  // a file of the build's data folder

}  // namespace art_test
