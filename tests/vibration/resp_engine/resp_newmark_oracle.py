#!/usr/bin/env python3
"""An independent Newmark integration for the response engine's test.

Reads the dynamic system the engine integrates (order n, steps, dt, then
K, M and C row by row and the external force of every step) and integrates
M a + C v + K d = F with the average-acceleration rule in its displacement
form: the effective stiffness K + 4/dt^2 M + 2/dt C, solved densely each
step. The structure starts at rest, with a0 = M^-1 F0. Prints, per step,
the displacements of every equation.
"""
import sys

import numpy as np
import scipy.linalg


def main(path):
    with open(path) as f:
        words = f.read().split()
    it = iter(words)
    n = int(next(it))
    steps = int(next(it))
    dt = float(next(it))
    def matrix():
        return np.array([float(next(it)) for _ in range(n * n)]).reshape(n, n)
    K, M, C = matrix(), matrix(), matrix()
    F = np.array([float(next(it)) for _ in range((steps + 1) * n)]).reshape(steps + 1, n)

    keff = K + 4.0 / dt**2 * M + 2.0 / dt * C
    lu = scipy.linalg.lu_factor(keff)
    d = np.zeros(n)
    v = np.zeros(n)
    a = np.linalg.solve(M, F[0])
    out = [d.copy()]
    for s in range(1, steps + 1):
        rhs = F[s] + M @ (4.0 / dt**2 * d + 4.0 / dt * v + a) + C @ (2.0 / dt * d + v)
        d_new = scipy.linalg.lu_solve(lu, rhs)
        v_new = 2.0 / dt * (d_new - d) - v
        a_new = 4.0 / dt**2 * (d_new - d) - 4.0 / dt * v - a
        d, v, a = d_new, v_new, a_new
        out.append(d.copy())
    for s, row in enumerate(out):
        print("step", s, " ".join(repr(float(x)) for x in row))


if __name__ == "__main__":
    main(sys.argv[1])
