// The caisson hand-over file base + ".KSN" for the detailed design of the
// caisson: the project, the water levels, the first caisson in use with its
// cells and fill layers, and the base reactions of the two L.W.L. cases.
#include <algorithm>

#include "common/block_table.h"
#include "common/condition_record.h"
#include "common/run_end.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/data_path.h"
#include "wallcalc/driver/handover_files.h"
#include "wallcalc/driver/result_files.h"

int collect_ksn_case(int c, BearingWork *areas) {
    if (c < 0 || c >= 2) return 0;
    ksn_cases[c].p1 = areas[0].p1;
    ksn_cases[c].p2 = areas[0].p2;
    ksn_cases[c].b = areas[0].b;
    ksn_cases[c].reaction_case = areas[0].reaction_case;
    return 0;
}

int write_ksn_file(void) {
    if (caisson_used == 0) return -1;
    int slot = first_used_block(2);
    if (slot < 0) return -1;
    const BlockRec &blk = block_table[slot];
    const CaissonBody &c = blk.caisson;
    FILE *f = open_handover_file(".KSN");
    fprintf(f, "#1\n");
    fprintf(f, "0\n");
    fprintf(f, "%s\n", project_name);
    fprintf(f, "%d\n", design_standard);
    fprintf(f, "%1.3f,%1.3f,%1.3f\n", water_levels[0], water_levels[1], water_levels[2]);
    fprintf(f, "%d,%1.3f,%1.3f\n", blk.subtype, blk.gamma, blk.gamma_sub);
    fprintf(f, "%1.3f,%1.3f,%1.3f\n", c.wb[0], c.wb[2], c.wb[3]);
    fprintf(f, "%1.3f,%1.3f,%1.3f\n", c.wl[0], c.wl[1], c.wl[2]);
    fprintf(f, "%1.3f,%1.3f,%1.3f,%1.3f,%1.3f\n", wall_crown_y, c.wh[0], blk.y0, c.wh[1], c.ws[0]);
    fprintf(f, "%1.3f,%1.3f,%1.3f\n", c.wb[1], c.wh[2], c.ws[2]);
    // The counts were checked against their tables when the block file was
    // read; the bounds keep a record set otherwise inside them.
    int across = std::clamp<int>(c.cells_across, 0, 8);
    int along = std::clamp<int>(c.cells_along, 0, 8);
    int layers = std::clamp<int>(c.layer_count, 0, 8);
    fprintf(f, "%d", across);
    for (int i = 0; i < across; i++) fprintf(f, ",%1.3f", c.cell_w_across[i]);
    fprintf(f, "\n");
    fprintf(f, "%d", along);
    for (int i = 0; i < along; i++) fprintf(f, ",%1.3f", c.cell_w_along[i]);
    fprintf(f, "\n");
    fprintf(f, "%d\n", layers);
    for (int i = 0; i < layers; i++) {
        fprintf(f, "%.*s\n", static_cast<int>(sizeof c.layer_name[i]), c.layer_name[i]);
        fprintf(f, "%1.3f,%1.3f,%1.3f,%1.3f\n", c.layer_t[i], c.layer_gamma_sat[i], c.layer_gamma[i],
                c.layer_gamma_sub[i]);
    }
    // The floating draft and the ballast are not computed by this system.
    fprintf(f, "%1.3f\n", 0.0);
    fprintf(f, "%1.3f,%1.3f\n", 0.0, 0.0);
    for (int k = 0; k < 2; k++) {
        const KsnCase &r = ksn_cases[k];
        fprintf(f, "%1.3f,%1.3f,%1.3f,%d\n", r.p1, r.p2, r.b, r.reaction_case);
    }
    close_text_file(f);
    return 0;
}
