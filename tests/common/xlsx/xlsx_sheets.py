"""Reads every sheet of an .xlsx file straight from its XML parts and prints,
sheet by sheet in workbook order:
  sheet<TAB>name<TAB>active or -
  cell<TAB>kind<TAB>value   (kind s: a string cell, n: a number, f: a cell
                             that holds a formula, value as the file has it)
  picture<TAB>cell          (each picture's top-left anchor)
Then, as a second reader's view, "openpyxl<TAB>sheet!cell<TAB>value" for every
cell openpyxl finds."""
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

import openpyxl

M = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
R = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"
P = "{http://schemas.openxmlformats.org/package/2006/relationships}"


def text_of(si):
    return "".join(t.text or "" for t in si.iter(M + "t"))


def rels(z, part):
    folder, name = part.rsplit("/", 1)
    path = f"{folder}/_rels/{name}.rels"
    if path not in z.namelist():
        return {}
    out = {}
    for r in ET.fromstring(z.read(path)).iter(P + "Relationship"):
        target = r.get("Target")
        if not target.startswith("/"):
            parts = folder.split("/")
            for step in target.split("/"):
                if step == "..":
                    parts.pop()
                else:
                    parts.append(step)
            target = "/".join(parts)
        out[r.get("Id")] = target.lstrip("/")
    return out


with zipfile.ZipFile(sys.argv[1]) as z:
    shared = []
    if "xl/sharedStrings.xml" in z.namelist():
        shared = [text_of(si) for si in ET.fromstring(z.read("xl/sharedStrings.xml")).iter(M + "si")]
    book = ET.fromstring(z.read("xl/workbook.xml"))
    view = book.find(f"{M}bookViews/{M}workbookView")
    active = int(view.get("activeTab", "0")) if view is not None else 0
    book_rels = rels(z, "xl/workbook.xml")
    for index, sheet in enumerate(book.iter(M + "sheet")):
        part = book_rels[sheet.get(R + "id")]
        print(f"sheet\t{sheet.get('name')}\t{'active' if index == active else '-'}")
        root = ET.fromstring(z.read(part))
        for c in root.iter(M + "c"):
            v = c.find(M + "v")
            if c.find(M + "f") is not None:
                print(f"{c.get('r')}\tf\t{v.text if v is not None else ''}")
            elif c.get("t") == "s":
                print(f"{c.get('r')}\ts\t{shared[int(v.text)]}")
            elif c.get("t") == "inlineStr":
                print(f"{c.get('r')}\ts\t{text_of(c)}")
            elif v is not None:
                print(f"{c.get('r')}\tn\t{v.text}")
        for rid, target in rels(z, part).items():
            if "drawings/drawing" in target:
                xml = z.read(target).decode("utf-8")
                for col, row in re.findall(r"<xdr:from><xdr:col>(\d+)</xdr:col>.*?<xdr:row>(\d+)</xdr:row>", xml):
                    print(f"picture\t{openpyxl.utils.get_column_letter(int(col) + 1)}{int(row) + 1}")

for ws in openpyxl.load_workbook(sys.argv[1]).worksheets:
    for row in ws.iter_rows():
        for cell in row:
            if cell.value is not None:
                print(f"openpyxl\t{ws.title}!{cell.coordinate}\t{cell.value}")
