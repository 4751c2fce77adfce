// songs.cpp -- song control over SDL_mixer
#include "songs.h"

#include "song_table.h"
#include "state.h"

void play_song(const char *path, int index)
{
    Mix_HaltMusic();
    Mix_FreeMusic(music);  // null before the first choice and after a failed load: ignored
    music = Mix_LoadMUS(path);
    // A module that failed to load leaves music null; the play call then fails without effect,
    // and the entry still counts as chosen.
    Mix_PlayMusic(music, -1);
    song = index;
}

void step_song(int direction)
{
    playing = 1;
    if (direction) {
        song = song + 1;
        if (song > song_count - 1) song = 0;
    } else {
        song = song - 1;  // from -1 (nothing chosen) this gives -2, which wraps to the last entry
        if (song < 0) song = song_count - 1;
    }
    play_song(song_table[song].module_path, song);
}
