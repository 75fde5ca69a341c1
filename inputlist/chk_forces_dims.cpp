// 【その他の外力】, the other external forces of the five force cases, and
// 【寸法線用構成点】, the construction points of the dimension lines, two
// groups side by side and the elevation points alone.
#include "common/condition_record.h"
#include "inputlist/chk_text.h"
#include "inputlist/chklist.h"

namespace {

// The force cases in the order they are listed: L.W.L. ordinary, L.W.L.
// seismic, H.W.L. ordinary, H.W.L. seismic, then the wave-receding case,
// which is listed whatever the wave-receding study holds.
struct ForceCaseText {
    int force_case;
    const char *none;
    const char *heading;  // with the column head, or nullptr for the one-line head
};
constexpr ForceCaseText kForceCases[5] = {
    {0, " ◎ 常  時 (L.W.L.)   その他の外力は登録されていません\n", " ◎ 常  時 (L.W.L.)\n"},
    {1, " ◎ 地震時 (L.W.L.)   その他の外力は登録されていません\n", " ◎ 地震時 (L.W.L.)\n"},
    {3, " ◎ 常  時 (H.W.L.)   その他の外力は登録されていません\n", " ◎ 常  時 (H.W.L.)\n"},
    {4, " ◎ 地震時 (H.W.L.)   その他の外力は登録されていません\n", " ◎ 地震時 (H.W.L.)\n"},
    {2, " ◎ 引波時            その他の外力は登録されていません\n", nullptr},
};

void write_force_case(FILE *f, const ForceCaseText &t) {
    int n = force_counts[t.force_case];
    if (n <= 0) {
        chk_put(f, t.none);
        return;
    }
    if (t.heading != nullptr) {
        chk_put(f, t.heading);
        chk_put(f, "              名    称               鉛直力   水平力    位置Ｘ   位置Ｙ\n");
    } else {
        chk_put(f, " ◎ 引波時    名    称               鉛直力   水平力    位置Ｘ   位置Ｙ\n");
    }
    // The reader holds the count within the table.
    for (int j = 0; j < n && j < 10; j++) {
        const ExtForce &e = ext_forces[j][t.force_case];
        fprintf(f, "             %-20s   %7.3f  %7.3f   %7.3f  %7.3f\n", e.name, e.v, e.h, e.x, e.y);
    }
}

int group_count(int g) {
    int n = dim_points.count[g];
    return n < 0 ? 0 : (n > 50 ? 50 : n);
}

// Two groups side by side. A row beyond the left group's count starts with
// the right group's text in the left column.
void write_group_pair(FILE *f, const char *heading, int left, int right) {
    chk_put(f, heading);
    int nl = group_count(left), nr = group_count(right);
    chk_put(f, nl == 0 ? "           未登録     " : "           Ｘ       Ｙ");
    chk_put(f, nr == 0 ? "                     未登録" : "                     Ｘ       Ｙ");
    fputs("\n", f);
    int rows = nl > nr ? nl : nr;
    for (int r = 0; r < rows; r++) {
        if (r < nl) fprintf(f, "       %7.3f  %7.3f", dim_points.x[left][r], dim_points.y[left][r]);
        if (r < nr) fprintf(f, "                %7.3f  %7.3f", dim_points.x[right][r], dim_points.y[right][r]);
        fputs("\n", f);
    }
    fputs("\n", f);
}

}  // namespace

void write_chk_other_forces(FILE *f) {
    chk_put(f, "@-1\n\n\n");
    chk_put(f, "【その他の外力】\n\n");
    for (const ForceCaseText &t : kForceCases) write_force_case(f, t);
    chk_put(f, "\n");
}

void write_chk_dim_points(FILE *f) {
    chk_put(f, "@-1\n\n\n");
    chk_put(f, "【寸法線用構成点】\n\n");
    write_group_pair(f, "       ◎ 上部用構成点                 ◎ 下部用構成点\n", 0, 1);
    write_group_pair(f, "       ◎ 右側用(内側)構成点           ◎ 右側用(外側)構成点\n", 2, 3);
    chk_put(f, "       ◎ 標高用構成点\n");
    int n = group_count(4);
    chk_put(f, n == 0 ? "           未登録     " : "           Ｘ       Ｙ");
    fputs("\n", f);
    for (int r = 0; r < n; r++) fprintf(f, "       %7.3f  %7.3f\n", dim_points.x[4][r], dim_points.y[4][r]);
    fputs("\n", f);
}
