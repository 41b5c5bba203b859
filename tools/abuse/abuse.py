#!/usr/bin/env python3
"""Feeds damaged inputs to the engine and the readers, built with the sanitizers, and keeps whatever breaks them.

    tools/abuse/abuse.py [--build build-sanitize] [--kinds media,cue,dvd,bluray,profiles] [--count 500]
                         [--jobs 4] [--seed 1] [--keep abuse-findings] [--bluray FOLDER]

Small seeds of each kind are made: media files of several containers (with the ffmpeg program), CUE sheets, a DVD
folder (with dvdauthor) and the user's two profile files. Each is copied --count times with damage: cut short at a
random place, bits flipped (most of them near the start, where the headers are), or both; a disc's copy has one of
its files damaged. Media go through `engine-driver probe` and, when that succeeds, `engine-driver convert`; sheets,
discs and profile files through `abuse-readers`, and each disc's titles through `engine-driver probe` too. A run is a
finding when a program crashes, hangs, reports a sanitizer error or a leak, answers with a usage error, claims
success without writing the output, or leaves a partial file behind after failing. Each finding is kept with the
program's log, to be turned into a small test. The exit code is 1 when there were findings.
"""

import argparse
import concurrent.futures
import glob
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

SHEETS = [
    b'REM GENRE Rock\r\nPERFORMER "Somebody"\r\nTITLE "An Album"\r\nFILE "album.wav" WAVE\r\n'
    b'  TRACK 01 AUDIO\r\n    TITLE "One"\r\n    INDEX 01 00:00:00\r\n'
    b'  TRACK 02 AUDIO\r\n    TITLE "Two"\r\n    PREGAP 00:02:00\r\n    INDEX 00 01:10:20\r\n'
    b'    INDEX 01 01:12:20\r\n  TRACK 03 AUDIO\r\n    INDEX 01 03:00:74\r\n',
    b'FILE "one.flac" FLAC\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n    INDEX 01 00:30:37\n'
    b'FILE "two.mp3" MP3\n  TRACK 03 AUDIO\n    PERFORMER "\xc3\x89milie"\n    INDEX 01 00:00:00\n',
    "\ufeffFILE \"caf\u00e9.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:10\n".encode("utf-16"),
]

PROFILE_FIELDS = {"FormatExt": ".mkv", "FormatName": "matroska", "Width": "1280", "Height": "720",
                  "KeepOriFrameRate": "0", "FrameRate": "25", "VideoBitRate": "4000000", "DisplayRatioWidth": "16",
                  "DisplayRatioHeight": "9", "SampleRate": "48000", "AudioBitRate": "128000", "Channel": "2",
                  "ExtraParam": "-preset fast", "Resolutions": "1280*720;1920*1080", "FrameRates": "25;30",
                  "VideoCodecs": "libx264", "VideoBitRates": "4000000", "SampleRates": "48000", "Channels": "2",
                  "AudioCodecs": "aac", "AudioBitRates": "128000", "Description": "Mine", "Flags": "0",
                  "AudioFormat": "0", "A3DOutput": "13", "A3DDepth": "10", "A3DSwitchLR": "1",
                  "VideoCodecName": "libx264", "AudioCodecName": "aac"}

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


def user_profiles():
    profiles = []
    for number, name in ((10000, "Mine"), (10001, "Theirs \u00e9")):
        fields = "".join(f'<{key} value="{value}"/>' for key, value in PROFILE_FIELDS.items())
        profiles.append(f'<Profile><Id value="{number}"/><ProfileName value="{name}"/>{fields}</Profile>')
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<UserProfileSet>' + "".join(profiles) +
            "</UserProfileSet>\n").encode()


def recent_profiles():
    entries = "".join(f'<Profile><GroupID value="{group}"/><ProfileID value="{profile}"/></Profile>'
                      for group, profile in ((1, 1), (2, 10000), (99, 5)))
    return f'<?xml version="1.0"?>\n<RecentUsedProfileSet>{entries}</RecentUsedProfileSet>\n'.encode()


def make_dvd(folder):
    """A DVD folder of two titles of two seconds each; returns its root."""
    root = os.path.join(folder, "dvd")
    if os.path.isdir(os.path.join(root, "VIDEO_TS")):
        return root
    titles = []
    for number, source in enumerate(("testsrc", "smptebars")):
        title = os.path.join(folder, f"title{number}.mpg")
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", f"{source}=size=720x576:rate=25",
                        "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-t", "2", "-target",
                        "pal-dvd", title], check=True)
        titles.append(title)
    environment = dict(os.environ, VIDEO_FORMAT="PAL")
    for title in titles:
        subprocess.run(["dvdauthor", "-o", root, "-t", "-c", "0,1", title], check=True, env=environment,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["dvdauthor", "-o", root, "-T"], check=True, env=environment, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return root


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


def try_one(tools, work, number, seed, data, description):
    path = os.path.join(work, f"{number:04d}-{os.path.basename(seed)}")
    with open(path, "wb") as file:
        file.write(data)
    driver = tools["driver"]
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


def try_reader(tools, work, number, kind, seed, data, description):
    """Runs a reader over a damaged sheet, DVD or profile file."""
    path = os.path.join(work, f"{number:04d}-{kind}")
    if kind in ("dvd", "bluray"):
        shutil.copytree(seed, path)
        name, contents = data
        with open(os.path.join(path, name), "wb") as file:
            file.write(contents)
        commands = [[tools["readers"], kind, path]]
        if kind == "dvd":
            commands += [[tools["driver"], "probe", f"udvd:{path}//{title}"] for title in (1, 2)]
        else:
            commands += [[tools["driver"], "probe", uri] for uri in (f"ubd:{path}/1", f"ubf:{path}/2")]
    else:
        with open(path, "wb") as file:
            file.write(data)
        if kind == "cue":
            commands = [[tools["readers"], "cue", path]]
        elif kind == "users":
            commands = [[tools["readers"], "profiles", tools["database"], path, ""]]
        else:
            commands = [[tools["readers"], "profiles", tools["database"], "", path]]
    for command in commands:
        code, log = run(command, timeout=60)
        problem = verdict(code, log)
        if problem:
            return path, description, problem, kind, log
    return path, description, None, kind, ""


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    parser.add_argument("--build", default=os.path.join(root, "build-sanitize"))
    parser.add_argument("--count", type=int, default=500)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", default="abuse-findings")
    parser.add_argument("--kinds", default="media,cue,dvd,bluray,profiles")
    parser.add_argument("--bluray", help="a Blu-ray folder to damage copies of")
    options = parser.parse_args()
    kinds = options.kinds.split(",")

    tools = {"driver": os.path.join(options.build, "bin", "engine-driver"),
             "readers": os.path.join(options.build, "bin", "abuse-readers"),
             "database": os.path.join(options.build, "share", "vuridod", "profiles.db")}
    for name in ("driver", "readers"):
        if not os.access(tools[name], os.X_OK):
            sys.exit(f"no {os.path.basename(tools[name])} in {options.build}: build it first")
    seeds_folder = os.path.join(tempfile.gettempdir(), "vuridod-abuse-seeds")
    os.makedirs(seeds_folder, exist_ok=True)

    rng = random.Random(options.seed)
    cases = []  # (function, arguments after the tools and the work folder)
    if "media" in kinds:
        seeds = make_seeds(seeds_folder)
        originals = {seed: open(seed, "rb").read() for seed in seeds}
        for number in range(options.count):
            seed = seeds[number % len(seeds)]
            data, description = damage(originals[seed], rng)
            cases.append((try_one, (number, seed, data, description)))
    if "cue" in kinds:
        for number in range(options.count):
            data, description = damage(SHEETS[number % len(SHEETS)], rng)
            cases.append((try_reader, (number, "cue", None, data, description)))
    if "profiles" in kinds:
        for number in range(options.count):
            kind, seed = ("users", user_profiles()) if number % 2 == 0 else ("recent", recent_profiles())
            data, description = damage(seed, rng)
            cases.append((try_reader, (number, kind, None, data, description)))
    discs = {}
    if "dvd" in kinds:
        discs["dvd"] = make_dvd(seeds_folder)
    if "bluray" in kinds:
        made = sorted(glob.glob(os.path.join(tempfile.gettempdir(), "vuridod-discs-*", "bluray", "disc")),
                      key=os.path.getmtime)
        seed = options.bluray or (made[-1] if made else None)
        if not seed or not os.path.isdir(os.path.join(seed, "BDMV")):
            sys.exit("no Blu-ray folder to damage: give --bluray, or run the disc tests once")
        discs["bluray"] = seed
    for kind, disc in discs.items():
        # The structure first, whose every byte counts; the streams seldom.
        structure, streams = [], []
        for folder, _, names in os.walk(disc):
            for name in names:
                relative = os.path.relpath(os.path.join(folder, name), disc)
                (streams if name.lower().endswith((".vob", ".m2ts")) else structure).append(relative)
        structure.sort()
        streams.sort()
        for number in range(options.count):
            files = structure if rng.random() < 0.8 else streams
            name = files[number % len(files)]
            with open(os.path.join(disc, name), "rb") as file:
                data, description = damage(file.read(), rng)
            cases.append((try_reader, (number, kind, disc, (name, data), f"{name}: {description}")))

    findings = 0
    tally = {}
    with tempfile.TemporaryDirectory(prefix="vuridod-abuse-") as work:
        with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
            runs = [pool.submit(function, tools, work, *arguments) for function, arguments in cases]
            for done in concurrent.futures.as_completed(runs):
                path, description, problem, stage, log = done.result()
                tally[stage] = tally.get(stage, 0) + 1
                if problem:
                    findings += 1
                    os.makedirs(options.keep, exist_ok=True)
                    kept = os.path.join(options.keep, os.path.basename(path))
                    (shutil.copytree if os.path.isdir(path) else shutil.copy)(path, kept, **(
                        {"dirs_exist_ok": True} if os.path.isdir(path) else {}))
                    with open(kept + ".log", "w") as file:
                        file.write(f"{stage}: {problem} ({description})\n\n{log}")
                    print(f"{os.path.basename(path)}: {stage}: {problem} ({description})", flush=True)
                if os.path.isdir(path):
                    shutil.rmtree(path)
                else:
                    os.remove(path)
    outcomes = ", ".join(f"{count} {stage}" for stage, count in sorted(tally.items()))
    print(f"{len(cases)} damaged inputs: {outcomes}; {findings} findings")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
