// main.cpp -- writes the disk's eight pictures into the data folder: art_generator OUT_DIR FONT_DIR.
#include "pictures.h"
#include "png_writer.h"

#include <cstdio>
#include <functional>
#include <string>

namespace {

// One output picture: the file name inside OUT_DIR and the function that draws it.
struct PictureFile {
    const char* name;
    std::function<art::Canvas(const art::Typefaces&)> draw;
};

// The file names that the program loads, each with the function that draws it.
const PictureFile picture_files[] = {
    {"quorvane_monitor.png", [](const art::Typefaces& t) { return art::draw_monitor(t); }},
    {"console2.png", [](const art::Typefaces&) { return art::draw_backdrop(); }},
    {"quorvane_scrollborder.png", [](const art::Typefaces&) { return art::draw_scroll_border(); }},
    {"quorvane_surgeon.png", [](const art::Typefaces&) { return art::draw_surgeon(); }},
    {"bset_overlay.png", [](const art::Typefaces&) { return art::draw_overlay(); }},
    {"quorvane_eye.png", [](const art::Typefaces&) { return art::draw_eye(); }},
    {"quorvane_logo.png", [](const art::Typefaces& t) { return art::draw_logo(t); }},
    {"console.png", [](const art::Typefaces& t) { return art::draw_font_atlas(t); }},
};

}  // namespace

// Exits with 2 on wrong arguments, 1 when a font fails to load or a file fails to write, 0
// otherwise.
int main(int argc, char** argv)
{
    if (argc != 3) {
        // argv[0] is only used when argc is above 0.
        std::fprintf(stderr, "usage: %s OUT_DIR FONT_DIR\n  writes the eight pictures of the disk into OUT_DIR,\n"
                             "  lettering them with the DejaVu fonts found in FONT_DIR\n",
                     argc > 0 ? argv[0] : "art_generator");
        return 2;
    }
    const std::string out_dir = argv[1], font_dir = argv[2];
    // All three fonts load before any drawing, so a missing font stops the run before any file is
    // written.
    const art::Typeface mono(font_dir + "/DejaVuSansMono-Bold.ttf");
    const art::Typeface sans(font_dir + "/DejaVuSans-Bold.ttf");
    const art::Typeface condensed(font_dir + "/DejaVuSansCondensed-Bold.ttf");
    // Only the first failing font is reported.
    for (const art::Typeface* face : {&mono, &sans, &condensed})
        if (!face->ok()) {
            std::fprintf(stderr, "art_generator: %s\n", face->error().c_str());
            return 1;
        }
    // Aggregate initialisation is positional, so this order must follow the order of Typefaces'
    // members.
    const art::Typefaces type{mono, sans, condensed};
    // Pictures are written in table order; a failed write stops the loop, keeping the earlier
    // files and skipping the later ones.
    for (const PictureFile& file : picture_files) {
        const art::Canvas picture = file.draw(type);
        // write_png reports failure as a non-empty message.
        const std::string error =
            art::write_png(out_dir + "/" + file.name, picture.width(), picture.height(), picture.rgba8());
        if (!error.empty()) {
            std::fprintf(stderr, "art_generator: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
