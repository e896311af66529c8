# The runs of scripts/bench_peers.sh: each of the project's figures beside its floor or peer,
# measured in the same rounds, one after the other, and the ratio of each round's pair.
# Usage: python3 run_peers.py TOOL PEER BENCH MODELS WASM ROUNDS
import json
import os
import statistics
import subprocess
import sys
import time

tool, peer, bench, models, wasm, rounds = sys.argv[1:7]
rounds = int(rounds)
out = os.path.join(models, "out.3do")


def run(words):
    """Wall seconds and peak resident bytes of one run, its output thrown away."""
    start = time.perf_counter()
    child = subprocess.Popen(words, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(child.pid, 0)
    return time.perf_counter() - start, usage.ru_maxrss * 1024


def spread(values, unit="", scale=1.0, digits=2):
    v = sorted(x * scale for x in values)
    return "%.*f%s (%.*f to %.*f)" % (digits, statistics.median(v), unit, digits, v[0], digits,
                                      v[-1])


def verdict(value, goal):
    return "held" if value <= goal else "MISSED"


def import_words(model, *options):
    return [tool, "import", os.path.join(models, model), out, "--force", *options]


wc = ["wc", "-l", os.path.join(models, "torus-1m.obj")]
pairs = {
    "refusal": (import_words("torus-1m.obj", "--no-merge"), wc),
    "merging": (import_words("torus-1m.obj"), wc),
    "reduce-1m": (import_words("torus-1m.obj", "--reduce"),
                  [peer, os.path.join(models, "torus-1m.obj")]),
}
alone = {
    "reduce-1k": import_words("torus-1k.obj", "--reduce"),
    "merging-stl": import_words("torus-1m.stl"),
    "merging-ply": import_words("torus-1m.ply"),
}
times = {name: ([], []) for name in pairs}
peaks = {name: [] for name in list(pairs) + list(alone)}
seconds = {name: [] for name in alone}
for _ in range(rounds):
    for name, (ours, theirs) in pairs.items():
        a, peak = run(ours)
        b, _ = run(theirs)
        times[name][0].append(a)
        times[name][1].append(b)
        peaks[name].append(peak)
    for name, words in alone.items():
        a, peak = run(words)
        seconds[name].append(a)
        peaks[name].append(peak)

# The frame: Google Benchmark's repetitions of the frame and of its floor, interleaved.
frames = json.loads(subprocess.run(
    [bench, "--benchmark_filter=^BM_RedrawFrameWorstCase/fill:1/parallel:1$|^BM_FrameFloorWorstCase$",
     "--benchmark_repetitions=%d" % max(rounds, 5), "--benchmark_enable_random_interleaving=true",
     "--benchmark_format=json"], capture_output=True, check=True, text=True).stdout)
runs = {"frame": [], "floor": []}
for b in frames["benchmarks"]:
    if b.get("run_type") == "iteration":
        runs["floor" if "Floor" in b["name"] else "frame"].append(b["real_time"])

print("%-58s %-26s %-26s %s" % ("figure", "ratio: median (range)", "project, median", "goal"))


def row(what, ratios, absolute, goal, shown_goal):
    print("%-58s %-26s %-26s %s %s" % (what, spread(ratios) + "x", absolute, shown_goal,
                                       verdict(statistics.median(ratios), goal)))


ratios = [a / b for a, b in zip(runs["frame"], runs["floor"])]
row("viewer worst frame (30 x 11, filled, parallel) / its floor", ratios,
    "%.0f us / %.0f us" % (statistics.median(runs["frame"]), statistics.median(runs["floor"])),
    5, "5x")
for name, what, goal in (("refusal", "import --no-merge refusing 1M triangles / wc -l", 3),
                         ("merging", "merging import of the same file / wc -l", 20),
                         ("reduce-1m", "--reduce of 1M triangles / meshoptimizer peer", 1.5)):
    ours, theirs = times[name]
    row(what, [a / b for a, b in zip(ours, theirs)],
        "%.0f ms / %.0f ms" % (1000 * statistics.median(ours), 1000 * statistics.median(theirs)),
        goal, "%gx" % goal)
one_k = statistics.median(seconds["reduce-1k"])
print("%-58s %-26s %-26s %s %s" % ("--reduce of 1k triangles", "-",
                                   spread(seconds["reduce-1k"], " s"), "0.15 s",
                                   verdict(one_k, 0.15)))
for name, what in (("merging", "OBJ"), ("merging-stl", "binary STL"), ("merging-ply", "binary PLY")):
    per_face = statistics.median(peaks[name]) / 1e6
    print("%-58s %-26s %-26s %s %s" % ("merging import of 1M triangles, %s: peak a face" % what,
                                       "-", "%.0f bytes" % per_face, "80 bytes",
                                       verdict(per_face, 80)))
peak = statistics.median(peaks["reduce-1m"]) / 1e6
print("%-58s %-26s %-26s %s %s" % ("--reduce of 1M triangles: peak memory", "-", "%.0f MB" % peak,
                                   "160 MB", verdict(peak, 160)))
# The page's program, and beside it the page's other programs (the import worker's modules).
site = os.path.dirname(wasm)
for name in sorted(os.listdir(site)) if os.path.isdir(site) else []:
    if name.endswith(".wasm"):
        data = subprocess.run(["gzip", "-9", "-c", os.path.join(site, name)], capture_output=True,
                              check=True).stdout
        # The goal is the program's; the others are fetched only when a model is imported.
        goal = ("150 KiB " + verdict(len(data) / 1024, 150)) if name == "tessaloom.wasm" else ""
        print("%-58s %-26s %-26s %s" % (name + ", gzip -9", "-", "%.0f KiB" % (len(data) / 1024),
                                        goal))
