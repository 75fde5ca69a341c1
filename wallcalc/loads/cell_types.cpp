// The cell types of a caisson or cellular block: cells of equal width across
// and along weigh alike, so their fill is listed once per type with a count.
#include <cmath>

#include "wallcalc/loads/wall_weight.h"

int group_distinct_widths(const double widths[], int count, double distinct[], int multiplicity[],
                          int *distinct_count) {
    distinct[0] = widths[0];
    multiplicity[0] = 1;
    int n = 1;
    for (int i = 1; i < count; i++) {
        int j = 0;
        while (j < n && !(std::fabs(widths[i] - distinct[j]) < 0.0001)) j++;
        if (j < n) {
            multiplicity[j]++;
        } else {
            distinct[n] = widths[i];
            multiplicity[n] = 1;
            n++;
        }
    }
    *distinct_count = n;
    return 0;
}

int combine_cell_types(const double across[], const int across_mult[], int across_count, const double along[],
                       const int along_mult[], int along_count, double type_across[], double type_along[],
                       int type_mult[], int *type_count) {
    int n = 0;
    for (int j = 0; j < along_count; j++) {
        for (int i = 0; i < across_count; i++) {
            type_across[n] = across[i];
            type_along[n] = along[j];
            type_mult[n] = across_mult[i] * along_mult[j];
            n++;
        }
    }
    *type_count = n;
    return 0;
}
