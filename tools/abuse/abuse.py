#!/usr/bin/env python3
"""Feeds damaged media to the engine, built with the sanitizers, and keeps whatever breaks it.

    tools/abuse/abuse.py [--build build-sanitize] [--count 500] [--jobs 4] [--seed 1] [--keep findings/]

Small seed files of several containers are made with the ffmpeg program, then copied with damage: cut short at a
random place, bytes flipped (most of them near the start, where the headers are), or both. Each copy is probed with
`engine-driver probe` and, when that succeeds, converted with `engine-driver convert`. A run is a finding when the
driver crashes, hangs, reports a sanitizer error or a leak, answers with a usage error, claims success without
writing the output, or leaves a partial file behind after failing. Each finding is kept as the damaged file and
the driver's log, to be turned into a small test. The exit code is 1 when there were findings.
"""

import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile

# Name, ffmpeg arguments that make a two-second seed from test sources.
SEEDS = [
    ("h264-aac.mp4", ["-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25", "-f", "lavfi", "-i",
                      "sine=frequency=440:sample_rate=44100", "-t", "2", "-c:v", "libx264", "-preset", "veryfast",
                      "-pix_fmt", "yuv420p", "-c:a", "aac"]),
    ("mpeg4-mp3.mkv", ["-f", "lavfi", "-i", "testsrc=size=160x120:rate=25", "-f", "lavfi", "-i",
                       "sine=frequency=660:sample_rate=48000", "-t", "2", "-c:v", "mpeg4", "-c:a", "libmp3lame"]),
    ("mjpeg-pcm.avi", ["-f", "lavfi", "-i", "smptebars=size=160x120:rate=15", "-f", "lavfi", "-i",
                       "sine=frequency=330:sample_rate=22050", "-t", "2", "-c:v", "mjpeg", "-c:a", "pcm_s16le"]),
    ("mpeg2-mp2.ts", ["-f", "lavfi", "-i", "testsrc=size=176x144:rate=25", "-f", "lavfi", "-i",
                      "sine=frequency=550:sample_rate=48000", "-t", "2", "-c:v", "mpeg2video", "-c:a", "mp2"]),
    ("h264-subtitles.mkv", ["-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25", "-f", "lavfi", "-i",
                            "sine=frequency=440:sample_rate=48000", "-i", "{srt}", "-t", "2", "-c:v", "libx264",
                            "-preset", "veryfast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-c:s", "subrip"]),
    ("flv1-mp3.flv", ["-f", "lavfi", "-i", "testsrc=size=160x120:rate=25", "-f", "lavfi", "-i",
                      "sine=frequency=440:sample_rate=44100", "-t", "2", "-c:v", "flv1", "-c:a", "libmp3lame"]),
    ("vp8-vorbis.webm", ["-f", "lavfi", "-i", "testsrc=size=160x120:rate=25", "-f", "lavfi", "-i",
                         "sine=frequency=440:sample_rate=48000", "-t", "2", "-c:v", "libvpx", "-c:a", "libvorbis"]),
    ("pcm.wav", ["-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-t", "2", "-c:a", "pcm_s16le"]),
    ("mp3.mp3", ["-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-t", "2", "-c:a", "libmp3lame"]),
]

SUBTITLES = "1\n00:00:00,200 --> 00:00:01,500\nA line of text\n"

CONVERT = ["formatName=matroska", "videoCodec=mpeg4", "width=160", "height=120", "frameRate=-1",
           "videoBitrate=400000", "audioCodec=libfaac", "sampleRate=44100", "channels=2", "audioBitrate=96000",
           "threads=2"]

SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "ThreadSanitizer")


def make_seeds(folder):
    srt = os.path.join(folder, "lines.srt")
    with open(srt, "w") as file:
        file.write(SUBTITLES)
    seeds = []
    for name, arguments in SEEDS:
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            arguments = [srt if argument == "{srt}" else argument for argument in arguments]
            subprocess.run(["ffmpeg", "-v", "error", "-y", *arguments, path], check=True)
        seeds.append(path)
    return seeds


def damage(data, rng):
    """A damaged copy of the bytes and a short description of the damage."""
    data = bytearray(data)
    kind = rng.choice(("cut", "flip", "cut+flip"))
    notes = []
    if "flip" in kind:
        flips = rng.randint(1, 40)
        for _ in range(flips):
            # Two in three flips land in the first 4 KiB, where the headers are.
            end = min(len(data), 4096) if rng.random() < 0.67 else len(data)
            data[rng.randrange(end)] ^= 1 << rng.randrange(8)
        notes.append(f"{flips} bits flipped")
    if "cut" in kind:
        length = rng.randrange(len(data))
        del data[length:]
        notes.append(f"cut at {length}")
    return bytes(data), ", ".join(notes)


def run(command, timeout):
    """The exit code (None after a timeout) and the standard error of a command."""
    environment = dict(os.environ, ASAN_OPTIONS="detect_leaks=1:abort_on_error=0", QT_QPA_PLATFORM="offscreen")
    try:
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout,
                              env=environment)
        return done.returncode, done.stderr.decode(errors="replace")
    except subprocess.TimeoutExpired as expired:
        return None, (expired.stderr or b"").decode(errors="replace")


def verdict(code, log):
    """What is wrong with a run, or None."""
    if code is None:
        return "hang"
    if any(mark in log for mark in SANITIZER_MARKS):
        return "sanitizer"
    if code < 0:
        return f"signal {-code}"
    if code not in (0, 1):
        return f"exit code {code}"
    return None


def try_one(driver, work, number, seed, data, description):
    path = os.path.join(work, f"{number:04d}-{os.path.basename(seed)}")
    with open(path, "wb") as file:
        file.write(data)
    code, log = run([driver, "probe", "ufile:" + path], timeout=30)
    problem = verdict(code, log)
    if problem:
        return path, description, problem, "probe", log
    if code != 0:
        return path, description, None, "refused by the probe", log
    output = path + ".out.mkv"
    code, log = run([driver, "convert", output, *CONVERT, "-i", "ufile:" + path], timeout=120)
    problem = verdict(code, log)
    # The engine writes beside the target under a hidden name, and renames only a whole file.
    leftovers = [name for name in os.listdir(work) if name.startswith("." + os.path.basename(output))]
    written = os.path.exists(output)
    if written:
        os.remove(output)
    if not problem and code == 0 and not written:
        problem = "success without an output"
    if not problem and code == 1 and leftovers:
        problem = f"left behind after failing: {leftovers}"
    for name in leftovers:
        os.remove(os.path.join(work, name))
    if problem:
        return path, description, problem, "conversion", log
    return path, description, None, "converted" if code == 0 else "failed to convert", log


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    parser.add_argument("--build", default=os.path.join(root, "build-sanitize"))
    parser.add_argument("--count", type=int, default=500)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", default="abuse-findings")
    options = parser.parse_args()

    driver = os.path.join(options.build, "bin", "engine-driver")
    if not os.access(driver, os.X_OK):
        sys.exit(f"no engine-driver in {options.build}: build it first")
    seeds_folder = os.path.join(tempfile.gettempdir(), "vuridod-abuse-seeds")
    os.makedirs(seeds_folder, exist_ok=True)
    seeds = make_seeds(seeds_folder)
    originals = {seed: open(seed, "rb").read() for seed in seeds}

    rng = random.Random(options.seed)
    cases = []
    for number in range(options.count):
        seed = seeds[number % len(seeds)]
        data, description = damage(originals[seed], rng)
        cases.append((number, seed, data, description))

    findings = 0
    tally = {}
    with tempfile.TemporaryDirectory(prefix="vuridod-abuse-") as work:
        with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
            runs = [pool.submit(try_one, driver, work, *case) for case in cases]
            for done in concurrent.futures.as_completed(runs):
                path, description, problem, stage, log = done.result()
                tally[stage] = tally.get(stage, 0) + 1
                if problem:
                    findings += 1
                    os.makedirs(options.keep, exist_ok=True)
                    kept = os.path.join(options.keep, os.path.basename(path))
                    shutil.copy(path, kept)
                    with open(kept + ".log", "w") as file:
                        file.write(f"{stage}: {problem} ({description})\n\n{log}")
                    print(f"{os.path.basename(path)}: {stage}: {problem} ({description})", flush=True)
                os.remove(path)
    outcomes = ", ".join(f"{count} {stage}" for stage, count in sorted(tally.items()))
    print(f"{options.count} damaged inputs: {outcomes}; {findings} findings")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
