#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the measurements of kvadrel-bench, kvadrel and the reference window, interleaved, and
prints medians and ratios: the build under test ("after") against the bare reference window
and, when given, against another build of the program ("before", built with this bench/).

Start figures are wall-clock times from starting the process to its first painted board
(the firstpaint library ends the process there), with the peak resident size at that moment,
and the instructions to that paint. Paint, rotation, reading and word-list figures come from
kvadrel-bench; reading is compared with puzjs too (bench/puzjsread.js, installed with npm
under the build folder). Instruction counts come from callgrind and are repeatable, times are
medians of interleaved runs."""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
REAL = (ROOT / ".." / "shared" / "puzzles" / "real").resolve()
REAL_21 = REAL / "Feb0308_oddnumbering.puz"  # 21 x 21, 140 clues
PUZJS = "puzjs@1.0.2"  # a .puz parser from npm, for the reading comparison


class Build:
    def __init__(self, name, folder):
        self.name = name
        self.folder = Path(folder).resolve()
        self.program = self.folder / "kvadrel"
        self.bench = self.folder / "bench" / "kvadrel-bench"
        for path in (self.program, self.bench):
            if not path.exists():
                sys.exit(f"{path} is missing: build it first")


def environment(config, documents=None):
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    env["XDG_CONFIG_HOME"] = str(config)
    # A runtime folder of its own: a program that keeps one window per user would otherwise
    # hand its file to another running instance.
    env["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(dir=config)
    env.pop("LD_PRELOAD", None)
    if documents is not None:
        (config / "user-dirs.dirs").write_text(f'XDG_DOCUMENTS_DIR="{documents}"\n')
    return env


def first_paint(command, target, env, preload):
    """Milliseconds from starting the process to its first paint of `target`, peak KiB, rows."""
    env = dict(env, LD_PRELOAD=str(preload), KVADREL_BENCH_PAINTED=target)
    start = time.monotonic()
    done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=300)
    found = re.search(r"painted ([0-9.]+) hwm (-?\d+) rows (-?\d+)", done.stderr)
    if not found:
        sys.exit(f"no first paint from {' '.join(map(str, command))}:\n{done.stderr[-2000:]}")
    return ((float(found.group(1)) - start) * 1000, int(found.group(2)), int(found.group(3)))


def first_paint_instructions(command, target, env, preload, work):
    """Instructions, all threads', from starting the process to its first paint of `target`."""
    out = Path(tempfile.mkdtemp(dir=work))
    # Through env, so that the library is preloaded into the program and not into valgrind.
    subprocess.run(["valgrind", "--tool=callgrind", "--trace-children=yes",
                    f"--callgrind-out-file={out}/cg.%p", "env", f"LD_PRELOAD={preload}"] +
                   [str(c) for c in command], env=dict(env, KVADREL_BENCH_PAINTED=target),
                   capture_output=True, timeout=3600)
    totals = [int(t) for dump in out.glob("cg.*")
              for t in re.findall(r"^totals: (\d+)", dump.read_text(errors="replace"), re.M)]
    return max(totals) if totals else float("nan")


def interleaved(commands, runs, measure):
    """Runs each named command `runs` times, rotating the order each round."""
    names = list(commands)
    results = {name: [] for name in names}
    for round_ in range(runs):
        shift = round_ % len(names)
        for name in names[shift:] + names[:shift]:
            results[name].append(measure(commands[name]))
    return results


def callgrind(command, env, work, output=None):
    """Instructions per dump name of a kvadrel-bench or reference run under callgrind; the
    run's standard output goes into the list `output` when given."""
    out = Path(tempfile.mkdtemp(dir=work))
    done = subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no",
                           f"--callgrind-out-file={out}/cg.%p"] + [str(c) for c in command],
                          env=env, capture_output=True, check=True, timeout=3600, text=True)
    if output is not None:
        output.append(done.stdout)
    counts = {}
    for dump in out.glob("cg.*.*"):
        text = dump.read_text(errors="replace")
        name = re.search(r"^desc: Trigger: Client Request: (.*)$", text, re.M)
        total = re.search(r"^totals: (\d+)", text, re.M)
        if name and total:
            counts[name.group(1)] = int(total.group(1))
    return counts


def puzjs_modules(build):
    """The node_modules folder holding puzjs, installed under the build folder at the first
    run; None, with the reason printed, when node or npm is missing or the install fails."""
    prefix = build.folder / "npm"
    modules = prefix / "node_modules"
    if (modules / "puzjs").is_dir():
        return modules
    if not shutil.which("node") or not shutil.which("npm"):
        print("node and npm are not installed: no comparison with puzjs", flush=True)
        return None
    done = subprocess.run(["npm", "install", "--prefix", str(prefix), "--no-audit", "--no-fund",
                           "--ignore-scripts", PUZJS], capture_output=True, text=True,
                          timeout=600)
    if done.returncode != 0 or not (modules / "puzjs").is_dir():
        print(f"npm could not install {PUZJS}: no comparison with puzjs\n{done.stderr[-1000:]}",
              flush=True)
        return None
    return modules


def median(values):
    return statistics.median(values)


def ratio(a, b):
    return a / b if b else float("nan")


class Report:
    def __init__(self):
        self.rows = []

    def section(self, title):
        print(f"\n== {title}", flush=True)

    def line(self, text):
        print(text, flush=True)

    def target(self, what, value, limit, met, detail):
        self.rows.append((what, value, limit, "met" if met else "NOT met", detail))

    def summary(self):
        self.section("targets")
        for what, value, limit, verdict, detail in self.rows:
            print(f"{verdict:8} {what}: {value} (target {limit}){'; ' + detail if detail else ''}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--after", default=str(ROOT / "build"))
    parser.add_argument("--before", help="another build of the program, for before/after")
    parser.add_argument("--runs", type=int, default=11, help="interleaved runs per start figure")
    parser.add_argument("--documents", type=int, default=10000)
    args = parser.parse_args()

    after = Build("after", args.after)
    builds = [after] + ([Build("before", args.before)] if args.before else [])
    reference = after.folder / "bench" / "kvadrel-reference"
    preload = after.folder / "bench" / "libkvadrel-firstpaint.so"
    work = Path(tempfile.mkdtemp(prefix="kvadrel-bench-"))
    config = work / "config"
    config.mkdir()
    empty = work / "empty"
    empty.mkdir()
    many = work / "documents"
    many.mkdir()
    cases = work / "cases"
    cases.mkdir()
    env = environment(config, empty)
    subprocess.run([after.bench, "write", cases], env=env, check=True, capture_output=True)
    subprocess.run([after.bench, "documents", many, str(args.documents)], env=env, check=True,
                   capture_output=True)
    dense = cases / "dense-255.puz"  # 28,900 words, one clue each
    grids = {"21x21": REAL_21, "255x255": dense}
    # Both dense boards take the smallest square size in the window and fill it alike.
    paint_grids = {"21x21": REAL_21, "64x64": cases / "dense-64.puz", "255x255": dense}
    report = Report()
    before = builds[1] if len(builds) > 1 else None

    def compare(label, values, lower_is_better=True):
        """Prints one figure per build and the after/before ratio."""
        text = "  ".join(f"{b.name} {values[b.name]:,.2f}" for b in builds if b.name in values)
        if before:
            text += f"  after/before {ratio(values['after'], values['before']):.3f}"
        report.line(f"{label:34} {text}")

    # One board paint, in the program's window at its start size.
    report.section("one board paint, instructions (callgrind, kvadrel-bench paint)")
    repeat = 5
    paint = {}
    for size, path in paint_grids.items():
        for b in builds:
            counts = callgrind([b.bench, "paint", path, repeat], env, work)
            paint[(b.name, size)] = {k: v / repeat for k, v in counts.items()}
        counts = callgrind([reference, "-f", path, "--paint", repeat], env, work)
        paint[("reference", size)] = {k: v / repeat for k, v in counts.items()}
        for state in ("paint-blank", "paint-hinted", "paint-filled"):
            compare(f"{size} {state}", {b.name: paint[(b.name, size)][state] for b in builds})
        report.line(f"{size + ' reference window':34} {paint[('reference', size)]['paint-blank']:,.0f}")
    for size in grids:
        if before:
            value = ratio(paint[("after", size)]["paint-blank"],
                          paint[("before", size)]["paint-blank"])
            report.target(f"board paint {size}, after/before instructions", f"{value:.3f}",
                          "<= 0.5", value <= 0.5,
                          f"{paint[('before', size)]['paint-blank']:,.0f} -> "
                          f"{paint[('after', size)]['paint-blank']:,.0f}")
    def paint_ratio(name, size, other):
        return ratio(paint[(name, size)]["paint-blank"], paint[(name, other)]["paint-blank"])

    for b in builds:
        report.line(f"{b.name}: 255x255 paint / 64x64 paint = "
                    f"{paint_ratio(b.name, '255x255', '64x64'):.3f}, 255x255 / 21x21 = "
                    f"{paint_ratio(b.name, '255x255', '21x21'):.3f}")
    value = paint_ratio("after", "255x255", "64x64")
    report.target("255x255 (dense) paint / 64x64 (dense) paint, smallest squares, same window",
                  f"{value:.3f}", "<= 1.1", value <= 1.1,
                  f"before {paint_ratio('before', '255x255', '64x64'):.3f}" if before else "")

    # A letter rotating at the fastest rate.
    report.section("a letter rotating at the fastest rate (kvadrel-bench rotate, median of 3)")

    def rotate_run(command):
        b, path = command
        out = subprocess.run([b.bench, "rotate", path, "3"], env=env, capture_output=True,
                             text=True).stdout
        found = re.search(r"cpu% ([0-9.]+) paints/s ([0-9.]+)", out)
        return float(found.group(1)), float(found.group(2))

    rotate = interleaved({(b.name, size): (b, path) for b in builds for size, path in grids.items()},
                         3, rotate_run)
    cpu = {k: median([r[0] for r in v]) for k, v in rotate.items()}
    # CPU milliseconds per frame drawn, from the medians of CPU share and frame rate.
    per_frame = {k: median([r[0] * 10 / r[1] for r in v]) for k, v in rotate.items()}
    steps = {}
    for b in builds:
        for size, path in grids.items():
            output = []
            counts = callgrind([b.bench, "rotate", path, "3"], env, work, output)
            paints = int(re.search(r"paints (\d+)", output[0]).group(1))
            steps[(b.name, size)] = ratio(counts["rotate"], paints)
    for size in grids:
        compare(f"{size} CPU % of one core", {b.name: cpu[(b.name, size)] for b in builds})
        compare(f"{size} CPU ms per frame", {b.name: per_frame[(b.name, size)] for b in builds})
        compare(f"{size} instructions per frame", {b.name: steps[(b.name, size)] for b in builds})
    for b in builds:
        report.line(f"{b.name}: 255x255 / 21x21 per frame = "
                    f"{ratio(per_frame[(b.name, '255x255')], per_frame[(b.name, '21x21')]):.3f} "
                    f"(CPU), {ratio(steps[(b.name, '255x255')], steps[(b.name, '21x21')]):.3f} "
                    f"(instructions)")
    value = ratio(per_frame[("after", "255x255")], per_frame[("after", "21x21")])
    instructions = ratio(steps[("after", "255x255")], steps[("after", "21x21")])
    report.target("rotation step 255x255 / 21x21, CPU per frame drawn", f"{value:.3f}", "<= 1.2",
                  value <= 1.2, f"instructions per frame {instructions:.3f}" +
                  (f"; before {ratio(per_frame[('before', '255x255')], per_frame[('before', '21x21')]):.3f}"
                   if before else ""))
    worst = max(cpu[("after", size)] for size in grids)
    report.target("rotation CPU % of one core (larger of 21x21 and 255x255)", f"{worst:.2f} %",
                  "<= 1 %", worst <= 1.0, "")
    if before:
        value = ratio(cpu[("after", "21x21")], cpu[("before", "21x21")])
        report.target("rotation CPU 21x21, after/before", f"{value:.3f}", "<= 0.5", value <= 0.5,
                      f"{cpu[('before', '21x21')]:.2f} % -> {cpu[('after', '21x21')]:.2f} %")

    # The same in a window wide enough for the clue lists beside the grid: each step also
    # updates them. The build under test only (an older bench takes no window size).
    report.section("a letter rotating, 1280 x 800 window with the clue lists (after, median of 3)")

    def wide_rotate_run(path):
        out = subprocess.run([after.bench, "rotate", path, "3", "1280", "800"], env=env,
                             capture_output=True, text=True).stdout
        found = re.search(r"cpu% ([0-9.]+) paints/s ([0-9.]+)", out)
        return float(found.group(1)), float(found.group(2))

    wide = interleaved(dict(grids), 3, wide_rotate_run)
    wide_cpu = {size: median([r[0] for r in v]) for size, v in wide.items()}
    wide_frame = {size: median([r[0] * 10 / r[1] for r in v]) for size, v in wide.items()}
    wide_steps = {}
    for size, path in grids.items():
        output = []
        counts = callgrind([after.bench, "rotate", path, "3", "1280", "800"], env, work, output)
        wide_steps[size] = ratio(counts["rotate"],
                                 int(re.search(r"paints (\d+)", output[0]).group(1)))
        report.line(f"{size:10} CPU {wide_cpu[size]:.2f} % of one core, "
                    f"{wide_frame[size]:.2f} ms per frame, {wide_steps[size]:,.0f} instructions "
                    f"per frame")
    value = ratio(wide_frame["255x255"], wide_frame["21x21"])
    report.target("rotation step 255x255 / 21x21 with the clue lists, CPU per frame drawn",
                  f"{value:.3f}", "<= 1.2", value <= 1.2,
                  f"instructions per frame {ratio(wide_steps['255x255'], wide_steps['21x21']):.3f}")
    worst = max(wide_cpu.values())
    report.target("rotation CPU % of one core with the clue lists", f"{worst:.2f} %", "<= 1 %",
                  worst <= 1.0, "")

    # Typing on the grid: each key changes one square and paints the view.
    report.section("a key typed on the grid, instructions per key (callgrind, kvadrel-bench type)")
    typing = {(b.name, size): callgrind([b.bench, "type", path, 20], env, work)["type"] / 20
              for b in builds for size, path in paint_grids.items()}
    for size in paint_grids:
        compare(f"{size} per key", {b.name: typing[(b.name, size)] for b in builds})
    for b in builds:
        report.line(f"{b.name}: 255x255 / 64x64 per key (the same view) = "
                    f"{ratio(typing[(b.name, '255x255')], typing[(b.name, '64x64')]):.3f}, "
                    f"against their paints {paint_ratio(b.name, '255x255', '64x64'):.3f}")

    # Start to the first painted board, against the reference window.
    for size, path in grids.items():
        report.section(f"start to first painted board, {size} (median of {args.runs})")
        commands = {"reference": ([reference, "-f", path], "reference_grid")}
        commands.update({b.name: ([b.program, "-f", path], "draw_area") for b in builds})
        results = interleaved(commands, args.runs,
                              lambda c: first_paint(c[0], c[1], env, preload))
        ms = {k: median([r[0] for r in v]) for k, v in results.items()}
        kib = {k: median([r[1] for r in v]) for k, v in results.items()}
        for name in commands:
            report.line(f"{name:10} {ms[name]:8.1f} ms  x{ratio(ms[name], ms['reference']):.3f} of"
                        f" reference   peak {kib[name] / 1024:7.1f} MiB"
                        f" ({(kib[name] - kib['reference']) / 1024:+.1f} MiB over reference)")
        counts = {name: first_paint_instructions(c[0], c[1], env, preload, work)
                  for name, c in commands.items()}
        report.line("instructions to the first paint: " + "  ".join(
            f"{name} {counts[name] / 1e6:.1f} M (x{ratio(counts[name], counts['reference']):.3f})"
            for name in commands))
        limit = 1.05 if size == "21x21" else 1.10
        value = ratio(ms["after"], ms["reference"])
        report.target(f"start to first paint {size} / reference", f"{value:.3f}", f"<= {limit}",
                      value <= limit,
                      f"before {ratio(ms['before'], ms['reference']):.3f}" if before else "")
        if size == "255x255":
            extra = (kib["after"] - kib["reference"]) / 1024
            report.target("peak memory 255x255 over reference", f"{extra:+.1f} MiB", "<= +6 MiB",
                          extra <= 6, f"before {(kib['before'] - kib['reference']) / 1024:+.1f} MiB"
                          if before else "")

    # The densest puzzle opened in a window wide enough for the clue lists, against the same
    # window with the lists switched off; the remembered size in the settings gives both.
    report.section(f"start to first painted clue lists, 255x255, 1280 x 800 (median of {args.runs})")
    placed = "[Settings]\nWindowLeft=0\nWindowTop=0\nWindowWidth=1280\nWindowHeight=800\n"
    wide_envs = {}
    for name, extra in (("lists", ""), ("no lists", "ClueLists=0\n")):
        folder = work / name.replace(" ", "-")
        folder.mkdir()
        (folder / "Kvadrel.conf").write_text(placed + extra)
        wide_envs[name] = environment(folder, empty)
    commands = {"lists": ([after.program, "-f", dense], "down_clues"),
                "no lists": ([after.program, "-f", dense], "draw_area")}
    results = interleaved(commands, args.runs,
                          lambda c: first_paint(c[0], c[1], wide_envs[
                              "lists" if c[1] == "down_clues" else "no lists"], preload))
    ms = {k: median([r[0] for r in v]) for k, v in results.items()}
    kib = {k: median([r[1] for r in v]) for k, v in results.items()}
    for name in commands:
        report.line(f"{name:10} {ms[name]:8.1f} ms  peak {kib[name] / 1024:7.1f} MiB"
                    f"  rows {results[name][0][2]}")
    value = ratio(ms["lists"], ms["no lists"])
    report.target("start 255x255 with clue lists / without", f"{value:.3f}", "<= 1.15",
                  value <= 1.15, f"{(kib['lists'] - kib['no lists']) / 1024:+.1f} MiB")

    # Opening the word list.
    report.section("opening the word list until painted, ms (kvadrel-bench popup, median)")
    popup = {}
    first = {}

    def open_list(b, path):
        out = subprocess.run([b.bench, "popup", path, "5"], env=env, capture_output=True,
                             text=True).stdout
        return (float(re.search(r"popup-first ms ([0-9.]+)", out).group(1)),
                float(re.search(r"popup ms ([0-9.]+)", out).group(1)))

    first_instructions = {}
    for size, path in grids.items():
        results = interleaved({b.name: b for b in builds}, 5, lambda b: open_list(b, path))
        for name, values in results.items():
            first[(name, size)] = median([v[0] for v in values])
            popup[(name, size)] = median([v[1] for v in values])
        for b in builds:
            first_instructions[(b.name, size)] = callgrind([b.bench, "popup", path, 1], env,
                                                           work)["popup-first"]
        compare(f"{size} word list, first opening", {b.name: first[(b.name, size)] for b in builds})
        compare(f"{size} word list, later openings", {b.name: popup[(b.name, size)] for b in builds})
        compare(f"{size} first opening, instructions",
                {b.name: first_instructions[(b.name, size)] for b in builds})

    def first_ratio(name):
        return ratio(first[(name, "255x255")], first[(name, "21x21")])

    def first_instruction_ratio(name):
        return ratio(first_instructions[(name, "255x255")], first_instructions[(name, "21x21")])

    for b in builds:
        value = ratio(popup[(b.name, "255x255")], popup[(b.name, "21x21")])
        report.line(f"{b.name}: 255x255 list / 21x21 list = {value:.2f} (first openings "
                    f"{first_ratio(b.name):.2f}, in instructions "
                    f"{first_instruction_ratio(b.name):.2f})")
        if b is after:
            report.target("word list 255x255 / 21x21", f"{value:.2f}", "<= 1.5", value <= 1.5,
                          f"before {ratio(popup[('before', '255x255')], popup[('before', '21x21')]):.2f}"
                          if before else "")
            report.target("first word-list opening 255x255 / 21x21", f"{first_ratio(b.name):.2f}",
                          "<= 1.5", first_ratio(b.name) <= 1.5,
                          f"instructions {first_instruction_ratio(b.name):.2f}" +
                          (f"; before {first_ratio('before'):.2f}, instructions "
                           f"{first_instruction_ratio('before'):.2f}" if before else ""))

    # Paints per resize.
    report.section("board paints per window resize (kvadrel-bench resize, 21x21)")
    resize = {b.name: float(re.search(r"paints-per-resize ([0-9.]+)", subprocess.run(
        [b.bench, "resize", REAL_21], env=env, capture_output=True, text=True).stdout).group(1))
        for b in builds}
    compare("paints per resize", resize)
    report.target("paints per resize", f"{resize['after']:.2f}", "1", resize["after"] <= 1.0,
                  f"before {resize['before']:.2f}" if before else "")

    # Reading .puz files.
    report.section("reading a .puz into the grid, instructions per read (callgrind)")
    files = sorted(REAL.glob("*.puz")) + [cases / f for f in
                                           ("dense-64.puz", "dense-128.puz", "dense-255.puz",
                                            "maxclues-255.puz")]
    reads = {b.name: {k[5:]: v / 3 for k, v in callgrind([b.bench, "read", 3] + files, env,
                                                          work).items()} for b in builds}
    speedups = []
    for f in files:
        values = {b.name: reads[b.name][f.name] for b in builds}
        compare(f.name, values)
        if before:
            speedups.append(ratio(values["before"], values["after"]))
    report.section("reading a .puz, ms per read (median of 21)")
    times = {b.name: dict(re.findall(r"read:(\S+) ms ([0-9.]+)", subprocess.run(
        [b.bench, "read", "21"] + files, env=env, capture_output=True, text=True).stdout))
        for b in builds}
    for f in files:
        compare(f.name, {b.name: float(times[b.name][f.name]) for b in builds})
    if before:
        report.target("reading a .puz, before/after instructions (smallest over the files)",
                      f"{min(speedups):.2f}x", ">= 2x", min(speedups) >= 2,
                      f"largest {max(speedups):.2f}x")

    # The same files read by puzjs, interleaved with the program's reader.
    report.section("reading a .puz, puzjs / the program's reader, ms per read "
                   "(medians of 5 interleaved runs of 21 reads)")
    modules = puzjs_modules(after)
    if not REAL.is_dir():
        report.line(f"{REAL} is missing: the real files are left out")
    if modules:
        script = ROOT / "bench" / "puzjsread.js"
        readers = {"kvadrel": [after.bench, "read", "21"] + files,
                   "puzjs": ["node", script, modules, "21"] + files}

        def read_run(command):
            out = subprocess.run(command, env=env, capture_output=True, text=True).stdout
            return dict(re.findall(r"read:(\S+) ms ([0-9.]+)", out))

        runs = interleaved(readers, 5, read_run)
        real_ratios = []
        for f in files:
            ours = [float(r[f.name]) for r in runs["kvadrel"] if f.name in r]
            theirs = [float(r[f.name]) for r in runs["puzjs"] if f.name in r]
            if not ours or not theirs:
                report.line(f"{f.name:34} puzjs does not read it")
                continue
            value = ratio(median(theirs), median(ours))
            report.line(f"{f.name:34} kvadrel {median(ours):.4f}  puzjs {median(theirs):.4f}  "
                        f"puzjs/kvadrel {value:.1f}")
            if f.parent == REAL:
                real_ratios.append(value)
        if real_ratios:
            report.target("reading real files, puzjs time / ours (smallest over the files)",
                          f"{min(real_ratios):.1f}x", ">= 10x", min(real_ratios) >= 10,
                          f"largest {max(real_ratios):.1f}x")

    # The document list.
    report.section(f"start to the painted document list (median of {args.runs})")
    commands = {}
    for b in builds:
        commands[f"{b.name} empty"] = (b, empty)
        commands[f"{b.name} {args.documents}"] = (b, many)

    def start_list(c):
        folder_config = Path(tempfile.mkdtemp(dir=work))
        return first_paint([c[0].program], "documents", environment(folder_config, c[1]), preload)

    results = interleaved(commands, args.runs, start_list)
    ms = {k: median([r[0] for r in v]) for k, v in results.items()}
    rows = {k: v[0][2] for k, v in results.items()}
    for name in commands:
        report.line(f"{name:18} {ms[name]:8.1f} ms  {rows[name]:6} listed")
    for b in builds:
        value = ratio(ms[f"{b.name} {args.documents}"], ms[f"{b.name} empty"])
        listed = rows[f"{b.name} {args.documents}"] - rows[f"{b.name} empty"]
        report.line(f"{b.name}: {args.documents} documents / empty folder = {value:.2f}, "
                    f"{listed} of {args.documents} listed")
        if b is after:
            report.target(f"document list, {args.documents} / empty folder", f"{value:.2f}",
                          "< 1.5, all listed", value < 1.5 and listed == args.documents,
                          f"{listed} listed")

    report.summary()


if __name__ == "__main__":
    main()
