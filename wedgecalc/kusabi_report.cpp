// "KUSABI.PDT", the report of the trial-wedge run for the report composer:
// the conditions (KUSABI03), the surface segments inside the adopted wedge
// (KUSABI04/07, 08/09), the figure "KUSABI1.PZK", the area tables above and
// below water (KUSABI00-02) and the thrust with its components and moments
// (KUSABI05 ordinary, KUSABI06 seismic). The report has no end line.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/report_file.h"
#include "common/run_end.h"
#include "common/run_stamp.h"
#include "platform/shift_jis.h"
#include "wedgecalc/kusabi_geometry.h"
#include "wedgecalc/kusabi_records.h"
#include "wedgecalc/kusabi_stop.h"
#include "wedgecalc/kusabi_writers.h"
#include "wedgecalc/round_to_decimals.h"
#include "wedgecalc/wedge_search.h"

namespace {

bool at_origin(int j) {
    return std::fabs(kusabi_input.x[j]) < 0.0001 && std::fabs(kusabi_input.y[j]) < 0.0001;
}

void write_conditions(FILE *f) {
    const KusabiInput &in = kusabi_input;
    pdt_place(f, 1, "KUSABI03.PFM");
    pdt_field(f, 1, "%7.3lf", in.h);
    pdt_field(f, 9, "%7.3lf", in.b);
    pdt_field(f, 2, "%7.3lf", in.alpha);
    pdt_field(f, 3, "%7.3lf", kusabi_max.delta);
    pdt_field(f, 4, "%7.3lf", in.phi);
    pdt_field(f, 5, "%7.3lf", in.gamma);
    pdt_field(f, 6, "%6.3lf", in.gamma_sub);
    pdt_field(f, 7, "%6.3lf", in.hw);
    pdt_field(f, 8, "%6.3lf", in.kh);
}

// Fields first..first+3 of the segment that ends at point j.
void write_segment_fields(FILE *f, int first, int j) {
    const KusabiInput &in = kusabi_input;
    pdt_field(f, first, "%3d", j - 1);
    pdt_field(f, first + 1, "%6.3lf", in.x[j] - in.x[j - 1]);
    pdt_field(f, first + 2, "%6.3lf", in.y[j] - in.y[j - 1]);
    pdt_field(f, first + 3, "%6.3lf", in.q[j]);
}

// The surface segments from P1 to the cut segment, one or two to a row.
void write_surface_table(FILE *f) {
    int n = kusabi_max.n;
    if (n - 2 <= 10) {
        pdt_place(f, 0, "KUSABI07.PFM");
        for (int j = 2; j < n; j++) {
            if (at_origin(j)) break;
            pdt_place(f, 0, "KUSABI04.PFM");
            write_segment_fields(f, 1, j);
        }
        return;
    }
    pdt_place(f, 0, "KUSABI08.PFM");
    for (int j = 2; j < n; j += 2) {
        if (at_origin(j)) break;
        pdt_place(f, 0, "KUSABI09.PFM");
        write_segment_fields(f, 1, j);
        if (j + 1 >= n || at_origin(j + 1)) break;
        write_segment_fields(f, 5, j + 1);
    }
}

// The area of one part of the wedge by the coordinate method, vertex by vertex.
void write_area_table(FILE *f, const double *x, const double *y, int count, int part) {
    pdt_place(f, 0, "KUSABI00.PFM");
    double sum = 0.0;
    for (int e = 0; e < count; e++) {
        pdt_place(f, 0, "KUSABI01.PFM");
        if (e == 0) pdt_field(f, 1, "W$S%d$Z", part);
        pdt_field(f, 2, "%10.3f", x[e]);
        pdt_field(f, 3, "%10.3f", y[e]);
        double term = calc_area_term(x, y, count, e);
        pdt_field(f, 4, "%16.6f", term);
        sum += term;
    }
    pdt_place(f, 0, "KUSABI02.PFM");
    pdt_field(f, 1, "%16.6f", std::fabs(sum));
    pdt_field(f, 2, "%16.7f", std::fabs(sum) * 0.5);
}

void write_result(FILE *f) {
    const KusabiInput &in = kusabi_input;
    const AdoptedWedge &m = kusabi_max;
    bool seismic = in.kh > 0.0001;
    pdt_place(f, 0, sj("1行.PFM"));
    pdt_place(f, 0, seismic ? "KUSABI06.PFM" : "KUSABI05.PFM");
    double weight = m.w1 * in.gamma + m.q + m.w2 * in.gamma_sub;
    pdt_field(f, 0, "%8.3lf", m.w1);
    pdt_field(f, 1, "%6.3lf", in.gamma);
    pdt_field(f, 2, "%8.3lf", m.w2);
    pdt_field(f, 3, "%6.3lf", in.gamma_sub);
    pdt_field(f, 4, "%8.3lf", m.q);
    pdt_field(f, 5, "%8.3lf", weight);
    pdt_field(f, 6, "%8.3lf", weight);
    pdt_field(f, 7, "%d", m.omega);
    pdt_field(f, 8, "%6.3lf", in.phi);
    pdt_field(f, 9, "%6.3lf", m.delta);
    // The formula's "- alpha" term; a back leaning the other way reads "+ |alpha|".
    // The magnitude is printed in both cases, so a tiny negative alpha does
    // not print as "--0.000".
    if (in.alpha > -0.0001) {
        pdt_field(f, 10, "-%1.3lf", std::fabs(in.alpha));
    } else {
        pdt_field(f, 10, "+%1.3lf", std::fabs(in.alpha));
    }
    pdt_field(f, 21, "%6.3lf", in.alpha);
    double ph, pv;
    calc_thrust_parts(m.pa, in.alpha, m.delta, &ph, &pv);
    double arm_h = round_to_decimals(in.h / 3.0, 3);
    double arm_v = round_to_decimals(in.b - std::tan(in.alpha * KUSABI_DEGREE) * in.h / 3.0, 3);
    pdt_field(f, 11, "%8.3lf", m.pa);
    pdt_field(f, 12, "%8.3lf", pv);
    pdt_field(f, 13, "%8.3lf", ph);
    pdt_field(f, 14, "%6.3lf", in.h);
    pdt_field(f, 15, "%6.3lf", arm_h);
    if (seismic) pdt_field(f, 16, "%6.3lf", kusabi_theta);
    pdt_field(f, 17, "%6.3lf", in.b);
    pdt_field(f, 18, "%6.3lf", arm_v);
    pdt_field(f, 19, "%8.3lf", round_to_decimals(pv, 3) * arm_v);
    pdt_field(f, 20, "%8.3lf", round_to_decimals(ph, 3) * arm_h);
}

}  // namespace

int write_kusabi_pdt(void) {
    const AdoptedWedge &m = kusabi_max;
    // The run stamp carries this run's date and time and, in place of a data
    // set name, the label of the trial-wedge report.
    set_run_stamp_now();
    snprintf(data_file_name, sizeof data_file_name, "%s", sj("試行くさび"));
    check_kusabi_output(KUSABI_PDT_NAME);
    FILE *f = begin_report(KUSABI_PDT_NAME, sj("試行くさび法 土圧算定"));
    pdt_figure_title(f, 0, sj("試行くさび法 土圧算定"));
    write_conditions(f);
    write_surface_table(f);

    write_kusabi_pzk();
    // A fixed line: the figure's name stands from column 22.
    fputs("$0                   KUSABI1.PZK\n", f);

    if (m.w1 > 0.0001) {
        pdt_place(f, 1, sj("1行.PFM"));
        pdt_field(f, 0, "%s", sj("   すべり領域（水上部）"));
        write_area_table(f, m.above_x, m.above_y, m.above_n, 1);
    }
    if (m.w2 > 0.0001) {
        pdt_place(f, 0, sj("2行.PFM"));
        pdt_field(f, 1, "%s", sj("   すべり領域（水中部）"));
        write_area_table(f, m.below_x, m.below_y, m.below_n, 2);
    }
    write_result(f);
    close_text_file(f);
    return 0;
}
