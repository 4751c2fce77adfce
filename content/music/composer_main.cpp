// composer_main.cpp -- writes the seven modules of the song table into the folder given
#include "mptm_writer.h"
#include "song_table.h"
#include "songs.h"
#include "xm_writer.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

namespace {

// The two writers a song can go through, chosen per entry of recipes.
enum class module_format { xm, mptm };

// Pairs a song's output format with the function that composes it.
struct recipe {
    module_format format;
    music::module (*compose)();
};

// In playlist order; the format must match the extension of the table's file name.
constexpr recipe recipes[song_count] = {
    {module_format::xm, music::songs::tidemark_engine},
    {module_format::xm, music::songs::slow_current},
    {module_format::xm, music::songs::paper_lanterns},
    {module_format::mptm, music::songs::breakwater},
    {module_format::mptm, music::songs::low_tide_letters},
    {module_format::xm, music::songs::undertow},
    {module_format::mptm, music::songs::last_light_over_quorvane},
};

bool ends_with(std::string_view text, std::string_view end)
{
    // The size check comes first, so substr is never asked to start before the beginning of the
    // text.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Returns an error message, empty on success.
std::string write_song(int index, const std::string &folder)
{
    const std::string_view name = module_file_name(index);
    const recipe &r = recipes[index];
    const std::string_view extension = r.format == module_format::xm ? ".xm" : ".mptm";
    // The name is checked before composing, so a mismatched table fails before any synthesis is
    // done.
    if (!ends_with(name, extension)) return "song table name does not end in " + std::string(extension);

    const music::module song = r.compose();
    const music::write_result out = r.format == module_format::xm ? music::write_xm(song) : music::write_mptm(song);
    if (!out.ok()) return out.error;

    const std::string path = folder + "/" + std::string(name);
    // trunc replaces an earlier module. Checking the stream after the write also catches a file
    // that failed to open.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(out.bytes.data()), static_cast<std::streamsize>(out.bytes.size()));
    if (!file) return "cannot write " + path;
    // Reports the file name padded to 50 columns, its size in bytes and the nominal duration to a
    // tenth of a second.
    std::printf("%-50s %7zu bytes  %5.1f s\n", std::string(name).c_str(), out.bytes.size(), music::nominal_duration(song));
    return {};
}

} // namespace

// Exits with 2 on wrong arguments and with 1 at the first failing song, leaving later songs
// unwritten. An exception from composing or writing is reported like a returned error.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    for (int i = 0; i < song_count; ++i) {
        std::string error;
        try {
            error = write_song(i, argv[1]);
        } catch (const std::exception &e) {
            error = e.what();
        }
        if (!error.empty()) {
            // Songs are numbered from 1 in the message.
            std::fprintf(stderr, "composer: song %d (%s): %s\n", i + 1, song_table[i].title, error.c_str());
            return 1;
        }
    }
    return 0;
}
