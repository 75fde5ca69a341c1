// Reads the foundation ground of the five bearing-capacity sections from the
// condition file into ground_sections: the eight lines of each section, the
// cover unit weights with the default of older files, the cohesion reference
// levels and the mound and dredged-bottom geometry.
#include "common/condition_lines.h"
#include "common/condition_record.h"
#include "common/input_lines.h"

void read_ground_section_lines(FILE *f) {
    for (GroundSection &s : ground_sections) {
        read_values(f, "%d", &s.ground_type);
        read_values(f, "%Wf,%Wf", &s.gamma_a[0], &s.gamma_a[1]);
        read_values(f, "%Wf,%Wf", &s.gamma_b[0], &s.gamma_b[1]);
        read_values(f, "%Df,%Df", &s.ds[0], &s.ds[1]);
        read_values(f, "%Df,%Df", &s.dn[0], &s.dn[1]);
        // The shape factor, the bearing factors and the N value are never
        // negative (a negative N would print the root of a negative number
        // as the phi from N); phi 0 is a cohesive ground's.
        read_values(f, "%Nf,%Nf,%Nf,%Pf,%Nf,%d", &s.shape_beta, &s.nr, &s.nq, &s.phi, &s.n_value,
                    &s.phi_rule);
        // Cohesion grows with depth in clay: a negative k would make the
        // strength fall with depth, which no capacity formula is made for.
        read_values(f, "%Gf,%Cf", &s.k, &s.c);
        read_values(f, "%Rf,%Pf,%Wf,%Nf,%Nf,%Gf,%Cf", &s.scp_alpha, &s.scp_phi, &s.scp_gamma,
                    &s.scp_nr, &s.scp_nq, &s.scp_k, &s.scp_c);
    }
}

void set_cover_defaults(void) {
    // A file written before the cover unit weights existed: the cover is
    // taken to be the ground below the foundation, in every section.
    for (GroundSection &s : ground_sections) {
        s.gamma_c[0] = s.gamma_b[0];
        s.gamma_c[1] = s.gamma_b[1];
    }
}

bool read_cover_weights(FILE *f) {
    GroundSection *g = ground_sections;
    if (!read_values_unless_end(f, "%Wf,%Wf", &g[0].gamma_c[0], &g[0].gamma_c[1])) {
        set_cover_defaults();
        return false;
    }
    for (int s = 1; s < 5; s++) read_values(f, "%Wf,%Wf", &g[s].gamma_c[0], &g[s].gamma_c[1]);
    return true;
}

void read_cohesion_levels(FILE *f) {
    GroundSection *g = ground_sections;
    read_values(f, "%lf,%lf,%lf,%lf,%lf", &g[0].c_level, &g[1].c_level, &g[2].c_level,
                &g[3].c_level, &g[4].c_level);
    read_values(f, "%lf,%lf,%lf,%lf,%lf", &g[0].scp_c_level, &g[1].scp_c_level, &g[2].scp_c_level,
                &g[3].scp_c_level, &g[4].scp_c_level);
}

void read_bearing_geometry(FILE *f) {
    for (GroundSection &s : ground_sections) {
        read_values(f, "%d,%Df,%Df,%Df,%Df", &s.method, &s.l1, &s.s1, &s.l2, &s.s2);
    }
    for (GroundSection &s : ground_sections) {
        read_values(f, "%Df,%Df,%Df,%Df,%d", &s.tl1, &s.ts1, &s.tl2, &s.ts2, &s.gamma_rule);
    }
}
