// song_table.h -- the fixed playlist: module paths and display titles, in playlist order
#pragma once

#include <cstddef>
#include <string_view>

// One playlist entry. The module path is relative to the current directory and is handed to
// the loader unchanged; the title is what the playlist shows ("NN - Artist :: Title").
struct song_entry {
    const char *module_path;
    const char *title;
};

inline constexpr int song_count = 7;
inline constexpr std::string_view musics_dir = "data/musics/";

// Entry 2's title is shown in two copies that differ in the case of one letter: the table holds
// the upper-case copy, shown while any song but 0 is current; song_3_title_lower is shown
// while song 0 is current.
inline constexpr song_entry song_table[song_count] = {
    {"data/musics/Vextra+Molluk--_Tidemark_Engine.xm", "01 - Vextra + Molluk :: Tidemark Engine"},
    {"data/musics/Saltwire--_Slow_Current.xm", "02 - Saltwire :: Slow Current"},
    {"data/musics/Kelpbyte--_Paper_Lanterns.xm", "03 - Kelpbyte :: Paper Lanterns"},
    {"data/musics/Nodeharrow--_Breakwater.mptm", "04 - Nodeharrow :: Breakwater"},
    {"data/musics/Murkle--_Low_Tide_Letters.mptm", "05 - Murkle :: Low Tide Letters"},
    {"data/musics/Saltwire+Kelpbyte--_Undertow (v2).xm", "06 - Saltwire + Kelpbyte :: Undertow"},
    {"data/musics/Vextra--_Last_Light_Over_Quorvane.mptm", "07 - Vextra :: Last Light Over Quorvane"},
};
inline constexpr const char *song_3_title_lower = "03 - Kelpbyte :: paper Lanterns";

// The module's file name within data/musics/ (the generator of the modules writes these names).
constexpr std::string_view module_file_name(int index)
{
    return std::string_view(song_table[index].module_path).substr(musics_dir.size());
}

constexpr bool table_is_well_formed()
{
    for (const song_entry &e : song_table) {
        if (std::string_view(e.module_path).substr(0, musics_dir.size()) != musics_dir) return false;
        std::string_view t(e.title);
        if (t.size() > 39) return false;
        for (char c : t)
            if (c < 32 || c > 126) return false;
    }
    return std::string_view(song_3_title_lower).size() == std::string_view(song_table[2].title).size();
}
static_assert(table_is_well_formed(), "song titles: printable ASCII, at most 39 characters");
