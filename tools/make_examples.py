#!/usr/bin/env python3
"""Generates the example objects: OBJ sources in examples/sources/, and from them, through
`3dotool import --fit`, the object files in examples/. The house is written as triangles in a
text STL as well, and the dodecahedron as a text PLY: importing either gives the same object
file as its OBJ.

Usage: tools/make_examples.py PATH/TO/3dotool

Each solid is built about the origin with its faces wound counter-clockwise seen from outside,
then turned a little (about Y, then about X) so that the viewer's first frame shows three sides.
"""
import itertools
import math
import pathlib
import subprocess
import sys

TOP = pathlib.Path(__file__).resolve().parent.parent
TURN_Y_DEGREES = 30
TURN_X_DEGREES = -20  # the top tips toward the eye


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def mean(points):
    return tuple(sum(c) / len(points) for c in zip(*points))


def outward_face(points):
    """The corners of a convex face about the origin, ordered counter-clockwise from outside."""
    centre = mean(points)
    first = sub(points[0], centre)
    side = cross(centre, first)
    return sorted(points, key=lambda p: math.atan2(dot(sub(p, centre), side),
                                                   dot(sub(p, centre), first)))


def faces_of_hull(vertices, size):
    """The faces of a regular solid: the sets of `size` vertices lying on one supporting plane."""
    faces = []
    for trio in itertools.combinations(vertices, 3):
        normal = cross(sub(trio[1], trio[0]), sub(trio[2], trio[0]))
        if dot(normal, trio[0]) < 0:
            normal = tuple(-c for c in normal)
        level = dot(normal, trio[0])
        if level <= 1e-9 or any(dot(normal, v) > level + 1e-9 for v in vertices):
            continue
        face = [v for v in vertices if abs(dot(normal, v) - level) < 1e-9]
        if len(face) == size and sorted(face) not in [sorted(f) for f in faces]:
            faces.append(face)
    return [outward_face(f) for f in faces]


def tetrahedron():
    return faces_of_hull([(1, 1, 1), (1, -1, -1), (-1, 1, -1), (-1, -1, 1)], 3)


def cube():
    return faces_of_hull(list(itertools.product((-1, 1), repeat=3)), 4)


def octahedron():
    units = [tuple(s if i == axis else 0 for i in range(3)) for axis in range(3) for s in (-1, 1)]
    return faces_of_hull(units, 3)


def icosahedron():
    phi = (1 + math.sqrt(5)) / 2
    vertices = []
    for a, b in itertools.product((-1, 1), repeat=2):
        vertices += [(0, a, b * phi), (a, b * phi, 0), (b * phi, 0, a)]
    return faces_of_hull(vertices, 3)


def dodecahedron():
    phi = (1 + math.sqrt(5)) / 2
    vertices = list(itertools.product((-1, 1), repeat=3))
    for a, b in itertools.product((-1, 1), repeat=2):
        vertices += [(0, a / phi, b * phi), (a / phi, b * phi, 0), (b * phi, 0, a / phi)]
    return faces_of_hull(vertices, 5)


def pyramid():
    apex = (0, 1.2, 0)
    base = [(-1, -0.8, -1), (1, -0.8, -1), (1, -0.8, 1), (-1, -0.8, 1)]
    faces = [[base[0], base[1], base[2], base[3]]]
    for i in range(4):
        faces.append([base[(i + 1) % 4], base[i], apex])
    return faces


def house():
    w, d, h, roof = 1.2, 0.9, 0.8, 1.5  # half width, half depth, wall height, ridge height
    fl, fr, br, bl = (-w, 0, -d), (w, 0, -d), (w, 0, d), (-w, 0, d)
    fl2, fr2, br2, bl2 = (-w, h, -d), (w, h, -d), (w, h, d), (-w, h, d)
    ridge_front, ridge_back = (0, roof, -d), (0, roof, d)
    proud = -d - 0.02  # door and window stand just before the front wall
    faces = [
        [fl, bl, br, fr],  # floor
        [fl, fr, fr2, ridge_front, fl2],  # front gable
        [br, bl, bl2, ridge_back, br2],  # back gable
        [bl, fl, fl2, bl2],  # left wall
        [fr, br, br2, fr2],  # right wall
        [fl2, ridge_front, ridge_back, bl2],  # left roof
        [fr2, br2, ridge_back, ridge_front],  # right roof
        [(-0.7, 0, proud), (-0.2, 0, proud), (-0.2, 0.6, proud), (-0.7, 0.6, proud)],  # door
        [(0.3, 0.25, proud), (0.8, 0.25, proud), (0.8, 0.6, proud), (0.3, 0.6, proud)],  # window
    ]
    lift = (roof / 2)  # about the middle of its height
    return [[(x, y - lift, z) for x, y, z in face] for face in faces]


SOLIDS = {
    "cube": cube,
    "pyramid": pyramid,
    "house": house,
    "tetra": tetrahedron,
    "octa": octahedron,
    "dodeca": dodecahedron,
    "icosa": icosahedron,
}


def turned(point):
    x, y, z = point
    a = math.radians(TURN_Y_DEGREES)
    x, z = x * math.cos(a) - z * math.sin(a), x * math.sin(a) + z * math.cos(a)
    b = math.radians(TURN_X_DEGREES)
    y, z = y * math.cos(b) - z * math.sin(b), y * math.sin(b) + z * math.cos(b)
    return (x, y, z)


def obj_text(name, faces):
    points, lines = [], [f"# {name}, made by tools/make_examples.py"]
    for face in faces:
        for p in face:
            if p not in points:
                points.append(p)
    lines += ["v %.12g %.12g %.12g" % turned(p) for p in points]
    lines += ["f " + " ".join(str(points.index(p) + 1) for p in face) for face in faces]
    return "\n".join(lines) + "\n"


def z_up(point):
    """The viewer's Y-up point as an STL holds it, Z-up (3dotool import stands it up again)."""
    x, y, z = point
    return (x, -z, y)


def stl_text(name, faces):
    lines = [f"solid {name}, made by tools/make_examples.py"]
    for face in faces:
        for i in range(1, len(face) - 1):
            lines += ["  facet normal 0 0 0", "    outer loop"]
            lines += ["      vertex %.12g %.12g %.12g" % z_up(turned(p))
                      for p in (face[0], face[i], face[i + 1])]
            lines += ["    endloop", "  endfacet"]
    return "\n".join(lines + [f"endsolid {name}"]) + "\n"


def ply_text(name, faces):
    points = []
    for face in faces:
        for p in face:
            if p not in points:
                points.append(p)
    lines = ["ply", "format ascii 1.0", f"comment {name}, made by tools/make_examples.py",
             f"element vertex {len(points)}", "property double x", "property double y",
             "property double z", f"element face {len(faces)}",
             "property list uchar int vertex_indices", "end_header"]
    lines += ["%.12g %.12g %.12g" % turned(p) for p in points]
    lines += [" ".join([str(len(face))] + [str(points.index(p)) for p in face]) for face in faces]
    return "\n".join(lines) + "\n"


# Other formats of the same objects: file name, writer, solid.
OTHER_SOURCES = [("house.stl", stl_text, "house"), ("dodeca.ply", ply_text, "dodeca")]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    tool = sys.argv[1]
    for name, build in SOLIDS.items():
        source = TOP / "examples" / "sources" / f"{name}.obj"
        source.write_text(obj_text(name, build()))
        target = TOP / "examples" / f"{name}.3do"
        subprocess.run([tool, "import", str(source), str(target), "--fit"], check=True)
        print(f"{target.relative_to(TOP)}: {len(build())} polygons")
    for file_name, write, name in OTHER_SOURCES:
        source = TOP / "examples" / "sources" / file_name
        source.write_text(write(name, SOLIDS[name]()))
        print(f"{source.relative_to(TOP)}")


if __name__ == "__main__":
    main()
