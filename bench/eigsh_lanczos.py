# The lowest modes of K x = lambda M x by scipy's sparse Lanczos (ARPACK's
# eigsh in shift-invert mode about 0), the yardstick of the mode program's
# calculation. Prints the seconds of the solution (the factorisation of K
# included) and, after it, those of the reading of the two files and the
# solution together.
#
#   python3 eigsh_lanczos.py K.mtx M.mtx MODES
import sys
import time

import scipy.io
import scipy.sparse.linalg

start = time.perf_counter()
K = scipy.io.mmread(sys.argv[1]).tocsc()
M = scipy.io.mmread(sys.argv[2]).tocsc()
modes = int(sys.argv[3])
solve = time.perf_counter()
values = scipy.sparse.linalg.eigsh(K, k=modes, M=M, sigma=0, which="LM", return_eigenvectors=True)[0]
end = time.perf_counter()
print(end - solve, end - start)
print(" ".join("%.9g" % v for v in sorted(values)[:3]), file=sys.stderr)
