# A sheet of part drawings as a drafter draws them, written with python3-ezdxf: a flange
# plate with its outline, bolt holes as blocks with centre marks, slots of arcs, a hatched
# section, dimension-like texts and notes, drawn forty times over the sheet in rows, so
# that zoomed out each part and its texts span a few pixels.
#   part-sheet.py OUT.dxf
import math
import sys
import ezdxf

doc = ezdxf.new('R2000', setup=True)
doc.layers.add('OUTLINE', color=7)
doc.layers.add('HOLES', color=4)
doc.layers.add('CENTRE', color=1, linetype='CENTER')
doc.layers.add('TEXT', color=2)
doc.layers.add('HATCH', color=8)
doc.header['$LTSCALE'] = 0.5

hole = doc.blocks.new('HOLE')
hole.add_circle((0, 0), 3, dxfattribs={'layer': 'HOLES'})
hole.add_line((-4.5, 0), (4.5, 0), dxfattribs={'layer': 'CENTRE'})
hole.add_line((0, -4.5), (0, 4.5), dxfattribs={'layer': 'CENTRE'})

msp = doc.modelspace()
for row in range(5):
    for column in range(8):
        x, y = column * 160.0, row * 130.0
        outline = [(x, y), (x + 120, y), (x + 120, y + 80), (x + 100, y + 100), (x, y + 100)]
        msp.add_lwpolyline(outline, close=True, dxfattribs={'layer': 'OUTLINE'})
        for hx, hy in ((15, 15), (105, 15), (15, 85), (85, 85)):
            msp.add_blockref('HOLE', (x + hx, y + hy), dxfattribs={'rotation': 15 * column})
        msp.add_circle((x + 60, y + 50), 22, dxfattribs={'layer': 'OUTLINE'})
        msp.add_arc((x + 60, y + 50), 30, 20, 160, dxfattribs={'layer': 'OUTLINE'})
        msp.add_arc((x + 60, y + 50), 36, 20, 160, dxfattribs={'layer': 'OUTLINE'})
        msp.add_line((x + 60 + 30 * math.cos(math.radians(20)), y + 50 + 30 * math.sin(math.radians(20))),
                     (x + 60 + 36 * math.cos(math.radians(20)), y + 50 + 36 * math.sin(math.radians(20))),
                     dxfattribs={'layer': 'OUTLINE'})
        hatch = msp.add_hatch(color=8, dxfattribs={'layer': 'HATCH'})
        hatch.set_pattern_fill('ANSI31', scale=0.5)
        hatch.paths.add_polyline_path([(x + 5, y + 40), (x + 25, y + 40), (x + 25, y + 60), (x + 5, y + 60)])
        solid = msp.add_hatch(color=5, dxfattribs={'layer': 'HATCH'})
        solid.paths.add_polyline_path([(x + 100, y + 40), (x + 112, y + 40), (x + 112, y + 52)])
        msp.add_text(f'PLATE {row * 8 + column + 1}', dxfattribs={
            'layer': 'TEXT', 'height': 5, 'insert': (x, y - 10)})
        msp.add_text('%%c44 H7', dxfattribs={'layer': 'TEXT', 'height': 3.5, 'insert': (x + 45, y + 76)})
        msp.add_text('4x M6', dxfattribs={'layer': 'TEXT', 'height': 2.5, 'rotation': 90,
                                          'insert': (x + 10, y + 25)})
        msp.add_line((x - 5, y + 50), (x + 125, y + 50), dxfattribs={'layer': 'CENTRE'})
doc.saveas(sys.argv[1])
