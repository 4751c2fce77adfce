// font_atlas.cpp -- console.png: 16 x 16 cells of glyphs for the codes 32 to 159, white with a soft dark edge.
#include "palette.h"
#include "pictures.h"

#include <cmath>

namespace art {

namespace {

constexpr int cells_per_row = 16;
constexpr int cell = 32;                 // pixels per cell side
constexpr int atlas_size = cells_per_row * cell;
constexpr int first_code = 32, last_code = 159;
constexpr int first_drawn_code = 128;    // from here on the shapes are drawn, not lettered

// The printers advance 9 of a glyph's 16 units: the letter lives in the left 9/16 of its cell,
// and nothing at all may reach beyond 10/16 (the neighbour's letter starts there).
constexpr float advance_px = cell * 9.0f / 16.0f;
constexpr int ink_limit_px = cell * 10 / 16;

// Line spacing on screen is 15 of the glyph's 24 units, so the ink keeps within about 10/16 of
// the cell's height: capitals from row 8 to the baseline at row 22, descenders to row 27.
constexpr float baseline_px = 22;
constexpr float em_px = 20;
constexpr float letter_stretch = 1.3f;   // the printers stretch glyphs 1.5 times in height
constexpr float edge_strength = 0.75f;   // opacity of the dark rim around every glyph

// Where the drawn shapes (codes 128 and up) sit: a middle line through the letters' x-height.
constexpr float mid_y = 15;
constexpr float block_top = 6, block_bottom = 27;
constexpr float stroke = 1.6f;

// Box-drawing pieces: which arms leave the middle of the cell, in one line or two.
constexpr unsigned arm_left = 1, arm_right = 2, arm_up = 4, arm_down = 8;
struct BoxPiece {
    int code;
    unsigned arms;
    int lines;
};
constexpr BoxPiece box_pieces[] = {
    {128, arm_left | arm_right, 1},                     // horizontal
    {129, arm_up | arm_down, 1},                        // vertical
    {130, arm_right | arm_down, 1},                     // top left corner
    {131, arm_left | arm_down, 1},                      // top right corner
    {132, arm_right | arm_up, 1},                       // bottom left corner
    {133, arm_left | arm_up, 1},                        // bottom right corner
    {134, arm_right | arm_up | arm_down, 1},            // tee pointing right
    {135, arm_left | arm_up | arm_down, 1},             // tee pointing left
    {136, arm_left | arm_right | arm_down, 1},          // tee pointing down
    {137, arm_left | arm_right | arm_up, 1},            // tee pointing up
    {138, arm_left | arm_right | arm_up | arm_down, 1}, // cross
    {139, arm_left | arm_right, 2},                     // double horizontal
    {140, arm_up | arm_down, 2},                        // double vertical
};

void draw_box_piece(Canvas& c, const BoxPiece& piece)
{
    const Vec2 mid{advance_px / 2, mid_y};
    const Rgba ink = palette::white;
    constexpr float gap = 2.2f;  // half the distance between the two lines of a doubled piece
    for (int line = 0; line < piece.lines; ++line) {
        const float off = piece.lines == 1 ? 0 : (line == 0 ? -gap : gap);
        const float h = stroke / 2;
        // Horizontal arms run to the cell's advance, so that a row of them joins up.
        if (piece.arms & arm_left) c.draw(rounded_rect({0, mid.y + off - h}, {mid.x + h, mid.y + off + h}, 0), ink);
        if (piece.arms & arm_right) c.draw(rounded_rect({mid.x - h, mid.y + off - h}, {advance_px, mid.y + off + h}, 0), ink);
        if (piece.arms & arm_up) c.draw(rounded_rect({mid.x + off - h, block_top - 2}, {mid.x + off + h, mid.y + h}, 0), ink);
        if (piece.arms & arm_down) c.draw(rounded_rect({mid.x + off - h, mid.y - h}, {mid.x + off + h, block_bottom + 2}, 0), ink);
    }
}

void draw_shade(Canvas& c, float density)
{
    // A checker of dots; the density picks how much of each dot is lit.
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 5; ++x) {
            const Vec2 p{1.8f + x * 3.6f + (y % 2) * 1.8f, block_top + 1 + y * 2.0f};
            if (p.x < advance_px) c.draw(circle(p, 0.5f + density), with_alpha(palette::white, 0.4f + density * 0.4f));
        }
}

void draw_triangle(Canvas& c, Vec2 a, Vec2 b, Vec2 d) { c.draw(polygon({a, b, d}), palette::white); }

void draw_note(Canvas& c, float x, float stem_top)
{
    c.draw(ellipse({x - 2.2f, 22.5f}, 3.0f, 2.2f), palette::white);
    c.draw(rounded_rect({x, stem_top}, {x + 1.5f, 22.5f}, 0.5f), palette::white);
}

// The shapes of the codes 128 to 159: box drawing, shades, blocks, arrows and notes.
void draw_symbol(Canvas& c, int code)
{
    for (const BoxPiece& piece : box_pieces)
        if (piece.code == code) return draw_box_piece(c, piece);
    const float w = advance_px;
    switch (code) {
    case 141: c.draw(ring({w / 2, mid_y}, 5, stroke), palette::white); break;  // ring
    case 142: c.draw(circle({w / 2, mid_y}, 5.5f), palette::white); break;     // disc
    case 143: c.draw(polygon({{w / 2, mid_y - 7}, {w - 2, mid_y}, {w / 2, mid_y + 7}, {2, mid_y}}), palette::white); break;  // diamond
    case 144: draw_shade(c, 0.25f); break;
    case 145: draw_shade(c, 0.6f); break;
    case 146: draw_shade(c, 1.0f); break;
    case 147: c.draw(rounded_rect({0, block_top}, {w, block_bottom}, 0), palette::white); break;              // full block
    case 148: c.draw(rounded_rect({0, block_top}, {w, (block_top + block_bottom) / 2}, 0), palette::white); break;  // upper half
    case 149: c.draw(rounded_rect({0, (block_top + block_bottom) / 2}, {w, block_bottom}, 0), palette::white); break;  // lower half
    case 150: c.draw(rounded_rect({0, block_top}, {w / 2, block_bottom}, 0), palette::white); break;          // left half
    case 151: c.draw(rounded_rect({w / 2, block_top}, {w, block_bottom}, 0), palette::white); break;          // right half
    case 152: draw_triangle(c, {w - 3, mid_y - 7}, {w - 3, mid_y + 7}, {3, mid_y}); break;   // pointing left
    case 153: draw_triangle(c, {3, mid_y - 7}, {3, mid_y + 7}, {w - 3, mid_y}); break;       // pointing right
    case 154: draw_triangle(c, {2, mid_y + 6}, {w - 2, mid_y + 6}, {w / 2, mid_y - 7}); break;  // pointing up
    case 155: draw_triangle(c, {2, mid_y - 6}, {w - 2, mid_y - 6}, {w / 2, mid_y + 7}); break;  // pointing down
    case 156: c.draw(rounded_rect({3, mid_y - 6}, {w - 3, mid_y + 6}, 1), palette::white); break;  // small square
    case 157:  // a note
        draw_note(c, 11, 8);
        c.draw(capsule({12, 8.5f}, {16, 13}, 1), palette::white);
        break;
    case 158:  // two beamed notes
        draw_note(c, 8, 9);
        draw_note(c, 16.5f, 7);
        c.draw(polygon({{8, 8.5f}, {18, 6.5f}, {18, 9.5f}, {8, 11.5f}}), palette::white);
        break;
    default:  // 159: a bar of the level meter, a small visualiser in a letter
        for (int i = 0; i < 4; ++i) {
            const float top = block_bottom - 5 - i * 5.0f;
            c.draw(rounded_rect({1.5f + i * 4.0f, top}, {4.5f + i * 4.0f, block_bottom}, 0.5f), palette::white);
        }
        break;
    }
}

// One cell: the glyph in white, a dark rim around it, nothing beyond the ink limit.
Canvas draw_cell(const Typefaces& type, int code)
{
    Canvas glyph(cell, cell);
    if (code >= first_drawn_code) {
        draw_symbol(glyph, code);
    } else if (code != ' ') {
        const TextStyle style{em_px, letter_stretch, 0};
        const std::string text(1, static_cast<char>(code));
        const float left = (advance_px - type.mono_bold.width(text, style)) / 2;
        glyph.draw(type.mono_bold.render(text, style, {left, baseline_px}, cell, cell), palette::white);
    }
    Canvas out(cell, cell);
    out.draw(glyph.alpha_mask().blurred(1, 2).scaled(2.5f), with_alpha(palette::black, edge_strength));
    out.draw(glyph.alpha_mask(), palette::white);
    out.draw(rounded_rect({static_cast<float>(ink_limit_px), -1}, {cell + 1.0f, cell + 1.0f}, 0), palette::white,
             Blend::erase);
    return out;
}

}  // namespace

Canvas draw_font_atlas(const Typefaces& type)
{
    Canvas atlas(atlas_size, atlas_size);
    for (int code = first_code; code <= last_code; ++code) {
        const int index = code - first_code;
        atlas.place(draw_cell(type, code), (index % cells_per_row) * cell, (index / cells_per_row) * cell);
    }
    return atlas;
}

}  // namespace art
