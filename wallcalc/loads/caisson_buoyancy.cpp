// Buoyancy per metre of wall of a caisson: the body, the footing and the
// footing haunch below R.W.L. times the unit weight of water, into half 1 of
// blk_wt with the caisson's lines of the buoyancy section. A caisson that
// R.W.L. does not reach gets a generated form "FKVV_%1d%02d.PFM" instead.
// The water-level state and the footing pieces serve the cellular block too.
#include <cstdio>
#include <string>
#include <vector>

#include "common/block_table.h"
#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/rounding.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/loads/block_weight.h"
#include "wallcalc/loads/wall_weight.h"
#include "wallcalc/loads/weight_table.h"

namespace {

double r3(double v) { return round_to_unit(v, 0.001, 0); }

// One solid of the submerged outline. x and y start as distances from the block's origin and
// become absolute, rounded coordinates once the summing loop has run; w, wx and wy are filled in
// there too and cover all count copies together.
struct BuoyantPiece {
    const char *name;
    double width, height;
    // The number doubles as the divisor of width x height, so a triangle counts half.
    int kind;   // 1 rectangle, 2 right triangle
    int count;
    double x, y, w, wx, wy;
};

// The case number and slot go into the form's name, so cases and slots do not overwrite each
// other's form: case 1, slot 3 gives FKVV_103.PFM.
void write_generated_no_buoyancy(FILE *fp, int slot) {
    char name[32];
    snprintf(name, sizeof name, "FKVV_%1d%02d.PFM", case_number(), slot);
    pdt_place(fp, 0, name);
    char line[128];
    snprintf(line, sizeof line, sj("    《%c:%s》 浮力は作用しない"), block_letter(slot), block_table[slot].name);
    write_generated_form(name, {std::string(), std::string(line)});
}

}  // namespace

// Finds the zone of the caisson that R.W.L. lies in, testing from the top down. The tests are
// strict, so a level exactly on a boundary belongs to the zone below it. hb and hf are the
// submerged heights of body and footing, hc the part of the haunch left dry. With y0 = -5, wh[0] =
// 8, wh[2] = 1, ws[2] = 0.5 and R.W.L. -3.8, the haunch spans -4 to -3.5: state 2, hb = 1.2, hf =
// 1, hc = 0.3.
CaissonWaterState caisson_water_state(int slot) {
    const BlockRec &b = block_table[slot];
    const CellularHead &c = b.caisson;
    double r = water_levels[2];
    double top = b.y0 + c.wh[0];
    double haunch_top = b.y0 + c.wh[2] + c.ws[2];
    double footing_top = b.y0 + c.wh[2];
    // States 0, 1 and 3 leave hc at zero; state 4 leaves every height at zero.
    CaissonWaterState s{};
    if (r > top) {
        s.state = 0;
        s.hb = c.wh[0];
        s.hf = c.wh[2];
    } else if (r > haunch_top) {
        s.state = 1;
        s.hb = r - b.y0;
        s.hf = c.wh[2];
    } else if (r > footing_top) {
        s.state = 2;
        s.hb = r - b.y0;
        s.hf = c.wh[2];
        s.hc = haunch_top - r;
    } else if (r > b.y0) {
        s.state = 3;
        s.hb = r - b.y0;
        s.hf = r - b.y0;
    } else {
        s.state = 4;
    }
    return s;
}

// Splits the haunch below a cut hc under its top into a rectangle against the body (w3) and a
// triangle outside it (w2). Distances run from the footing's outer edge towards the body. Sloped,
// with projection 2, height 1 and hc 0.25: w3 = 0.5, w2 = 1.5, centroids at 1.0 and 1.75. The
// sloped branch divides by height, so the caller must rule out zero.
HaunchCut cut_footing_haunch(bool sloped, double projection, double height, double hc) {
    HaunchCut p{};
    if (sloped) {
        p.w2 = projection - projection * hc / height;
        p.w3 = projection * hc / height;
        p.x_triangle = 2.0 * p.w2 / 3.0;
        p.x_rectangle = projection - p.w3 / 2.0;
    } else {
        // A level footing's haunch rises at 45 degrees, so its width at the cut equals hc.
        p.w2 = height - hc;
        p.w3 = hc;
        p.x_triangle = projection - hc - (height - hc) / 3.0;
        p.x_rectangle = projection - hc / 2.0;
    }
    return p;
}

// Gives widths, number of sides and centroid distances from the block's origin.
FootingPieces footing_pieces(int slot, double hc) {
    const BlockRec &b = block_table[slot];
    const CellularHead &c = b.caisson;
    double wb0 = c.wb[0], wb1 = c.wb[1], ws2 = c.ws[2];
    FootingPieces p{};
    int st = b.subtype;
    bool level = st == 1 || st == 3 || st == 6;
    bool sloped = st == 2 || st == 4 || st == 7;
    // The slope's width at a height follows from the haunch height; a sloped
    // footing without one has no slope to measure.
    if (sloped && ws2 == 0.0) stop_on_block_dimension(slot, sj("台形フーチングのハンチ高さ (ws[2])"));
    HaunchCut cut{};
    if (level || sloped) cut = cut_footing_haunch(sloped, wb1, ws2, hc);
    p.w2 = cut.w2;
    p.w3 = cut.w3;
    p.sides = (st == 1 || st == 2) ? 2 : ((level || sloped) ? 1 : 0);
    switch (st) {
    case 1:
    case 2:
        // Equal footings on both sides balance about the body's centre, so one x serves each pair.
        p.x_body = p.x_footing = p.x_triangle = p.x_rectangle = wb1 + wb0 / 2.0;
        break;
    case 3:
        p.x_body = wb1 + wb0 / 2.0;
        p.x_footing = wb1 / 2.0;
        p.x_triangle = cut.x_triangle;
        p.x_rectangle = cut.x_rectangle;
        break;
    case 4:
        p.x_body = wb1 + wb0 / 2.0;
        p.x_footing = wb1 / 2.0;
        p.x_triangle = cut.x_triangle;
        p.x_rectangle = cut.x_rectangle;
        break;
    case 6:
        p.x_body = wb0 / 2.0;
        p.x_footing = wb0 + wb1 / 2.0;
        // A rear footing mirrors the front one: the rectangle touches the body at wb0 and the
        // triangle follows, its centroid a third of its width out.
        p.x_triangle = wb0 + hc + (ws2 - hc) / 3.0;
        p.x_rectangle = wb0 + hc / 2.0;
        break;
    case 7:
        p.x_body = wb0 / 2.0;
        p.x_footing = wb0 + wb1 / 2.0;
        p.x_triangle = wb0 + p.w3 + p.w2 / 3.0;
        p.x_rectangle = wb0 + p.w3 / 2.0;
        break;
    default:
        // Without a footing, sides stays 0 and only the body's position matters.
        p.x_body = st < 5 ? wb1 + wb0 / 2.0 : wb0 / 2.0;
        break;
    }
    return p;
}

int calc_caisson_buoyancy(int slot, FILE *fp) {
    const BlockRec &b = block_table[slot];
    const CellularHead &c = b.caisson;
    CaissonWaterState s = caisson_water_state(slot);
    BlockWeightHalf &h = blk_wt[slot].half[MODE_BUOYANCY];
    // Leaving here, before footing_pieces, keeps a dry caisson from stopping the run over a zero
    // haunch height.
    if (s.state == 4) {
        write_generated_no_buoyancy(fp, slot);
        // Only the buoyancy itself is cleared; the centre and the moments
        // keep the last case's values (the check-point sums skip a block
        // whose buoyancy is nil).
        h.w = 0.0;
        return -1;
    }
    FootingPieces foot = footing_pieces(slot, s.hc);
    double ws2 = c.ws[2], hh = ws2 - s.hc;
    std::vector<BuoyantPiece> pieces;
    // The body must stay first: the short report form below reads pieces[0].
    pieces.push_back({sj("ケーソン  "), c.wb[0], s.hb, 1, 1, foot.x_body, s.hb / 2.0, 0, 0, 0});
    pieces.push_back({sj("フーチング"), c.wb[1], s.hf, 1, foot.sides, foot.x_footing, s.hf / 2.0, 0, 0, 0});
    // State 3 adds no haunch, as the water ends within the footing.
    if (s.state == 0 || s.state == 1) {
        pieces.push_back({sj("フーチングハンチ"), foot.w2, hh, 2, foot.sides, foot.x_triangle, s.hf + hh / 3.0, 0, 0, 0});
    } else if (s.state == 2) {
        pieces.push_back({sj("フーチングハンチA"), foot.w2, hh, 2, foot.sides, foot.x_triangle, s.hf + hh / 3.0, 0, 0, 0});
        pieces.push_back({sj("フーチングハンチB"), foot.w3, hh, 1, foot.sides, foot.x_rectangle, s.hf + hh / 2.0, 0, 0, 0});
    }
    double gw = water_unit_weight;
    // The record still holds the previous case's sums, so they are cleared before adding.
    h.w = h.wx = h.wy = 0.0;
    int shown = 0;
    for (BuoyantPiece &p : pieces) {
        p.x = r3(b.x0 + p.x);
        p.y = r3(b.y0 + p.y);
        // Rounding each piece before summing makes the total agree with the printed rows.
        p.w = r3(p.width * p.height * gw / p.kind * p.count);
        p.wx = r3(p.w * p.x);
        p.wy = r3(p.w * p.y);
        h.w += p.w;
        h.wx += p.wx;
        h.wy += p.wy;
        if (p.count > 0) shown++;
    }
    set_centre_from_moments(h);

    // Each shown piece appears in both tables, hence twice shown; three pieces reserve 15.
    pdt_reserve(fp, shown == 1 ? 5 : 2 * shown + 9);
    pdt_place(fp, 0, sj("2行.PFM"));
    pdt_field(fp, 1, sj("  《%c:%s》"), block_letter(slot), b.name);
    if (shown == 1) {
        const BuoyantPiece &p = pieces[0];
        pdt_place(fp, 0, "VOK_BK16.PFM");
        pdt_field(fp, 1, sj("%6.3f×%6.3f×%6.3f"), p.width, p.height, gw);
        pdt_field(fp, 3, "%10.3f", p.w);
        pdt_field(fp, 4, "%8.3f", p.x);
        pdt_field(fp, 5, "%8.3f", p.y);
        return 0;
    }
    pdt_place(fp, 0, "VOK_BK20.PFM");
    for (const BuoyantPiece &p : pieces) {
        if (p.count <= 0) continue;
        pdt_place(fp, 0, "VOK_BK21.PFM");
        pdt_field(fp, 1, "%-16s", p.name);
        pdt_field(fp, 2, sj("%6.3f×%6.3f×%6.3f%s"), p.width, p.height, gw, p.kind == 1 ? "     " : sj("×1/2"));
        pdt_field(fp, 3, "%2d", p.count);
        pdt_field(fp, 4, "%10.3f", p.w);
    }
    pdt_place(fp, 0, "VOK_BK22.PFM");
    pdt_field(fp, 1, "%10.3f", h.w);
    pdt_place(fp, 0, sj("1行.PFM"));
    write_centre_head(fp, lblock_table_layout, MODE_BUOYANCY);
    for (const BuoyantPiece &p : pieces) {
        if (p.count <= 0) continue;
        write_centre_row(fp, lblock_table_layout, p.name, p.w, p.x, p.y, p.wx, p.wy);
    }
    write_centre_total(fp, lblock_table_layout, sj("計"), h.w, h.xg, h.yg, h.wx, h.wy);
    return 0;
}
