#!/usr/bin/env python3
"""Writes the example input sets of this folder: for each wall section the
condition file "vokjkn.cal", the block file "vokblk.cal", the check point file
"vokknt.cal", the data path file "DT_PATH" and, where the earth pressures are
given, "VOKDAP.CAL". Every file is CP932 text with CR LF line ends, laid out
line by line as the engines read it. Run it from anywhere:

    python3 examples/make_examples.py

The sections themselves (levels, blocks, soils) are described in README.md.
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))


# ---------------------------------------------------------------------------
# Number and line formatting


def num(v):
    """A decimal number as short as it stays exact: 3.35, -12.0, 0.0."""
    if isinstance(v, int):
        return str(v)
    s = format(v, ".4f").rstrip("0")
    if s.endswith("."):
        s += "0"
    if s == "-0.0":
        s = "0.0"
    return s


def joined(values):
    return ",".join(num(v) for v in values)


def padded(values, n, fill=0.0):
    values = list(values)
    assert len(values) <= n, (values, n)
    return values + [fill] * (n - len(values))


def table_lines(values, n, per_line):
    """n values, per_line a line, the last line holding the rest."""
    values = padded(values, n)
    return [joined(values[i:i + per_line]) for i in range(0, n, per_line)]


def text(s, cut):
    b = s.encode("cp932")
    assert len(b) <= cut, (s, len(b), cut)
    return s


def write_file(folder, name, lines):
    os.makedirs(folder, exist_ok=True)
    data = "".join(line + "\r\n" for line in lines).encode("cp932")
    for line in lines:
        assert len(line.encode("cp932")) <= 254, line
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# ---------------------------------------------------------------------------
# Soils and ground

def soil(phi, delta, delta_e, wet, sub, sat):
    return {"phi": phi, "delta": delta, "delta_e": delta_e, "wet": wet, "sub": sub, "sat": sat}


NO_SOIL = soil(0.0, 0.0, 0.0, 0.0, 0.0, 0.0)


def soil_table_lines(beta, layers):
    """Slope, phi, ordinary and seismic delta, wet and submerged gamma of up to
    16 layers (two lines of eight each); the saturated gamma comes apart."""
    layers = padded(layers, 16, NO_SOIL)
    out = [num(beta)]
    for key in ("phi", "delta", "delta_e", "wet", "sub"):
        vals = [l[key] for l in layers]
        out += [joined(vals[0:8]), joined(vals[8:16])]
    return out


def saturated_lines(layers):
    vals = [l["sat"] for l in padded(layers, 16, NO_SOIL)]
    return [joined(vals[0:8]), joined(vals[8:16])]


def empty_section():
    return {"type": 0, "ga": (0.0, 0.0), "gb": (0.0, 0.0), "gc": (0.0, 0.0), "ds": (0.0, 0.0),
            "dn": (0.0, 0.0), "beta": 0.0, "nr": 0.0, "nq": 0.0, "phi": 0.0, "n": 0.0, "phi_rule": 0,
            "k": 0.0, "c": 0.0, "scp": (0.0,) * 7, "c_level": 0.0, "scp_c_level": 0.0,
            "method": 0, "l1": 0.0, "s1": 0.0, "l2": 0.0, "s2": 0.0,
            "tl1": 0.0, "ts1": 0.0, "tl2": 0.0, "ts2": 0.0, "gamma_rule": 0}


def force(name, v, h, x, y):
    return {"name": name, "v": v, "h": h, "x": x, "y": y}


NO_FORCE = force("", 0.0, 0.0, 0.0, 0.0)

DEFAULT_TIDE_NAMES = ["H.W.L", "L.W.L", "任意潮位", ""]


# ---------------------------------------------------------------------------
# The condition file "vokjkn.cal"

def jkn_lines(c):
    L = []
    L.append("0")                                                    # 1
    L.append(text(c["data_name"], 254))                              # 2
    L.append("26,3,5")                                               # 3
    L.append("9,0,0")                                                # 4
    L.append(text(c["project"], 63))                                 # 5
    L.append(num(c["standard"]))                                     # 6
    L.append(num(c["dyn_water_applicable"]))                         # 7
    L.append(joined(padded(c["levels"], 8)))                         # 8
    L.append(num(c["cont_rwl_rule"]))                                # 9
    L.append(num(c["apparent_kh_mode"]))                             # 10
    L.append(joined(padded(c["seismic"], 8)))                        # 11
    L.append(num(c["backfill_single"]))                              # 12
    L.append("0")                                                    # 13
    L.append(num(c["kl2_surcharge_flag"]))                           # 14
    L.append(num(c["gamma_w"]))                                      # 15
    L.append("0")                                                    # 16
    L.append("0.0")                                                  # 17
    sections = padded(c["sections"], 5, None)
    sections = [s if s else empty_section() for s in sections]
    L.append(num(len(c["sections"])))                                # 18
    L.append("0")                                                    # 19
    L.append(num(c["check_point_count"]))                            # 20
    forces = [padded(c["forces"][k], 10, NO_FORCE) for k in range(5)]
    counts = [len(c["forces"][k]) for k in range(5)]
    L.append(joined([min(n, 3) for n in counts[:3]]))                # 21, older layout
    sf = c["safety"]
    for key in ("sliding", "overturning", "bearing_sand", "toe_pressure", "eccentric_load"):
        L.append(joined(sf[key]))                                    # 22 to 26
    zones = padded(c["zones"], 4, {"from": 0.0, "to": 0.0, "q": (0.0,) * 5})
    L.append(joined([z["from"] for z in zones]))                     # 27
    L.append(joined([z["to"] for z in zones]))                       # 28
    L.append(joined([z["q"][0] for z in zones]))                     # 29 L.W.L. ordinary
    L.append(joined([z["q"][1] for z in zones]))                     # 30 L.W.L. seismic
    L += soil_table_lines(c["beta"], c["backfill"])                  # 31 to 41
    for s in sections:                                               # 42 to 81
        L.append(num(s["type"]))
        L.append(joined(s["ga"]))
        L.append(joined(s["gb"]))
        L.append(joined(s["ds"]))
        L.append(joined(s["dn"]))
        L.append(",".join([num(s["beta"]), num(s["nr"]), num(s["nq"]), num(s["phi"]), num(s["n"]),
                           num(s["phi_rule"])]))
        L.append(joined((s["k"], s["c"])))
        L.append(joined(s["scp"]))
    for k in (0, 1):                                                 # 82 to 93, older layout
        for j in range(3):
            f = forces[k][j]
            L.append(text(f["name"], 20))
            L.append(joined((f["v"], f["h"], f["x"], f["y"])))
    emb = c.get("embankment")
    outline = emb["outline"] if emb else []
    L.append(num(len(outline)))                                      # 94 embankment outline points
    L += table_lines([p[0] for p in outline], 16, 8)                 # 95, 96 x
    L += table_lines([p[1] for p in outline], 16, 8)                 # 97, 98 y
    L += [joined([0.0] * 8)] * 4                                     # 99 to 102
    dims = padded(c["dims"], 5, [])
    L.append(joined([len(dims[0]), len(dims[1])]))                   # 103
    for g in (0, 1):
        L += table_lines([p[0] for p in dims[g]], 50, 10)            # 104 to 113
    for g in (0, 1):
        L += table_lines([p[1] for p in dims[g]], 50, 10)            # 114 to 123
    w = c["wave"]
    L.append(num(w["receding_on"]))                                  # 124
    L.append(num(w["formula"]))                                      # 125
    L.append(joined(w["used"]))                                      # 126
    L.append(joined(w["level"]))                                     # 127
    L += [text(n, 15) for n in w["names"]]                           # 128 to 131
    L.append(joined([0.0] * 4))                                      # 132
    L.append("0.1")                                                  # 133
    L.append("0")                                                    # 134
    L += [text(n, 15) for n in DEFAULT_TIDE_NAMES]                   # 135 to 138
    for key in ("wavelength_given", "uplift_off", "resid_water_off",
                "height", "period", "wavelength", "bed_h", "bed_d"):
        L.append(joined(w[key]))                                     # 139 to 146
    toes = padded(c["toes"], 15, (0.0, 0.0, 0.0, 0.0))
    L += [joined(t) for t in toes]                                   # 147 to 161
    L += [joined(s["gc"]) for s in sections]                         # 162 to 166
    L.append(num(c["dyn_water_consider"]))                           # 167
    L.append(joined(sf["bearing_clay"]))                             # 168
    L.append(joined(sf["bearing_scp"]))                              # 169
    L += saturated_lines(c["backfill"])                              # 170, 171
    L.append(num(min(counts[2], 3)))                                 # 172, older layout
    for j in range(3):                                               # 173 to 178
        f = forces[2][j]
        L.append(text(f["name"], 20))
        L.append(joined((f["v"], f["h"], f["x"], f["y"])))
    L.append("0,0.0")                                                # 179 dynamic water down to the wall bottom
    L.append(joined([z["q"][2] for z in zones[:3]]))                 # 180 H.W.L. ordinary
    L.append(joined([z["q"][3] for z in zones[:3]]))                 # 181 H.W.L. seismic
    L.append(joined([z["q"][4] for z in zones[:3]]))                 # 182 wave-receding
    L.append("0")                                                    # 183
    L.append(num(c["crown"]))                                        # 184
    L.append(joined([s["c_level"] for s in sections]))               # 185
    L.append(joined([s["scp_c_level"] for s in sections]))           # 186
    L.append(joined([len(dims[2]), len(dims[3]), len(dims[4])]))     # 187
    for g in (2, 3, 4):
        L += table_lines([p[0] for p in dims[g]], 50, 10)            # 188 to 202
    for g in (2, 3, 4):
        L += table_lines([p[1] for p in dims[g]], 50, 10)            # 203 to 217
    L.append("1" if emb else "0")                                    # 218 outline or straight ground line
    layers = emb["layers"] if emb else []
    L.append(num(len(layers)))                                       # 219 embankment layers
    L += [joined(l) for l in layers]                                 # top, gamma, gamma_sub each
    o = c["options"]
    L.append(joined(o["ep"]))                                        # 221 (file line 220)
    L.append(joined(o["reaction"]))                                  # 222
    L.append(joined(o["cases"]))                                     # 223
    L.append(joined(o["wall_surcharge"]))                            # 224
    L.append(num(o["ep_input_mode"]))                                # 225
    L.append(num(o["crown_mode"]))                                   # 226
    L.append(",".join([num(o["cont_flag"]), num(o["cont_pitch"])]))  # 227
    L.append(num(o["point_label_mode"]))                             # 228
    L.append(joined(counts))                                         # 229
    for k in range(5):                                               # 230 to 329
        for f in forces[k]:
            L.append(text(f["name"], 20))
            L.append(joined((f["v"], f["h"], f["x"], f["y"])))
    L.append("0")                                                    # 330
    for s in sections:                                               # 331 to 335
        L.append(",".join([num(s["method"])] + [num(s[k]) for k in ("l1", "s1", "l2", "s2")]))
    for s in sections:                                               # 336 to 340
        L.append(",".join([num(s[k]) for k in ("tl1", "ts1", "tl2", "ts2")] + [num(s["gamma_rule"])]))
    assert len(L) == 339 + len(layers), len(L)
    return L


# ---------------------------------------------------------------------------
# The block file "vokblk.cal"

def block_head(b):
    return [num(b.get("subtype", 0)), "0", text(b["name"], 25), num(b["x0"]), num(b["y0"]),
            num(b.get("solid_volume", 0.0)),
            joined((b["gamma"], b["gamma_sub"], b["gamma_sat"], 0.0, 0.0, 0.0)),
            joined(b["label"]), joined((0.0, 0.0))]


def polygon_section(b):
    """Shapes -1 (empty), 0 (polygon, vertices relative to the origin) and 1
    (rectangle, its width and height in [0], its absolute corners in [10..13])."""
    L = [num(b["shape"])] + block_head(b)
    L.append(num(b["n"]))
    L.append("0")
    L += table_lines(b["vx"], 118, 10)
    L += table_lines(b["vy"], 118, 10)
    L.append("0,0,0")
    assert len(L) == 37
    return L


def cellular_head(b):
    L = [num(b["cells_across"]), num(b["cells_along"])]
    for key in ("wh", "wb", "wl", "ws"):
        L.append(joined(padded(b[key], 4)))
    L.append(joined(padded(b["cell_w_across"], 8)))
    L.append(joined(padded(b["cell_w_along"], 8)))
    layers = b["layers"]
    L.append(num(len(layers)))
    L += [text(l["name"], 23) for l in layers] + [""] * (8 - len(layers))
    for key in ("t", "sat", "wet", "sub"):
        L.append(joined(padded([l[key] for l in layers], 8)))
    L.append(num(b["outline_n"]))
    return L


def outline_section(b, places, last_line):
    """Shapes 2 and 3 (the outline list in single precision, 148 places, then
    the number of points in the list) and shape 5 (the outline in double
    precision, 74 places, then a spare line)."""
    pts = b["points"]
    L = [num(b["shape"])] + block_head(b) + cellular_head(b)
    L += table_lines([p[0] for p in pts], places, 10)
    L += table_lines([p[1] for p in pts], places, 10)
    L.append(last_line)
    return L


EMPTY_SLOT = {"shape": -1, "name": "", "x0": 0.0, "y0": 0.0, "gamma": 0.0, "gamma_sub": 0.0,
              "gamma_sat": 0.0, "label": (0.0, 0.0), "n": 0, "vx": [], "vy": []}


def blk_lines(blocks):
    L = ["0", "0"]
    slots = padded(blocks, 20, EMPTY_SLOT)
    for b in slots:
        if b["shape"] in (-1, 0, 1):
            L += polygon_section(b)
        elif b["shape"] in (2, 3):
            L += outline_section(b, 148, num(len(b["points"])))
        elif b["shape"] == 5:
            L += outline_section(b, 74, "0")
        else:
            raise ValueError(b["shape"])
    L.append(joined(list(range(20))))   # block letters in slot order: slot 0 is 'A'
    L.append("0")                       # no catalogue shape
    return L


def polygon(name, x0, y0, outline, gamma, gamma_sub, gamma_sat):
    """A polygon block from its absolute outline (clockwise, y up)."""
    xs = [p[0] for p in outline]
    ys = [p[1] for p in outline]
    label = (round((min(xs) + max(xs)) / 2, 3), round((min(ys) + max(ys)) / 2, 3))
    return {"shape": 0, "name": name, "x0": x0, "y0": y0, "gamma": gamma, "gamma_sub": gamma_sub,
            "gamma_sat": gamma_sat, "label": label, "n": len(outline),
            "vx": [round(p[0] - x0, 4) for p in outline], "vy": [round(p[1] - y0, 4) for p in outline]}


def rectangle(name, x0, y0, width, height, gamma, gamma_sub, gamma_sat):
    corners = [(x0, y0), (x0, y0 + height), (x0 + width, y0 + height), (x0 + width, y0)]
    vx = [width] + [0.0] * 9 + [p[0] for p in corners]
    vy = [height] + [0.0] * 9 + [p[1] for p in corners]
    return {"shape": 1, "name": name, "x0": x0, "y0": y0, "gamma": gamma, "gamma_sub": gamma_sub,
            "gamma_sat": gamma_sat, "label": (x0 + width / 2, y0 + height / 2), "n": 4, "vx": vx, "vy": vy}


def signed_area2(outline):
    """Twice the signed area: negative for a clockwise outline with y up."""
    s = 0.0
    n = len(outline)
    for i in range(n):
        x1, y1 = outline[i]
        x2, y2 = outline[(i + 1) % n]
        s += x1 * y2 - x2 * y1
    return s


# ---------------------------------------------------------------------------
# The check point file "vokknt.cal"

def point(x, y, mu, blocks, ep, soils):
    assert len(soils) == len(ep) - 1
    assert abs(ep[-1][1] - y) < 1e-9, "the wall back reaches down to the check plane"
    return {"x": x, "y": y, "mu": mu, "blocks": blocks, "ep": ep, "soils": soils}


def knt_lines(points, beta):
    L = []
    recs = padded(points, 15, None)
    for p in recs:
        if p is None:
            p = {"x": 0.0, "y": 0.0, "mu": 0.0, "blocks": [], "ep": [], "soils": []}
        related = [1 if j in p["blocks"] else 0 for j in range(20)]
        L.append("0")
        L += [num(p["x"]), num(p["y"]), num(p["mu"]), "0"]
        L += [joined(related[0:10]), joined(related[10:20])]
        L.append(num(len(p["ep"])))
        ex = padded([e[0] for e in p["ep"]], 16)
        ey = padded([e[1] for e in p["ep"]], 16)
        L += [joined(ex[0:8]), joined(ex[8:16]), joined(ey[0:8]), joined(ey[8:16])]
        L += soil_table_lines(beta if p["ep"] else 0.0, p["soils"])
    for p in recs:
        L += saturated_lines(p["soils"] if p else [])
    assert len(L) == 375
    return L


def write_example(name, cond, blocks, points, base, dap=None):
    """The files of one example folder; base is the hand-over base name."""
    folder = os.path.join(HERE, name)
    write_file(folder, "vokjkn.cal", jkn_lines(cond))
    write_file(folder, "vokblk.cal", blk_lines(blocks))
    write_file(folder, "vokknt.cal", knt_lines(points, cond["beta"]))
    write_file(folder, "DT_PATH", [base])
    if dap is not None:
        write_file(folder, "VOKDAP.CAL", dap)


# ---------------------------------------------------------------------------
# Common defaults of the condition record

WAVE_OFF = {"receding_on": 2, "formula": 0, "used": (2, 2, 2, 2), "level": (0.0,) * 4,
            "names": DEFAULT_TIDE_NAMES, "wavelength_given": (0,) * 4, "uplift_off": (0,) * 4,
            "resid_water_off": (0,) * 4, "height": (0.0,) * 4, "period": (0.0,) * 4,
            "wavelength": (0.0,) * 4, "bed_h": (0.0,) * 4, "bed_d": (0.0,) * 4}

PORT_SAFETY = {"sliding": (1.2, 1.0), "overturning": (1.2, 1.1), "bearing_sand": (2.5, 1.5),
               "bearing_clay": (1.5, 1.2), "bearing_scp": (1.5, 1.2), "toe_pressure": (500.0, 600.0),
               "eccentric_load": (1.2, 1.0)}


SURCHARGE_10_5 = [{"from": 0.0, "to": 999.0, "q": (10.0, 5.0, 10.0, 5.0, 10.0)}]

# What the three examples share: port-like safety factors, sea water, the
# R.W.L. a third of the tide range above the low water in the continuous
# calculation, the simple formula for the apparent seismic coefficient,
# dynamic water pressure in the seismic cases, a surcharge of 10 kN/m2
# (5 seismic) from the quay face, no other forces and no wave study.
COMMON_CONDITION = {
    "standard": 1, "dyn_water_applicable": 1, "cont_rwl_rule": 1, "apparent_kh_mode": 2,
    "backfill_single": 1, "kl2_surcharge_flag": 0, "gamma_w": 10.1, "forces": [[], [], [], [], []],
    "safety": PORT_SAFETY, "zones": SURCHARGE_10_5, "beta": 0.0, "wave": WAVE_OFF, "dyn_water_consider": 1,
}


def options(cases=(1, 1, 1, 1), ep_input_mode=0, cont=(0, 0.0), wave_rwl_rule=0, rwl_decimals=2):
    return {"ep": (0, 1, 0, 0, 0), "reaction": (0, 0, 0, 0, wave_rwl_rule, rwl_decimals, 0),
            "cases": cases, "wall_surcharge": (1, 1), "ep_input_mode": ep_input_mode, "crown_mode": 1,
            "cont_flag": cont[0], "cont_pitch": cont[1], "point_label_mode": 0}


# ---------------------------------------------------------------------------
# 1. Caisson quay wall on a rubble mound over sandy ground

def caisson_section():
    """The caisson quay wall's blocks, check points and conditions."""
    # Caisson: body 15.0 m across (front face x = 0), 20.0 m long, 13.0 m high
    # from -12.0 to +1.0, level footings of 1.0 m on both sides (subtype 1).
    x0, y0 = -1.0, -12.0
    wh = (13.0, 0.7, 0.7, 0.0)           # height, bottom slab, footing, -
    wb = (15.0, 1.0, 0.5, 0.2)           # body width, footing, outer walls, partitions
    wl = (20.0, 0.4, 0.2, 0.0)           # length, end walls, partitions across
    ws = (0.2, 0.2, 0.3, 0.0)            # vertical, horizontal and footing haunches
    across, along = [3.35] * 4, [4.65] * 4
    assert abs(wb[0] - 2 * wb[2] - 3 * wb[3] - sum(across)) < 1e-9
    assert abs(wl[0] - 2 * wl[1] - 3 * wl[2] - sum(along)) < 1e-9
    top, slab = y0 + wh[0], y0 + wh[1]
    outline = [(-1.0, -12.0), (-1.0, -11.3), (-0.3, -11.3), (0.0, -11.0), (0.0, top),
               (15.0, top), (15.0, -11.0), (15.3, -11.3), (16.0, -11.3), (16.0, -12.0)]
    assert signed_area2(outline) < 0
    cells = []
    lid = []
    for u in range(4):
        xl = wb[2] + u * (across[u] + wb[3])
        xr = xl + across[u]
        cells += [(xl, top), (xl, slab + ws[1]), (xl + ws[0], slab), (xr - ws[0], slab),
                  (xr, slab + ws[1]), (xr, top)]
        lid += [(xl, top - 0.5), (xr, top - 0.5)]   # underside of the lid concrete, dashed
    layers = [{"name": "蓋コンクリート", "t": 0.5, "sat": 22.6, "wet": 22.6, "sub": 12.5},
              {"name": "中詰砂", "t": 11.8, "sat": 20.0, "wet": 18.0, "sub": 10.0}]
    assert abs(sum(l["t"] for l in layers) - (wh[0] - wh[1])) < 1e-9
    caisson = {"shape": 2, "subtype": 1, "name": "ケーソン", "x0": x0, "y0": y0,
               "gamma": 24.0, "gamma_sub": 13.9, "gamma_sat": 24.0, "label": (7.5, -5.5),
               "cells_across": 4, "cells_along": 4, "wh": wh, "wb": wb, "wl": wl, "ws": ws,
               "cell_w_across": across, "cell_w_along": along, "layers": layers,
               "outline_n": len(outline), "points": outline + cells + lid}
    cap = rectangle("上部工", 0.0, 1.0, 15.0, 2.0, 24.0, 13.9, 24.0)
    blocks = [cap, caisson]

    fill = soil(30.0, 15.0, 15.0, 18.0, 10.0, 20.0)
    points = [
        point(0.0, 1.0, 0.5, [0], [(15.0, 3.0), (15.0, 1.0)], [fill]),
        point(-1.0, -12.0, 0.6, [0, 1], [(15.0, 3.0), (15.0, 1.0), (15.0, -12.0)], [fill, fill]),
    ]
    sand = {**empty_section(), "type": 1, "ga": (18.0, 10.0), "gb": (18.0, 10.0), "gc": (18.0, 10.0),
            "ds": (1.0, 1.0), "beta": 0.5, "nr": 44.4, "nq": 37.8, "phi": 35.9, "n": 10.0,
            "phi_rule": 3, "method": 1, "l1": 5.0, "s1": 4.0, "l2": 2.0, "s2": 2.0,
            "tl1": 10.0, "ts1": 2.0, "tl2": 5.0, "ts2": 2.0, "gamma_rule": 0}
    cond = {
        **COMMON_CONDITION,
        "data_name": "CAISSON1 ケーソン式岸壁(-11m) 標準断面",
        "project": "○○港 岸壁(-11m)改良設計",
        "levels": (1.8, 0.0, 0.6), "seismic": (0.15, 0.25, 0.15),
        "sections": [sand], "check_point_count": len(points), "backfill": [fill],
        "dims": [[(0.0, 3.0), (15.0, 3.0)], [(-1.0, -12.0), (0.0, -12.0), (15.0, -12.0), (16.0, -12.0)],
                 [], [], [(0.0, 3.0), (0.0, 1.0), (-1.0, -12.0)]],
        "toes": [(0.0, 1.0, 15.0, 1.0), (-1.0, -12.0, 16.0, -12.0)],
        "crown": 3.0,
        "options": options(cont=(1, 0.5)),
    }
    return cond, blocks, points


def caisson_quay():
    cond, blocks, points = caisson_section()
    write_example("caisson-quay", cond, blocks, points, "CAISSON1")


# ---------------------------------------------------------------------------
# 1a. The caisson quay wall under two partial surcharge zones

def caisson_partial_surcharge():
    cond, blocks, points = caisson_section()
    cond = {**cond,
            "data_name": "CAISSON2 ケーソン式岸壁(-11m) 部分載荷",
            "zones": [{"from": 0.0, "to": 18.0, "q": (10.0, 5.0, 10.0, 5.0, 10.0)},
                      {"from": 22.0, "to": 999.0, "q": (20.0, 10.0, 20.0, 10.0, 20.0)}],
            "options": options()}
    write_example("caisson-partial-surcharge", cond, blocks, points, "CAISSON2")


# ---------------------------------------------------------------------------
# 1b. The caisson quay wall with an embankment behind it

def caisson_embankment():
    cond, blocks, points = caisson_section()
    cond = {**cond,
            "data_name": "CAISSON3 ケーソン式岸壁(-11m) 背後盛土",
            "embankment": {"outline": [(15.0, 3.0), (18.0, 3.0), (24.0, 6.0), (60.0, 6.0)],
                           "layers": [(6.0, 18.0, 10.0)]},
            "options": options()}
    write_example("caisson-embankment", cond, blocks, points, "CAISSON3")


# ---------------------------------------------------------------------------
# 2. Block wall of polygon and rectangle blocks with an L-shaped block on top

def block_wall_lblock():
    # L-shaped block on the third tier: no toe (subtype 4), 2.5 m high from
    # +0.5 to +3.0, base slab 3.0 m, two counterforts in a 5.0 m block.
    x0, y0 = 0.0, 0.5
    wh = (2.5, 0.4, 0.5, 0.0)            # height, base slab, counterfort rear face, toe
    wb = (3.0, 0.5, 0.6, 0.0)            # base slab, front wall, counterfort top, toe
    wl = (5.0, 0.3, 0.0, 0.0)            # length, counterfort thickness
    ws = (0.15, 0.0, 0.0, 0.0)           # haunches, toe haunch
    xf = x0 + wb[3] + wb[1]              # back face of the front wall
    outline = [(0.0, 0.5), (0.0, 3.0), (0.5, 3.0), (xf + wb[2], 3.0),
               (x0 + wb[3] + wb[0], y0 + wh[1] + wh[2]), (3.0, y0 + wh[1]), (3.0, 0.5)]
    assert signed_area2(outline) < 0
    inner = [(xf, 3.0), (xf, y0 + wh[1] + ws[0]), (xf + ws[0], y0 + wh[1]), (3.0, y0 + wh[1]),
             (xf + ws[0], 3.0), (xf + ws[0], y0 + wh[1])]
    layers = [{"name": "裏込石", "t": 2.1, "sat": 20.0, "wet": 18.0, "sub": 10.0}]
    assert abs(sum(l["t"] for l in layers) - (wh[0] - wh[1])) < 1e-9
    lblock = {"shape": 5, "subtype": 4, "name": "Ｌ型ブロック", "x0": x0, "y0": y0,
              "gamma": 24.0, "gamma_sub": 13.9, "gamma_sat": 24.0, "label": (1.5, 1.7),
              "cells_across": 2, "cells_along": 0, "wh": wh, "wb": wb, "wl": wl, "ws": ws,
              "cell_w_across": [], "cell_w_along": [1.1, 2.2], "layers": layers,
              "outline_n": len(outline), "points": outline + inner}
    assert abs(1.1 + 0.3 + 2.2 + 0.3 + 1.1 - wl[0]) < 1e-9
    # The tiers widen downward so that every joint slides and overturns safely
    # in the seismic case: the third tier reaches 2.0 m behind the L-shaped
    # block, the second 6.5 m, and the first tier's back slopes out to the
    # wall bottom's 7.0 m.
    w3, w2, w1_top, w1 = 5.0, 6.5, 6.5, 7.0
    tier3 = polygon("３段目ブロック", 0.0, -2.0, [(0.0, -2.0), (0.0, 0.5), (w3, 0.5), (w3, -2.0)],
                    22.6, 12.5, 22.6)
    tier2 = rectangle("２段目ブロック", 0.0, -4.5, w2, 2.5, 22.6, 12.5, 22.6)
    tier1 = polygon("１段目ブロック", 0.0, -7.0, [(0.0, -7.0), (0.0, -4.5), (w1_top, -4.5), (w1, -7.0)],
                    22.6, 12.5, 22.6)
    for b in (tier3, tier1):
        assert signed_area2(list(zip(b["vx"], b["vy"]))) < 0
    blocks = [lblock, tier3, tier2, tier1]

    fill = soil(30.0, 15.0, 15.0, 18.0, 10.0, 20.0)      # 埋土 above the L-shaped block's bottom
    rubble = soil(40.0, 15.0, 15.0, 18.0, 10.0, 20.0)    # 裏込石 behind the tiers
    back = [(3.0, 3.0), (3.0, 0.5), (w3, 0.5), (w3, -2.0), (w2, -2.0), (w2, -4.5), (w1, -7.0)]

    def soils_of(n):
        return [fill] + [rubble] * (n - 2)

    points = [
        point(0.0, 0.5, 0.5, [0], back[:2], soils_of(2)),
        point(0.0, -2.0, 0.5, [0, 1], back[:4], soils_of(4)),
        point(0.0, -4.5, 0.5, [0, 1, 2], back[:6], soils_of(6)),
        point(0.0, -7.0, 0.6, [0, 1, 2, 3], back, soils_of(7)),
    ]
    clay = {**empty_section(), "type": 3, "ga": (18.0, 10.0), "gb": (16.0, 6.0), "gc": (16.0, 6.0),
            "ds": (0.0, 0.0), "dn": (2.0, 2.0), "beta": 0.5, "nr": 0.0, "nq": 1.0, "phi": 0.0, "n": 2.0,
            "phi_rule": 6, "k": 2.0, "c": 60.0, "c_level": -9.0, "method": 1,
            "l1": 3.0, "s1": 4.0, "l2": 1.0, "s2": 2.0, "tl1": 6.0, "ts1": 2.0, "tl2": 3.0, "ts2": 2.0,
            "gamma_rule": 1}
    cond = {
        **COMMON_CONDITION,
        "data_name": "BLOCKWALL1 ブロック式岸壁(-6m) Ｌ型ブロック天端",
        "project": "△△漁港 -6m岸壁 ブロック式 検討",
        "standard": 2, "levels": (2.0, 0.0, 0.67), "seismic": (0.10, 0.20, 0.10),
        "backfill_single": 2, "kl2_surcharge_flag": 1,
        "sections": [clay], "check_point_count": len(points), "beta": 5.0, "backfill": [fill],
        "dims": [[(0.0, 3.0), (3.0, 3.0)], [(0.0, -7.0), (w1, -7.0)], [], [],
                 [(0.0, 3.0), (0.0, 0.5), (0.0, -2.0), (0.0, -4.5), (0.0, -7.0)]],
        "toes": [(0.0, 0.5, 3.0, 0.5), (0.0, -2.0, w3, -2.0), (0.0, -4.5, w2, -4.5),
                 (0.0, -7.0, w1, -7.0)],
        "crown": 3.0,
        "options": options(),
    }
    write_example("block-wall-lblock", cond, blocks, points, "BLOCKWALL1")


# ---------------------------------------------------------------------------
# 3. Cellular block wall with given earth pressures, the wave-receding study
#    and other external forces

def cellular_wave():
    cap = polygon("上部工", 0.0, 0.5, [(0.0, 0.5), (0.0, 2.8), (5.0, 2.8), (5.0, 0.5)], 24.0, 13.9, 24.0)

    def cell_lines(x_first, widths, wall, top, bottom):
        pts, x = [], x_first
        for w in widths:
            pts += [(x, top), (x, bottom), (x + w, top), (x + w, bottom)]
            x += w + wall
        return pts

    # Upper block: no footing (subtype 5), 5.0 m across, +0.5 down to -2.5.
    up_outline = [(0.0, -2.5), (0.0, 0.5), (5.0, 0.5), (5.0, -2.5)]
    upper = {"shape": 3, "subtype": 5, "name": "セルラーブロック上段", "x0": 0.0, "y0": -2.5,
             "gamma": 24.0, "gamma_sub": 13.9, "gamma_sat": 24.0, "label": (2.5, -1.0),
             "cells_across": 2, "cells_along": 2, "wh": (3.0, 0.0, 0.0, 0.0), "wb": (5.0, 0.0, 0.4, 0.3),
             "wl": (5.0, 0.4, 0.3, 0.0), "ws": (0.2, 0.0, 0.0, 0.0),
             "cell_w_across": [1.95, 1.95], "cell_w_along": [1.95, 1.95],
             "layers": [{"name": "中詰石", "t": 3.0, "sat": 20.0, "wet": 18.0, "sub": 10.0}],
             "outline_n": len(up_outline),
             "points": up_outline + cell_lines(0.4, [1.95, 1.95], 0.3, 0.5, -2.5)}
    # Lower block: level footings of 0.5 m on both sides (subtype 1), body
    # 6.0 m across (front face x = 0), -2.5 down to -6.0 on the mound.
    lo_outline = [(-0.5, -6.0), (-0.5, -5.5), (-0.2, -5.5), (0.0, -5.3), (0.0, -2.5), (6.0, -2.5),
                  (6.0, -5.3), (6.2, -5.5), (6.5, -5.5), (6.5, -6.0)]
    lower = {"shape": 3, "subtype": 1, "name": "セルラーブロック下段", "x0": -0.5, "y0": -6.0,
             "gamma": 24.0, "gamma_sub": 13.9, "gamma_sat": 24.0, "label": (3.0, -4.25),
             "cells_across": 2, "cells_along": 2, "wh": (3.5, 0.0, 0.5, 0.0), "wb": (6.0, 0.5, 0.4, 0.3),
             "wl": (5.0, 0.4, 0.3, 0.0), "ws": (0.2, 0.0, 0.2, 0.0),
             "cell_w_across": [2.45, 2.45], "cell_w_along": [1.95, 1.95],
             "layers": [{"name": "中詰石", "t": 3.5, "sat": 20.0, "wet": 18.0, "sub": 10.0}],
             "outline_n": len(lo_outline),
             "points": lo_outline + cell_lines(0.4, [2.45, 2.45], 0.3, -2.5, -6.0)}
    for b in (upper, lower):
        assert signed_area2(b["points"][:b["outline_n"]]) < 0
        assert abs(b["wb"][0] - 2 * b["wb"][2] - b["wb"][3] - sum(b["cell_w_across"])) < 1e-9
        assert abs(b["wl"][0] - 2 * b["wl"][1] - b["wl"][2] - sum(b["cell_w_along"])) < 1e-9
    blocks = [cap, upper, lower]

    fill = soil(30.0, 15.0, 15.0, 18.0, 10.0, 20.0)
    # Action points at the two residual water levels of the study (+0.53 at
    # L.W.L., +1.6 at H.W.L.), so that no case splits a layer and the given
    # intervals stand for the layers as they are.
    back = [(5.0, 2.8), (5.0, 1.6), (5.0, 0.53)]
    points = [
        point(0.0, 0.5, 0.5, [0], back + [(5.0, 0.5)], [fill] * 3),
        point(0.0, -2.5, 0.5, [0, 1], back + [(5.0, -2.5)], [fill] * 3),
        point(-0.5, -6.0, 0.6, [0, 1, 2], back + [(5.0, -2.5), (6.0, -2.5), (6.0, -6.0)], [fill] * 5),
    ]
    sand = {**empty_section(), "type": 1, "ga": (18.0, 10.0), "gb": (18.0, 10.0), "gc": (18.0, 10.0),
            "ds": (0.0, 0.0), "beta": 0.5, "nr": 53.2, "nq": 42.9, "phi": 37.0, "n": 12.0,
            "phi_rule": 3, "method": 0, "l1": 3.0, "s1": 3.0, "l2": 1.5, "s2": 1.5,
            "tl1": 0.0, "ts1": 0.0, "tl2": 0.0, "ts2": 0.0, "gamma_rule": 0}
    bollard = force("牽引力", 0.0, 35.0, 0.5, 3.0)
    crane = force("クレーン荷重", 120.0, 0.0, 1.0, 2.8)
    crane_kh = force("クレーン慣性力", 0.0, 18.0, 1.0, 2.8)
    crane_parked = force("クレーン自重(休止)", 100.0, 0.0, 1.0, 2.8)
    forces = [[bollard, crane], [crane, crane_kh], [crane_parked], [bollard, crane], [crane, crane_kh]]
    wave = {"receding_on": 1, "formula": 1, "used": (1, 1, 2, 2), "level": (1.6, 0.0, 0.0, 0.0),
            "names": DEFAULT_TIDE_NAMES, "wavelength_given": (0, 0, 0, 0), "uplift_off": (0, 0, 0, 0),
            "resid_water_off": (0, 0, 0, 0), "height": (2.5, 2.5, 0.0, 0.0), "period": (7.0, 7.0, 0.0, 0.0),
            "wavelength": (0.0,) * 4, "bed_h": (-7.5, -7.5, 0.0, 0.0), "bed_d": (-6.0, -6.0, 0.0, 0.0)}
    cond = {
        **COMMON_CONDITION,
        "data_name": "CELLULAR1 セルラーブロック式岸壁(-5.5m)",
        "project": "□□港 -5.5m岸壁 セルラーブロック式 引き波検討",
        "levels": (1.6, 0.0, 0.53), "seismic": (0.15, 0.25, 0.15),
        "sections": [sand], "check_point_count": len(points), "forces": forces, "backfill": [fill],
        "dims": [[(0.0, 2.8), (5.0, 2.8)], [(-0.5, -6.0), (6.5, -6.0)], [], [],
                 [(0.0, 2.8), (0.0, 0.5), (0.0, -2.5), (-0.5, -6.0)]],
        "wave": wave,
        "toes": [(0.0, 0.5, 5.0, 0.5), (0.0, -2.5, 5.0, -2.5), (-0.5, -6.0, 6.5, -6.0)],
        "crown": 2.8,
        "options": options(ep_input_mode=1, wave_rwl_rule=0, rwl_decimals=2),
    }
    write_example("cellular-wave", cond, blocks, points, "CELLULAR1", dap_lines(points))


def dap_lines(points):
    """Given earth-pressure intensities (kN/m2) on every wall-back interval:
    p = K (q + sum of gamma h) from the crown down, gamma 18 above and 10 below
    the residual water level R, K = 0.301 (Coulomb, phi 30, delta 15) in the
    ordinary and wave cases, 0.42 above and 0.52 below R in the seismic cases,
    q = 10 (ordinary, wave) or 5 (seismic)."""
    # case: (R.W.L., seismic); 4 and 5 are the wave tide levels H.W.L. and L.W.L.
    cases = [(0, 0.53, False), (1, 0.53, True), (2, 1.6, False), (3, 1.6, True), (4, 1.6, False),
             (5, 0.53, False)]
    L = ["土圧強度入力値 セルラーブロック式岸壁(-5.5m)"]
    for case, rwl, seismic in cases:
        L += [num(case), num(len(points))]
        q = 5.0 if seismic else 10.0
        for p in points:
            ys = [e[1] for e in p["ep"]]
            L.append(num(len(ys)))
            sigma = q
            for k in range(len(ys) - 1):
                top, bot = ys[k], ys[k + 1]
                below = bot < rwl - 1e-9
                gamma = 10.0 if below else 18.0
                k_top = k_bot = 0.301
                if seismic:
                    k_top = k_bot = 0.52 if below else 0.42
                s_top = sigma
                sigma += gamma * (top - bot)
                L.append(joined((top, bot, round(k_top * s_top + 1e-9, 2), round(k_bot * sigma + 1e-9, 2))))
        L.append("END")
    return L


if __name__ == "__main__":
    caisson_quay()
    caisson_partial_surcharge()
    caisson_embankment()
    block_wall_lblock()
    cellular_wave()
