// The bearing-capacity report of a design case, "VOK<case><7+v>0HSJ.PDT": once
// without the surcharge on the wall and, when it is asked for and lies on the
// wall bottom, once with it. Each report holds the base reaction of its
// variant and the section checks; the two bearing work areas are filled here.
#include <cstdio>
#include <string>

#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/bearing_steps.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/check_steps.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/report_labels.h"

namespace {

// Title line of variant v; the wave-receding run names its tide level.
std::string variant_title(int v, bool surch_variant) {
    std::string what = v == 1 ? "支持力  :上載あり" : (surch_variant ? "支持力  :上載なし" : "支持力検討       ");
    return case_report_title((what + "%s").c_str(), (what + " [引波時 %s]").c_str());
}

}  // namespace

int write_hsj_pdt(BearingWork *areas) {
    int n = check_point_count;
    if (n - 1 < 0) return -1;
    bool surch_variant = bearing_with_wall_surch == 1 && jk[n - 1].n > 0;
    int k = case_number();
    for (int v = 0; v <= (surch_variant ? 1 : 0); v++) {
        char name[32];
        snprintf(name, sizeof name, "VOK%1d%1d0HSJ.PDT", k, 7 + v);
        FILE *f = begin_report(name, variant_title(v, surch_variant).c_str());
        if (v == 1) {
            pdt_heading(f, 1, sj("支持力の検討《壁体上の上載荷重を考慮した場合》"));
        } else if (surch_variant) {
            pdt_heading(f, 1, sj("支持力の検討《壁体上の上載荷重を考慮しない場合》"));
        } else {
            pdt_heading(f, 1, sj("支持力の検討"));
        }
        pdt_place(f, 1, sj("1行.PFM"));
        calc_base_reaction(&areas[v], v, f);
        pdt_end(f);
        close_text_file(f);
    }
    return 0;
}
