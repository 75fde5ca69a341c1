// A caisson, cellular block or L-shaped block whose dimensions and outer
// outline describe two different blocks, or whose walls and cells do not add
// up to its body, stops the block file's reader naming the block, the lines
// and both values; the blocks of the examples agree. Every engine that reads
// the block file stops the same way.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/block_table.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/wall_input.h"

namespace {

const char *const kHead = "ブロックファイル (VOKBLK.CAL) の値が一致しません。\n";
const char *const kOutlineWhy =
    "重量と浮力は寸法から、底面幅・偏心量・地盤反力と断面図は外形から求めるので、"
    "寸法と外形は同じブロックを表していなければなりません。";
const char *const kCellsWhy =
    "重量と中詰めは壁の厚さと隔室の幅から求めるので、その和は本体の幅と長さに一致していなければなりません。";

// A regular expression that matches the text as it stands.
std::string literal(const std::string &text) {
    std::string out;
    for (char c : text) {
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) out += '\\';
        out += c;
    }
    return out;
}

// One block file: an input folder with at most one line changed, and the
// block, quantity and values the stop names (empty: the block agrees).
struct AgreementCase {
    const char *what;
    const char *folder;  // an example, or a fixture folder under FIXTURE_DIR
    int line;            // 0: the folder as it is
    const char *text;
    const char *message;
    const char *why;
    int line2 = 0;       // a second line changed, 0: none
    const char *text2 = "";
};

// caisson-quay: the caisson is slot B, its type line 40: x0 on line 44, y0
// 45, wh 52 (height 13.0, footings 0.7 thick), wb 53 (body 15.0, footing 1.0
// on both sides as subtype 1, level, outer walls 0.5, partitions 0.2), wl 54
// (length 20.0, end walls 0.4, partitions 0.2), ws 55 (footing haunch 0.3),
// cells across 56 (4 x 3.35), along 57 (4 x 4.65); its ten outline points
// have their x on line 72 and their y on line 87:
//   1 (-1.0, -12.0), 2 (-1.0, -11.3), 3 (-0.3, -11.3), 4 (0.0, -11.0),
//   5 (0.0, 1.0), 6 (15.0, 1.0), 7 (15.0, -11.0), 8 (15.3, -11.3),
//   9 (16.0, -11.3), 10 (16.0, -12.0).
// block-wall-lblock: the L-shaped block is slot A, its type line 3: x0 on
// line 7, wh 15 (height 2.5), wb 16 (base slab 3.0, no toe as subtype 4);
// its seven outline points have their x on line 35 and their y on line 43:
//   1 (0.0, 0.5), 2 (0.0, 3.0), 3 (0.5, 3.0), 4 (1.1, 3.0), 5 (3.0, 1.4),
//   6 (3.0, 0.9), 7 (3.0, 0.5).
const AgreementCase kCases[] = {
    {"caisson-quay", "caisson-quay", 0, "", "", ""},
    {"cellular-wave", "cellular-wave", 0, "", "", ""},
    {"block-wall-lblock", "block-wall-lblock", 0, "", "", ""},
    // The inclined front wall (subtype 3): 3.0 m wide from the foot of its
    // face, 2.5 m high, the face's top 0.3 m behind its foot.
    {"inclined front wall", "quayplot/lblock-inclined", 0, "", "", ""},

    // The bottom: y0 against the outline's lowest point (1, at -12.0).
    {"bottom below the outline", "caisson-quay", 45, "-12.5",
     "ブロック2〈ケーソン〉の底面の標高が、寸法（45 行目の y0）では -12.500 m、外形（87 行目の 1 番目の点の y）では -12.000 m です。",
     kOutlineWhy},
    {"bottom above the outline", "caisson-quay", 45, "-11.5",
     "ブロック2〈ケーソン〉の底面の標高が、寸法（45 行目の y0）では -11.500 m、外形（87 行目の 1 番目の点の y）では -12.000 m です。",
     kOutlineWhy},
    // Half a millimetre is agreement; 0.6 mm is not.
    {"bottom half a millimetre off", "caisson-quay", 45, "-12.0005", "", ""},
    {"bottom 0.6 mm off", "caisson-quay", 45, "-11.9994",
     "ブロック2〈ケーソン〉の底面の標高が、寸法（45 行目の y0）では -11.999 m、外形（87 行目の 1 番目の点の y）では -12.000 m です。",
     kOutlineWhy},
    // The height: wh[0] against 1.0 - (-12.0) = 13.0 from point 1 to point 5.
    {"caisson taller", "caisson-quay", 52, "13.5,0.7,0.7,0.0",
     "ブロック2〈ケーソン〉の高さが、寸法（52 行目の wh[0]）では 13.500 m、外形（最も低い 87 行目の 1 番目の点の y -12.000 "
     "から最も高い 87 行目の 5 番目の点の y 1.000 まで）では 13.000 m です。",
     kOutlineWhy},
    {"caisson lower", "caisson-quay", 52, "12.5,0.7,0.7,0.0",
     "ブロック2〈ケーソン〉の高さが、寸法（52 行目の wh[0]）では 12.500 m、外形（最も低い 87 行目の 1 番目の点の y -12.000 "
     "から最も高い 87 行目の 5 番目の点の y 1.000 まで）では 13.000 m です。",
     kOutlineWhy},
    // The width at the bottom: the body and both footings, 16.0 + 2 x 1.0 =
    // 18.0 (14.0 + 2 x 1.0 = 16.0), against 16.0 - (-1.0) = 17.0 from point 1
    // to point 10.
    {"body widened alone", "caisson-quay", 53, "16.0,1.0,0.5,0.2",
     "ブロック2〈ケーソン〉の底面の幅が、寸法（53 行目の本体幅 wb[0] 16.000 + 両側のフーチング wb[1] 1.000 × 2）では "
     "18.000 m、外形（底面の 72 行目の 1 番目の点の x -1.000 から 72 行目の 10 番目の点の x 16.000 まで）では 17.000 m "
     "です。",
     kOutlineWhy},
    {"body narrowed alone", "caisson-quay", 53, "14.0,1.0,0.5,0.2",
     "ブロック2〈ケーソン〉の底面の幅が、寸法（53 行目の本体幅 wb[0] 14.000 + 両側のフーチング wb[1] 1.000 × 2）では "
     "16.000 m、外形（底面の 72 行目の 1 番目の点の x -1.000 から 72 行目の 10 番目の点の x 16.000 まで）では 17.000 m "
     "です。",
     kOutlineWhy},
    // The body's top front corner: x0 + the front footing, -0.5 + 1.0 = 0.5
    // (-1.5 + 1.0 = -0.5), against point 5 at 0.0.
    {"origin moved back", "caisson-quay", 44, "-0.5",
     "ブロック2〈ケーソン〉の本体天端の前面側の角の x 座標が、寸法（44 行目の x0 -0.500 + 53 行目のフーチング wb[1] "
     "1.000）では 0.500 m、外形（天端の 72 行目の 5 番目の点の x）では 0.000 m です。",
     kOutlineWhy},
    {"origin moved forward", "caisson-quay", 44, "-1.5",
     "ブロック2〈ケーソン〉の本体天端の前面側の角の x 座標が、寸法（44 行目の x0 -1.500 + 53 行目のフーチング wb[1] "
     "1.000）では -0.500 m、外形（天端の 72 行目の 5 番目の点の x）では 0.000 m です。",
     kOutlineWhy},
    // The body's top rear corner: -1.0 + 1.0 + 15.0 = 15.0 against point 6
    // moved to 15.5 (14.5) with the rear face (point 7).
    {"rear face moved back", "caisson-quay", 72, "-1.0,-1.0,-0.3,0.0,0.0,15.5,15.5,15.3,16.0,16.0",
     "ブロック2〈ケーソン〉の本体天端の背面側の角の x 座標が、寸法（44 行目の x0 -1.000 + 53 行目のフーチング wb[1] "
     "1.000 + 本体幅 wb[0] 15.000）では 15.000 m、外形（天端の 72 行目の 6 番目の点の x）では 15.500 m です。",
     kOutlineWhy},
    {"rear face moved forward", "caisson-quay", 72, "-1.0,-1.0,-0.3,0.0,0.0,14.5,14.5,15.3,16.0,16.0",
     "ブロック2〈ケーソン〉の本体天端の背面側の角の x 座標が、寸法（44 行目の x0 -1.000 + 53 行目のフーチング wb[1] "
     "1.000 + 本体幅 wb[0] 15.000）では 15.000 m、外形（天端の 72 行目の 6 番目の点の x）では 14.500 m です。",
     kOutlineWhy},
    // The bottom's front end: x0 -1.0 against point 1 moved to -0.8 with
    // point 10 to 16.2 (the width stays 17.0).
    {"bottom moved under the footing", "caisson-quay", 72, "-0.8,-1.0,-0.3,0.0,0.0,15.0,15.0,15.3,16.0,16.2",
     "ブロック2〈ケーソン〉の底面の前端の x 座標が、寸法（44 行目の x0 -1.000）では -1.000 m、外形（底面の 72 行目の 1 "
     "番目の点の x）では -0.800 m です。",
     kOutlineWhy},
    // The front footing's top: -12.0 + 0.9 = -11.1 (-12.0 + 0.5 = -11.5)
    // against the higher of points 1 and 2 at x -1.0, point 2 at -11.3.
    {"footing thicker than its outline", "caisson-quay", 52, "13.0,0.7,0.9,0.0",
     "ブロック2〈ケーソン〉の前面のフーチング天端の標高が、寸法（45 行目の y0 -12.000 + 52 行目のフーチング厚 wh[2] "
     "0.900）では -11.100 m、外形（前面の端 x -1.000 の点のうち最も高い 87 行目の 2 番目の点の y）では -11.300 m です。",
     kOutlineWhy},
    {"footing thinner than its outline", "caisson-quay", 52, "13.0,0.7,0.5,0.0",
     "ブロック2〈ケーソン〉の前面のフーチング天端の標高が、寸法（45 行目の y0 -12.000 + 52 行目のフーチング厚 wh[2] "
     "0.500）では -11.500 m、外形（前面の端 x -1.000 の点のうち最も高い 87 行目の 2 番目の点の y）では -11.300 m です。",
     kOutlineWhy},
    // The rear footing's top: -11.3 against point 9 lowered to -11.5.
    {"rear footing lower in the outline", "caisson-quay", 87, "-12.0,-11.3,-11.3,-11.0,1.0,1.0,-11.0,-11.3,-11.5,-12.0",
     "ブロック2〈ケーソン〉の背面のフーチング天端の標高が、寸法（45 行目の y0 -12.000 + 52 行目のフーチング厚 wh[2] "
     "0.700）では -11.300 m、外形（背面の端 x 16.000 の点のうち最も高い 87 行目の 9 番目の点の y）では -11.500 m です。",
     kOutlineWhy},
    // The haunch's top against the face: -12.0 + 0.7 + 0.5 = -10.8 (+ 0.1:
    // -11.2) against the lower of points 4 and 5 at x 0.0, point 4 at -11.0.
    {"haunch higher than its outline", "caisson-quay", 55, "0.2,0.2,0.5,0.0",
     "ブロック2〈ケーソン〉の前面のフーチングハンチの上端の標高が、寸法（45 行目の y0 -12.000 + 52 行目のフーチング厚 "
     "wh[2] 0.700 + 55 行目のフーチングハンチ ws[2] 0.500）では -10.800 m、外形（本体前面 x 0.000 の点のうち最も低い 87 "
     "行目の 4 番目の点の y）では -11.000 m です。",
     kOutlineWhy},
    {"haunch lower than its outline", "caisson-quay", 55, "0.2,0.2,0.1,0.0",
     "ブロック2〈ケーソン〉の前面のフーチングハンチの上端の標高が、寸法（45 行目の y0 -12.000 + 52 行目のフーチング厚 "
     "wh[2] 0.700 + 55 行目のフーチングハンチ ws[2] 0.100）では -11.200 m、外形（本体前面 x 0.000 の点のうち最も低い 87 "
     "行目の 4 番目の点の y）では -11.000 m です。",
     kOutlineWhy},
    // An outline whose footing is flat up to the body (point 4 lowered to
    // the footing's top) where the dimensions give a 0.3 m haunch.
    {"flat footing where the dimensions give a haunch", "caisson-quay", 87,
     "-12.0,-11.3,-11.3,-11.3,1.0,1.0,-11.0,-11.3,-11.3,-12.0",
     "ブロック2〈ケーソン〉の前面のフーチングハンチの上端の標高が、寸法（45 行目の y0 -12.000 + 52 行目のフーチング厚 "
     "wh[2] 0.700 + 55 行目のフーチングハンチ ws[2] 0.300）では -11.000 m、外形（本体前面 x 0.000 の点のうち最も低い 87 "
     "行目の 4 番目の点の y）では -11.300 m です。",
     kOutlineWhy},
    // The level haunch's width, 0.3, against the face 0.0 less point 3, the
    // point of the footing's top nearest the face, moved to -0.5 (-0.1).
    {"haunch wider in the outline", "caisson-quay", 72, "-1.0,-1.0,-0.5,0.0,0.0,15.0,15.0,15.3,16.0,16.0",
     "ブロック2〈ケーソン〉の前面のフーチングハンチの幅が、寸法（55 行目のフーチングハンチ ws[2] 0.300）では 0.300 m、"
     "外形（フーチング天端で本体前面に最も近い 72 行目の 3 番目の点の x -0.500 から本体前面まで）では 0.500 m です。",
     kOutlineWhy},
    {"haunch narrower in the outline", "caisson-quay", 72, "-1.0,-1.0,-0.1,0.0,0.0,15.0,15.0,15.3,16.0,16.0",
     "ブロック2〈ケーソン〉の前面のフーチングハンチの幅が、寸法（55 行目のフーチングハンチ ws[2] 0.300）では 0.300 m、"
     "外形（フーチング天端で本体前面に最も近い 72 行目の 3 番目の点の x -0.100 から本体前面まで）では 0.100 m です。",
     kOutlineWhy},
    // The caisson moved 20,000 m along x, to where single precision steps
    // by 1/512 m: 20000.3 is kept as 20000.30078, 0.78 mm off the dimensions'
    // 19999.3 + 1.0, and the two descriptions still agree.
    {"caisson beyond x 16,384 m", "caisson-quay", 44, "19999.3", "", "", 72,
     "19999.3,19999.3,20000.0,20000.3,20000.3,20015.3,20015.3,20015.6,20016.3,20016.3"},
    // Across: 2 x 0.5 + 3 x 0.2 + 3 x 3.35 + 3.85 = 15.5 (+ 2.85: 14.5)
    // against the body's 15.0.
    {"one cell wider than the body holds", "caisson-quay", 56, "3.35,3.35,3.35,3.85,0.0,0.0,0.0,0.0",
     "ブロック2〈ケーソン〉の横断方向の幅が、本体幅 wb[0]（53 行目）では 15.000 m、壁と隔室の和（53 行目の外壁 wb[2] "
     "0.500 × 2 + 隔壁 wb[3] 0.200 × 3 + 56 行目の隔室幅 3.350 + 3.350 + 3.350 + 3.850）では 15.500 m です。",
     kCellsWhy},
    {"one cell narrower", "caisson-quay", 56, "3.35,3.35,3.35,2.85,0.0,0.0,0.0,0.0",
     "ブロック2〈ケーソン〉の横断方向の幅が、本体幅 wb[0]（53 行目）では 15.000 m、壁と隔室の和（53 行目の外壁 wb[2] "
     "0.500 × 2 + 隔壁 wb[3] 0.200 × 3 + 56 行目の隔室幅 3.350 + 3.350 + 3.350 + 2.850）では 14.500 m です。",
     kCellsWhy},
    // Along: 2 x 0.4 + 3 x 0.2 + 3 x 4.65 + 5.15 = 20.5 (+ 4.15: 19.5)
    // against the block's 20.0.
    {"one cell longer than the block holds", "caisson-quay", 57, "4.65,4.65,4.65,5.15,0.0,0.0,0.0,0.0",
     "ブロック2〈ケーソン〉の法線方向の長さが、ブロック長 wl[0]（54 行目）では 20.000 m、壁と隔室の和（54 行目の端壁 "
     "wl[1] 0.400 × 2 + 隔壁 wl[2] 0.200 × 3 + 57 行目の隔室長 4.650 + 4.650 + 4.650 + 5.150）では 20.500 m です。",
     kCellsWhy},
    {"one cell shorter", "caisson-quay", 57, "4.65,4.65,4.65,4.15,0.0,0.0,0.0,0.0",
     "ブロック2〈ケーソン〉の法線方向の長さが、ブロック長 wl[0]（54 行目）では 20.000 m、壁と隔室の和（54 行目の端壁 "
     "wl[1] 0.400 × 2 + 隔壁 wl[2] 0.200 × 3 + 57 行目の隔室長 4.650 + 4.650 + 4.650 + 4.150）では 19.500 m です。",
     kCellsWhy},
    // The L-shaped block's base slab, 3.5 (2.5) without a toe, against 3.0
    // from point 1 to point 7.
    {"slab widened alone", "block-wall-lblock", 16, "3.5,0.5,0.6,0.0",
     "ブロック1〈Ｌ型ブロック〉の底面の幅が、寸法（16 行目の底版幅 wb[0] 3.500）では 3.500 m、外形（底面の 35 行目の 1 "
     "番目の点の x 0.000 から 35 行目の 7 番目の点の x 3.000 まで）では 3.000 m です。",
     kOutlineWhy},
    {"slab narrowed alone", "block-wall-lblock", 16, "2.5,0.5,0.6,0.0",
     "ブロック1〈Ｌ型ブロック〉の底面の幅が、寸法（16 行目の底版幅 wb[0] 2.500）では 2.500 m、外形（底面の 35 行目の 1 "
     "番目の点の x 0.000 から 35 行目の 7 番目の点の x 3.000 まで）では 3.000 m です。",
     kOutlineWhy},
    // 2.9996 against 3.0002 - 0.0 (points 5 to 7 moved 0.2 mm): 0.6 mm
    // apart, both 3.000 to the millimetre, so shown to a tenth of it.
    {"slab 0.6 mm short of the outline", "block-wall-lblock", 16, "2.9996,0.5,0.6,0.0",
     "ブロック1〈Ｌ型ブロック〉の底面の幅が、寸法（16 行目の底版幅 wb[0] 3.000）では 2.9996 m、外形（底面の 35 行目の 1 "
     "番目の点の x 0.000 から 35 行目の 7 番目の点の x 3.000 まで）では 3.0002 m です。",
     kOutlineWhy, 35, "0.0,0.0,0.5,1.1,3.0002,3.0002,3.0002,0.5,0.5,0.65"},
    // Its wall height, 3.0 (2.0), against 3.0 - 0.5 = 2.5 from point 1 to
    // point 2.
    {"wall taller", "block-wall-lblock", 15, "3.0,0.4,0.5,0.0",
     "ブロック1〈Ｌ型ブロック〉の高さが、寸法（15 行目の wh[0]）では 3.000 m、外形（最も低い 43 行目の 1 番目の点の y "
     "0.500 から最も高い 43 行目の 2 番目の点の y 3.000 まで）では 2.500 m です。",
     kOutlineWhy},
    {"wall lower", "block-wall-lblock", 15, "2.0,0.4,0.5,0.0",
     "ブロック1〈Ｌ型ブロック〉の高さが、寸法（15 行目の wh[0]）では 2.000 m、外形（最も低い 43 行目の 1 番目の点の y "
     "0.500 から最も高い 43 行目の 2 番目の点の y 3.000 まで）では 2.500 m です。",
     kOutlineWhy},
    // Its front wall's top front corner: x0 + the toe, 0.5 + 0.0 (-0.5 +
    // 0.0), against point 2 at 0.0.
    {"wall's origin moved back", "block-wall-lblock", 7, "0.5",
     "ブロック1〈Ｌ型ブロック〉の前壁天端の前面側の角の x 座標が、寸法（7 行目の x0 0.500 + 16 行目のフーチング長 wb[3] "
     "0.000）では 0.500 m、外形（天端の 35 行目の 2 番目の点の x）では 0.000 m です。",
     kOutlineWhy},
    {"wall's origin moved forward", "block-wall-lblock", 7, "-0.5",
     "ブロック1〈Ｌ型ブロック〉の前壁天端の前面側の角の x 座標が、寸法（7 行目の x0 -0.500 + 16 行目のフーチング長 wb[3] "
     "0.000）では -0.500 m、外形（天端の 35 行目の 2 番目の点の x）では 0.000 m です。",
     kOutlineWhy},
    // x0 -0.0004 against point 2 at 0.0003: 0.7 mm apart, both 0.000 to the
    // millimetre whatever their signs, so shown to a tenth of it; no value
    // reads "-0.000".
    {"front wall's corner about zero", "block-wall-lblock", 7, "-0.0004",
     "ブロック1〈Ｌ型ブロック〉の前壁天端の前面側の角の x 座標が、寸法（7 行目の x0 0.000 + 16 行目のフーチング長 wb[3] "
     "0.000）では -0.0004 m、外形（天端の 35 行目の 2 番目の点の x）では 0.0003 m です。",
     kOutlineWhy, 35, "0.0,0.0003,0.5,1.1,3.0,3.0,3.0,0.5,0.5,0.65"},
};

std::string folder_of(const AgreementCase &c) {
    const std::string folder = c.folder;
    if (folder.find('/') != std::string::npos) return std::string(FIXTURE_DIR) + "/" + folder;
    return std::string(EXAMPLES_DIR) + "/" + folder;
}

std::string message_of(const AgreementCase &c) { return std::string(kHead) + c.message + "\n" + c.why; }

const AgreementCase &case_named(const std::string &what) {
    for (const AgreementCase &c : kCases) {
        if (what == c.what) return c;
    }
    ADD_FAILURE() << "no case " << what;
    return kCases[0];
}

class BlockAgreement : public ScratchFolder {};

TEST_F(BlockAgreement, TwoDescriptionsOfOneBlockAgreeOrTheReaderStopsNamingBoth) {
    for (const AgreementCase &c : kCases) {
        SCOPED_TRACE(c.what);
        for (BlockRec &b : block_table) b = BlockRec{};
        copy_folder_files(folder_of(c));
        if (c.line > 0) set_input_line("vokblk.cal", c.line, c.text);
        if (c.line2 > 0) set_input_line("vokblk.cal", c.line2, c.text2);
        remove("mode.flg");
        if (c.message[0] == '\0') {
            EXPECT_EQ(read_blk_cal(), 0);
            continue;
        }
        EXPECT_EXIT(read_blk_cal(), ::testing::ExitedWithCode(1), "^\\[error\\] " + literal(message_of(c)) + "\n$");
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    }
}

// The two changes of the examples a user widening the block would make first:
// the caisson's body on line 53 alone, the L-shaped block's slab on line 16
// alone. Every engine that reads the block file stops with the same message.
TEST_F(BlockAgreement, EveryEngineStopsOnTheSameDisagreement) {
    const AgreementCase *rows[] = {&case_named("body widened alone"), &case_named("slab widened alone")};
    for (const char *engine : {"wallcalc", "quayplot", "blockplot", "inputlist"}) {
        for (const AgreementCase *c : rows) {
            SCOPED_TRACE(std::string(engine) + ", " + c->what);
            copy_folder_files(folder_of(*c));
            set_input_line("vokblk.cal", c->line, c->text);
            remove("mode.flg");
            EngineRun run = run_engine(std::string(ENGINE_DIR) + "/" + engine);
            EXPECT_EQ(run.exit_code, 1) << run.messages;
            EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
            EXPECT_NE(run.messages.find("[error] " + message_of(*c)), std::string::npos) << run.messages;
        }
    }
}

}  // namespace
