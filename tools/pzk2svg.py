#!/usr/bin/env python3
"""Draws a drawing command file (.PZK) as SVG, PNG or PDF, to look at a drawing.

    tools/pzk2svg.py M_GZM0A.PZK [out.svg|out.png|out.pdf] [--as-written]

The output's extension chooses the format (M_GZM0A.svg when no name is given);
PNG and PDF go through rsvg-convert (Debian: librsvg2-bin, with a Japanese
font such as fonts-ipafont-gothic). Page x runs right and y down in drawing
units. A landscape drawing, the one with the title strip up its left edge (or,
turned by ZUMEN.DAT, down its right edge), is turned a quarter so that its
title reads left to right and elevation is up; every other drawing stays as
written. --upright, which asked for that turn, is still accepted; --as-written
draws every page as it is stored. Text lines are CP932; "\\U" and "\\D" make
the next character a superscript or subscript. Problems (unknown commands, a
text command without its text, points off the page) are listed on standard
error.
"""
import math
import shutil
import subprocess
import sys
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


def main(argv):
    args = [a for a in argv[1:] if not a.startswith('--')]
    unknown = [a for a in argv[1:] if a.startswith('--') and a not in ('--upright', '--as-written')]
    if not args or unknown:
        print(__doc__, file=sys.stderr)
        return 2
    out = args[1] if len(args) > 1 else args[0].rsplit('.', 1)[0] + '.svg'
    kind = out.rsplit('.', 1)[-1].lower()
    if kind not in ('svg', 'png', 'pdf'):
        print(f'{out}: the output is .svg, .png or .pdf', file=sys.stderr)
        return 2
    svg, problems = to_svg(args[0], '--as-written' not in argv)
    if kind == 'svg':
        open(out, 'w', encoding='utf-8').write(svg)
    elif shutil.which('rsvg-convert') is None:
        print(f'{out}: rsvg-convert is needed for PNG and PDF (Debian: apt-get install librsvg2-bin)',
              file=sys.stderr)
        return 2
    else:
        subprocess.run(['rsvg-convert', '-f', kind, '-b', 'white', '-o', out],
                       input=svg.encode('utf-8'), check=True)
    for p in problems:
        print(f'{args[0]}: {p}', file=sys.stderr)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
