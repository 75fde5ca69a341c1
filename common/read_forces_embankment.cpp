// Reads the other external forces of the five force cases and the embankment
// behind the wall (outline points, shape mode and soil layers) from the
// condition file into ext_forces, embank_outline and embank_layers.
#include <iterator>

#include "common/condition_lines.h"
#include "common/condition_record.h"
#include "common/count_check.h"
#include "common/input_lines.h"
#include "platform/shift_jis.h"

void read_force_pairs(FILE *f, int first_case, int last_case, int forces) {
    // Every pair is read whatever the counts say, so that the lines after
    // them keep their places.
    for (int c = first_case; c <= last_case; c++) {
        for (int j = 0; j < forces; j++) {
            ExtForce &e = ext_forces[j][c];
            read_text_field(f, e.name, 20);
            read_values(f, "%Ff,%Ff,%lf,%lf", &e.v, &e.h, &e.x, &e.y);
        }
    }
}

void read_embankment_outline(FILE *f) {
    EmbankOutline &o = embank_outline;
    read_values(f, "%d", &o.count);
    read_double_line(f, &o.x[0], 8);
    read_double_line(f, &o.x[8], 8);
    read_double_line(f, &o.y[0], 8);
    read_double_line(f, &o.y[8], 8);
    read_double_line(f, &o.point_aux[0][0], 8, 2);
    read_double_line(f, &o.point_aux[8][0], 8, 2);
    read_double_line(f, &o.point_aux[0][1], 8, 2);
    read_double_line(f, &o.point_aux[8][1], 8, 2);
}

void read_embankment_layers(FILE *f) {
    read_values(f, "%d", &embank_shape_mode);
    read_values(f, "%d", &embank_layer_count);
    // The count drives the loop below into a table of five layers: a count
    // beyond it stops here, before anything is stored.
    check_input_count(embank_layer_count, 0, static_cast<int>(std::size(embank_layers)), jkn_file_title(),
                      sj("盛土土層数"));
    for (int i = 0; i < embank_layer_count; i++) {
        EmbankLayer &l = embank_layers[i];
        read_values(f, "%lf,%Wf,%Wf", &l.top, &l.gamma, &l.gamma_sub);
    }
}
