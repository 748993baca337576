"""Reads a CSV file in code page 932 with Python's csv module (RFC 4180
quoting, line breaks inside quoted fields) and prints its records as JSON."""
import csv
import json
import sys

with open(sys.argv[1], encoding="cp932", newline="") as f:
    rows = list(csv.reader(f, strict=True))
sys.stdout.buffer.write(json.dumps(rows, ensure_ascii=False).encode("utf-8"))
