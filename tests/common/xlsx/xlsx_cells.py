"""Reads an .xlsx file with openpyxl and prints every cell that holds a value
as "cell<TAB>type<TAB>value" (type n for a number, s for a text) in row
order, then "picture<TAB>cell" for each picture's top-left anchor, read from
the workbook's drawing parts."""
import re
import sys
import zipfile

import openpyxl
from openpyxl.utils import get_column_letter

book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is None:
            continue
        kind = "n" if isinstance(cell.value, (int, float)) else "s"
        print(f"{cell.coordinate}\t{kind}\t{cell.value!r}" if kind == "n" else f"{cell.coordinate}\t{kind}\t{cell.value}")

with zipfile.ZipFile(sys.argv[1]) as z:
    for name in sorted(n for n in z.namelist() if re.match(r"xl/drawings/drawing\d+\.xml$", n)):
        xml = z.read(name).decode("utf-8")
        for col, row in re.findall(r"<xdr:from><xdr:col>(\d+)</xdr:col>.*?<xdr:row>(\d+)</xdr:row>", xml):
            print(f"picture\t{get_column_letter(int(col) + 1)}{int(row) + 1}")
