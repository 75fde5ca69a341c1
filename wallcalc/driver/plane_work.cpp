// Allocation of the work arrays. Every array is zero-filled, which is what
// every step that reads them before writing expects.
#include "wallcalc/driver/plane_work.h"

#include <cstdlib>
#include <string>

#include "common/condition_record.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"

DkPlane *d;
AyLayerTable *ardsB;
DsaPlane *dsu;
ZsuPlane *zsu;
ForceSummary *g;
StabilityResult *f;
SurchargeOnWall *jk;
OtherForceSet *sg;
HatPlane *ha;

namespace {

// Allocates count records of one array; a failure names the array.
template <typename T>
T *alloc_array(const char *name, int count) {
    T *p = static_cast<T *>(calloc(static_cast<size_t>(count), sizeof(T)));
    if (p == nullptr) {
        std::string text = std::string(sj("メモリー(")) + name + sj(")が確保できません");
        fatal_error(text.c_str());
    }
    return p;
}

}  // namespace

int alloc_plane_work(void) {
    int n = check_point_count + 1;
    d = alloc_array<DkPlane>("d", n);
    ardsB = alloc_array<AyLayerTable>("ardsB", n);
    dsu = alloc_array<DsaPlane>("dsu", n);
    zsu = alloc_array<ZsuPlane>("zsu", n);
    g = alloc_array<ForceSummary>("g", n);
    f = alloc_array<StabilityResult>("f", n);
    jk = alloc_array<SurchargeOnWall>("jk", n);
    sg = alloc_array<OtherForceSet>("sg", n);
    ha = alloc_array<HatPlane>("ha", n);
    return 0;
}
