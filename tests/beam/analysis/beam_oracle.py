"""An independent calculation of a continuous beam as the beam program
models it, for the tests of its stiffness engine.

The beam is read from the file named on the command line, one item a line:

    units FORCE_FACTOR LENGTH_FACTOR     force units per kgf, length units per mm
    divisions N                          elements per span
    gv G                                 gravity factor of masses and self weight
    node X SUPPORT K MASS E A I RHO ADDED
                                         an input node: support 0 free, 1 fixed,
                                         2 pinned, 3 spring (constant K); its mass
                                         in kg; the material of the span to its
                                         right (A, I in mm units, density RHO in
                                         g/cm3, added mass in kg/m)
    load NODE P M                        point load and moment at an input node
    trap FROM TO W_FROM W_TO             a linear distributed load between two
                                         input nodes, either way round
    move X SUPPORT K P M MASS            a moving condition at X

Each span between calculation rows (the input nodes and the moving
conditions between them) is cut into N equal elements; the stiffness is the
textbook plane Euler-Bernoulli frame element, the springs are added to the
diagonal of the deflection they hold, a distributed load goes to the nodes
as its exact integral over the half elements beside each node, self weight
and added mass as half of each element's weight at either end.

Prints "state 1" when the elimination of the full matrix with the first
pivot of at least 1e-10 in each column finds none, else "state 0", one
line "node U V THETA" per analysis node, solved by numpy, and one line
"reaction X R" per supported calculation row: the load on its node less
what the beam's elements take from it (K d without the springs), which is
the support's reaction, or the force in the spring.
"""
import sys

import numpy as np

FREE, FIXED, PINNED, SPRING = 0, 1, 2, 3


def read(path):
    beam = {"nodes": [], "loads": [], "traps": [], "moves": []}
    with open(path, encoding="ascii") as f:
        for line in f:
            w = line.split()
            if not w:
                continue
            if w[0] == "units":
                beam["fF"], beam["fL"] = float(w[1]), float(w[2])
            elif w[0] == "divisions":
                beam["n"] = int(w[1])
            elif w[0] == "gv":
                beam["gv"] = float(w[1])
            elif w[0] == "node":
                x, sup, k, mass, e, a, i, rho, added = w[1:]
                beam["nodes"].append(dict(x=float(x), sup=int(sup), k=float(k), mass=float(mass), P=0.0, M=0.0,
                                          E=float(e), A=float(a), I=float(i), rho=float(rho), added=float(added)))
            elif w[0] == "load":
                node = beam["nodes"][int(w[1]) - 1]
                node["P"], node["M"] = float(w[2]), float(w[3])
            elif w[0] == "trap":
                beam["traps"].append((int(w[1]), int(w[2]), float(w[3]), float(w[4])))
            elif w[0] == "move":
                beam["moves"].append(dict(x=float(w[1]), sup=int(w[2]), k=float(w[3]), P=float(w[4]), M=float(w[5]),
                                          mass=float(w[6])))
    return beam


def rows_of(beam):
    rows = [dict(node) for node in beam["nodes"]]
    for m in beam["moves"]:
        if m["sup"] == FREE and m["P"] == 0 and m["M"] == 0 and m["mass"] == 0:
            continue
        at = [r for r in rows if r["x"] == m["x"]]
        if at:
            r = at[0]
        elif rows[0]["x"] < m["x"] < rows[-1]["x"]:
            left = max((r for r in rows if r["x"] < m["x"]), key=lambda r: r["x"])
            r = dict(left, x=m["x"], sup=FREE, k=0.0, P=0.0, M=0.0, mass=0.0)
            rows.append(r)
            rows.sort(key=lambda r: r["x"])
        else:
            continue
        if m["sup"] != FREE:
            r["sup"], r["k"] = m["sup"], m["k"]
        r["P"] += m["P"]
        r["M"] += m["M"]
        if m["mass"] > 0:
            r["mass"] += m["mass"]
    return rows


def dense_first_usable_pivot_singular(k):
    """Whether the elimination with the first usable pivot finds a column
    without one."""
    m = k.copy()
    size = m.shape[0]
    for b in range(size):
        pivot = None
        for r in range(b, size):
            if abs(m[r, b]) < 1e-10:
                m[r, b] = 0.0
            if m[r, b] != 0:
                pivot = r
                break
        if pivot is None:
            return True
        if pivot != b:
            m[[b, pivot], b:] = m[[pivot, b], b:]
        m[b, b:] = m[b, b:] / m[b, b]
        for r in range(b + 1, size):
            m[r, b + 1:] -= m[b, b + 1:] * m[r, b]
    return False


def solve(beam):
    fF, fL, n, gv = beam["fF"], beam["fL"], beam["n"], beam["gv"]
    rows = rows_of(beam)
    xs = []
    for i, r in enumerate(rows):
        xs.append(r["x"])
        if i + 1 < len(rows):
            span = rows[i + 1]["x"] - r["x"]
            xs.extend(r["x"] + span * j / n for j in range(1, n))
    count = len(xs)
    size = 3 * count
    k = np.zeros((size, size))
    f = np.zeros(size)
    held = np.zeros(size, dtype=bool)

    for e in range(count - 1):
        mat = rows[e // n]
        length = xs[e + 1] - xs[e]
        area, inertia = mat["A"] * fL ** 2, mat["I"] * fL ** 4
        ea, ei = mat["E"] * area, mat["E"] * inertia
        ke = np.array([
            [ea / length, 0, 0, -ea / length, 0, 0],
            [0, 12 * ei / length ** 3, 6 * ei / length ** 2, 0, -12 * ei / length ** 3, 6 * ei / length ** 2],
            [0, 6 * ei / length ** 2, 4 * ei / length, 0, -6 * ei / length ** 2, 2 * ei / length],
            [-ea / length, 0, 0, ea / length, 0, 0],
            [0, -12 * ei / length ** 3, -6 * ei / length ** 2, 0, 12 * ei / length ** 3, -6 * ei / length ** 2],
            [0, 6 * ei / length ** 2, 2 * ei / length, 0, -6 * ei / length ** 2, 4 * ei / length],
        ])
        dofs = list(range(3 * e, 3 * e + 6))
        k[np.ix_(dofs, dofs)] += ke
        # Self weight and added mass: grams of the element from its length in mm.
        grams = mat["A"] * (length / fL) * mat["rho"] / 1000 + (length / fL) * mat["added"]
        for end in (e, e + 1):
            f[3 * end + 1] += grams / 2 / 1000 * gv * fF

    beam_k = k.copy()
    for i, r in enumerate(rows):
        node = i * n
        f[3 * node + 1] += r["P"] + r["mass"] * gv * fF
        f[3 * node + 2] += -r["M"]
        if r["sup"] == FIXED:
            held[3 * node:3 * node + 3] = True
        elif r["sup"] == PINNED:
            held[3 * node:3 * node + 2] = True
        elif r["sup"] == SPRING:
            held[3 * node] = True
            k[3 * node + 1, 3 * node + 1] += r["k"]

    for start, end, w_start, w_end in beam["traps"]:
        s, e = beam["nodes"][start - 1]["x"], beam["nodes"][end - 1]["x"]
        if e < s:
            s, e, w_start, w_end = e, s, w_end, w_start
        if not e > s:
            continue

        def w(x):
            return w_start + (w_end - w_start) * (x - s) / (e - s)

        for node in range(count - 1):
            a, b = xs[node], xs[node + 1]
            if a >= s and b <= e:
                half = (b - a) / 2
                f[3 * node + 1] += half * w(a + half / 2)
                f[3 * (node + 1) + 1] += half * w(b - half / 2)

    free = np.flatnonzero(~held)
    kf = k[np.ix_(free, free)]
    if dense_first_usable_pivot_singular(kf):
        print("state 1")
        return
    d = np.zeros(size)
    d[free] = np.linalg.solve(kf, f[free])
    print("state 0")
    for node in range(count):
        print(f"node {d[3 * node]!r} {d[3 * node + 1]!r} {d[3 * node + 2]!r}")
    taken = beam_k @ d
    for i, r in enumerate(rows):
        if r["sup"] != FREE:
            y = 3 * i * n + 1
            print(f"reaction {r['x']!r} {f[y] - taken[y]!r}")


solve(read(sys.argv[1]))
