"""Reads a DXF file with ezdxf and prints its model-space entities, one per
line, fields separated by tabs: type, layer, colour, then the coordinates
(and radius or height) as Python reprs, and for TEXT the text itself.

Usage: read_dxf_entities.py FILE ENCODING
"""
import sys

import ezdxf


def main() -> int:
    path, encoding = sys.argv[1], sys.argv[2]
    doc = ezdxf.readfile(path, encoding=encoding)
    out = []
    for e in doc.modelspace():
        kind = e.dxftype()
        fields = [kind, e.dxf.layer, str(e.dxf.color)]
        if kind == "CIRCLE":
            fields += [repr(e.dxf.center.x), repr(e.dxf.center.y), repr(e.dxf.radius)]
        elif kind == "LINE":
            fields += [repr(e.dxf.start.x), repr(e.dxf.start.y), repr(e.dxf.end.x), repr(e.dxf.end.y)]
        elif kind == "POINT":
            fields += [repr(e.dxf.location.x), repr(e.dxf.location.y)]
        elif kind == "TEXT":
            fields += [repr(e.dxf.insert.x), repr(e.dxf.insert.y), repr(e.dxf.height), e.dxf.text]
        out.append("\t".join(fields))
    sys.stdout.buffer.write(("\n".join(out) + "\n").encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
