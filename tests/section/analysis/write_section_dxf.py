#!/usr/bin/env python3
"""Writes the test drawing of the section DXF import with ezdxf, an
independent DXF writer: on layer "OUTER" a closed polyline 120 x 80 (an
LWPOLYLINE, or in R12 a POLYLINE) with
its corner at (20000, 30000) (far from the origin), on layer "HOLES" a
circle of radius 10 and a rounded slot (two lines, two half arcs), and on
layer "OTHER" a LINE that is not part of the section. Usage:
write_section_dxf.py PATH [DXFVERSION]."""
import sys

import ezdxf

doc = ezdxf.new(sys.argv[2] if len(sys.argv) > 2 else "R2000")
msp = doc.modelspace()
ox, oy = 20000.0, 30000.0
corners = [(ox, oy), (ox + 120, oy), (ox + 120, oy + 80), (ox, oy + 80)]
if doc.dxfversion == "AC1009":  # R12 has no LWPOLYLINE: a POLYLINE of VERTEX entities
    msp.add_polyline2d(corners, close=True, dxfattribs={"layer": "OUTER"})
else:
    msp.add_lwpolyline(corners, close=True, dxfattribs={"layer": "OUTER"})
msp.add_circle((ox + 30, oy + 40), 10, dxfattribs={"layer": "HOLES"})
# The slot: centres (70, 40) and (95, 40), radius 8.
msp.add_line((ox + 70, oy + 32), (ox + 95, oy + 32), dxfattribs={"layer": "HOLES"})
msp.add_arc((ox + 95, oy + 40), 8, -90, 90, dxfattribs={"layer": "HOLES"})
msp.add_line((ox + 95, oy + 48), (ox + 70, oy + 48), dxfattribs={"layer": "HOLES"})
msp.add_arc((ox + 70, oy + 40), 8, 90, 270, dxfattribs={"layer": "HOLES"})
msp.add_line((0, 0), (5, 5), dxfattribs={"layer": "OTHER"})
doc.saveas(sys.argv[1])
