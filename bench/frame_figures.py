#!/usr/bin/env python3
"""Prints the figures of a stretch of frames (bench/play.sh): the lines the
frame probe wrote for each presented frame (FRAME_PROBE_FRAMES, see
bench/window/frame_probe.c) from line `first` on, and the renderer's lines
in the game's log (AURENFIELD_RENDER_STATS=fragments) from line `log_first`
on, both to their end.

usage: frame_figures.py <frames file> <first> <game.log> <log_first>

Printed: frames, fps, the frame times' median, p95, p99 and worst (ms,
present to present), CPU a frame (ms, the whole process), fill a frame
(screens of fragments, the renderer's own count, from its lines of each
second that fall in the stretch; "-" without any), and the most resident
memory (MB).
"""
import re
import sys


def percentile(sorted_values, share):
    if not sorted_values:
        return 0.0
    k = min(len(sorted_values) - 1, max(0, int(round(share * (len(sorted_values) - 1)))))
    return sorted_values[k]


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__)
    frames_path, first, log_path, log_first = argv[1], int(argv[2]), argv[3], int(argv[4])
    rows = []
    with open(frames_path) as f:
        for n, line in enumerate(f):
            if n < first:
                continue
            parts = line.split()
            if len(parts) >= 4:
                rows.append([float(p) for p in parts[:4]])
    fill = []
    with open(log_path, errors="replace") as f:
        for n, line in enumerate(f):
            if n < log_first:
                continue
            m = re.search(r"render: frames=(\d+) .*fill_screens_per_frame=([0-9.]+)", line)
            if m:
                fill.append((int(m.group(1)), float(m.group(2))))
    if len(rows) < 2:
        print("frames=%d fps=- median_ms=- p95_ms=- p99_ms=- worst_ms=- cpu_ms_per_frame=- "
              "fill_screens_per_frame=- rss_mb=-" % len(rows))
        return
    gaps = sorted(b[0] - a[0] for a, b in zip(rows, rows[1:]))
    span = rows[-1][0] - rows[0][0]
    frames = len(rows) - 1
    cpu = (rows[-1][1] - rows[0][1]) / frames
    filled = sum(n for n, _ in fill)
    fill_text = "%.2f" % (sum(n * v for n, v in fill) / filled) if filled else "-"
    print("frames=%d fps=%.1f median_ms=%.1f p95_ms=%.1f p99_ms=%.1f worst_ms=%.1f cpu_ms_per_frame=%.1f "
          "fill_screens_per_frame=%s rss_mb=%.0f"
          % (frames, frames * 1000.0 / span, percentile(gaps, 0.5), percentile(gaps, 0.95), percentile(gaps, 0.99),
             gaps[-1], cpu, fill_text, max(r[3] for r in rows)))


if __name__ == "__main__":
    main(sys.argv)
