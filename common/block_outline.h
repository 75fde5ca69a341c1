// The block outlines and letters of a landscape section drawing, shared by
// wallcalc's section drawings and blockplot's block-division drawings: which
// blocks are drawn, the points that measure the section box, and the outline
// lines and the letter of each block, drawn in a frame the caller gives.
#pragma once
#include <cstdio>

// The frame a section is drawn in. A point at x and elevation z (m) lies at
// page x origin_x - trunc((z - min_y) * scale) and page y
// origin_y - trunc((x - min_x) * scale): the sheet is read turned a quarter
// turn, elevation rising toward smaller page x.
struct SectionFrame {
    int origin_x;     // page x of elevation min_y
    int origin_y;     // page y of x = min_x
    double min_x;     // x of the section box (m)
    double min_y;     // elevation of the section box (m)
    double scale;     // drawing units per metre
    int letter_size;  // character size of the block letters
};

// Page x of elevation z and page y of x in the frame, truncated toward zero.
int frame_page_x(const SectionFrame &fr, double z);
int frame_page_y(const SectionFrame &fr, double x);

// 1 when block slot b is drawn: its shape is not negative and at least one of
// the check points in use relates to it. A block of a shape without outline
// is still drawn (its letter alone).
int block_in_section(int b);

// Widens the box by the points that measure block b (polygon vertices, the
// absolute corners of rectangles, given-weight and catalogue blocks, the outer
// outline of caissons, cellular and L-shaped blocks, single precision taken
// as it stands); a minimum moves only to a strictly smaller value and a
// maximum only to a strictly larger one.
void widen_box_by_block(int b, double *min_x, double *max_x, double *min_y, double *max_y);

// The outline lines of block b (weight 3), then its letter
// 'A' + (block_order[b] mod 26), for every drawn block in slot order.
int draw_block_outlines(FILE *f, const SectionFrame &fr);

// The letter of block slot b in the drawings: 'A' + (block_order[b] mod 26),
// an order position below zero wrapping like one above 25. The division point
// lists of blockplot name their blocks by it too.
char block_drawing_letter(int b);

// The outline lines of one block, and its letter alone. The letter stands
// centred on the block's letter point, on the block's lines by design; where
// at its size it is larger than the block or would print over a text already
// on the drawing (thin tiers), it takes the largest smaller size down to half
// at which it does neither, else it stands beside the block at its size,
// clear of every outline, line and text and inside the frame, with a leader
// back to its point.
int draw_block_outline(FILE *f, const SectionFrame &fr, int b);
int draw_block_letter(FILE *f, const SectionFrame &fr, int b);
