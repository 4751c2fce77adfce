// scroll_text.cpp -- the text that runs along the bottom of the screen
#include "scroll_text.h"

// constexpr (so also const) so the checks below can read every character;
// the extern declaration in the header keeps it visible to the rest of the program.
constexpr char builtin_scroll_text[] =
    "Welcome aboard, friend, and hello from the shoreline...   "
    "This is Quorvane #12: Tidemark, a music disk from the VELMOTH crew, with seven fresh tracker songs washed up just for you...   "
    "Pull up a chair, turn the speakers up a notch and let the tide roll in...   "
    "A quick word on how to steer this little boat...   "
    "Press Up and Down to step through the seven songs...   "
    "The four picture buttons under the monitor are previous, stop, play and next...   "
    "Hold or press Left to make this very text run faster, right up until the mouse moves again...   "
    "And when you have had your fill, hit Escape and we will leave with a gentle fade...   "
    "Now for the menu of the evening, seven songs in all...   "
    "01 is Vextra + Molluk with Tidemark Engine, a driving opener that gets the pistons pumping and the water churning...   "
    "02 is Saltwire with Slow Current, slow ambient drifting for the quiet hours, best enjoyed with the lights down low...   "
    "03 is Kelpbyte with Paper Lanterns, chiptune flavoured and full of little bleeps that bob on the waves...   "
    "04 is Nodeharrow with Breakwater, a breakbeat workout that crashes against the rocks and keeps on coming...   "
    "05 is Murkle with Low Tide Letters, a melancholic lead melody for everyone who ever wrote a note and never sent it...   "
    "06 is Saltwire + Kelpbyte with Undertow, two old friends pulling in the same deep direction...   "
    "07 is Vextra with Last Light Over Quorvane, an up-tempo finale to send you home with sand in your shoes...   "
    "How was all of this made, you ask?   Gather round...   "
    "Every picture you see is drawn by a small generator program of ours at build time: the monitor, the surgeon, the eye, the logo and even the font you are reading right now...   "
    "Not one pixel was pushed by hand, which is either very clever or very lazy, and we prefer not to say which...   "
    "Every song is composed by code too, with synthesised samples built from oscillators, noise and envelopes, and then written out as XM and MPTM modules...   "
    "The music is played through SDL_mixer and libmikmod, and everything on screen is drawn with OpenGL 1.1, because old tools still have plenty of shine left in them...   "
    "Keep an eye on the bars, they pulse along with the volume of the first channel...   "
    "And here is a little secret: press the stop button and watch the word VELMOTH tumble about in line-drawn letters...   "
    "No bitmaps, no recorded instruments, no borrowed sounds, just numbers turned into waves, which feels about right for a disk named after the tide...   "
    "Greetings time!   Waves and warm hellos fly out to "
    "Driftwood Pilot, the Brinecast Collective, Captain Oarsome, Lumen Kettle, the Barnacle Choir, Fogbell, Sister Quay, Pebblestack, the Night Ferry Club and Old Man Cormorant...   "
    "And of course a big splash of thanks to our own artists Vextra, Molluk, Saltwire, Kelpbyte, Nodeharrow and Murkle for filling this disk with sound...   "
    "The biggest greeting of all goes to everyone still tracking, tapping notes into patterns late at night, one row at a time...   "
    "If you are one of them, this disk is for you, and if you are not yet, there has never been a better night to start...   "
    "Keep those trackers warm and those samples crisp...   "
    "Remember, the tide always comes back, and so do we, so watch this stretch of coast...   "
    "That is about all we have to say for now, so sit back, pick a song and let it carry you out past the breakwater...   "
    "Thanks for listening to Quorvane #12: Tidemark...   "
    "VELMOTH signing off, and the text is about to wrap!   ";

// sizeof counts the terminating null, so 3481 bytes is 3480 visible characters; at 10 units per
// character the scroller wraps when scroll_x reaches 34800. Any edit to the text must keep this
// exact length or change this check along with it.
static_assert(sizeof(builtin_scroll_text) == 3481,
              "the scroller text must be exactly 3480 characters long");

namespace {

// Every character must be printable ASCII from space (32) to 'z' (122),
// and the text must end in exactly three spaces.
constexpr bool scroll_text_is_valid(const char *s, unsigned long n)
{
    // The caller passes sizeof minus one, so the loop leaves out the terminating null, whose code
    // 0 would fail the range test.
    for (unsigned long i = 0; i < n; ++i) {
        // Going through unsigned char gives each byte its code 0..255 whatever the signedness of
        // plain char, so the bounds below compare character codes.
        const int c = static_cast<unsigned char>(s[i]);
        // Control codes and every code above 'z' are rejected, including the printable '{', '|',
        // '}' and '~'.
        if (c < 32 || c > 122)
            return false;
    }
    // The n >= 4 test keeps the four index reads in range, so a text of fewer than four characters
    // fails. Three trailing spaces with a non-space before them means exactly three: a text ending
    // in "wrap!" and three spaces passes, while one ending in four spaces fails at s[n - 4].
    return n >= 4 && s[n - 1] == ' ' && s[n - 2] == ' ' && s[n - 3] == ' '
        && s[n - 4] != ' ';
}

} // namespace

// Both checks are static assertions, so a text that breaks them stops the build instead of showing
// up on screen. This works only because the text is constexpr, which lets the function read each
// character at compile time.
static_assert(scroll_text_is_valid(builtin_scroll_text,
                                   sizeof(builtin_scroll_text) - 1),
              "the scroller text must use codes 32..122 and end in exactly three spaces");
