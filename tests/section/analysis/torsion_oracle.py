#!/usr/bin/env python3
"""An independent torsion constant for sections made of axis-aligned
rectangles, by the Prandtl stress function on a square grid.

Reads one JSON object from the file named on the command line:
  {"material": [[x0, y0, x1, y1], ...], "holes": [[x0, y0, x1, y1], ...],
   "h": grid spacing}
Material is the union of the material rectangles less the holes; every
hole lies inside the material and no two holes touch. Edges must lie on
the grid of spacing h.

The stress function phi is 0 on the outer boundary and a constant C_k on
the boundary of hole k; phi and the C_k minimise
  integral |grad phi|^2 - 4 integral phi - 4 sum C_k A_k,
(A_k the hole's area; the integrals over the material, each node standing
for the part of its cell that lies in the material),
discretised with the five-point stencil (each grid edge adds
(phi_i - phi_j)^2). Then J = 2 integral phi + 2 sum C_k A_k. The result is
extrapolated from spacings h and h/2 (the error falls with h^2), and
printed as "J <value>".
"""
import json
import sys

import numpy as np
import scipy.sparse as sp
import scipy.sparse.linalg as spla


def inside(rects, x, y, strict):
    hit = np.zeros(x.shape, dtype=bool)
    for (x0, y0, x1, y1) in rects:
        if strict:
            hit |= (x > x0) & (x < x1) & (y > y0) & (y < y1)
        else:
            hit |= (x >= x0) & (x <= x1) & (y >= y0) & (y <= y1)
    return hit


def torsion_constant(material, holes, h):
    xs = [r[0] for r in material] + [r[2] for r in material]
    ys = [r[1] for r in material] + [r[3] for r in material]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    nx = int(round((x1 - x0) / h)) + 1
    ny = int(round((y1 - y0) / h)) + 1
    gx, gy = np.meshgrid(x0 + h * np.arange(nx), y0 + h * np.arange(ny), indexing="ij")
    # A node strictly inside the material's closure and not on or in a
    # hole is free; a node on or in hole k carries C_k; the rest are 0.
    closed = inside(material, gx, gy, strict=False)
    # Interior of the union: a node whose four neighbours half a step away
    # are all in the closure.
    d = h / 2
    interior = (inside(material, gx + d, gy + d, False) & inside(material, gx - d, gy + d, False) &
                inside(material, gx + d, gy - d, False) & inside(material, gx - d, gy - d, False)) & closed
    hole_of = -np.ones(gx.shape, dtype=int)
    for k, r in enumerate(holes):
        on = inside([r], gx, gy, strict=False)
        hole_of[on] = k
        interior &= ~on
    index = -np.ones(gx.shape, dtype=int)
    free = np.argwhere(interior)
    for n, (i, j) in enumerate(free):
        index[i, j] = n
    nfree = len(free)
    nunk = nfree + len(holes)

    def unknown(i, j):
        if index[i, j] >= 0:
            return index[i, j]
        if hole_of[i, j] >= 0:
            return nfree + hole_of[i, j]
        return -1

    # The material area each node stands for: the quarters of its cell
    # (h x h about it) that lie in the material, so that the nodes on a
    # hole's edge carry the material beside it at the hole's constant.
    q = h / 4
    weight = np.zeros(gx.shape)
    for (sx, sy) in ((q, q), (-q, q), (q, -q), (-q, -q)):
        inner = inside(material, gx + sx, gy + sy, strict=True)
        for r in holes:
            inner &= ~inside([r], gx + sx, gy + sy, strict=True)
        weight += inner * (h * h / 4)
    hole_area = [(hx1 - hx0) * (hy1 - hy0) for (hx0, hy0, hx1, hy1) in holes]
    for k in range(len(holes)):
        hole_area[k] += weight[hole_of == k].sum()
    rows, cols, vals = [], [], []
    b = np.zeros(nunk)
    b[:nfree] = 2 * weight[free[:, 0], free[:, 1]]
    for k in range(len(holes)):
        b[nfree + k] = 2 * hole_area[k]
    # Each grid edge with a free end: (phi_a - phi_b)^2 in the energy.
    for (i, j) in free:
        a = index[i, j]
        for (di, dj) in ((1, 0), (0, 1), (-1, 0), (0, -1)):
            u, v = i + di, j + dj
            bb = unknown(u, v)
            if bb >= 0 and bb < nfree and bb < a:
                continue  # the edge between two free nodes: taken from the other end once
            if bb >= 0 and bb < nfree:
                rows += [a, a, bb, bb]
                cols += [a, bb, a, bb]
                vals += [1, -1, -1, 1]
            elif bb >= nfree:
                rows += [a, a, bb, bb]
                cols += [a, bb, a, bb]
                vals += [1, -1, -1, 1]
            else:
                rows.append(a)
                cols.append(a)
                vals.append(1)
    A = sp.csr_matrix((vals, (rows, cols)), shape=(nunk, nunk))
    phi = spla.spsolve(A.tocsc(), b)
    j = 2 * (weight[free[:, 0], free[:, 1]] * phi[:nfree]).sum()
    for k in range(len(holes)):
        j += 2 * phi[nfree + k] * hole_area[k]
    return j


def main():
    with open(sys.argv[1]) as f:
        case = json.load(f)
    h = case["h"]
    coarse = torsion_constant(case["material"], case.get("holes", []), h)
    fine = torsion_constant(case["material"], case.get("holes", []), h / 2)
    print("J %.12g" % (fine + (fine - coarse) / 3))


if __name__ == "__main__":
    main()
