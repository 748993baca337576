"""The exact results of a continuous beam as the beam program discretises
it, in rational arithmetic, for the tests of every number it shows.

The beam comes as its calculation rows, one item a line (numbers as the
doubles the program holds, which Fraction takes exactly):

    divisions N                     elements per span
    factors FORCE LENGTH DEFLECTION force units per kgf, length units per mm,
                                    deflection units per length unit
    gv G                            gravity factor of masses and self weight
    shown SIGN ANGLE K              moment sign (+1, or -1 shown inverted), 1 for
                                    rotations in radians (else degrees), the
                                    safety factor's class factor (1 or 1.5)
    material NO E A I Z AS RHO ADDED FB FS  sections in mm units, RHO g/cm3,
                                    ADDED kg/m, the bending and shear strengths
    row X SUPPORT K P M MASS MAT    support 0 free, 1 fixed, 2 pinned, 3 spring
                                    (constant K); point load, moment, mass in kg,
                                    the material of the span to its right
    trap XS XE WS WE                a linear load from XS to XE (XS < XE)

Each span between two rows is cut into N equal elements. A linear load
w(x) over a span (the distributed loads on it, its self weight and added
mass) is lumped on its nodes as the integral of w over the half elements
beside each: h w(x_k) at an inner node, h (3 w(x_0) + w(x_1)) / 8 at its
first row and h (3 w(x_N) + w(x_N-1)) / 8 at its last. The Hermite
elements are exact for a beam loaded at its nodes, so the discretised beam
is the continuous beam under those point loads: each span is solved by its
slope-deflection stiffness with the fixed-end forces of its point loads
(summed in closed form over the nodes), the joints' system exactly, and
the moments and deflections inside a span by statics and the double
integral of the curvature -M/EI, each in closed form in the node number.

The numbers of the data are the doubles the program holds, taken
exactly; the unit factors are the decimals they stand for (a metre is
1000 mm exactly, a kgf 9.80665 N), and so are the degrees of a radian
with the program's pi of 15 digits, 180 / 3.14159265358979.

Printed, per row: "row I DEFL ROT REACT MOMENT BSTRESS SHEARL SHEARR
SSTRESS BSAFETY SSAFETY" - the numbers the result table shows of the row:
the deflection in its unit, the rotation in its unit, the reaction ("x" at
a free node), the moment and bending stress of the side the table takes
(the larger, the left on a tie), the shears left and right of the row
(refined to the row), the shear stress of the side with the larger one,
the safety factors of the side with the larger stress ("*****" where the
stress is at most 1e-8, "x" without a strength). Then "maxdefl V NODE X"
(in the deflection unit), "maxmoment M NODE X", "maxbstress S NODE X" (the
first largest of each, as the picture scans for it) and "load TOTAL".
Numbers are decimals of 40 significant digits.
"""
import sys
from decimal import Decimal, getcontext
from fractions import Fraction as F

import numpy as np

getcontext().prec = 60
FREE, FIXED, PINNED, SPRING = 0, 1, 2, 3


def num(s):
    return F(float(s))


def decimal(s):
    """The decimal a double's shortest text stands for."""
    return F(repr(float(s)))


PI_DEGREES = F(180) / F("3.14159265358979")
NEGLIGIBLE_STRESS = F(1, 10 ** 8)


def text(x):
    if x is None:
        return "x"
    d = Decimal(x.numerator) / Decimal(x.denominator)
    return f"{d:.40e}"


def power_sum(p, m):
    """The sum of j^p for j = 0..m (0^0 = 1); 0 for m = -1."""
    if m < 0:
        return F(0)
    m = F(m)
    if p == 0:
        return m + 1
    if p == 1:
        return m * (m + 1) / 2
    if p == 2:
        return m * (m + 1) * (2 * m + 1) / 6
    if p == 3:
        return (m * (m + 1) / 2) ** 2
    if p == 4:
        return m * (m + 1) * (2 * m + 1) * (3 * m * m + 3 * m - 1) / 30
    raise ValueError(p)


def poly_shift(c):
    """The coefficients of c(j + 1)."""
    out = [F(0)] * len(c)
    binom = [[1], [1, 1], [1, 2, 1], [1, 3, 3, 1], [1, 4, 6, 4, 1]]
    for p, cp in enumerate(c):
        for q in range(p + 1):
            out[q] += cp * binom[p][q]
    return out


def poly_add(a, b, fa=1, fb=1):
    n = max(len(a), len(b))
    a = a + [F(0)] * (n - len(a))
    b = b + [F(0)] * (n - len(b))
    return [fa * x + fb * y for x, y in zip(a, b)]


def poly_times_j(c):
    return [F(0)] + list(c)


def poly_sum(c, m):
    return sum(cp * power_sum(p, m) for p, cp in enumerate(c))


def poly_value(c, j):
    return sum(cp * j ** p for p, cp in enumerate(c))


def read(path):
    beam = {"rows": [], "materials": {}, "traps": []}
    with open(path, encoding="ascii") as f:
        for line in f:
            w = line.split()
            if not w:
                continue
            if w[0] == "divisions":
                beam["counts"] = [int(v) for v in w[1:]]
            elif w[0] == "factors":
                beam["fF"], beam["fL"], beam["fD"] = decimal(w[1]), decimal(w[2]), decimal(w[3])
            elif w[0] == "shown":
                beam["sign"], beam["radians"], beam["k"] = int(w[1]), int(w[2]) == 1, F(w[3])
            elif w[0] == "gv":
                beam["gv"] = num(w[1])
            elif w[0] == "material":
                beam["materials"][int(w[1])] = [float(v) for v in w[2:]]
            elif w[0] == "row":
                x, sup, k, p, m, mass, mat = w[1:]
                beam["rows"].append(dict(x=num(x), sup=int(sup), k=num(k), P=num(p), M=num(m), mass=num(mass),
                                         mat=int(mat)))
            elif w[0] == "trap":
                beam["traps"].append(tuple(num(v) for v in w[1:]))
    return beam


def solve(beam):
    n, gv, rows = beam["n"], beam["gv"], beam["rows"]
    fF, fL = beam["fF"], beam["fL"]
    spans = []
    load = [r["P"] + r["mass"] * gv * fF for r in rows]
    for i in range(len(rows) - 1):
        a, b = rows[i], rows[i + 1]
        e, area, inertia, z, shear_area, rho, added = beam["materials"][a["mat"]][:7]
        # The sections in the length unit.
        s = dict(x0=a["x"], L=b["x"] - a["x"], E=F(e), I=F(inertia) * fL ** 4, Z=F(z) * fL ** 3,
                 As=F(shear_area) * fL ** 2)
        s["h"] = s["L"] / n
        # w(x) = W0 + beta (x - x0) over the span.
        weight = (F(area) * F(rho) / 1000 + F(added)) / fL * gv / 1000 * fF
        w0, beta = weight, F(0)
        for xs, xe, ws, we in beam["traps"]:
            if xs <= a["x"] and b["x"] <= xe:
                slope = (we - ws) / (xe - xs)
                w0 += ws + slope * (a["x"] - xs)
                beta += slope
        s["W0"], s["beta"] = w0, beta
        h = s["h"]
        load[i] += h * (3 * w0 + (w0 + beta * h)) / 8
        wn = w0 + beta * s["L"]
        load[i + 1] += h * (3 * wn + (wn - beta * h)) / 8
        # Fixed-end forces of P_k = h (W0 + beta h k) at xi = k / n, k = 1..n-1:
        # sums of P xi^p in closed form.
        m = n - 1

        def moment(p):
            # k = 1..m: the power sums from j = 0 less its term 0^0 = 1.
            return h * (w0 * (power_sum(p, m) - (p == 0)) + beta * h * power_sum(p + 1, m)) / F(n) ** p

        s0, s1, s2, s3 = moment(0), moment(1), moment(2), moment(3)
        L = s["L"]
        s["feq"] = [s0 - 3 * s2 + 2 * s3, L * (s1 - 2 * s2 + s3), 3 * s2 - 2 * s3, L * (s3 - s2)]
        s["inner"] = s0
        spans.append(s)

    # The joints' unknowns: v and theta where free.
    ids = []
    count = 0
    for r in rows:
        v = None if r["sup"] in (FIXED, PINNED) else count
        count += v is not None
        t = None if r["sup"] == FIXED else count
        count += t is not None
        ids.append((v, t))
    K = [[F(0)] * count for _ in range(count)]
    f = [F(0)] * count

    def stiffness(s):
        ei, L = s["E"] * s["I"], s["L"]
        a, b, c, d = 12 * ei / L ** 3, 6 * ei / L ** 2, 4 * ei / L, 2 * ei / L
        return [[a, b, -a, b], [b, c, -b, d], [-a, -b, a, -b], [b, d, -b, c]]

    for i, s in enumerate(spans):
        k = stiffness(s)
        dofs = [ids[i][0], ids[i][1], ids[i + 1][0], ids[i + 1][1]]
        for p in range(4):
            if dofs[p] is None:
                continue
            f[dofs[p]] += s["feq"][p]
            for q in range(4):
                if dofs[q] is not None:
                    K[dofs[p]][dofs[q]] += k[p][q]
    for i, r in enumerate(rows):
        v, t = ids[i]
        if v is not None:
            f[v] += load[i]
            if r["sup"] == SPRING:
                K[v][v] += r["k"]
        if t is not None:
            f[t] += -r["M"]
    # Gaussian elimination in rationals within the band (each unknown meets
    # those of its own joint and the next: four on either side at most).
    band = 4
    A = [row[:] + [f[i]] for i, row in enumerate(K)]
    for c in range(count):
        last = min(count, c + band)
        for r in range(c + 1, last):
            if A[r][c] != 0:
                factor = A[r][c] / A[c][c]
                for j in range(c, last):
                    A[r][j] -= factor * A[c][j]
                A[r][count] -= factor * A[c][count]
    u = [F(0)] * count
    for c in range(count - 1, -1, -1):
        acc = A[c][count] - sum(A[c][j] * u[j] for j in range(c + 1, min(count, c + band)))
        u[c] = acc / A[c][c]
    disp = [(u[v] if v is not None else F(0), u[t] if t is not None else F(0)) for v, t in ids]

    out = []
    for i, s in enumerate(spans):
        k = stiffness(s)
        d = [disp[i][0], disp[i][1], disp[i + 1][0], disp[i + 1][1]]
        forces = [sum(k[p][q] * d[q] for q in range(4)) - s["feq"][p] for p in range(4)]
        s["VA"], s["MA"], s["VB"], s["MB"] = forces
        h = s["h"]
        # Element k's shear (its start force), k = 1..n: VA + the loads of
        # nodes 1..k-1.
        P1 = h * (s["W0"] + s["beta"] * h)

        def q(j, s=s, h=h):
            m = j - 1
            return s["VA"] + h * (s["W0"] * power_sum(0, m) - s["W0"] + s["beta"] * h * power_sum(1, m)) if m >= 1 \
                else s["VA"]

        s["q"] = q
        assert q(n) == -s["VB"], "the span's statics close"
        t = lambda j, s=s, q=q: q(j) / s["As"]  # noqa: E731
        s["f2_first"] = q(1) - (q(2) - q(1)) / 2
        s["s2_first"] = t(1) - (t(2) - t(1)) / 2
        s["f5_last"] = -2 * q(n) + (q(n - 1) + q(n)) / 2
        s2_last = (t(n - 1) + t(n)) / 2
        s2_before = (t(n - 2) + t(n - 1)) / 2 if n >= 3 else s["s2_first"]
        s["s3_last"] = 2 * s2_last - s2_before
        # The moment at node j in the sense of an element's start end force:
        # mu_j = MA - j h VA - h² (W0 j(j-1)/2 + beta h (j-1) j (j+1)/6).
        W0, beta, VA, MA = s["W0"], s["beta"], s["VA"], s["MA"]
        s["mu"] = [MA, -h * VA + h * h * W0 / 2 + h * h * beta * h / 6, -h * h * W0 / 2, -h * h * beta * h / 6]
        assert poly_value(s["mu"], n) == -s["MB"], "the span's moments close"
        assert P1 == q(2) - q(1)

    total = sum(load) + sum(s["inner"] for s in spans)
    reactions = []
    sign, k = beam["sign"], beam["k"]
    fD = beam["fD"]
    count = len(rows)
    for i, r in enumerate(rows):
        right = spans[i] if i < len(spans) else None
        left = spans[i - 1] if i > 0 else None
        R = load[i] - (right["VA"] if right else 0) - (left["VB"] if left else 0)
        reactions.append(R)
        # As the element arrays hold them: f3, s4, f2, s2 of the element to
        # the right, f6 (turned: -f6), s5, f5, s3 of the one to the left.
        if right:
            mR, bR, qR, tR = sign * right["MA"], sign * right["MA"] / right["Z"], right["f2_first"], right["s2_first"]
        if left:
            mL, bL, qL, tL = -sign * left["MB"], -sign * left["MB"] / left["Z"], left["f5_last"], left["s3_last"]
        if i == 0:
            moment, bending, shears, tau = mR, bR, (-qR, -qR), -tR
        elif i == count - 1:
            moment, bending, shears, tau = mL, bL, (qL, qL), -tL
        else:
            moment = mR if abs(mR) > abs(mL) else mL
            bending = bR if abs(bR) > abs(bL) else bL
            shears = (qL, -qR)
            tau = -tR if abs(tR) > abs(tL) else -tL

        def factor(strength, stress):
            return "*****" if abs(stress) <= NEGLIGIBLE_STRESS else text(strength * k / abs(stress))

        def safety(here, before, sR, sL):
            if not here > 0:
                return "x"
            if i == 0:
                return factor(here, sR)
            if i == count - 1:
                return factor(before, sL)
            on_r, on_l = abs(sR) > NEGLIGIBLE_STRESS, abs(sL) > NEGLIGIBLE_STRESS
            if on_r and on_l:
                return factor(here, sR) if abs(sR) > abs(sL) else factor(before, sL)
            if on_l:
                return factor(before, sL)
            if on_r:
                return factor(here, sR)
            return "*****"

        # The strengths of the row's own material and of the row before's.
        here = beam["materials"][r["mat"]]
        before = beam["materials"][rows[i - 1]["mat"]] if i > 0 else here
        theta = -disp[i][1]
        vals = [text(disp[i][0] * fD), text(theta if beam["radians"] else theta * PI_DEGREES),
                text(R) if r["sup"] != FREE else "x", text(moment), text(bending), text(shears[0]), text(shears[1]),
                text(tau),
                safety(F(here[7]), F(before[7]), bR if right else 0, bL if left else 0),
                safety(F(here[8]), F(before[8]), tR if right else 0, tL if left else 0)]
        out.append("row %d %s" % (i + 1, " ".join(vals)))

    maxima(spans, disp, n, out, sign, fD)
    out.append("load " + text(total))
    out.append("reactions " + text(sum(reactions)))
    print("\n".join(out))


def deflection_poly_value(s, vA, tA, k):
    """The deflection at node k of the span: vA + thetaA k h - (h²/EI) sum
    over the elements before it of (k - j)(mu_j + mu_j+1)/2 - (mu_j + 2 mu_j+1)/6."""
    mu, h, ei = s["mu"], s["h"], s["E"] * s["I"]
    nxt = poly_shift(mu)
    A = poly_add(mu, nxt)
    B = poly_add(mu, nxt, 1, 2)
    m = k - 1
    total = F(k) / 2 * poly_sum(A, m) - F(1, 2) * poly_sum(poly_times_j(A), m) - F(1, 6) * poly_sum(B, m)
    return vA + tA * k * h - h * h / ei * total


def maxima(spans, disp, n, out, sign, fD):
    # Deflection: every node once, the first of equal largest values.
    best = None
    for si, s in enumerate(spans):
        vA, tA = disp[si]
        ks = np.arange(0, n + 1 if si == len(spans) - 1 else n, dtype=float)
        mu = [float(c) for c in s["mu"]]
        muf = mu[0] + ks * (mu[1] + ks * (mu[2] + ks * mu[3]))
        mun = mu[0] + (ks + 1) * (mu[1] + (ks + 1) * (mu[2] + (ks + 1) * mu[3]))
        a, b = muf + mun, muf + 2 * mun
        cumA = np.concatenate([[0.0], np.cumsum(a)[:-1]])
        cumJA = np.concatenate([[0.0], np.cumsum(ks * a)[:-1]])
        cumB = np.concatenate([[0.0], np.cumsum(b)[:-1]])
        h, ei = float(s["h"]), float(s["E"] * s["I"])
        vf = float(vA) + float(tA) * ks * h - h * h / ei * (ks / 2 * cumA - cumJA / 2 - cumB / 6)
        s["vf"] = (ks, np.abs(vf))
    top = max(float(np.max(s["vf"][1])) for s in spans)
    for si, s in enumerate(spans):
        ks, av = s["vf"]
        for k in ks[av >= top * (1 - 1e-9)]:
            k = int(k)
            v = deflection_poly_value(s, disp[si][0], disp[si][1], k)
            node = si * n + k + 1
            if best is None or abs(v) > abs(best[0]) or (abs(v) == abs(best[0]) and node < best[1]):
                best = (v, node, s["x0"] + k * s["h"])
    out.append("maxdefl %s %d %s" % (text(best[0] * fD), best[1], text(best[2])))
    # Moments and bending stresses at the element ends, element by element,
    # the start then the end.
    for name, scale in (("maxmoment", lambda s: 1), ("maxbstress", lambda s: 1 / s["Z"])):
        top = 0.0
        for s in spans:
            ks = np.arange(0, n + 1, dtype=float)
            mu = [float(c) for c in s["mu"]]
            s["mf"] = np.abs(mu[0] + ks * (mu[1] + ks * (mu[2] + ks * mu[3])) * 1.0) * float(scale(s))
            top = max(top, float(np.max(s["mf"])))
        best = None
        for si, s in enumerate(spans):
            for k in np.flatnonzero(s["mf"] >= top * (1 - 1e-9)):
                k = int(k)
                v = poly_value(s["mu"], k) * scale(s) * sign
                # The scan meets node k of the span as the end of element k
                # (k >= 1) before the start of element k + 1.
                order = 2 * (si * n + k) if k >= 1 else 2 * si * n + 1
                if best is None or abs(v) > abs(best[0]) or (abs(v) == abs(best[0]) and order < best[3]):
                    best = (v, si * n + k + 1, s["x0"] + k * s["h"], order)
        out.append("%s %s %d %s" % (name, text(best[0]), best[1], text(best[2])))


beam = read(sys.argv[1])
for count in beam["counts"]:
    print("case %d" % count)
    beam["n"] = count
    solve(beam)
