#!/usr/bin/python3
"""Plays the headless campaign for several seeds with two pilots (the careful autopilot and a
weak player who reacts late and buys only towers) and writes a report of how hard each state
was: docs/balance/report.html with one PNG per measure, per state.

    tools/balance/balance_report.py                  # 3 seeds x 2 pilots, 4 at a time
    tools/balance/balance_report.py --seeds 1 2 3 4 5 --jobs 4 --game build/release/src/main/game

Runs on Debian's own Python (/usr/bin/python3) with python3-matplotlib (scripts/setup installs it) and a release build of the game.
"""
import argparse
import concurrent.futures
import html
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PILOTS = ["default", "weak"]
# Measures per state: summary field, title, how the attempts of one state add up.
MEASURES = [
    ("seconds", "Capture time (game seconds, all attempts)", "sum"),
    ("kills", "Kills", "sum"),
    ("coinsEarned", "Coins earned", "sum"),
    ("coinsSpent", "Coins spent", "sum"),
    ("campHitPointsLost", "Camp hit points lost", "sum"),
    ("soldierDeaths", "Soldier deaths", "sum"),
    ("attemptsLost", "Attempts lost", "lost"),
]


def run_one(game, pilot, seed, until_state, seconds, no_ads):
    """One headless campaign; returns (pilot, seed, summary dict or None, error text)."""
    with tempfile.TemporaryDirectory(prefix="balance-") as data_dir:
        args = [game, "--headless", "--pilot", pilot, "--seed", str(seed), "--until-state", str(until_state),
                "--seconds", str(seconds), "--data-dir", data_dir]
        if no_ads:
            args.append("--no-ads")
        done = subprocess.run(args, capture_output=True, text=True)
    lines = [line for line in done.stdout.splitlines() if line.startswith("{")]
    if not lines:
        return pilot, seed, None, done.stderr[-2000:] or "no summary printed"
    try:
        return pilot, seed, json.loads(lines[-1]), ""
    except json.JSONDecodeError as error:
        return pilot, seed, None, "summary is not JSON: %s" % error


def per_state(summary):
    """State id -> measure -> value, the attempts at a state added up."""
    states = {}
    order = []
    for attempt in summary.get("states", []):
        sid = attempt.get("id", "?")
        if sid not in states:
            states[sid] = {m: 0.0 for m, _, _ in MEASURES}
            states[sid]["won"] = False
            order.append(sid)
        s = states[sid]
        for measure, _, how in MEASURES:
            if how == "sum":
                s[measure] += float(attempt.get(measure, 0) or 0)
        if attempt.get("result") == "lost":
            s["attemptsLost"] += 1
        if attempt.get("result") == "won":
            s["won"] = True
    return order, states


def state_number(sid):
    tail = sid.rsplit("_", 1)[-1]
    return int(tail) if tail.isdigit() else 10**6


def plot(measure, title, ids, table, out_path):
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    fig, ax = plt.subplots(figsize=(9, 4.2), dpi=100)
    width = 0.38
    colours = {"default": "#3B8BEB", "weak": "#E4572E"}
    for i, pilot in enumerate(PILOTS):
        means, lows, highs = [], [], []
        for sid in ids:
            values = table[pilot].get(sid, {}).get(measure, [])
            mean = sum(values) / len(values) if values else 0
            means.append(mean)
            lows.append(mean - (min(values) if values else 0))
            highs.append((max(values) if values else 0) - mean)
        xs = [x + (i - 0.5) * width for x in range(len(ids))]
        ax.bar(xs, means, width, yerr=[lows, highs], capsize=3, color=colours[pilot],
               label="autopilot" if pilot == "default" else "weak player")
    ax.set_xticks(range(len(ids)))
    ax.set_xticklabels([sid.replace("State_", "") for sid in ids])
    ax.set_xlabel("state")
    ax.set_title(title + " — mean over seeds, bars from lowest to highest")
    ax.grid(axis="y", alpha=0.3)
    ax.legend()
    fig.tight_layout()
    fig.savefig(out_path)
    plt.close(fig)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=os.path.join(ROOT, "build/release/src/main/game"))
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    parser.add_argument("--jobs", type=int, default=4, help="games run at once")
    parser.add_argument("--until-state", type=int, default=12)
    parser.add_argument("--seconds", type=float, default=20000, help="game seconds a run may take at most")
    parser.add_argument("--no-ads", action="store_true", help="advertisements never have fill (no revives)")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs/balance"))
    args = parser.parse_args()
    if not os.access(args.game, os.X_OK):
        sys.exit("no game at %s: build it first (see README.md)" % args.game)
    os.makedirs(args.out, exist_ok=True)

    runs = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [pool.submit(run_one, args.game, pilot, seed, args.until_state, args.seconds, args.no_ads)
                   for pilot in PILOTS for seed in args.seeds]
        for future in concurrent.futures.as_completed(futures):
            pilot, seed, summary, error = future.result()
            print("%-7s seed %-4d %s" % (pilot, seed, "ok" if summary else "FAILED: " + error.strip()[-300:]),
                  flush=True)
            runs.append((pilot, seed, summary, error))

    # pilot -> state -> measure -> [value per seed]
    table = {pilot: {} for pilot in PILOTS}
    ids = set()
    rows = []
    for pilot, seed, summary, error in sorted(runs, key=lambda r: (PILOTS.index(r[0]), r[1])):
        if not summary:
            rows.append((pilot, seed, "failed", "", "", error))
            continue
        order, states = per_state(summary)
        for sid in order:
            ids.add(sid)
            for measure, _, _ in MEASURES:
                table[pilot].setdefault(sid, {}).setdefault(measure, []).append(states[sid][measure])
        won = sum(1 for s in states.values() if s["won"])
        rows.append((pilot, seed, "%d states won" % won, "%.0f" % summary.get("gameSeconds", 0),
                     str(summary.get("errors", "?")), ""))
    ids = sorted(ids, key=state_number)

    figures = []
    for measure, title, _ in MEASURES:
        name = measure + ".png"
        plot(measure, title, ids, table, os.path.join(args.out, name))
        figures.append((name, title))

    with open(os.path.join(args.out, "report.html"), "w") as out:
        out.write("<!doctype html><meta charset=utf-8><title>Balance report</title>\n")
        out.write("<style>body{font-family:sans-serif;max-width:960px;margin:auto}"
                  "td,th{padding:2px 10px;text-align:left}</style>\n")
        out.write("<h1>Balance report</h1>\n<p>Seeds %s, until state %d%s. Each measure adds up every attempt "
                  "at a state (a lost attempt replays it).</p>\n"
                  % (html.escape(" ".join(map(str, args.seeds))), args.until_state,
                     ", no advertisements" if args.no_ads else ""))
        out.write("<table><tr><th>pilot</th><th>seed</th><th>result</th><th>game s</th><th>errors</th>"
                  "<th></th></tr>\n")
        for row in rows:
            out.write("<tr>" + "".join("<td>%s</td>" % html.escape(str(c)) for c in row) + "</tr>\n")
        out.write("</table>\n")
        # The numbers behind the plots: each state's mean over the seeds, pilot by pilot.
        out.write("<h2>Per state, mean over the seeds</h2>\n<table><tr><th>state</th>")
        for pilot in PILOTS:
            for measure, _, _ in MEASURES:
                out.write("<th>%s<br>%s</th>" % (html.escape(pilot), html.escape(measure)))
        out.write("</tr>\n")
        for sid in ids:
            out.write("<tr><td>%s</td>" % html.escape(sid))
            for pilot in PILOTS:
                for measure, _, _ in MEASURES:
                    values = table[pilot].get(sid, {}).get(measure, [])
                    out.write("<td>%s</td>" % ("%.1f" % (sum(values) / len(values)) if values else "-"))
            out.write("</tr>\n")
        out.write("</table>\n")
        for name, title in figures:
            out.write("<h2>%s</h2>\n<img src=\"%s\" width=900 alt=\"%s per state\">\n"
                      % (html.escape(title), name, html.escape(title)))
    print("wrote", os.path.join(args.out, "report.html"))
    return 0 if all(summary for _, _, summary, _ in runs) else 1


if __name__ == "__main__":
    sys.exit(main())
