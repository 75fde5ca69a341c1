// The surcharge-on-the-wall report of a design case, "VOK%1d4JSK.PDT": per
// check point the surcharge pieces lying on the wall above it, their vertical
// forces with arms and moments and, in a seismic case, their inertia. Written
// only when a wall-surcharge check is asked for and some piece exists.
#include <cstdio>
#include <vector>

#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/check_steps.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/stability.h"

namespace {

// The columns of one table of the pieces: the two factors of the force, the
// force, its arm and its moment, with the totals.
struct PieceColumns {
    const double *factor1, *factor2, *force, *arm, *moment;
    double force_total, moment_total;
};

// One table of a check point's pieces under its heading and column heads
// (CP932). A single row closes its table; two or more are closed by the
// total row.
void write_piece_table(FILE *r, int n, const char *heading, const char *factors, const char *force_name,
                       const char *arm_name, const char *moment_name, const PieceColumns &c) {
    pdt_place(r, 0, sj("1行.PFM"));
    pdt_field(r, 0, "%s", heading);
    pdt_place(r, 0, "VOK_JSK0.PFM");
    pdt_field(r, 1, "%s", factors);
    pdt_field(r, 2, "%s", force_name);
    pdt_field(r, 3, "%s", arm_name);
    pdt_field(r, 4, "%s", moment_name);
    for (int p = 0; p < n; p++) {
        if (n == 1) {
            pdt_place_closing(r, 0, "VOK_JSK1.PFM");
        } else {
            pdt_place(r, 0, "VOK_JSK1.PFM");
        }
        pdt_field(r, 1, "%2d", p + 1);
        pdt_field(r, 2, sj("%7.3f × %7.3f"), c.factor1[p], c.factor2[p]);
        pdt_field(r, 3, "%10.3f", c.force[p]);
        pdt_field(r, 4, "%8.3f", c.arm[p]);
        pdt_field(r, 5, "%12.3f", c.moment[p]);
    }
    if (n > 1) {
        pdt_place(r, 0, "VOK_JSK2.PFM");
        pdt_field(r, 1, "%10.3f", c.force_total);
        pdt_field(r, 2, "%12.3f", c.moment_total);
    }
}

}  // namespace

int write_jsk_pdt(void) {
    char name[32];
    snprintf(name, sizeof name, "VOK%1d4JSK.PDT", case_number());
    int pieces = 0;
    for (int i = 0; i < check_point_count; i++) pieces += jk[i].n;
    if ((bearing_with_wall_surch == 0 && stability_with_wall_surch == 0) || pieces == 0) {
        // A report left from an earlier run would be printed as this case's.
        remove_file(name);
        return -1;
    }
    std::string title = case_report_title("上載荷重　　　　 %s", "上載荷重　　　　　[引波時 %s]");
    FILE *r = begin_report(name, title.c_str());
    pdt_heading(r, 1, sj("壁体上の上載荷重"));
    pdt_place(r, 1, sj("1行.PFM"));
    for (int i = 0; i < check_point_count; i++) write_jsk_point(i, r);
    close_text_file(r);
    return 0;
}

int write_jsk_point(int i, FILE *r) {
    const SurchargeOnWall &w = jk[i];
    const int n = w.n;
    std::string label = point_plane_label(i);
    pdt_place(r, 0, sj("2行.PFM"));
    if (n == 0) {
        pdt_field(r, 1, "  %s%s", label.c_str(), sj("   この検討面で上載荷重は作用しない"));
        return 0;
    }
    pdt_field(r, 1, "  %s", label.c_str());
    write_piece_table(r, n, sj("   鉛直力及びモーメント"), sj("上載荷重    作用幅"), "V$SJ$Z", "x", "M$SVJ$Z",
                      {w.q, w.b, w.v, w.xv, w.mv, w.sum_v, w.sum_mv});
    if (seismic_index != 1) return 0;
    // Every piece's inertia takes the one seismic coefficient.
    std::vector<double> kh(static_cast<size_t>(n > 0 ? n : 0), seismic_coeffs[2]);
    write_piece_table(r, n, sj("   水平力及びモーメント"), sj("上載荷重      Kh  "), "H$SJ$Z", "y", "M$SHJ$Z",
                      {w.v, kh.data(), w.h, w.yh, w.mh, w.sum_h, w.sum_mh});
    return 0;
}
