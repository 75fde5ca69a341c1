// Reads the foundation ground of the five bearing-capacity sections from the
// condition file into ground_sections: the eight lines of each section, the
// cover unit weights with the default of older files, the cohesion reference
// levels and the mound and dredged-bottom geometry.
#include "common/condition_lines.h"
#include "common/condition_record.h"
#include "common/line_reader.h"

void read_ground_section_lines(FILE *f) {
    for (GroundSection &s : ground_sections) {
        scan_values(next_jkn_line(f), "%d", &s.ground_type);
        scan_values(next_jkn_line(f), "%lf,%lf", &s.gamma_a[0], &s.gamma_a[1]);
        scan_values(next_jkn_line(f), "%lf,%lf", &s.gamma_b[0], &s.gamma_b[1]);
        scan_values(next_jkn_line(f), "%lf,%lf", &s.ds[0], &s.ds[1]);
        scan_values(next_jkn_line(f), "%lf,%lf", &s.dn[0], &s.dn[1]);
        scan_values(next_jkn_line(f), "%lf,%lf,%lf,%lf,%lf,%d", &s.shape_beta, &s.nr, &s.nq, &s.phi, &s.n_value,
                    &s.phi_rule);
        scan_values(next_jkn_line(f), "%lf,%lf", &s.k, &s.c);
        scan_values(next_jkn_line(f), "%lf,%lf,%lf,%lf,%lf,%lf,%lf", &s.scp_alpha, &s.scp_phi, &s.scp_gamma,
                    &s.scp_nr, &s.scp_nq, &s.scp_k, &s.scp_c);
    }
}

void read_cover_weights(FILE *f) {
    const char *line = next_jkn_line(f);
    if (feof(f)) {
        // A file written before the cover unit weights existed: the cover is
        // taken to be the ground below the foundation, in every section.
        for (GroundSection &s : ground_sections) {
            s.gamma_c[0] = s.gamma_b[0];
            s.gamma_c[1] = s.gamma_b[1];
        }
        return;
    }
    scan_values(line, "%lf,%lf", &ground_sections[0].gamma_c[0], &ground_sections[0].gamma_c[1]);
    for (int s = 1; s < 5; s++) {
        GroundSection &g = ground_sections[s];
        scan_values(next_jkn_line(f), "%lf,%lf", &g.gamma_c[0], &g.gamma_c[1]);
    }
}

void read_cohesion_levels(FILE *f) {
    GroundSection *g = ground_sections;
    scan_values(next_jkn_line(f), "%lf,%lf,%lf,%lf,%lf", &g[0].c_level, &g[1].c_level, &g[2].c_level,
                &g[3].c_level, &g[4].c_level);
    scan_values(next_jkn_line(f), "%lf,%lf,%lf,%lf,%lf", &g[0].scp_c_level, &g[1].scp_c_level, &g[2].scp_c_level,
                &g[3].scp_c_level, &g[4].scp_c_level);
}

void read_bearing_geometry(FILE *f) {
    for (GroundSection &s : ground_sections) {
        scan_values(next_jkn_line(f), "%d,%lf,%lf,%lf,%lf", &s.method, &s.l1, &s.s1, &s.l2, &s.s2);
    }
    for (GroundSection &s : ground_sections) {
        scan_values(next_jkn_line(f), "%lf,%lf,%lf,%lf,%d", &s.tl1, &s.ts1, &s.tl2, &s.ts2, &s.gamma_rule);
    }
}
