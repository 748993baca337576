"""Reads a DXF file with ezdxf and prints, after the audit's error count, the
number of entities of each type on each layer: "layer type count" lines;
then "text layer content" for every TEXT entity."""
import collections
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1], encoding="cp932")
auditor = doc.audit()
print("errors", len(auditor.errors))
counts = collections.Counter((e.dxf.layer, e.dxftype()) for e in doc.modelspace())
for (layer, kind), n in sorted(counts.items()):
    print(layer, kind, n)
for e in doc.modelspace().query("TEXT"):
    print("text", e.dxf.layer, e.dxf.text)
