"""An independent solution of the generalised eigenproblem K x = lambda M x
of the mode engine's tests, by LAPACK's generalised symmetric solver
(scipy.linalg.eigh).

The problem is read from the file named on the command line, one item a
line:

    order N          number of rows
    modes COUNT      how many of the lowest modes to print
    k ROW COL VALUE  an entry of K (rows from 0; an entry and its mirror are
                     one entry, entries at one place add up)
    m ROW COL VALUE  an entry of M

Rows without any mass are condensed out of K (K_c = K_mm - K_ms K_ss^-1
K_sm) before the solution, and recovered from the others afterwards, as a
massless degree of freedom follows the others statically.

Prints one line "mode LAMBDA X0 X1 ... XN-1" per mode, ascending, each
vector of Euclidean length 1 with its largest component positive, and
LAMBDA the Rayleigh quotient of that vector.
"""
import sys

import numpy as np
import scipy.linalg


def read(path):
    n = 0
    modes = 0
    k_entries = []
    m_entries = []
    with open(path, encoding="ascii") as f:
        for line in f:
            words = line.split()
            if not words:
                continue
            if words[0] == "order":
                n = int(words[1])
            elif words[0] == "modes":
                modes = int(words[1])
            elif words[0] in ("k", "m"):
                entry = (int(words[1]), int(words[2]), float(words[3]))
                (k_entries if words[0] == "k" else m_entries).append(entry)
    return n, modes, k_entries, m_entries


def symmetric(n, entries):
    a = np.zeros((n, n))
    for r, c, v in entries:
        a[r, c] += v
        if r != c:
            a[c, r] += v
    return a


def main():
    n, modes, k_entries, m_entries = read(sys.argv[1])
    k = symmetric(n, k_entries)
    m = symmetric(n, m_entries)
    massed = [r for r in range(n) if np.any(m[r, :] != 0)]
    massless = [r for r in range(n) if r not in set(massed)]
    kmm = k[np.ix_(massed, massed)]
    mmm = m[np.ix_(massed, massed)]
    if massless:
        kms = k[np.ix_(massed, massless)]
        kss = k[np.ix_(massless, massless)]
        kc = kmm - kms @ np.linalg.solve(kss, kms.T)
        kc = (kc + kc.T) / 2
    else:
        kc = kmm
    count = min(modes, len(massed))
    values, vectors = scipy.linalg.eigh(kc, mmm, subset_by_index=[0, count - 1])
    for j in range(count):
        full = np.zeros(n)
        full[massed] = vectors[:, j]
        if massless:
            full[massless] = -np.linalg.solve(kss, kms.T @ vectors[:, j])
        full /= np.linalg.norm(full)
        at = int(np.argmax(np.abs(full)))
        if full[at] < 0:
            full = -full
        # The eigenvalue as the Rayleigh quotient of LAPACK's vector: exact
        # to the square of the vector's error, where LAPACK's own eigenvalue
        # carries a round-off of the largest one's order.
        value = float(full @ k @ full / (full @ m @ full))
        print("mode", repr(value), " ".join(repr(float(x)) for x in full))


main()
