#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up and idle cost as a player sees them, measured from outside the programs.

Start-up: the bare window, the game and (where installed) lmemory are started in turn on a
private Xvfb, the order rotating each round; round 0 is a warm-up. The watcher reports the time
to the first map of the top-level window, the time to its last pixel change before a quiet second
(settled) and the peak resident memory of the whole process group, sound module included.
The game also starts with 42 camera photos of its own (own_photos makes them: 4000 x 3000 JPEG
with grain) and is compared with its plain start plus the time the photos take to decode.
Clock: the game is driven into a single player's game and its CPU time is read from /proc over
a span, once with the clock running and once idle on the start-up mosaic.
Clicks: in such a game, cards are clicked through the XTEST extension and the time until their
pixels change is taken.

Usage: outside.py BIN_DIR [RUNS] [CLOCK_SECONDS]"""
import os, statistics, subprocess, sys, tempfile, time


def xvfb(display):
    server = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1280x1024x24", "-nolisten",
                               "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    return server


def startup(bindir, runs, env, photos):
    programs = [("bare Qt window (floor)", [os.path.join(bindir, "bare_window")]),
                ("this game", [os.path.join(bindir, "parilo")]),
                ("game, 42 photos", [os.path.join(bindir, "parilo"), "--bilder", photos])]
    # The photos replace the faces on the board seconds after its first paint: the quiet span that
    # ends a run is longer than their decoding, so that their arrival is the settled time.
    quiet = {"game, 42 photos": ["-q", "15000", "-t", "60000"]}
    if os.path.exists("/usr/games/lmemory"):
        programs.append(("lmemory", ["/usr/games/lmemory"]))
    watch = os.path.join(bindir, "launchwatch")
    rows = {name: [] for name, _ in programs}
    decodes = []
    for r in range(runs + 1):
        k = r % len(programs)
        for name, cmd in programs[k:] + programs[:k]:
            limits = quiet.get(name, ["-q", "1000", "-t", "20000"])
            out = subprocess.run([watch] + limits + ["--"] + cmd, env=env,
                                 capture_output=True, text=True).stdout.split()
            if len(out) >= 3 and r:
                rows[name].append((float(out[0]), float(out[1]), int(out[2]) / 1024))
        # The photos' decoding alone, in the same rounds, so that it meets the same machine load.
        out = subprocess.run([os.path.join(bindir, "own_photos"), "decode", photos, "1"], env=env,
                             capture_output=True, text=True).stdout.split()
        if r:
            decodes.append((float(out[0]), int(out[1])))
    floor = [statistics.median(x[i] for x in rows[programs[0][0]]) for i in range(3)]
    print(f"{'program':24} {'runs':>4} {'mapped ms':>9} {'settled ms':>10} {'RSS MB':>7} "
          f"{'mapped/floor':>12} {'settled/floor':>13} {'RSS-floor':>9}")
    medians = {}
    for name, _ in programs:
        m, s, rss = (statistics.median(x[i] for x in rows[name]) for i in range(3))
        medians[name] = (m, s, rss)
        print(f"{name:24} {len(rows[name]):>4} {m:9.1f} {s:10.1f} {rss:7.1f} {m / floor[0]:12.2f} "
              f"{s / floor[1]:13.2f} {rss - floor[2]:9.1f}")
    return medians, decodes


def own_photos(medians, decodes):
    """The board with 42 camera photos against the game's own faces: settled within 1.5 times the
    plain start-up plus the time to decode the photos at card size (as the game reads them, on
    its own), and at most 10 MB more."""
    runs = len(decodes)
    decode_ms, faces = statistics.median(d[0] for d in decodes), min(d[1] for d in decodes)
    plain, photo = medians["this game"], medians["game, 42 photos"]
    bound = 1.5 * plain[1] + decode_ms
    grown = photo[2] - plain[2]
    print(f"42 photos, 4000x3000 JPEG: {faces} faces decoded at card size in {decode_ms:.1f} ms "
          f"(median of {runs})")
    print(f"  settled {photo[1]:.1f} ms, bound 1.5 x {plain[1]:.1f} + {decode_ms:.1f} = "
          f"{bound:.1f} ms: {'within' if photo[1] <= bound else 'OVER'}")
    print(f"  peak RSS {photo[2]:.1f} MB, {grown:+.1f} MB over the game's own faces (bound 10): "
          f"{'within' if grown <= 10 else 'OVER'}")


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def clock(bindir, seconds, env):
    hz = os.sysconf("SC_CLK_TCK")
    for mode, label in (("clock", "clock running"), ("mosaic", "idle on the mosaic")):
        game = subprocess.Popen([os.path.join(bindir, "clock_running"), mode], env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        game.stdout.readline()  # "running" or "idle"
        time.sleep(1)
        before, start = cpu_ticks(game.pid), time.monotonic()
        time.sleep(seconds)
        used, span = cpu_ticks(game.pid) - before, time.monotonic() - start
        game.terminate()
        game.wait()
        print(f"{label:24} {100 * used / hz / span:6.2f} % of a core over {span:.0f} s")


def clicks(bindir, env):
    """Card clicks as a mouse makes them (XTEST), timed until the card's pixels change: each move
    is first card, second card, and a click that turns both back. Three games of 18 moves."""
    times = []
    for _ in range(3):
        game = subprocess.Popen([os.path.join(bindir, "clock_running"), "clock"], env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        cards = [c.split(",") for c in game.stdout.readline().split()[1:]]
        points = []
        for a, b in zip(cards[0::2], cards[1::2]):
            points += a + b + a
        out = subprocess.run([os.path.join(bindir, "clickwatch"), "1"] + points, env=env,
                             capture_output=True, text=True).stdout.split()
        game.terminate()
        game.wait()
        times += [int(us) / 1000 for us in out if int(us) >= 0]  # -1: a found pair stays
    times.sort()
    print(f"{'card click to pixels':24} median {statistics.median(times):.2f} ms, "
          f"95th percentile {times[int(0.95 * (len(times) - 1))]:.2f} ms ({len(times)} clicks)")


def main():
    bindir = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 30
    display = 90 + os.getpid() % 9
    home = tempfile.mkdtemp(prefix="parilo-bench-")
    os.makedirs(os.path.join(home, "run"), mode=0o700)
    env = dict(os.environ, DISPLAY=f":{display}", HOME=home,
               XDG_RUNTIME_DIR=os.path.join(home, "run"))
    env.pop("QT_QPA_PLATFORM", None)
    photos = os.path.join(home, "photos")
    os.makedirs(photos)
    subprocess.run([os.path.join(bindir, "own_photos"), "make", photos], env=env, check=True)
    server = xvfb(display)
    try:
        medians, decodes = startup(bindir, runs, env, photos)
        own_photos(medians, decodes)
        clock(bindir, seconds, env)
        clicks(bindir, env)
    finally:
        server.terminate()


if __name__ == "__main__":
    main()
