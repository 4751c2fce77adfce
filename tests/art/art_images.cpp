// art_images.cpp -- SDL_image loading for the picture tests, converted to red, green, blue, alpha bytes.
#include "art_images.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace art_test {

// Rows are packed top row first at 4 bytes a texel, so (x, y) starts at byte (y * width + x) * 4;
// for width 576, (2, 1) starts at 2312. Nothing checks the range, so x must lie in [0, width) and
// y in [0, height).
Texel Image::at(int x, int y) const
{
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

// Truncates s * width and clamps, so s = 1 lands on the last column; for width 512, s = 0.5 gives
// column 256.
int Image::x_of(float s) const { return std::clamp(static_cast<int>(s * width), 0, width - 1); }
int Image::y_of(float t) const { return std::clamp(static_cast<int>((1 - t) * height), 0, height - 1); }
Texel Image::at_st(float s, float t) const { return at(x_of(s), y_of(t)); }

std::optional<Image> load_image(const std::string& path, std::string* error)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        *error = path + ": " + IMG_GetError();
        return std::nullopt;
    }
    // A template surface whose memory order is red, green, blue, alpha on any machine.
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
    SDL_Surface* shape = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 32, 0xff000000, 0x00ff0000, 0x0000ff00, 0x000000ff);
#else
    SDL_Surface* shape = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 32, 0x000000ff, 0x0000ff00, 0x00ff0000, 0xff000000);
#endif
    // If the template could not be made, rgba stays null and the empty byte vector below reports
    // the failure.
    SDL_Surface* rgba = shape ? SDL_ConvertSurface(loaded, shape->format, SDL_SWSURFACE) : nullptr;
    Image image;
    image.width = loaded->w;
    image.height = loaded->h;
    image.has_alpha_channel = loaded->format->Amask != 0;
    if (rgba) {
        image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
        SDL_LockSurface(rgba);
        // Copied row by row because the surface's pitch can exceed width * 4, while the bytes kept
        // here are packed.
        for (int y = 0; y < image.height; ++y)
            std::memcpy(image.rgba.data() + static_cast<size_t>(y) * image.width * 4,
                        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                        static_cast<size_t>(image.width) * 4);
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    }
    if (shape) SDL_FreeSurface(shape);
    SDL_FreeSurface(loaded);
    // A zero-sized picture also leaves the vector empty and is reported as a failed conversion.
    if (image.rgba.empty()) {
        *error = path + ": cannot convert to RGBA: " + SDL_GetError();
        return std::nullopt;
    }
    return image;
}

std::string data_file(const std::string& name) { return std::string(ART_DATA_DIR) + "/" + name; }

}  // namespace art_test
