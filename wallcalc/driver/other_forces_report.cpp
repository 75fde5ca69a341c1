// The other-forces report of a design case, "VOK%1d4GAI.PDT": per check point
// the other external forces that act on its plane, a horizontal and a vertical
// table with forces, arms and moments as the stability step put them into sg.
// A case without other forces writes no report.
#include <cmath>
#include <cstdio>

#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/stability.h"

namespace {

// One table: horizontal (1) or vertical (0) components of the forces of the
// case that have one, each row with its name, force, arm and moment.
void write_force_table(FILE *r, int i, bool horizontal) {
    const OtherForceSet &o = sg[i];
    const int c = force_case_column();
    const int n = case_force_count();
    pdt_place(r, 0, "VOK_GAI0.PFM");
    pdt_field(r, 1, "%s", horizontal ? "H$SG$Z" : "V$SG$Z");
    pdt_field(r, 2, "%s", horizontal ? "y" : "x");
    pdt_field(r, 3, "%s", horizontal ? "M$SHG$Z" : "M$SVG$Z");
    for (int j = 0; j < n; j++) {
        double force = horizontal ? o.h[j] : o.v[j];
        if (std::fabs(force) < 0.0001) continue;
        // The closing row goes by the last force of the case, as the
        // composer's forms expect.
        if (j == n - 1) {
            pdt_place_closing(r, 0, "VOK_GAI1.PFM");
        } else {
            pdt_place(r, 0, "VOK_GAI1.PFM");
        }
        pdt_field(r, 1, "%-20s", ext_forces[j][c].name);
        pdt_field(r, 2, "%10.3f", force);
        pdt_field(r, 3, "%8.3f", horizontal ? o.yh[j] : o.xv[j]);
        pdt_field(r, 4, "%12.3f", horizontal ? o.mh[j] : o.mv[j]);
    }
}

}  // namespace

int write_gai_pdt(void) {
    char name[32];
    snprintf(name, sizeof name, "VOK%1d4GAI.PDT", case_number());
    if (case_force_count() < 1) {
        // A report left from an earlier run would be printed as this case's.
        remove_file(name);
        return -1;
    }
    std::string title = case_report_title("その他の外力　　 %s", "その他の外力　　　[引波時 %s]");
    FILE *r = begin_report(name, title.c_str());
    pdt_heading(r, 1, sj("その他の外力"));
    pdt_place(r, 1, sj("1行.PFM"));
    for (int i = 0; i < check_point_count; i++) write_gai_point(i, r);
    close_text_file(r);
    return 0;
}

int write_gai_point(int i, FILE *r) {
    const OtherForceSet &o = sg[i];
    const int n = case_force_count();
    int nh = 0;
    int nv = 0;
    for (int j = 0; j < n; j++) {
        if (std::fabs(o.h[j]) > 0.0001) nh++;
        if (std::fabs(o.v[j]) > 0.0001) nv++;
    }
    std::string label = point_plane_label(i);
    pdt_place(r, 0, sj("2行.PFM"));
    if (nh + nv == 0) {
        pdt_field(r, 1, "  %s%s", label.c_str(), sj("   この検討面でその他の外力は作用しない"));
        return 0;
    }
    pdt_field(r, 1, "  %s", label.c_str());
    if (nh > 0) {
        pdt_place(r, 0, sj("1行.PFM"));
        pdt_field(r, 0, "%s", sj("   水平力及びモーメント"));
        write_force_table(r, i, true);
    }
    if (nv > 0) {
        if (nh == 0) {
            pdt_place(r, 0, sj("1行.PFM"));
            pdt_field(r, 0, "%s", sj("   鉛直力及びモーメント"));
        } else {
            pdt_place(r, 0, sj("2行.PFM"));
            pdt_field(r, 1, "%s", sj("   鉛直力及びモーメント"));
        }
        write_force_table(r, i, false);
    }
    return 0;
}
