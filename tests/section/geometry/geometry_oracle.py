#!/usr/bin/python3
# An independent check of the section's plane geometry: each case of the
# file named on the command line is answered with shapely (Debian
# python3-shapely), arcs and circles taken as polylines of 0.01-degree
# chords. One answer line per case, in the order of the cases.
import math
import sys

from shapely import affinity
from shapely.geometry import LineString, Point

STEP = 0.01  # degrees per chord


def arc_line(cx, cy, r, a1, a2):
    n = max(2, int(math.ceil((a2 - a1) / STEP)))
    pts = []
    for i in range(n + 1):
        t = math.radians(a1 + (a2 - a1) * i / n)
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return LineString(pts)


def points_of(g):
    if g.is_empty:
        return []
    if g.geom_type == "Point":
        return [(g.x, g.y)]
    if g.geom_type == "MultiPoint":
        return [(p.x, p.y) for p in g.geoms]
    return [(c[0], c[1]) for part in getattr(g, "geoms", [g]) for c in part.coords]


def merged(pts, tol=1e-6):
    out = []
    for p in pts:
        if all(math.hypot(p[0] - q[0], p[1] - q[1]) > tol for q in out):
            out.append(p)
    return out


def answer(words):
    kind, cid = words[0], words[1]
    v = [float(w) for w in words[2:]]
    if kind == "LL":
        a = LineString([(v[0], v[1]), (v[2], v[3])])
        b = LineString([(v[4], v[5]), (v[6], v[7])])
        p = Point(v[8], v[9])
        inter = a.intersection(b)
        if inter.is_empty:
            return "%s %s 0 0 0 %.17g %.17g" % (kind, cid, a.distance(p), b.distance(p))
        if inter.geom_type != "Point":
            return "%s %s 2 0 0 %.17g %.17g" % (kind, cid, a.distance(p), b.distance(p))
        return "%s %s 1 %.17g %.17g %.17g %.17g" % (kind, cid, inter.x, inter.y, a.distance(p), b.distance(p))
    if kind in ("LA", "LC"):
        X, cx, cy, r = v[0], v[1], v[2], v[3]
        a1, a2 = (v[4], v[5]) if kind == "LA" else (0.0, 360.0)
        line = LineString([(X, cy - 2 * r - 1), (X, cy + 2 * r + 1)])
        pts = merged(points_of(arc_line(cx, cy, r, a1, a2).intersection(line)))
        pts.sort(key=lambda p: -p[1])
        return " ".join([kind, cid, str(len(pts))] + ["%.17g %.17g" % p for p in pts])
    if kind == "CC":
        c1 = arc_line(v[0], v[1], v[2], 0.0, 360.0)
        c2 = arc_line(v[3], v[4], v[5], 0.0, 360.0)
        pts = merged(points_of(c1.intersection(c2)), 1e-4)
        pts.sort()
        return " ".join([kind, cid, str(len(pts))] + ["%.17g %.17g" % p for p in pts])
    if kind == "AC":
        cx, cy, r, a1, a2, mx, my, sx, sy, ex, ey = v
        arc = arc_line(cx, cy, r, a1, a2)
        start, end = Point(arc.coords[0]), Point(arc.coords[-1])
        return "%s %s %.17g %.17g %.17g" % (kind, cid, arc.distance(Point(mx, my)),
                                              start.distance(Point(sx, sy)), end.distance(Point(ex, ey)))
    if kind == "RO":
        p = affinity.rotate(Point(v[0], v[1]), v[4], origin=(v[2], v[3]))
        return "%s %s %.17g %.17g" % (kind, cid, p.x, p.y)
    raise SystemExit("unknown case " + kind)


def main():
    with open(sys.argv[1]) as f:
        for line in f:
            words = line.split()
            if words:
                print(answer(words))


main()
