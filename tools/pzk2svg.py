#!/usr/bin/env python3
"""Draws drawing command files (.PZK) as SVG, PNG or PDF, to look at them.

    tools/pzk2svg.py M_GZM0A.PZK [out.svg|out.png|out.pdf] [--as-written]
    tools/pzk2svg.py FOLDER|DRAWING... [--svg|--png|--pdf] [--as-written]

The first form draws one drawing; the output's extension chooses the format
(M_GZM0A.svg when no name is given). The second draws every drawing named and
every .PZK in each folder named (a run's folder, say), each beside its drawing
under the same name (M_GZM0A.PZK gives M_GZM0A.png), SVG unless --png or
--pdf asks otherwise, and says how many it wrote. PNG and PDF go through
rsvg-convert (Debian: librsvg2-bin, with a Japanese font such as
fonts-ipafont-gothic). Page x runs right and y down in drawing units. A
landscape drawing, the one with the title strip up its left edge (or, turned
by ZUMEN.DAT, down its right edge), is turned a quarter so that its title reads
left to right and elevation is up; every other drawing stays as written.
--upright, which asked for that turn, is still accepted; --as-written draws
every page as it is stored. Text lines are CP932; "\\U" and "\\D" make the next
character a superscript or subscript. Problems (unknown commands, a text
command without its text, points off the page) are listed on standard error,
each after the name of its drawing; the exit code is then 1, and 2 when a
drawing could not be read or written or the call was wrong.
"""
import math
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from xml.sax.saxutils import escape


def parse(path):
    data = open(path, 'rb').read()
    lines = [l[:-1] if l.endswith(b'\r') else l for l in data.split(b'\n')]
    if lines and lines[-1] == b'':
        lines.pop()
    name = lines[0].decode('cp932', 'replace') if lines else ''
    size = lines[1].split() if len(lines) > 1 else [b'46', b'65']
    width, height = int(size[0]) * 100, int(size[1]) * 100
    cmds, problems = [], []
    i = 2
    while i < len(lines):
        raw = lines[i]
        if not raw:
            problems.append(f'line {i + 1}: empty')
        elif raw[:1] == b'#':
            pass
        else:
            kind = chr(raw[0])
            try:
                fields = [int(v) for v in raw[1:].split()]
            except ValueError:
                problems.append(f'line {i + 1}: bad fields {raw!r}')
                fields = None
            want = {'L': 6, 'K': 6, 'P': 7, 'Y': 7, 'A': 4}.get(kind)
            if want is None:
                problems.append(f'line {i + 1}: unknown command {raw!r}')
            elif fields is not None and len(fields) != want:
                problems.append(f'line {i + 1}: {len(fields)} fields, {kind} takes {want}')
            elif fields is not None:
                text = None
                if kind == 'K':
                    if i + 1 >= len(lines):
                        problems.append(f'line {i + 1}: text command without text')
                        text = b''
                    else:
                        i += 1
                        text = lines[i]
                cmds.append((kind, fields, text))
        i += 1
    return name, width, height, cmds, problems


def text_svg(fields, raw):
    x, y, w, h, a, _ = fields
    s = raw.decode('cp932', 'replace')
    parts, advance, k = [], 0.0, 0
    while k < len(s):
        shift = None
        if s[k] == '\\' and k + 1 < len(s) and s[k + 1] in 'UD':
            shift = s[k + 1]
            k += 2
            if k >= len(s):
                break
        c = s[k]
        k += 1
        wide = len(c.encode('cp932', 'replace')) > 1
        size = h * (0.6 if shift else 1.0)
        dy = -0.5 * h if shift == 'U' else (0.25 * h if shift == 'D' else 0)
        parts.append(f'<text x="{x + advance:.0f}" y="{y + dy:.0f}" font-size="{size:.0f}">{escape(c)}</text>')
        advance += (w if wide else w / 2) * (0.6 if shift else 1.0)
    return f'<g transform="rotate({-a} {x} {y})">' + ''.join(parts) + '</g>'


def arrow_head(x1, y1, x2, y2, length, width):
    d = math.hypot(x2 - x1, y2 - y1)
    if d == 0:
        return ''
    ux, uy = (x2 - x1) / d, (y2 - y1) / d
    bx, by = x2 - ux * length, y2 - uy * length
    px, py = -uy * width / 2, ux * width / 2
    return f'<polygon points="{x2},{y2} {bx + px:.1f},{by + py:.1f} {bx - px:.1f},{by - py:.1f}" fill="black"/>'


def title_strip(cmds):
    """The side of the title strip of a landscape drawing: its weight-3 line
    from top to bottom of the page frame at x 400, or at x 3700 once ZUMEN.DAT
    has turned the drawing by 180 degrees; None for a portrait drawing."""
    for kind, f, _ in cmds:
        if kind != 'L' or f[5] != 3 or abs(f[0] - f[2]) > 1:
            continue
        if min(f[1], f[3]) > 301 or max(f[1], f[3]) < 6199:
            continue
        if abs(f[0] - 400) <= 1:
            return 'left'
        if abs(f[0] - 3700) <= 1:
            return 'right'
    return None


def to_svg(path, upright=True):
    name, width, height, cmds, problems = parse(path)
    body = []
    for kind, f, text in cmds:
        if kind == 'L':
            dash = {1: ' stroke-dasharray="40 20"', 3: ' stroke-dasharray="80 20 10 20"'}.get(f[4], '')
            body.append(f'<line x1="{f[0]}" y1="{f[1]}" x2="{f[2]}" y2="{f[3]}" stroke-width="{2 * f[5]}"{dash}/>')
        elif kind == 'K':
            body.append(text_svg(f, text))
        elif kind == 'P':
            body.append(f'<polygon points="{f[0]},{f[1]} {f[2]},{f[3]} {f[4]},{f[5]}" fill="black"/>')
        elif kind == 'Y':
            body.append(f'<line x1="{f[0]}" y1="{f[1]}" x2="{f[2]}" y2="{f[3]}" stroke-width="2"/>')
            body.append(arrow_head(f[0], f[1], f[2], f[3], f[4], f[5]))
            if f[6] == 2:
                body.append(arrow_head(f[2], f[3], f[0], f[1], f[4], f[5]))
        elif kind == 'A':
            body.append(f'<circle cx="{f[0]}" cy="{f[1]}" r="{f[2]}" fill="none" stroke-width="{2 * f[3]}"/>')
        pts = {'L': [(0, 1), (2, 3)], 'Y': [(0, 1), (2, 3)], 'P': [(0, 1), (2, 3), (4, 5)],
               'K': [(0, 1)], 'A': [(0, 1)]}[kind]
        for ix, iy in pts:
            if not (0 <= f[ix] <= width and 0 <= f[iy] <= height):
                problems.append(f'{kind} point ({f[ix]}, {f[iy]}) off the page')
    group = '<g stroke="black" font-family="sans-serif">' + '\n'.join(body) + '</g>'
    strip = title_strip(cmds) if upright else None
    if strip == 'left':
        group = f'<g transform="translate({height},0) rotate(90)">' + group + '</g>'
        vw, vh = height, width
    elif strip == 'right':
        group = f'<g transform="translate(0,{width}) rotate(-90)">' + group + '</g>'
        vw, vh = height, width
    else:
        vw, vh = width, height
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {vw} {vh}" width="{vw // 5}" height="{vh // 5}">'
           f'<title>{escape(name)}</title><rect width="{vw}" height="{vh}" fill="white"/>{group}</svg>\n')
    return svg, problems


FORMATS = ('svg', 'png', 'pdf')


def write_drawing(job):
    """Draws one drawing (path, output, format, upright). Returns whether it
    was written, and the messages about it: its problems, or why it could not
    be read or written."""
    path, out, kind, upright = job
    try:
        svg, problems = to_svg(path, upright)
        if kind == 'svg':
            with open(out, 'w', encoding='utf-8') as f:
                f.write(svg)
        else:
            subprocess.run(['rsvg-convert', '-f', kind, '-b', 'white', '-o', out],
                           input=svg.encode('utf-8'), check=True)
    except (OSError, ValueError, IndexError, subprocess.CalledProcessError) as e:
        return False, [f'{path}: not drawn: {e}']
    return True, [f'{path}: {p}' for p in problems]


def drawings_named(args):
    """The drawings of a call: each file named, and the .PZK files of each
    folder named (the extension in any case), in name order; and a message for
    each name that gives none."""
    found, missing = [], []
    for a in args:
        if os.path.isdir(a):
            inside = sorted(n for n in os.listdir(a)
                            if n.lower().endswith('.pzk') and os.path.isfile(os.path.join(a, n)))
            if not inside:
                missing.append(f'{a}: no drawing (.PZK) in this folder')
            found += [os.path.join(a, n) for n in inside]
        elif os.path.isfile(a):
            found.append(a)
        else:
            missing.append(f'{a}: no such drawing or folder')
    return found, missing


def main(argv):
    options = [a for a in argv[1:] if a.startswith('--')]
    args = [a for a in argv[1:] if not a.startswith('--')]
    chosen = [o[2:] for o in options if o[2:] in FORMATS]
    unknown = [o for o in options if o[2:] not in FORMATS and o not in ('--upright', '--as-written')]
    if not args or unknown or len(chosen) > 1:
        print(__doc__, file=sys.stderr)
        return 2
    upright = '--as-written' not in options
    # "in.PZK out.png": the second name is the output (it need not exist yet),
    # and its extension is the format.
    one = len(args) == 2 and not chosen and \
        (args[1].rsplit('.', 1)[-1].lower() in FORMATS or not os.path.exists(args[1]))
    if one:
        kind = args[1].rsplit('.', 1)[-1].lower()
        if kind not in FORMATS:
            print(f'{args[1]}: the output is .svg, .png or .pdf', file=sys.stderr)
            return 2
        jobs = [(args[0], args[1], kind, upright)]
    else:
        kind = chosen[0] if chosen else 'svg'
        found, missing = drawings_named(args)
        for m in missing:
            print(m, file=sys.stderr)
        if missing:
            return 2
        jobs = [(p, p.rsplit('.', 1)[0] + '.' + kind, kind, upright) for p in found]
    if kind != 'svg' and shutil.which('rsvg-convert') is None:
        print('rsvg-convert is needed for PNG and PDF (Debian: apt-get install librsvg2-bin)', file=sys.stderr)
        return 2
    # PNG and PDF take a converter run each: the drawings of a folder are
    # converted side by side, their messages printed in name order.
    with ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        results = list(pool.map(write_drawing, jobs))
    status, written = 0, 0
    for ok, messages in results:
        for m in messages:
            print(m, file=sys.stderr)
        if not ok:
            status = 2
        else:
            written += 1
            if messages and status == 0:
                status = 1
    if not one:
        print(f'{written} of {len(jobs)} drawings written as {kind.upper()}, each beside its .PZK')
    return status


if __name__ == '__main__':
    sys.exit(main(sys.argv))
