"""Reads a DXF file with ezdxf, its encoding taken from the file itself, and
prints its audit's error count ("errors" and the count), then every entity
of the model space, one a line, fields separated by tabs (UTF-8): "entity",
its type, its layer, its colour (an integer, 256 for the layer's) and for
a TEXT its text."""
import sys

import ezdxf


def main() -> int:
    doc = ezdxf.readfile(sys.argv[1])
    auditor = doc.audit()
    out = [["errors", str(len(auditor.errors))]]
    for e in doc.modelspace():
        text = e.dxf.text if e.dxftype() == "TEXT" else ""
        out.append(["entity", e.dxftype(), e.dxf.layer, str(e.dxf.color), text])
    sys.stdout.buffer.write(("\n".join("\t".join(f) for f in out) + "\n").encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
