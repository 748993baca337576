# Reads a CSV file of the exports (CP932) with Python's csv module and
# prints every record as one JSON list per line, so that a test compares
# the cells an independent reader finds with the cells the export meant.
import csv
import json
import sys

with open(sys.argv[1], encoding="cp932", newline="") as f:
    for row in csv.reader(f):
        print(json.dumps(row, ensure_ascii=False))
