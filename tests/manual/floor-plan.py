# A small floor plan as a drafter draws one, written with python3-ezdxf: walls, doors and
# windows as blocks with attributes (rotated, mirrored, arrayed), room names in texts and
# paragraph texts, a hatched column, dimensions, a dashed axis, coloured layers, one off
# and one frozen.
#   floor-plan.py OUT.dxf
import sys
import ezdxf
from ezdxf.enums import TextEntityAlignment

doc = ezdxf.new('R2000', setup=True)
doc.header['$LTSCALE'] = 0.5
doc.layers.add('WALLS', color=7, lineweight=50)
doc.layers.add('DOORS', color=3)
doc.layers.add('WINDOWS', color=4)
doc.layers.add('TEXT', color=2)
doc.layers.add('AXES', color=1, linetype='CENTER')
doc.layers.add('DIMS', color=6)
doc.layers.add('HATCH', color=8)
doc.layers.add('FURNITURE', color=30)
doc.layers.add('NOTES', color=5).off()
doc.layers.add('OLD', color=1).freeze()

door = doc.blocks.new('DOOR')
door.add_line((0, 0), (0, 0.9))
door.add_arc((0, 0), 0.9, 0, 90)
door.add_attdef('TAG', (0.1, -0.35), dxfattribs={'height': 0.2})
window = doc.blocks.new('WINDOW')
for y in (0, 0.1, 0.2):
    window.add_line((0, y), (1.2, y))
window.add_line((0, 0), (0, 0.2))
window.add_line((1.2, 0), (1.2, 0.2))
chair = doc.blocks.new('CHAIR')
chair.add_lwpolyline([(0, 0), (0.45, 0), (0.45, 0.45), (0, 0.45)], close=True, dxfattribs={'color': 0})
chair.add_line((0, 0.45), (0.45, 0.45), dxfattribs={'lineweight': 50})
table = doc.blocks.new('TABLE')
table.add_circle((0, 0), 0.6)
for angle, (x, y) in ((0, (-0.22, 0.7)), (90, (-0.7, -0.22)), (180, (0.22, -0.7)), (270, (0.7, 0.22))):
    table.add_blockref('CHAIR', (x, y), dxfattribs={'rotation': angle})

msp = doc.modelspace()
walls = {'layer': 'WALLS'}
outer = [(0, 0), (12, 0), (12, 8), (0, 8)]
inner = [(0.3, 0.3), (11.7, 0.3), (11.7, 7.7), (0.3, 7.7)]
msp.add_lwpolyline(outer, close=True, dxfattribs=walls)
msp.add_lwpolyline(inner, close=True, dxfattribs=walls)
msp.add_line((7, 0.3), (7, 7.7), dxfattribs=walls)
msp.add_line((7.3, 0.3), (7.3, 4), dxfattribs=walls)
msp.add_line((7.3, 5), (7.3, 7.7), dxfattribs=walls)
msp.add_line((7.3, 4), (11.7, 4), dxfattribs=walls)

def door_at(at, tag, **attribs):
    ref = msp.add_blockref('DOOR', at, dxfattribs={'layer': 'DOORS', **attribs})
    ref.add_attrib('TAG', tag, (at[0] + 0.1, at[1] - 0.35), dxfattribs={'height': 0.2, 'layer': 'TEXT'})
door_at((7.3, 4.05), 'D1')
door_at((7, 2), 'D2', rotation=90)
door_at((2, 0.3), 'D3', xscale=-1)
msp.add_blockref('WINDOW', (1.5, 7.7), dxfattribs={'layer': 'WINDOWS', 'column_count': 3, 'column_spacing': 1.8})
msp.add_blockref('WINDOW', (8.5, 7.7), dxfattribs={'layer': 'WINDOWS'})
msp.add_blockref('WINDOW', (12, 1.2), dxfattribs={'layer': 'WINDOWS', 'rotation': 90})
msp.add_blockref('TABLE', (3.5, 4.5), dxfattribs={'layer': 'FURNITURE'})
msp.add_blockref('CHAIR', (9, 1), dxfattribs={'layer': 'FURNITURE', 'color': 1, 'column_count': 3,
                                               'row_count': 2, 'column_spacing': 0.7, 'row_spacing': 0.8})
msp.add_ellipse((9.5, 6), major_axis=(1.2, 0), ratio=0.45, dxfattribs={'layer': 'FURNITURE'})
msp.add_spline([(8, 4.6), (8.8, 5.4), (10.2, 4.8), (11.2, 5.5)], dxfattribs={'layer': 'FURNITURE', 'color': 92})

msp.add_text('LIVING ROOM', dxfattribs={'layer': 'TEXT', 'height': 0.35}).set_placement(
    (3.5, 2.2), align=TextEntityAlignment.MIDDLE_CENTER)
msp.add_text('Bedroom', dxfattribs={'layer': 'TEXT', 'height': 0.3, 'oblique': 15}).set_placement(
    (9.5, 7), align=TextEntityAlignment.MIDDLE_CENTER)
msp.add_mtext('KITCHEN\\P{\\H0.6x;\\C7;tiles 30 %%p 0.5}', dxfattribs={
    'layer': 'TEXT', 'char_height': 0.3, 'insert': (9.5, 3.2), 'attachment_point': 5})
msp.add_text('Notes stay hidden', dxfattribs={'layer': 'NOTES', 'height': 0.3, 'insert': (1, 1)})
msp.add_line((0, 0), (12, 8), dxfattribs={'layer': 'OLD'})

column = msp.add_hatch(color=256, dxfattribs={'layer': 'HATCH'})
column.paths.add_polyline_path([(6.4, 6.4), (7.0, 6.4), (7.0, 7.0), (6.4, 7.0)], is_closed=True)
stairs = msp.add_hatch(dxfattribs={'layer': 'HATCH'})
stairs.set_pattern_fill('ANSI31', scale=0.5)
stairs.paths.add_polyline_path([(0.3, 5.5), (1.5, 5.5), (1.5, 7.7), (0.3, 7.7)], is_closed=True)

for x in (0.15, 7.15, 11.85):
    msp.add_line((x, -1), (x, 9), dxfattribs={'layer': 'AXES'})
dims = {'layer': 'DIMS'}
msp.add_linear_dim(base=(0, -0.6), p1=(0, 0), p2=(7, 0), dxfattribs=dims).render()
msp.add_linear_dim(base=(0, -0.6), p1=(7, 0), p2=(12, 0), dxfattribs=dims).render()
msp.add_linear_dim(base=(12.8, 0), p1=(12, 0), p2=(12, 8), angle=90, dxfattribs=dims).render()
msp.add_leader([(5.5, 6.5), (6.3, 6.6)], dxfattribs={'layer': 'DIMS'})
doc.saveas(sys.argv[1])
