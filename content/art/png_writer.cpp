// png_writer.cpp -- libpng output with fixed settings, so the same pixels give the same bytes.
#include "png_writer.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace art {

namespace {

// Sample depth per channel, matching the 4 bytes per pixel that write_png expects of its buffer.
constexpr int bit_depth = 8;
constexpr int bytes_per_pixel = 4;  // red, green, blue, alpha
constexpr int compression_level = 9;

// Filled by on_error with libpng's message. It starts empty and is handed to libpng as the error
// pointer so the callback can find it.
struct PngError {
    char message[256] = "";
};

// Copies the message, cut to 255 characters, then longjmps back to the setjmp in write_rows, so
// libpng never carries on after an error.
void on_error(png_structp png, png_const_charp msg)
{
    auto* err = static_cast<PngError*>(png_get_error_ptr(png));
    std::snprintf(err->message, sizeof err->message, "%s", msg);
    png_longjmp(png, 1);
}

// Replaces libpng's default warning handler, so warnings print nothing and do not stop the write.
void on_warning(png_structp, png_const_charp) {}

// Kept apart from write_png so that no object with a destructor lives across setjmp.
bool write_rows(FILE* file, int width, int height, const unsigned char* rgba, PngError* err)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, err, on_error, on_warning);
    if (!png) {
        std::snprintf(err->message, sizeof err->message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // setjmp returns nonzero when on_error jumps back here, so the same cleanup serves both a
    // failed info allocation and any later libpng error.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, compression_level);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), bit_depth,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const size_t stride = static_cast<size_t>(width) * bytes_per_pixel;
    // Rows go out top first, each stride bytes after the last: a width of 1280 gives 5120-byte
    // rows.
    for (int y = 0; y < height; ++y) png_write_row(png, rgba + stride * y);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string write_png(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba)
{
    // width is widened to size_t before multiplying, so a 512 x 686 picture needs 1,404,928 bytes
    // without int overflow.
    const size_t expected = static_cast<size_t>(width) * height * bytes_per_pixel;
    if (width <= 0 || height <= 0 || rgba.size() != expected)
        return path + ": picture of " + std::to_string(rgba.size()) + " bytes does not match " +
               std::to_string(width) + " x " + std::to_string(height) + " RGBA";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return path + ": cannot create: " + std::strerror(errno);
    PngError err;
    const bool written = write_rows(file, width, height, rgba.data(), &err);
    // The file is closed on every path after fopen. A libpng error is reported ahead of a failed
    // close.
    const bool closed = std::fclose(file) == 0;
    if (!written) return path + ": libpng: " + err.message;
    if (!closed) return path + ": cannot finish writing: " + std::strerror(errno);
    return {};
}

}  // namespace art
