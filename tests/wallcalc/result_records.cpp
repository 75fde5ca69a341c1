// The clean record set of the result file tests.
#include "result_records.h"

#include <cstring>

#include "common/block_table.h"
#include "common/block_vertex.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "platform/shift_jis.h"
#include "support/scratch_folder.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/handover_files.h"
#include "wallcalc/driver/plane_work.h"

BearingWork test_areas[2];

namespace {

DkPlane test_d[16];
AyLayerTable test_ardsb[16];
DsaPlane test_dsu[16];
ZsuPlane test_zsu[16];
ForceSummary test_g[16];
StabilityResult test_f[16];
SurchargeOnWall test_jk[16];
OtherForceSet test_sg[16];
HatPlane test_ha[16];

// Takes the array by reference so that sizeof covers all its elements; a pointer parameter would
// clear only a pointer's worth of bytes.
template <typename T>
void clear(T &record) {
    memset(static_cast<void *>(&record), 0, sizeof record);
}

}  // namespace

void reset_result_records(void) {
    clear_condition_record();
    clear(block_table);
    clear(check_points);
    clear(saved_check_points);
    clear(test_d);
    clear(test_ardsb);
    clear(test_dsu);
    clear(test_zsu);
    clear(test_g);
    clear(test_f);
    clear(test_jk);
    clear(test_sg);
    clear(test_ha);
    clear(test_areas);
    clear(case_results);
    // Has to follow the clear above, which would set the index back to 0.
    for (CaseResult &r : case_results) r.index = -1;
    clear(sin_cases);
    clear(ksn_cases);
    clear(kl2_data);
    // From here g[0] and test_g[0] are the same record; indexes must stay below 16.
    d = test_d;
    ardsB = test_ardsb;
    dsu = test_dsu;
    zsu = test_zsu;
    g = test_g;
    f = test_f;
    jk = test_jk;
    sg = test_sg;
    ha = test_ha;
    tide_index = seismic_index = wave_mode = wave_tide_index = 0;
    wall_crown_y = 0.0;
    wall_bottom_y = 0.0;
    lblock_used = caisson_used = 0;
    saved_rwl = 0.0;
    surch_partial_n = 0;
    trs_table = nullptr;
    trs_count = 0;
    // Fixed values keep the VOKHSK.CSV head line reproducible: it ends in 26, 1, 2, 3, 4, 5 and
    // the name.
    const int stamp[6] = {26, 1, 2, 3, 4, 5};
    memcpy(run_stamp, stamp, sizeof stamp);
    strcpy(data_file_name, "SAMPLE");
}

std::string read_text_utf8(const std::string &name) {
    std::string bytes = read_bytes(name);
    std::string text;
    for (size_t i = 0; i < bytes.size(); i++) {
        // Drops a CR only before LF, so "a\r\nb\r" becomes "a\nb\r". Working on bytes before
        // decoding is sound, as CR is never a CP932 trail byte.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text.push_back(bytes[i]);
    }
    return cp932_to_utf8(text);
}
