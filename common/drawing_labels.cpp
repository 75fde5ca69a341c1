// The label rule of every drawing: the record of the texts, lines and arrows
// written on the drawing being made, and the placing of a label where it is
// asked for, or else at the nearest free place with a leader back to its
// mark. The drawing writer's texts and the drawing families' labels all keep
// to it; the break pass at the drawing's end reads the same record.
#include "common/drawing_labels.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "common/drawing_file.h"
#include "platform/text_file.h"

DrawingLabels drawing_labels;

void open_drawing_labels(FILE *f, const char *name, int width, int height) {
    // A drawing whose writing is dropped keeps no record: nothing placed on
    // it is read, and none of its lines is broken.
    drawing_labels.file = output_discarded(f) ? nullptr : f;
    drawing_labels.name = name;
    drawing_labels.sheet_width = width * 100;
    drawing_labels.sheet_height = height * 100;
    drawing_labels.keep_lines = false;
    drawing_labels.moves_keep_clear = false;
    drawing_labels.texts.clear();
    drawing_labels.lines.clear();
    drawing_labels.strokes.clear();
}

bool drawing_is_recorded(FILE *f) { return f == drawing_labels.file && f != nullptr; }

void record_stroke(FILE *f, const PzkStroke &s) {
    if (!drawing_is_recorded(f)) return;
    drawing_labels.strokes.push_back(s);
    if (s.kind == 'L' && (drawing_labels.keep_lines || drawing_labels.moves_keep_clear)) {
        drawing_labels.lines.push_back({s.x1, s.y1, s.x2, s.y2});
    }
}

void record_text(FILE *f, const PzkTextInk &ink) {
    if (f != drawing_labels.file) return;
    if (ink.box.x0 < ink.box.x1 && ink.box.y0 < ink.box.y1) drawing_labels.texts.push_back(ink);
}

void keep_drawing_lines(FILE *f) {
    if (f == drawing_labels.file) drawing_labels.keep_lines = true;
}

void keep_moved_labels_clear(FILE *f) {
    if (f == drawing_labels.file) drawing_labels.moves_keep_clear = true;
}

namespace {

// With lines false the kept lines are passed over.
bool label_is_free(const PzkBox &b, bool lines) {
    for (const PzkTextInk &t : drawing_labels.texts) {
        if (pzk_boxes_cover(b, t.box)) return false;
    }
    if (!lines) return true;
    for (const PzkSegment &l : drawing_labels.lines) {
        if (pzk_line_crosses(b, l.x1, l.y1, l.x2, l.y2)) return false;
    }
    return true;
}

bool on_sheet(const PzkBox &b) {
    return b.x0 >= 0 && b.y0 >= 0 && b.x1 <= drawing_labels.sheet_width && b.y1 <= drawing_labels.sheet_height;
}

int direction(int d) { return d > 0 ? 1 : (d < 0 ? -1 : 0); }

// A moved label's place on a drawing whose moved labels keep clear: free of
// the lines and of every text, with a one-byte character's room between it
// and the texts in line with it, so that two labels moved end to end never
// read as one number.
bool moved_label_is_free(const PzkBox &b, int angle, int w) {
    if (!drawing_labels.moves_keep_clear) return label_is_free(b, drawing_labels.keep_lines);
    PzkBox room = pzk_box_lengthened(b, angle, w / 2);
    for (const PzkTextInk &t : drawing_labels.texts) {
        if (pzk_boxes_cover(room, t.box)) return false;
    }
    return label_is_free(b, true);
}

}  // namespace

LabelSpot place_label(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy) {
    LabelSpot spot;
    spot.x = x;
    spot.y = y;
    if (f == nullptr || f != drawing_labels.file || output_discarded(f)) return spot;
    if (label_is_free(pzk_text_box(text, x, y, w, h, angle), drawing_labels.keep_lines)) return spot;
    dx = direction(dx);
    dy = direction(dy);
    if (h <= 0 || (dx == 0 && dy == 0)) return spot;
    // Every step moves the label by its height; past as many steps as the
    // sheet is long, no place along the way is on the sheet any more.
    long long steps = (static_cast<long long>(drawing_labels.sheet_width) + drawing_labels.sheet_height) / h + 1;
    for (long long k = 1; k <= steps; k++) {
        long long nx = x + k * dx * h, ny = y + k * dy * h;
        if (nx < INT_MIN || nx > INT_MAX || ny < INT_MIN || ny > INT_MAX) break;
        PzkBox b = pzk_text_box(text, static_cast<int>(nx), static_cast<int>(ny), w, h, angle);
        if (!on_sheet(b)) continue;
        if (moved_label_is_free(b, angle, w)) {
            spot.x = static_cast<int>(nx);
            spot.y = static_cast<int>(ny);
            spot.moved = true;
            return spot;
        }
    }
    return spot;
}

bool label_place_is_clear(FILE *f, const char *text, int x, int y, int w, int h, int angle) {
    if (!drawing_is_recorded(f)) return false;
    PzkBox b = pzk_text_box(text, x, y, w, h, angle);
    PzkBox room = pzk_box_lengthened(b, angle, w / 2);
    for (const PzkTextInk &t : drawing_labels.texts) {
        if (pzk_boxes_cover(room, t.box)) return false;
    }
    for (const PzkStroke &s : drawing_labels.strokes) {
        if (pzk_line_crosses(b, s.x1, s.y1, s.x2, s.y2)) return false;
    }
    return true;
}

LabelSpot place_label_off_lines(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy,
                                int max_steps) {
    if (drawing_is_recorded(f) && !label_place_is_clear(f, text, x, y, w, h, angle)) {
        int sx = direction(dx), sy = direction(dy);
        for (int k = 1; k <= max_steps && (sx != 0 || sy != 0); k++) {
            long long nx = x + static_cast<long long>(k) * sx * h, ny = y + static_cast<long long>(k) * sy * h;
            if (nx < INT_MIN || nx > INT_MAX || ny < INT_MIN || ny > INT_MAX) break;
            PzkBox b = pzk_text_box(text, static_cast<int>(nx), static_cast<int>(ny), w, h, angle);
            if (!on_sheet(b)) continue;
            if (label_place_is_clear(f, text, static_cast<int>(nx), static_cast<int>(ny), w, h, angle)) {
                return LabelSpot{static_cast<int>(nx), static_cast<int>(ny), true};
            }
        }
    }
    return place_label(f, text, x, y, w, h, angle, dx, dy);
}

LabelSpot pzk_label(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy, int mark_x,
                    int mark_y, bool on_lines) {
    LabelSpot spot = place_label(f, text, x, y, w, h, angle, dx, dy);
    write_label(f, text, spot, w, h, angle, mark_x, mark_y, on_lines);
    return spot;
}

namespace {

void write_label_fields(FILE *f, const char *text, LabelSpot spot, int w, int h, int angle, int mark_x, int mark_y,
                        int angle_width, int pen_width, bool on_lines) {
    size_t before = drawing_labels.texts.size();
    write_text_command(f, spot.x, spot.y, w, h, angle, text, angle_width, pen_width, on_lines);
    if (!spot.moved) return;
    PzkBox b = pzk_text_box(text, spot.x, spot.y, w, h, angle);
    int ex = std::min(std::max(mark_x, b.x0), b.x1);
    int ey = std::min(std::max(mark_y, b.y0), b.y1);
    // The stretches of the leader inside the texts written before the label
    // (those over the mark, and any it would run through on its way) are
    // left out, so that it strikes through none of them.
    std::vector<std::pair<double, double>> inside;
    for (size_t k = 0; k < before && k < drawing_labels.texts.size(); k++) {
        const PzkBox &t = drawing_labels.texts[k].box;
        double t0, t1;
        if (!pzk_point_inside(t, mark_x, mark_y) && !pzk_line_crosses(t, mark_x, mark_y, ex, ey)) continue;
        if (pzk_clip_line(t, mark_x, mark_y, ex, ey, &t0, &t1)) inside.push_back({t0, t1});
    }
    std::sort(inside.begin(), inside.end());
    auto at = [&](double t, int *x, int *y) {
        *x = t >= 1.0 ? ex : trunc_unit(mark_x + (ex - mark_x) * t);
        *y = t >= 1.0 ? ey : trunc_unit(mark_y + (ey - mark_y) * t);
    };
    auto draw_stretch = [&](double from, double to) {
        int sx, sy, tx, ty;
        at(from, &sx, &sy);
        at(to, &tx, &ty);
        if (sx != tx || sy != ty) pzk_line(f, sx, sy, tx, ty, 0, 1);
    };
    double from = 0.0;
    for (const auto &[t0, t1] : inside) {
        if (t0 > from) draw_stretch(from, t0);
        from = std::max(from, t1);
    }
    if (from < 1.0) draw_stretch(from, 1.0);
}

}  // namespace

void write_label(FILE *f, const char *text, LabelSpot spot, int w, int h, int angle, int mark_x, int mark_y,
                 bool on_lines) {
    write_label_fields(f, text, spot, w, h, angle, mark_x, mark_y, 4, 1, on_lines);
}

namespace {

// The nearest free place on the sheet for a text that would print over a
// text already on its drawing: steps of its height, k = 1, 2, ... each
// tried across its baseline first, on the side its glyphs rise and then on
// the other, then along its baseline forward and back. Across is tried
// first because one height there clears a neighbour of its size, where
// along it the text must pass the neighbour's whole length; the rising
// side first because a text that stands on its line then stays on the same
// side of it. A place is free when it covers no text at all. Where none is
// free on the sheet the text stays where it was asked for.
LabelSpot free_spot(const char *text, int x, int y, int w, int h, int angle) {
    LabelSpot spot{x, y, false};
    if (h <= 0) return spot;
    int quarter = ((angle % 360 + 360) % 360 + 45) / 90 % 4;
    static const int kRise[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    static const int kAlong[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    const int ways[4][2] = {{kRise[quarter][0], kRise[quarter][1]},
                            {-kRise[quarter][0], -kRise[quarter][1]},
                            {kAlong[quarter][0], kAlong[quarter][1]},
                            {-kAlong[quarter][0], -kAlong[quarter][1]}};
    long long steps = (static_cast<long long>(drawing_labels.sheet_width) + drawing_labels.sheet_height) / h + 1;
    for (long long k = 1; k <= steps; k++) {
        for (const auto &way : ways) {
            long long nx = x + k * way[0] * h, ny = y + k * way[1] * h;
            if (nx < INT_MIN || nx > INT_MAX || ny < INT_MIN || ny > INT_MAX) continue;
            PzkBox b = pzk_text_box(text, static_cast<int>(nx), static_cast<int>(ny), w, h, angle);
            if (!on_sheet(b) || !label_is_free(b, false)) continue;
            return LabelSpot{static_cast<int>(nx), static_cast<int>(ny), true};
        }
    }
    return spot;
}

// A text written as asked for, unless there it would print over a text
// already on its drawing: then at the nearest free place, with a short
// leader back to where it was asked for. Every text of every drawing keeps
// to the label rule so, also one whose writer placed it itself.
void write_plain_text(FILE *f, int x, int y, int w, int h, int angle, const char *text, int angle_width,
                      int pen_width) {
    if (drawing_is_recorded(f)) {
        PzkTextInk ink = pzk_text_ink(text, x, y, w, h, angle);
        for (const PzkTextInk &t : drawing_labels.texts) {
            if (!pzk_texts_clash(ink, t)) continue;
            LabelSpot spot = free_spot(text, x, y, w, h, angle);
            if (spot.moved) {
                write_label_fields(f, text, spot, w, h, angle, x, y, angle_width, pen_width, false);
                return;
            }
            break;
        }
    }
    write_text_command(f, x, y, w, h, angle, text, angle_width, pen_width, false);
}

}  // namespace

void pzk_text(FILE *f, int x, int y, int w, int h, int angle, const char *text) {
    write_plain_text(f, x, y, w, h, angle, text, 4, 1);
}

void pzk_text_fields(FILE *f, int x, int y, int w, int h, int angle, const char *text, int angle_width,
                     int pen_width) {
    write_plain_text(f, x, y, w, h, angle, text, angle_width, pen_width);
}
