# Draws a drawing file as python3-ezdxf's own drawing add-on does (the one its "draw"
# command uses), into a picture of a given size that shows a given box of the drawing:
#   ezdxf_picture.py FILE OUT.png WIDTH HEIGHT XMIN YMIN XMAX YMAX [QUERY;...]
# What the queries last find is first removed from FILE: the objects this ezdxf draws
# otherwise than they are (construction lines and rays only so far, no frame for an image
# whose file is missing, a periodic spline beyond its control points' hull).
import sys
import ezdxf
import matplotlib
matplotlib.use('Agg')
import matplotlib.pyplot as plt
from ezdxf.addons.drawing import RenderContext, Frontend
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend

path, out = sys.argv[1], sys.argv[2]
width, height = int(sys.argv[3]), int(sys.argv[4])
x0, y0, x1, y1 = (float(v) for v in sys.argv[5:9])
doc = ezdxf.readfile(path)
if len(sys.argv) > 9:
    msp = doc.modelspace()
    for kind in sys.argv[9].split(';'):
        for entity in msp.query(kind):
            msp.delete_entity(entity)
    doc.saveas(path)
fig = plt.figure(figsize=(width / 100, height / 100), dpi=100)
ax = fig.add_axes([0, 0, 1, 1])
ax.set_axis_off()
Frontend(RenderContext(doc), MatplotlibBackend(ax)).draw_layout(doc.modelspace(), finalize=False)
ax.set_xlim(x0, x1)
ax.set_ylim(y0, y1)
fig.savefig(out, dpi=100, facecolor='black')
