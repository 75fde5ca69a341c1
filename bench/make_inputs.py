#!/usr/bin/env python3
"""Writes the crowded inputs of the drawing benchmark (bench/drawings.sh) into
bench/inputs/, one folder each, with the line layouts of the examples'
generator (examples/make_examples.py):

- wedge-millimetre-loads: a wedge (KUSABI.DAT) whose ground surface carries
  28 loaded segments, 27 of them a millimetre long, each with its own load;
- dimension-points-clustered: the caisson quay with 50 dimension points in
  each of its five groups (250), a few centimetres apart;
- comb-blocks: 18 polygon blocks stacked into a wall, each with a comb of
  25 teeth along its back;
- ten-forces: the caisson quay with ten other forces in every force case;
- every-count-max: a wall of 15 tiers with every labelled count at its
  largest: 15 check points (15 wall-back points, the most R.W.L. can split), 16 soil
  layers, 3 partial surcharge zones, 5 ground sections, 10 forces in each
  force case, 50 points in each dimension group;
- every-count-max-levels: the same wall with the continuous calculation
  from L.W.L. 0.0 to H.W.L. +1.8 at a pitch of 0.0018 m (1,001 levels).

Every folder is an input that the engines accept. Run it from anywhere:

    python3 bench/make_inputs.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "examples"))
sys.dont_write_bytecode = True  # no cache of the generator left in examples/

import make_examples as ex  # noqa: E402

OUT = os.path.join(HERE, "inputs")


def write_wall(name, cond, blocks, points, base):
    folder = os.path.join(OUT, name)
    ex.write_file(folder, "vokjkn.cal", ex.jkn_lines(cond))
    ex.write_file(folder, "vokblk.cal", ex.blk_lines(blocks))
    ex.write_file(folder, "vokknt.cal", ex.knt_lines(points, cond["beta"]))
    ex.write_file(folder, "DT_PATH", [base])


# ---------------------------------------------------------------------------
# The wedge: millimetre loads along the surface

def wedge_millimetre_loads():
    """H 15 m, the water 13 m above the heel, seismic; the surface level from
    the top of the back, loaded from it by 27 segments of 1 mm (10.5 to
    23.5 kN/m2 by 0.5) and one on to 60 m (10 kN/m2)."""
    lines = ["深層混合処理改良体背面の主働土圧（ミリ単位の載荷区間）",
             "15.000", "8.000", "0.000", "15.000", "0", "30.000", "18.000", "10.000", "13.000", "0.150",
             "0.000,-15.000,0.000", "0.000,0.000,0.000"]
    for k in range(1, 28):
        lines.append("%.3f,0.000,%.3f" % (k * 0.001, 10.0 + 0.5 * k))
    lines.append("60.000,0.000,10.000")
    assert len(lines) == 41
    ex.write_file(os.path.join(OUT, "wedge-millimetre-loads"), "KUSABI.DAT", lines)


# ---------------------------------------------------------------------------
# The caisson quay with crowded dimension points or forces

def dimension_points_clustered():
    """Five groups of 50 points, 2 cm apart: along the top from the front
    face, along the bottom from the front toe, down the back face below the
    cap (inner and outer), and the levels of the column from +3.0 down."""
    cond, blocks, points = ex.caisson_section()
    top = [(0.02 * k, 3.0) for k in range(50)]
    bottom = [(-1.0 + 0.02 * k, -12.0) for k in range(50)]
    inner = [(15.0, 1.0 - 0.02 * k) for k in range(50)]
    outer = [(16.0, -11.0 - 0.02 * k) for k in range(50)]
    levels = [(0.0, 3.0 - 0.02 * k) for k in range(50)]
    cond = {**cond, "data_name": "BENCH1 寸法点の密集", "dims": [top, bottom, inner, outer, levels],
            "options": ex.options()}
    write_wall("dimension-points-clustered", cond, blocks, points, "BENCH1")


def ten_forces():
    """Ten forces in each of the five force cases, on the cap and the
    caisson's top, of sizes that leave every case a wall."""
    cond, blocks, points = ex.caisson_section()
    forces = []
    for c in range(5):
        case = []
        for j in range(10):
            x = 0.5 + 1.4 * j
            case.append(ex.force("外力%d-%d" % (c + 1, j + 1), 10.0 + 5.0 * j, 2.0 + 0.5 * j + c, x,
                                 3.0 if j % 2 == 0 else 2.0))
        forces.append(case)
    cond = {**cond, "data_name": "BENCH2 その他の外力 各10", "forces": forces, "options": ex.options()}
    write_wall("ten-forces", cond, blocks, points, "BENCH2")


# ---------------------------------------------------------------------------
# Eighteen comb-shaped blocks

def comb_blocks():
    """Tiers 0.8 m tall from +3.0 down to -11.4, 6.0 m wide at the top and
    0.4 m wider each tier down; the back of each tier a comb of 25 teeth
    0.3 m deep (100 vertices of the comb, 103 in all)."""
    blocks, tops = [], []
    for k in range(18):
        yt = 3.0 - 0.8 * k
        yb = round(yt - 0.8, 4)
        w = round(6.0 + 0.4 * k, 4)
        outline = [(0.0, yb), (0.0, yt), (w, yt)]
        step = 0.8 / 25
        for t in range(25):
            y0 = yt - t * step
            outline += [(w + 0.3, round(y0, 4)), (w + 0.3, round(y0 - step / 2, 4)),
                        (w, round(y0 - step / 2, 4)), (w, round(y0 - step, 4))]
        outline[-1] = (w, yb)
        assert ex.signed_area2(outline) < 0 and len(outline) == 103
        blocks.append(ex.polygon("櫛形ブロック%d" % (k + 1), 0.0, yb, outline, 22.6, 12.5, 22.6))
        tops.append(yt)
    fill = ex.soil(30.0, 15.0, 15.0, 18.0, 10.0, 20.0)
    bottom = 6.0 + 0.4 * 17 + 0.3
    back = [(round(6.0 + 0.4 * k + 0.3, 4), tops[k]) for k in range(14)] + [(bottom, -11.4)]
    points = [ex.point(0.0, -11.4, 0.6, list(range(18)), back, [fill] * 14)]
    sand = {**ex.empty_section(), "type": 1, "ga": (18.0, 10.0), "gb": (18.0, 10.0), "gc": (18.0, 10.0),
            "ds": (0.0, 0.0), "beta": 0.5, "nr": 53.2, "nq": 42.9, "phi": 37.0, "n": 12.0,
            "phi_rule": 3, "method": 0, "l1": 3.0, "s1": 3.0, "l2": 1.5, "s2": 1.5,
            "tl1": 0.0, "ts1": 0.0, "tl2": 0.0, "ts2": 0.0, "gamma_rule": 0}
    cond = {
        **ex.COMMON_CONDITION,
        "data_name": "BENCH3 櫛形ブロック 18 段", "project": "ベンチマーク",
        "levels": (1.8, 0.0, 0.6), "seismic": (0.15, 0.25, 0.15),
        "sections": [sand], "check_point_count": 1, "backfill": [fill],
        "dims": [[(0.0, 3.0), (6.3, 3.0)], [(0.0, -11.4), (bottom, -11.4)], [], [],
                 [(0.0, 3.0), (0.0, -11.4)]],
        "toes": [(0.0, -11.4, bottom, -11.4)],
        "crown": 3.0,
        "options": ex.options(),
    }
    write_wall("comb-blocks", cond, blocks, points, "BENCH3")


# ---------------------------------------------------------------------------
# Every labelled count at its largest

def every_count_max(cont):
    """Fifteen tiers 1 m tall from +3.0 down to -12.0, their backs sloping
    out from 3.0 m at the top by 0.5 m a metre; a check point at the bottom
    of every tier, its wall back through every tier joint above it, the
    lowest through all but the first (15 points, the most that leaves room
    for the split at R.W.L.; the back is straight)."""
    def back_x(y):
        return round(3.0 + 0.5 * (3.0 - y), 4)

    blocks = []
    for k in range(15):
        yt, yb = 3.0 - k, 2.0 - k
        blocks.append(ex.polygon("%d段目" % (k + 1), 0.0, yb, [(0.0, yb), (0.0, yt), (back_x(yt), yt),
                                                              (back_x(yb), yb)], 22.6, 12.5, 22.6))
    layers = [ex.soil(28.0 + 0.5 * s, 15.0, 15.0, 18.0, 10.0, 20.0) for s in range(16)]
    points = []
    for i in range(15):
        y = 2.0 - i
        back = [(back_x(3.0 - j), 3.0 - j) for j in range(i + 2) if not (i == 14 and j == 1)]
        points.append(ex.point(0.0, y, 0.6, list(range(i + 1)), back, layers[:len(back) - 1]))
    sections = []
    for s in range(5):
        sections.append({**ex.empty_section(), "type": 1, "ga": (18.0, 10.0), "gb": (18.0, 10.0),
                         "gc": (18.0, 10.0), "ds": (0.5 * s, 0.5 * s), "beta": 0.5, "nr": 44.4 - s,
                         "nq": 37.8 - s, "phi": 35.9 - s, "n": 10.0, "phi_rule": 3, "method": 1,
                         "l1": 5.0, "s1": 4.0, "l2": 2.0, "s2": 2.0, "tl1": 10.0, "ts1": 2.0, "tl2": 5.0,
                         "ts2": 2.0, "gamma_rule": 0})
    forces = []
    for c in range(5):
        case = []
        for j in range(10):
            case.append(ex.force("外力%d-%d" % (c + 1, j + 1), 5.0 + 2.0 * j, 1.0 + 0.3 * j + c,
                                 0.3 + 0.25 * j, 3.0 - 0.1 * j))
        forces.append(case)
    zones = [{"from": 0.0, "to": 6.0, "q": (10.0, 5.0, 10.0, 5.0, 10.0)},
             {"from": 8.0, "to": 12.0, "q": (20.0, 10.0, 20.0, 10.0, 20.0)},
             {"from": 15.0, "to": 999.0, "q": (15.0, 8.0, 15.0, 8.0, 15.0)}]
    xb = back_x(-12.0)
    dims = [[(0.06 * k, 3.0) for k in range(50)],
            [(xb * k / 49, -12.0) for k in range(50)],
            [(back_x(3.0 - 0.3 * k), 3.0 - 0.3 * k) for k in range(50)],
            [(back_x(3.0 - 0.3 * k) + 1.0, 3.0 - 0.3 * k) for k in range(50)],
            [(0.0, round(3.0 - 0.3 * k, 4)) for k in range(50)]]
    cond = {
        **ex.COMMON_CONDITION,
        "data_name": "BENCH4 全件数最大", "project": "ベンチマーク",
        "levels": (1.8, 0.0, 0.6), "seismic": (0.15, 0.25, 0.15), "backfill_single": 2,
        "sections": sections, "check_point_count": 15, "forces": forces, "backfill": layers,
        "zones": zones, "dims": dims,
        "toes": [(0.0, 2.0 - i, back_x(2.0 - i), 2.0 - i) for i in range(15)],
        "crown": 3.0,
        "options": ex.options(cont=cont),
    }
    name = "every-count-max-levels" if cont[0] == 1 else "every-count-max"
    write_wall(name, cond, blocks, points, "BENCH4")


if __name__ == "__main__":
    wedge_millimetre_loads()
    dimension_points_clustered()
    comb_blocks()
    ten_forces()
    every_count_max((0, 0.0))
    every_count_max((1, 0.0018))
