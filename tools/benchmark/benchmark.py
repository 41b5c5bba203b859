#!/usr/bin/env python3
"""Times the engine against the ffmpeg program on the same 1080p30 clip, with the same encoder settings.

    tools/benchmark/benchmark.py [--build build] [--runs 3] [--seconds 12] [--threads N] [--rows TEXT]

The engine is given as many threads as there are processors that the process may run on (under taskset, those
it names), and each row says how many it had.

Each row runs engine-driver and ffmpeg in turn, --runs times, and prints the median wall times, their ratio,
the limit the row has to meet, the ratio with the engine's loading of the clip counted in, the peak memory of each
and the ratio of the processor times; --rows keeps the rows whose names contain TEXT. The engine's time is the
conversion as the program does it: engine-driver loads the clip first, as the program does when a file is added,
and says how long that took, which is left out; ffmpeg's time is the whole of its run, its own reading of the
clip's streams included, as the engine's conversion includes its own. The
clip is made once in the temporary folder: a photograph-like still, detailed at every scale, panned and zoomed
across, with film grain that changes every frame, as a camera's footage has it, rather than a test pattern.
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

ENCODER = ["-c:v", "libx264", "-preset", "veryfast", "-b:v", "6M", "-c:a", "aac", "-b:a", "128k", "-ar", "48000",
           "-ac", "2"]
OUTPUT = ["videoCodec=libx264", "width=1920", "height=1080", "videoBitrate=6000000", "extraParams=-preset veryfast",
          "audioCodec=aac", "sampleRate=48000", "channels=2", "audioBitrate=128000"]

# The application gives the engine at most this many threads.
APPLICATION_THREADS = 8

# Name, the engine's input fields, ffmpeg's filter graph (None for a plain transcode), the limit of the ratio, and
# the clip: "photo" at 1920×1080 or "sd" at 720×576 in BT.601. "no 3D, the application's threads" runs with no more
# threads than the application gives.
ROWS = [
    ("no 3D", [], None, 1.05, "photo"),
    ("no 3D, the application's threads", [], None, 1.05, "photo"),
    ("half side by side to Dubois", ["inputType=2", "outputType=13"],
     "stereo3d=sbsl:arcd,scale=1920:1080,setsar=1,format=yuv420p", 1.00, "photo"),
    ("half side by side to Dubois, enlarged first", ["inputType=2", "outputType=13"],
     "scale=3840:1080,setsar=1,stereo3d=sbsl:arcd,format=yuv420p", 0.75, "photo"),
    ("half side by side to Dubois, against no 3D", ["inputType=2", "outputType=13"], None, 1.25, "photo"),
    ("half side by side to half top and bottom", ["inputType=2", "outputType=4"],
     "stereo3d=sbs2l:abl,scale=1920:1080,setsar=1", 1.00, "photo"),
    ("half side by side to left eye", ["inputType=2", "outputType=30"],
     "stereo3d=sbs2l:ml,scale=1920:1080,setsar=1", 1.00, "photo"),
    ("2D to half side by side, depth 20", ["outputType=2", "depth=20"], None, 1.35, "photo"),
    ("SD in BT.601 to 1080p", [], "scale=1920:1080:out_color_matrix=bt709", 1.05, "sd"),
]


def processors():
    """The processors that this process may run on."""
    return len(os.sched_getaffinity(0))


LOADED = re.compile(r"^Loaded the inputs? in ([0-9.]+) s\.$", re.MULTILINE)


def timed(command):
    """Wall seconds, peak memory in MiB, processor seconds and the seconds that engine-driver says it spent loading
    (0 for other commands) of a command, which must succeed."""
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.monotonic() - start
    errors = process.stderr.read().decode(errors="replace")
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"failed: {' '.join(command)}\n{errors}")
    loaded = LOADED.search(errors)
    return seconds, usage.ru_maxrss / 1024, usage.ru_utime + usage.ru_stime, float(loaded.group(1)) if loaded else 0.0


# A still of 3840×2160 with detail at every scale, like a photograph of foliage or stone: noise at four scales,
# smoothed and overlaid, colourful at the coarsest only.
STILL = ("color=0x6a7050:s=32x18,noise=c0s=90:c1s=50:c2s=50:allf=u,scale=3840:2160:flags=bicubic,format=yuv444p[a];"
         "color=gray:s=160x90,noise=c0s=70:c1s=20:c2s=20:allf=u,scale=3840:2160:flags=bicubic,format=yuv444p[b];"
         "color=gray:s=960x540,noise=c0s=50:allf=u,scale=3840:2160:flags=bicubic,format=yuv444p[c];"
         "color=gray:s=3840x2160,noise=c0s=35:allf=u,format=yuv444p[d];"
         "[a][b]blend=all_mode=overlay[ab];[ab][c]blend=all_mode=overlay[abc];[abc][d]blend=all_mode=overlay")


def make_clip(folder, seconds):
    still = os.path.join(folder, "benchmark-still.png")
    if not os.path.exists(still):
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", STILL, "-frames:v", "1", still], check=True)
    clip = os.path.join(folder, f"benchmark-photo-{seconds}s.mp4")
    if not os.path.exists(clip):
        frames = 30 * seconds
        # Zooms in by a quarter while panning right, and adds grain that changes every frame.
        pan = (f"zoompan=z='1+0.25*on/{frames}':x='(iw-iw/zoom)*on/{frames}':y='(ih-ih/zoom)/2':d={frames}:"
               "s=1920x1080:fps=30,noise=alls=10:allf=t+u")
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-i", still, "-f", "lavfi", "-i",
                        "sine=frequency=440:sample_rate=48000", "-vf", pan, "-ac", "2", "-t", str(seconds),
                        "-pix_fmt", "yuv420p", "-c:v", "libx264", "-preset", "veryfast", "-b:v", "12M", "-c:a", "aac",
                        clip], check=True)
    return clip


def make_sd_clip(folder, seconds):
    """The clip as a PAL widescreen disc has it: 720×576 at 25 frames a second, pixels of 64:45, BT.601."""
    clip = os.path.join(folder, f"benchmark-sd-{seconds}s.mp4")
    if not os.path.exists(clip):
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-i", make_clip(folder, seconds), "-vf",
                        "fps=25,scale=720:576:out_color_matrix=bt601,setsar=64/45", "-colorspace", "smpte170m",
                        "-color_primaries", "smpte170m", "-color_trc", "smpte170m", "-c:v", "libx264", "-preset",
                        "veryfast", "-b:v", "5M", "-c:a", "copy", clip], check=True)
    return clip


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "..", "build"))
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seconds", type=int, default=12)
    # ffmpeg keeps every processor busy that it may use; so is the engine told to.
    parser.add_argument("--threads", type=int, default=processors())
    parser.add_argument("--rows", default="")
    arguments = parser.parse_args()
    driver = os.path.join(arguments.build, "bin", "engine-driver")
    folder = tempfile.gettempdir()
    clips = {"photo": lambda: make_clip(folder, arguments.seconds), "sd": lambda: make_sd_clip(folder, arguments.seconds)}
    engine_out = os.path.join(folder, "benchmark-engine.mp4")
    ffmpeg_out = os.path.join(folder, "benchmark-ffmpeg.mp4")

    print(f"{processors()} processors")
    print(f"{'work':42} {'threads':>7} {'engine s':>9} {'ffmpeg s':>9} {'ratio':>6} {'limit':>6} {'loaded too':>10} {'engine MiB':>11}"
          f" {'ffmpeg MiB':>11} {'cpu ratio':>9}")
    for name, fields, graph, limit, kind in ROWS:
        if arguments.rows not in name:
            continue
        clip = clips[kind]()
        threads = min(arguments.threads, APPLICATION_THREADS) if "application" in name else arguments.threads
        engine_command = [driver, "convert", engine_out, *OUTPUT, f"threads={threads}", "-i", clip, *fields]
        ffmpeg_command = ["ffmpeg", "-v", "error", "-y", "-i", clip, *(["-vf", graph] if graph else []), *ENCODER,
                          ffmpeg_out]
        engine, ffmpeg = [], []
        for _ in range(arguments.runs):
            engine.append(timed(engine_command))
            ffmpeg.append(timed(ffmpeg_command))
        engine_seconds = statistics.median(run[0] - run[3] for run in engine)
        ffmpeg_seconds = statistics.median(run[0] for run in ffmpeg)
        ratio = engine_seconds / ffmpeg_seconds
        whole_ratio = statistics.median(run[0] for run in engine) / ffmpeg_seconds
        # Processor time is less at the mercy of other work on the machine than wall time is.
        cpu_ratio = statistics.median(run[2] for run in engine) / statistics.median(run[2] for run in ffmpeg)
        print(f"{name:42} {threads:7} {engine_seconds:9.2f} {ffmpeg_seconds:9.2f} {ratio:6.2f} {limit:6.2f} {whole_ratio:10.2f} "
              f"{max(run[1] for run in engine):11.0f} {max(run[1] for run in ffmpeg):11.0f} {cpu_ratio:9.2f}"
              f"{'' if ratio <= limit else '  over'}")
    for file in (engine_out, ffmpeg_out):
        if os.path.exists(file):
            os.remove(file)


if __name__ == "__main__":
    main()
