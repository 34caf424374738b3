import sys, ezdxf, math
from ezdxf.math import Vec3

# Compares two drawing files as python3-ezdxf reads them: every object of the model and
# of each block with its kind, layer, colour, linetype, lineweight, its other DXF values
# and its geometry (numbers within 1e-9 of the object's size), the blocks, and the layers,
# linetypes and text styles of the first. Prints each difference, and what ezdxf's audit
# finds in the second file.
import sys, ezdxf, math
from ezdxf.math import Vec3

# Skipped: what only links objects within one file (handles, owners).
SKIP = {'handle', 'owner', 'paperspace', 'image_def_handle', 'image_def_reactor_handle'}
# Values a writer may leave out or write as their meaning's default alike; the dimension's
# measurement is only a cache of what its block shows.
DEFAULTS = {'line_spacing_factor': 1.0, 'leader_length': 0.0, 'width': 0.0,
            'flip_arrow_1': 0, 'flip_arrow_2': 0, 'actual_measurement': None}

def flat(v):
    if isinstance(v, (Vec3, tuple, list)) and not isinstance(v, str):
        return [x for item in v for x in flat(item)] if not isinstance(v, Vec3) else [v.x, v.y, v.z]
    return [v]

def dxf_values(e, keys):
    out = {}
    for key in keys:
        if key in SKIP: continue
        try:
            value = e.dxf.get(key, e.dxf.get_default(key))
        except Exception:
            continue
        if key in DEFAULTS and (value is None or DEFAULTS[key] is None):
            value = DEFAULTS[key]
        out[key] = value
    return out

def geometry(e):
    k = e.dxftype()
    if k == 'LWPOLYLINE': return [list(p) for p in e.get_points('xyseb')]
    if k == 'POLYLINE': return [[*v.dxf.location, v.dxf.get('start_width', 0), v.dxf.get('end_width', 0), v.dxf.get('bulge', 0)] for v in e.vertices]
    if k == 'SPLINE': return [list(e.knots), list(e.weights), [list(p) for p in e.control_points], [list(p) for p in e.fit_points]]
    if k == 'LEADER': return [list(v) for v in e.vertices]
    if k == 'INSERT': return [(a.dxf.tag, a.dxf.text, a.dxf.layer, list(a.dxf.insert), a.dxf.height) for a in e.attribs]
    if k == 'MTEXT': return [e.text]
    if k == 'HATCH':
        paths = []
        for p in e.paths:
            if p.type.name == 'POLYLINE_PATH' or type(p).__name__ == 'PolylinePath':
                paths.append(['poly', int(p.path_type_flags), int(p.is_closed), [list(v) for v in p.vertices]])
            else:
                edges = []
                for ed in p.edges:
                    t = type(ed).__name__
                    if t == 'LineEdge': edges.append([t, list(ed.start), list(ed.end)])
                    elif t == 'ArcEdge': edges.append([t, list(ed.center), ed.radius, ed.start_angle, ed.end_angle, int(ed.ccw)])
                    elif t == 'EllipseEdge': edges.append([t, list(ed.center), list(ed.major_axis), ed.ratio, ed.start_angle, ed.end_angle, int(ed.ccw)])
                    else: edges.append([t, ed.degree, list(ed.knot_values), [list(c) for c in ed.control_points], list(ed.weights), [list(c) for c in ed.fit_points]])
                paths.append(['edges', int(p.path_type_flags), edges])
        pattern = [[l.angle, list(l.base_point), list(l.offset), list(l.dash_length_items)] for l in e.pattern.lines] if e.pattern else []
        return [paths, pattern]
    return []

def close(a, b, size):
    if isinstance(a, bool) or isinstance(b, bool): return a == b
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return abs(a - b) <= 1e-9 * max(1.0, size)
    return a == b

def size_of(values):
    nums = [abs(x) for x in values if isinstance(x, (int, float)) and not isinstance(x, bool)]
    return max(nums, default=1.0)

def same(a, b, size):
    fa, fb = flat(a), flat(b)
    if len(fa) != len(fb): return False
    return all(close(x, y, size) for x, y in zip(fa, fb))

def compare_entities(where, ea, eb, problems):
    if len(ea) != len(eb):
        problems.append('%s: %d objects, then %d: %s / %s' % (where, len(ea), len(eb), [e.dxftype() for e in ea], [e.dxftype() for e in eb]))
        return
    for i, (a, b) in enumerate(zip(ea, eb)):
        if a.dxftype() != b.dxftype():
            problems.append('%s #%d: %s became %s' % (where, i, a.dxftype(), b.dxftype())); continue
        keys = set(a.dxf.all_existing_dxf_attribs()) | set(b.dxf.all_existing_dxf_attribs())
        va, vb = dxf_values(a, keys), dxf_values(b, keys)
        size = size_of(flat(list(va.values())) + flat(geometry(a)))
        for key in sorted(va.keys() | vb.keys()):
            if not same(va.get(key), vb.get(key), size):
                problems.append('%s #%d %s %s: %r then %r' % (where, i, a.dxftype(), key, va.get(key), vb.get(key)))
        if not same(geometry(a), geometry(b), size):
            problems.append('%s #%d %s geometry: %r then %r' % (where, i, a.dxftype(), geometry(a), geometry(b)))

def table(doc, name):
    return {e.dxf.name.upper(): e for e in getattr(doc, name)}

a, b = ezdxf.readfile(sys.argv[1]), ezdxf.readfile(sys.argv[2])
problems = []
compare_entities('model', list(a.modelspace()), list(b.modelspace()), problems)
blocks_a = {blk.name.upper(): blk for blk in a.blocks if not blk.name.upper().startswith(('*MODEL_SPACE', '*PAPER_SPACE'))}
blocks_b = {blk.name.upper(): blk for blk in b.blocks if not blk.name.upper().startswith(('*MODEL_SPACE', '*PAPER_SPACE'))}
if blocks_a.keys() != blocks_b.keys(): problems.append('blocks %s then %s' % (sorted(blocks_a), sorted(blocks_b)))
for name in blocks_a.keys() & blocks_b.keys():
    if not same(list(blocks_a[name].block.dxf.base_point), list(blocks_b[name].block.dxf.base_point), 1): problems.append('block %s base point' % name)
    compare_entities('block ' + name, list(blocks_a[name]), list(blocks_b[name]), problems)
for t, fields in (('layers', ('color', 'true_color', 'linetype', 'lineweight', 'flags', 'plot')), ('linetypes', ('description',)), ('styles', ('font', 'width', 'oblique', 'height'))):
    ta, tb = table(a, t), table(b, t)
    if not ta.keys() <= tb.keys(): problems.append('%s %s then %s' % (t, sorted(ta), sorted(tb)))
    for n in ta.keys() & tb.keys():
        for f in fields:
            if t == 'linetypes' and n in ('BYLAYER', 'BYBLOCK', 'CONTINUOUS'): continue
            x, y = ta[n].dxf.get(f), tb[n].dxf.get(f)
            if x != y and not (isinstance(x, float) and close(x, y or 0, 1)): problems.append('%s %s %s: %r then %r' % (t, n, f, x, y))
        if t == 'linetypes' and n not in ('BYLAYER', 'BYBLOCK', 'CONTINUOUS'):
            pa, pb = list(ta[n].pattern_tags.tags), list(tb[n].pattern_tags.tags)
            if [x.value for x in pa if x.code == 49] != [x.value for x in pb if x.code == 49]: problems.append('linetype %s pattern' % n)
    if t == 'layers':
        for n in ta.keys() & tb.keys():
            if ta[n].is_on() != tb[n].is_on() or ta[n].is_frozen() != tb[n].is_frozen(): problems.append('layer %s on/frozen' % n)
errors = b.audit().errors
for p in problems: print(p)
for e in errors: print('audit:', e)
