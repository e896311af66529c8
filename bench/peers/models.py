# The models of scripts/bench_peers.sh: the benchmarks' torus (bench/model_import_bench.cpp) as
# an OBJ of 1 000 000 triangles and of 1 000, and the large one as a binary STL and PLY too.
import math
import struct
import sys


def torus(rings, segments):
    points = []
    for i in range(rings):
        for j in range(segments):
            u = 2 * math.pi * i / rings
            v = 2 * math.pi * j / segments
            points.append(((3 + math.cos(v)) * math.cos(u), (3 + math.cos(v)) * math.sin(u),
                           math.sin(v) + 0.001 * math.sin(7 * u)))
    faces = []
    for i in range(rings):
        for j in range(segments):
            a = i * segments + j
            b = (i + 1) % rings * segments + j
            c = (i + 1) % rings * segments + (j + 1) % segments
            d = i * segments + (j + 1) % segments
            faces += [(a, b, c), (a, c, d)]
    return points, faces


def write_obj(path, points, faces):
    with open(path, "w") as f:
        f.write("".join("v %.6f %.6f %.6f\n" % p for p in points))
        f.write("".join("f %d %d %d\n" % (a + 1, b + 1, c + 1) for a, b, c in faces))


def write_stl(path, points, faces):
    with open(path, "wb") as f:
        f.write(b"torus".ljust(80, b" ") + struct.pack("<I", len(faces)))
        for face in faces:
            f.write(struct.pack("<3f", 0, 0, 0))
            for p in face:
                f.write(struct.pack("<3f", *points[p]))
            f.write(b"\0\0")


def write_ply(path, points, faces):
    with open(path, "wb") as f:
        f.write(("ply\nformat binary_little_endian 1.0\nelement vertex %d\n"
                 "property float x\nproperty float y\nproperty float z\nelement face %d\n"
                 "property list uchar int vertex_indices\nend_header\n"
                 % (len(points), len(faces))).encode())
        f.write(b"".join(struct.pack("<3f", *p) for p in points))
        f.write(b"".join(struct.pack("<B3i", 3, *face) for face in faces))


folder = sys.argv[1]
small = torus(25, 20)
write_obj(folder + "/torus-1k.obj", *small)
large = torus(1000, 500)
write_obj(folder + "/torus-1m.obj", *large)
write_stl(folder + "/torus-1m.stl", *large)
write_ply(folder + "/torus-1m.ply", *large)
