#!/usr/bin/python3
"""Writes the DXF drawings the import tests read, with ezdxf (python3-ezdxf).

Run from this folder: /usr/bin/python3 make_fixtures.py
"""
import ezdxf


def frame_lines(version, name):
    doc = ezdxf.new(version)
    for layer in ("COL", "BEAM", "PTS", "ARCS"):
        doc.layers.add(layer)
    msp = doc.modelspace()
    # A portal: two columns and a beam sharing their top ends.
    msp.add_line((0, 0, 0), (0, 3000, 0), dxfattribs={"layer": "COL"})
    msp.add_line((6000, 0, 0), (6000, 3000, 0), dxfattribs={"layer": "COL"})
    msp.add_line((0, 3000, 0), (6000, 3000, 0), dxfattribs={"layer": "BEAM"})
    # Too short to be a member (0.0005 mm).
    msp.add_line((100, 100, 0), (100.0005, 100, 0), dxfattribs={"layer": "BEAM"})
    # A line with height, on the beam layer.
    msp.add_line((0, 3000, 0), (3000, 4500, 250), dxfattribs={"layer": "BEAM"})
    # Points on a layer with no lines, an arc on its own layer.
    msp.add_point((500, 700, 0), dxfattribs={"layer": "PTS"})
    msp.add_point((-250, 1200, 40), dxfattribs={"layer": "PTS"})
    msp.add_point((500, 700, 0), dxfattribs={"layer": "PTS"})  # the same point again
    msp.add_arc((3000, 0), 500, 0, 180, dxfattribs={"layer": "ARCS"})
    msp.add_text("label", dxfattribs={"layer": "COL", "insert": (10, 10)})
    doc.saveas(name)


def offset_points(name):
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    for x, y in ((1200, 800), (1800, 800), (1200, 2000)):
        msp.add_point((x, y, 0), dxfattribs={"layer": "GRID"})
    msp.add_line((1200, 800), (1800, 2000), dxfattribs={"layer": "GRID"})
    doc.saveas(name)


frame_lines("R12", "frame_r12.dxf")
frame_lines("R2018", "frame_r2018.dxf")
offset_points("offset_points.dxf")
