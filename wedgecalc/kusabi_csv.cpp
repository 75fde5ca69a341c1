// "試行くさび結果一覧.CSV": the conditions of the run and one row per slip
// angle tried (thrust, weight, areas above and below water, surcharge), the
// adopted row marked "※ Max". The file name is UTF-8 on disk, the text CP932.
#include <cstdio>

#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wedgecalc/kusabi_records.h"
#include "wedgecalc/kusabi_stop.h"
#include "wedgecalc/kusabi_writers.h"

int write_kusabi_csv(void) {
    FILE *f = create_kusabi_output(KUSABI_CSV_NAME);
    const KusabiInput &in = kusabi_input;
    fprintf(f, "%s\n", sj("Ｈ(m),Ｂ(m),Ｈw(m),α(度),φ(度),δ(度),θ(度),Ｋh,γ(kN/m3),γ’(kN/m3)"));
    // The wall friction angle is that of the adopted trial: with a virtual
    // back each trial has its own, and the list must agree with the result.
    fprintf(f, "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", in.h, in.b, in.hw, in.alpha, in.phi, kusabi_max.delta,
            kusabi_theta, in.kh, in.gamma, in.gamma_sub);
    fprintf(f, "\n");
    fprintf(f, "%s\n", sj("ω(度),Pa(kN/m),,Ｗ(kN/m),Ｗ1(m2),Ｗ2(m2),ｑ(kN/m)"));
    for (int i = 0; i < kusabi_trial_count; i++) {
        const WedgeTrial &t = kusabi_trials[i];
        if (t.omega == kusabi_max.omega) {
            fprintf(f, "%d,%lf,%s,%lf,%lf,%lf,%lf\n", t.omega, t.pa, sj("※ Max"), t.w, t.w1, t.w2, t.q);
        } else {
            fprintf(f, "%d,%lf,,%lf,%lf,%lf,%lf\n", t.omega, t.pa, t.w, t.w1, t.w2, t.q);
        }
    }
    close_text_file(f);
    return 0;
}
