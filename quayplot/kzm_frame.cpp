// The frame of a dimension drawing: one scale for the three views of a block,
// chosen so that section and side view fit side by side and section and plan
// one above the other on the portrait page, and the one mapping from metres to
// drawing units (truncation toward zero) that every outline and chain uses.
#include "quayplot/kzm_frame.h"

#include <cmath>
#include <string>

#include "common/block_table.h"
#include "common/drawing_file.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "quayplot/dim_values.h"

int kzm_text_unit = 50;
double kzm_scale = 0.0;
KzmView kzm_section, kzm_side, kzm_plan;
int kzm_slot = 0;
char kzm_drawing_name[16] = "";
std::vector<double> s_x, s_y, h_x, h_y, d_x, d_y;

namespace {

// Page coordinates stay far inside this bound; a value beyond it comes from a
// dimension no drawing can show and would overflow the conversion to int.
const double kMaxUnits = 1.0e7;

// Vertical budget of section and plan together: 4700 - trunc(18u).
int budget_y(void) { return 4700 - kzm_offset(18.0); }

[[noreturn]] void stop_drawing(const char *what) {
    const BlockRec &b = block_table[kzm_slot];
    char head[96];
    snprintf(head, sizeof head, sj("寸法図 %s: ブロック%d〈"), kzm_drawing_name, kzm_slot + 1);
    std::string text = std::string(head) + b.name + sj("〉の") + what;
    fatal_error(text.c_str());
}

const char *view_name(const KzmView *view) {
    if (view == &kzm_section) return sj("断面図");
    if (view == &kzm_side) return sj("側面図");
    return sj("平面図");
}

}  // namespace

KzmPlacement keson_placement(void) { return {3600 - 12 * kzm_text_unit, 200, kzm_offset(6.0) + 100}; }

KzmPlacement lblock_placement(void) {
    return {3600 - 18 * kzm_text_unit, 6 * kzm_text_unit + 100, kzm_offset(6.0) + 200};
}

int kzm_trunc(double v) {
    if (!(std::fabs(v) < kMaxUnits)) stop_drawing(sj("寸法が図面の座標になりません。"));
    return static_cast<int>(v);
}

int kzm_offset(double k) { return static_cast<int>(k * kzm_text_unit); }

void measure_view(KzmView *view, const double *x, const double *y, int n) {
    view->min_x = 9999.9;
    view->min_y = 9999.9;
    view->max_x = -9999.9;
    view->max_y = -9999.9;
    for (int k = 0; k < n; k++) {
        if (x[k] < view->min_x) view->min_x = x[k];
        if (x[k] > view->max_x) view->max_x = x[k];
        if (y[k] < view->min_y) view->min_y = y[k];
        if (y[k] > view->max_y) view->max_y = y[k];
    }
    view->width = view->max_x - view->min_x;
    view->height = view->max_y - view->min_y;
}

void place_views(const KzmPlacement &layout) {
    // A view without points keeps its starting extents and a negative size; a
    // view of no width or height has nothing to scale. Either would give an
    // infinite, negative or meaningless scale, so the drawing stops instead.
    for (const KzmView *view : {&kzm_section, &kzm_side, &kzm_plan}) {
        if (!(view->width > 0.0 && view->height > 0.0)) {
            std::string what = std::string(view_name(view)) + sj("に大きさがありません。");
            stop_drawing(what.c_str());
        }
    }
    double a = layout.budget_x / (kzm_section.width + kzm_side.width);
    double b = budget_y() / (kzm_section.height + kzm_plan.height);
    kzm_scale = a < b ? a : b;

    const int gap = kzm_offset(6.0);
    kzm_section.origin_x = layout.section_x;
    kzm_section.origin_y = 1000 + kzm_trunc(kzm_section.height * kzm_scale) + gap;
    kzm_side.origin_x = kzm_section.origin_x + kzm_trunc(kzm_section.width * kzm_scale) + layout.side_gap;
    kzm_side.origin_y = kzm_section.origin_y;
    kzm_plan.origin_x = kzm_section.origin_x;
    kzm_plan.origin_y = kzm_section.origin_y + gap + kzm_trunc(kzm_plan.height * kzm_scale) + 300;
}

int map_x(const KzmView &view, double x) { return view.origin_x + kzm_trunc((x - view.min_x) * kzm_scale); }

int map_y(const KzmView &view, double y) { return view.origin_y - kzm_trunc((y - view.min_y) * kzm_scale); }

void draw_view_line(FILE *f, const KzmView &view, double x1, double y1, double x2, double y2) {
    pzk_line(f, map_x(view, x1), map_y(view, y1), map_x(view, x2), map_y(view, y2), 0, 2);
}

void draw_array_line(FILE *f, const KzmView &view, const std::vector<double> &x, const std::vector<double> &y,
                     int a, int b) {
    draw_view_line(f, view, x.at(a), y.at(a), x.at(b), y.at(b));
}

void draw_view_title(FILE *f, KzmViewKind kind) {
    static const char *const titles[3] = {"断  面  図", "側  面  図", "平  面  図"};
    const KzmView &view = kind == KZM_SECTION ? kzm_section : kind == KZM_SIDE ? kzm_side : kzm_plan;
    int x = view.origin_x + kzm_trunc(view.width * kzm_scale) / 2 - 200;
    int y = view.origin_y + (kind == KZM_PLAN ? kzm_offset(6.0) : kzm_offset(5.0)) + 100;
    // Under a view narrower than its title the title would start left of
    // the frame; it moves in, as it moves off a value set out below an
    // earlier view.
    const LabelSpot spot = place_kzm_text(f, sj(titles[kind]), x, y, 80, 0, 0, 1, &view, false);
    write_label(f, label_request(sj(titles[kind]), spot.x, spot.y, 80, 80, 0), {spot.x, spot.y, false});
}

int view_top(const KzmView &view) { return view.origin_y - kzm_trunc(view.height * kzm_scale); }

int view_right(const KzmView &view) { return view.origin_x + kzm_trunc(view.width * kzm_scale); }
