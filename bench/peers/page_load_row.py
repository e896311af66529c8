# The page load's row of scripts/bench_peers.sh, from page_load.mjs's lines "RATIO OURS PEER".
import statistics
import sys

rounds = [[float(x) for x in line.split()] for line in sys.stdin if line.strip()]
ratios = sorted(r[0] for r in rounds)
ours = statistics.median(r[1] for r in rounds)
peer = statistics.median(r[2] for r in rounds)
ratio = statistics.median(ratios)
print("%-58s %-26s %-26s %s %s" % (
    "page load to the first lit canvas / a minimal page's",
    "%.2f (%.2f to %.2f)x" % (ratio, ratios[0], ratios[-1]), "%.0f ms / %.0f ms" % (ours, peer),
    "2.5x", "held" if ratio <= 2.5 else "MISSED"))
