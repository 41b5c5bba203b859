#!/usr/bin/env python3
"""Times the engine against the ffmpeg program on the same 1080p30 clip, with the same encoder settings.

    tools/benchmark/benchmark.py [--build build] [--runs 3] [--seconds 12] [--threads N]

Each row runs engine-driver and ffmpeg in turn, --runs times, and prints the median wall times, their ratio,
the peak memory of each, and the limit the row has to meet. The clip is made once in the temporary folder.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

ENCODER = ["-c:v", "libx264", "-preset", "veryfast", "-b:v", "6M", "-c:a", "aac", "-b:a", "128k"]
OUTPUT = ["videoCodec=libx264", "width=1920", "height=1080", "videoBitrate=6000000", "extraParams=-preset veryfast",
          "audioCodec=aac", "sampleRate=48000", "channels=2", "audioBitrate=128000"]

# Name, the engine's input fields, ffmpeg's filter graph (None for a plain transcode), the limit of the ratio.
ROWS = [
    ("no 3D", [], None, 1.05),
    ("half side by side to Dubois", ["inputType=2", "outputType=13"],
     "scale=3840:1080,setsar=1,stereo3d=sbsl:arcd,format=yuv420p", 0.80),
    ("half side by side to half top and bottom", ["inputType=2", "outputType=4"],
     "stereo3d=sbs2l:abl,scale=1920:1080,setsar=1", 1.00),
    ("half side by side to left eye", ["inputType=2", "outputType=30"],
     "stereo3d=sbs2l:ml,scale=1920:1080,setsar=1", 1.00),
    ("2D to half side by side, depth 20", ["outputType=2", "depth=20"], None, 1.35),
]


def timed(command):
    """Wall seconds and peak memory in MiB of a command, which must succeed."""
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.monotonic() - start
    errors = process.stderr.read().decode(errors="replace")
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"failed: {' '.join(command)}\n{errors}")
    return seconds, usage.ru_maxrss / 1024


def make_clip(folder, seconds):
    clip = os.path.join(folder, f"benchmark-{seconds}s.mp4")
    if not os.path.exists(clip):
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                        "testsrc2=size=1920x1080:rate=30,noise=alls=12:allf=t", "-f", "lavfi", "-i",
                        "sine=frequency=440:sample_rate=48000", "-t", str(seconds), "-pix_fmt", "yuv420p",
                        "-c:v", "libx264", "-preset", "veryfast", "-b:v", "8M", "-c:a", "aac", clip], check=True)
    return clip


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "..", "build"))
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seconds", type=int, default=12)
    # ffmpeg keeps every processor busy; so is the engine told to.
    parser.add_argument("--threads", type=int, default=os.cpu_count())
    arguments = parser.parse_args()
    driver = os.path.join(arguments.build, "bin", "engine-driver")
    folder = tempfile.gettempdir()
    clip = make_clip(folder, arguments.seconds)
    engine_out = os.path.join(folder, "benchmark-engine.mp4")
    ffmpeg_out = os.path.join(folder, "benchmark-ffmpeg.mp4")

    print(f"{'work':42} {'engine s':>9} {'ffmpeg s':>9} {'ratio':>6} {'limit':>6} {'engine MiB':>11} {'ffmpeg MiB':>11}")
    for name, fields, graph, limit in ROWS:
        engine_command = [driver, "convert", engine_out, *OUTPUT, f"threads={arguments.threads}", "-i", clip, *fields]
        ffmpeg_command = ["ffmpeg", "-v", "error", "-y", "-i", clip, *(["-vf", graph] if graph else []), *ENCODER,
                          ffmpeg_out]
        engine, ffmpeg = [], []
        for _ in range(arguments.runs):
            engine.append(timed(engine_command))
            ffmpeg.append(timed(ffmpeg_command))
        engine_seconds = statistics.median(run[0] for run in engine)
        ffmpeg_seconds = statistics.median(run[0] for run in ffmpeg)
        ratio = engine_seconds / ffmpeg_seconds
        print(f"{name:42} {engine_seconds:9.2f} {ffmpeg_seconds:9.2f} {ratio:6.2f} {limit:6.2f} "
              f"{max(run[1] for run in engine):11.0f} {max(run[1] for run in ffmpeg):11.0f}"
              f"{'' if ratio <= limit else '  over'}")
    for file in (engine_out, ffmpeg_out):
        if os.path.exists(file):
            os.remove(file)


if __name__ == "__main__":
    main()
