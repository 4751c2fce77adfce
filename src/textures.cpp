// textures.cpp -- picture loading, surface flipping, screenshot and full-screen switch
#include "textures.h"

#include <GL/glu.h>
#include <SDL_image.h>

#include <cstring>

// Masks that put a 32-bit pixel in memory as the bytes red, green, blue, alpha, which is what
// GL reads for GL_RGBA / GL_UNSIGNED_BYTE, on either byte order.
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
static constexpr Uint32 rgba_rmask = 0xff000000, rgba_gmask = 0x00ff0000, rgba_bmask = 0x0000ff00,
                        rgba_amask = 0x000000ff;
#else
static constexpr Uint32 rgba_rmask = 0x000000ff, rgba_gmask = 0x0000ff00, rgba_bmask = 0x00ff0000,
                        rgba_amask = 0xff000000;
#endif

static SDL_PixelFormat rgba_target_format()
{
    SDL_PixelFormat f;
    std::memset(&f, 0, sizeof f);
    f.palette = nullptr;
    f.BitsPerPixel = 32;
    f.BytesPerPixel = 4;
    f.Rmask = rgba_rmask;
    f.Gmask = rgba_gmask;
    f.Bmask = rgba_bmask;
    f.Amask = rgba_amask;
    return f;
}

GLuint load_texture(const char *path, int mipmap)
{
    SDL_Surface *image = IMG_Load(path);
    if (!image) {
        SDL_Quit();
        return 0;
    }
    SDL_PixelFormat target = rgba_target_format();
    SDL_Surface *converted = SDL_ConvertSurface(image, &target, 0);
    if (!converted) {  // out of memory for a huge picture: nothing to upload
        SDL_FreeSurface(image);
        SDL_Quit();
        return 0;
    }
    SDL_Surface *flipped = flip_surface(converted);

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    if (mipmap) {
        gluBuild2DMipmaps(GL_TEXTURE_2D, 4, flipped->w, flipped->h, GL_RGBA, GL_UNSIGNED_BYTE, flipped->pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, 4, flipped->w, flipped->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped->pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    SDL_FreeSurface(flipped);
    SDL_FreeSurface(converted);
    SDL_FreeSurface(image);
    return name;
}

SDL_Surface *flip_surface(SDL_Surface *source)
{
    const SDL_PixelFormat *f = source->format;
    SDL_Surface *dest =
        SDL_CreateRGBSurface(0, source->w, source->h, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
    SDL_LockSurface(source);
    SDL_LockSurface(dest);
    // Copy no more per row than both surfaces hold, should their pitches ever differ.
    const int row_bytes = source->pitch < dest->pitch ? source->pitch : dest->pitch;
    const int h = source->h;
    const auto *src = static_cast<const Uint8 *>(source->pixels);
    auto *dst = static_cast<Uint8 *>(dest->pixels);
    for (int i = 0; i < h; ++i)
        std::memcpy(dst + i * dest->pitch, src + (h - 1 - i) * source->pitch, row_bytes);
    SDL_UnlockSurface(dest);
    SDL_UnlockSurface(source);
    return dest;
}

int save_screenshot(const char *path)
{
    GLint v[4];
    glGetIntegerv(GL_VIEWPORT, v);
    SDL_Surface *shot = SDL_CreateRGBSurface(0, v[2], v[3], 32, rgba_rmask, rgba_gmask, rgba_bmask, rgba_amask);
    SDL_LockSurface(shot);
    glReadPixels(v[0], v[1], v[2], v[3], GL_RGBA, GL_UNSIGNED_BYTE, shot->pixels);
    SDL_UnlockSurface(shot);
    SDL_Surface *upright = flip_surface(shot);  // GL delivers the bottom row first
    // A surface with an alpha mask is marked for alpha blending, and the save would blend it onto
    // black on its way to 24 bits: a frame buffer with alpha bits would come out darker than the
    // screen. The colours are saved as read.
    SDL_SetAlpha(upright, 0, SDL_ALPHA_OPAQUE);
    const int result = SDL_SaveBMP_RW(upright, SDL_RWFromFile(path, "wb"), 1);
    SDL_FreeSurface(upright);
    SDL_FreeSurface(shot);
    return result != 0 ? -1 : 0;
}

int set_fullscreen_mode(int *width, int *height)
{
    SDL_Rect **modes = SDL_ListModes(nullptr, SDL_FULLSCREEN | SDL_OPENGL);
    if (modes == nullptr) return -1;                        // no full-screen mode at all: a failure
    if (modes == reinterpret_cast<SDL_Rect **>(-1)) return 0;  // any size goes: nothing to choose
    const SDL_Rect *first = modes[0];
    if (width) *width = first->w;
    if (height) *height = first->h;
    const int depth = SDL_GetVideoInfo()->vfmt->BitsPerPixel;
    return SDL_SetVideoMode(first->w, first->h, depth, SDL_FULLSCREEN | SDL_OPENGL) ? 0 : -1;
}
