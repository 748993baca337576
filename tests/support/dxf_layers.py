"""Reads a DXF file with ezdxf as any reader would, its text encoding taken
from the file itself (no hint), and prints what the file says of itself and
of its layers, one item a line, fields separated by tabs (UTF-8):
"version" and the DXF version, "codepage" and $DWGCODEPAGE, "encoding" and
the encoding the reader chose, "errors" and the audit's error count, then
"entity", layer and colour of every entity in the model space, the colour
only when it is an integer ("not an integer" otherwise)."""
import sys

import ezdxf


def main() -> int:
    doc = ezdxf.readfile(sys.argv[1])
    auditor = doc.audit()
    out = [
        ["version", doc.dxfversion],
        ["codepage", str(doc.header.get("$DWGCODEPAGE", ""))],
        ["encoding", doc.encoding],
        ["errors", str(len(auditor.errors))],
    ]
    for e in doc.modelspace():
        color = e.dxf.color
        out.append(["entity", e.dxf.layer, str(color) if isinstance(color, int) else "not an integer"])
    sys.stdout.buffer.write(("\n".join("\t".join(f) for f in out) + "\n").encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
