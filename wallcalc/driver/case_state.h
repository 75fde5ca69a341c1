// The state of the batch: which design case is being computed (read by every
// step to pick its input column, titles and file names), the values set once
// at start, the results of each case for the summaries and of each level of
// the continuous calculation for its CSV files and graphs.
#pragma once
// case_titles and point_prefix, which the other engines' messages share.
#include "common/case_labels.h"

// Case state, set only by the run driver.
extern int tide_index;       // 0 L.W.L., 1 H.W.L. (2 after the normal run)
extern int seismic_index;    // 0 ordinary, 1 seismic
extern int wave_mode;        // 1 in the wave-receding run
extern int wave_tide_index;  // slot 0-2 of the wave tide level

// The case number: 2 x tide + seismic in the ordinary and seismic cases,
// 4 + the wave slot in the wave-receding run.
int case_number(void);

extern double wall_crown_y;  // crown elevation of the wall
extern int lblock_used;      // an L-shaped block takes part at a check point in use
extern int caisson_used;     // a caisson takes part
extern double saved_rwl;     // R.W.L. as read
extern double cont_level;    // level of the continuous calculation
extern double saved_hwl, saved_lwl;
extern int dsa_at_lwl;       // water level index of the dynamic water pressure: 1 L.W.L., 0 H.W.L.
extern int bearing_once;

// Force and moment columns of the case results, in this order.
enum {
    COL_PH, COL_PV, COL_PW, COL_W, COL_WH, COL_FW, COL_PDW,
    COL_Q, COL_QH, COL_PN, COL_PUN, COL_PK, COL_PKH,
    FORCE_COLUMNS
};

// The result of one design case; index -1 when it was not computed.
struct CaseResult {
    int index;
    double level;
    char name[32];
    double rwl, hwl, lwl;
    int flags[15][2];
    double fs_slide[15][2], fs_turn[15][2], ecc[15][2], ecc_limit[15][2];
    double force[FORCE_COLUMNS][15];
    double moment[FORCE_COLUMNS][15];
    double mu[15];
    double sum_h[15][2], sum_v[15][2], sum_mh[15][2], sum_mv[15][2];
    int computed[2];
    double p1[2], p2[2], b[2], e[2], x[2], theta[2];
    double b1[2][5], p11[2][5], p21[2][5];
    double b2[2][5], p12[2][5], p22[2][5];
    double qa1[2][5], qa2[2][5];
    double qg[2][5], l1[2][5], l2[2][5];
    int judge[2][5];
    int method[2][5];
};

// The result of one level of the continuous calculation; [c] 0 ordinary,
// 1 seismic; [v] the variant.
struct TrsStep {
    double level, rwl, hwl, lwl;
    double fs_slide[2][15][2], fs_turn[2][15][2];
    double force[FORCE_COLUMNS][2][15];
    double moment[FORCE_COLUMNS][2][15];
    double sum_h[2][15][2], sum_v[2][15][2], sum_mh[2][15][2], sum_mv[2][15][2];
    double p1[2][2], p2[2][2], b[2][2], e[2][2], x[2][2];
    double b1[2][2][5], p11[2][2][5], p21[2][2][5];
    double b2[2][2][5], p12[2][2][5], p22[2][2][5];
    double qa1[2][2][5], qa2[2][2][5];
};

extern CaseResult case_results[7];
extern TrsStep *trs_table;
extern int trs_count;

// One line per computed case, in the order the cases ran: which case and the
// water levels it used. Kept for the run's own tests of the case order.
struct CaseTrace {
    int k;
    double hwl, lwl, rwl;
};
void note_case(void);
const CaseTrace *case_trace(int *n);
