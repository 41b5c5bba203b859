#!/usr/bin/env python3
"""Measures the live preview on a 1080p30 H.264 clip with key frames two seconds apart, at a 640x360 render size.

    tools/benchmark/preview.py [--build build] [--runs 3]

Each row plays the clip through engine-driver's preview mode --runs times and prints the medians of frames
delivered, time to the first frame after Play, time until a changed setting shows and time until a seek shows,
against their limits.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile

# Name and the engine's input fields.
ROWS = [
    ("2D to half side by side, depth 20", ["outputType=2", "depth=20"]),
    ("2D to Dubois anaglyph, depth 20", ["outputType=13", "depth=20"]),
]

# Column, the driver's field, whether more is better, the limit.
COLUMNS = [
    ("delivered %", "deliveredPercent", True, 98),
    ("first frame ms", "firstFrameMs", False, 300),
    ("setting playing ms", "settingWhilePlayingMs", False, 100),
    ("setting paused ms", "settingWhilePausedMs", False, 100),
    ("seek playing ms", "seekWhilePlayingMs", False, 300),
    ("seek paused ms", "seekWhilePausedMs", False, 300),
]


def make_clip(folder):
    clip = os.path.join(folder, "preview-benchmark.mp4")
    if not os.path.exists(clip):
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                        "testsrc2=size=1920x1080:rate=30,noise=alls=12:allf=t", "-f", "lavfi", "-i",
                        "sine=frequency=440:sample_rate=48000", "-t", "12", "-pix_fmt", "yuv420p",
                        "-c:v", "libx264", "-preset", "veryfast", "-b:v", "8M", "-maxrate", "8M", "-bufsize", "8M",
                        "-g", "60", "-keyint_min", "60", "-sc_threshold", "0", "-c:a", "aac", clip], check=True)
    return clip


def measure(driver, clip, fields):
    result = subprocess.run([driver, "preview", clip, "size=640x360", *fields], capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"failed: {' '.join(fields)}\n{result.stderr}")
    values = dict(line.split("=", 1) for line in result.stdout.splitlines() if "=" in line)
    return {name: float(value) for name, value in values.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "..", "build"))
    parser.add_argument("--runs", type=int, default=3)
    arguments = parser.parse_args()
    driver = os.path.join(arguments.build, "bin", "engine-driver")
    clip = make_clip(tempfile.gettempdir())

    print(f"{'work':36}" + "".join(f" {title:>19}" for title, _, _, _ in COLUMNS))
    for name, fields in ROWS:
        runs = [measure(driver, clip, fields) for _ in range(arguments.runs)]
        cells = []
        for _, field, more_is_better, limit in COLUMNS:
            value = statistics.median(run[field] for run in runs)
            # A wait that ran out is reported as -1.
            met = value >= 0 and (value >= limit if more_is_better else value <= limit)
            cells.append(f"{value:.1f} ({'>=' if more_is_better else '<='}{limit}){'' if met else ' !'}")
        print(f"{name:36}" + "".join(f" {cell:>19}" for cell in cells))


if __name__ == "__main__":
    main()
