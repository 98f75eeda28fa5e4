"""Writes the bot's report (report.md and its figures) from the runs in a folder (see
scripts/bot)."""

import argparse
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from botreport import plots, runs as runs_io, tables  # noqa: E402


def seed_range(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def percent(part, whole):
    return f"{100 * part / whole:.0f} %" if whole else "-"


def summary_lines(runs, wall, jobs):
    won = [run for run in runs.values() if run.won]
    lines = [f"Boards {min(runs)} to {max(runs)}: the ending reached on "
             f"**{len(won)} of {len(runs)}**."]
    if won:
        rounds = [run.rounds for run in won]
        lines.append(f"Rounds to the ending: median {statistics.median(rounds):.0f}, "
                     f"worst {max(rounds)}.")
    deaths = sum(run.result.get("deaths", 0) for run in runs.values() if run.result)
    lines.append(f"Deaths and start-overs, all boards: {deaths}."
                 + (f" The runs took {wall} s on {jobs} jobs." if wall else ""))
    return lines


def rounds_lines(runs):
    counts = {s: tables.where_rounds_go(run.trace) for s, run in runs.items() if run.trace}
    total = {c: sum(n[c] for n in counts.values()) for c in tables.CATEGORIES}
    all_rounds = sum(total.values())
    rest = [tables.waiting(run.trace) for run in runs.values() if run.trace]
    top = [tables.top_rows_share(run.trace) for run in runs.values() if run.trace]
    lines = ["## Where the rounds go", "",
             "From the game's side: every round is a step, a dig or a fall of the train, and "
             "the trace says which and where. Each round goes to the first of these that "
             "fits it:", "",
             "| what | rounds | share |", "|---|---|---|"]
    for c in tables.CATEGORIES:
        lines.append(f"| {tables.CATEGORY_NAMES[c]} | {total[c]} | {percent(total[c], all_rounds)} |")
    rest_sum = sum(r for r, _ in rest)
    span = sum(s for _, s in rest)
    lines += ["",
              f"Waiting takes no round: the game stood at rest (nothing walking, falling, "
              f"picked up or dying: panels, making, burning, the bot's pauses) for "
              f"{rest_sum / 60:.0f} of {span / 60:.0f} game minutes ({percent(rest_sum, span)}).",
              "",
              f"**Rounds in rows 0–{tables.TOP_ROWS}: "
              f"{percent(sum(t for t, _ in top), sum(a for _, a in top))} of all rounds** "
              f"({sum(t for t, _ in top)} of {sum(a for _, a in top)}).", ""]
    head = ["board", "rounds"] + tables.CATEGORIES + [
        "longest stretch", f"rows 0–{tables.TOP_ROWS}", "waiting"]
    lines += ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    for seed, run in runs.items():
        if not run.trace:
            continue
        n = counts[seed]
        _, longest = tables.stuck_marks(run.trace)
        t, a = tables.top_rows_share(run.trace)
        r, s = tables.waiting(run.trace)
        cells = [str(seed), str(a)] + [str(n[c]) for c in tables.CATEGORIES] + [
            str(longest), percent(t, a), percent(r, s)]
        lines.append("| " + " | ".join(cells) + " |")
    stretches = [tables.stuck_marks(run.trace)[1] for run in runs.values() if run.trace]
    if stretches:
        lines += ["", f"Longest stretch without a new deepest row: median "
                      f"{statistics.median(stretches):.0f} rounds, worst {max(stretches)}."]
    return lines + [""], counts


def saved_text(saved):
    if saved is None:
        return ""
    median, lost = tables.summarise_saved(saved)
    won = sum(1 for v in saved.values() if v is not None)
    parts = []
    if median is not None:
        parts.append(f"{median:+.0f} (on {won})")
    if lost:
        parts.append("not won without it on " + ", ".join(map(str, lost)))
    return "; ".join(parts) if parts else "no board to compare"


def recipe_lines(runs, offered, withheld):
    lines = ["## The recipes", "",
             "On how many boards each card was made and at which round (its first make on "
             "a board). *Rounds saved* is the rounds to the ending with the card withheld "
             "less those with it, median over the boards won both ways (how many in "
             "brackets); a board the full run did not win is left out.", "",
             "| recipe | boards | median round | first | last | rounds saved |",
             "|---|---|---|---|---|---|"]
    count = len(runs)
    for row in tables.recipe_table(runs, offered):
        def fmt(v):
            return "" if v is None else f"{v:.0f}"
        lines.append(f"| {row['recipe']} | {row['boards']} of {count} | {fmt(row['median'])} "
                     f"| {fmt(row['first'])} | {fmt(row['last'])} "
                     f"| {saved_text(withheld.get(row['recipe']))} |")
    seeds = sorted({s for saved in withheld.values() for s in saved})
    if withheld and not seeds:
        lines += ["", "No board of the withheld runs was won by the full run: nothing to "
                      "compare."]
    if seeds:
        lines += ["", "Per board, rounds saved (rounds without less rounds with; *lost*: "
                      "not won without it):", ""]
        lines += ["| recipe | " + " | ".join(map(str, seeds)) + " |",
                  "|---|" + "---|" * len(seeds)]
        for recipe, saved in withheld.items():
            cells = ["lost" if saved.get(s, "") is None else str(saved.get(s, "")) for s in seeds]
            lines.append(f"| {recipe} | " + " | ".join(cells) + " |")
    return lines + [""]


def board_lines(runs):
    lines = ["## Every board", "",
             "| seed | ending | deepest | stopped | rounds | digs | game time | deaths | made |",
             "|---|---|---|---|---|---|---|---|---|"]
    for seed, run in runs.items():
        r = run.result
        if not r:
            lines.append(f"| {seed} | no result | | see seed-{seed}.log | | | | | |")
            continue
        lines.append(
            f"| {seed} | {'yes' if r['ending'] else 'no'} | {r['deepest']} | {r.get('reason', '')} "
            f"| {r['rounds']} | {r.get('digs', '')} | {r.get('seconds', 0) / 60:.0f} min "
            f"| {r['deaths']} | {', '.join(r['made'])} |")
    return lines + [""]


def captions(runs):
    out = {}
    for seed, run in runs.items():
        moment = tables.deepest_moment(run)
        if moment is None:
            continue
        reason = (run.result or {}).get("reason", "no closing line")
        out[seed] = f"Board {seed}: row {moment[0]} at round {moment[1]}; stopped: {reason}"
    return out


def load_withheld(folder, seeds):
    sweeps = {}
    if not os.path.isdir(folder):
        return sweeps
    for recipe in sorted(os.listdir(folder)):
        if os.path.isdir(os.path.join(folder, recipe)):
            sweeps[recipe] = runs_io.load_runs(os.path.join(folder, recipe), seeds)
    return sweeps


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("out")
    p.add_argument("--seeds", required=True)
    p.add_argument("--data", required=True)
    p.add_argument("--wall", default="")
    p.add_argument("--jobs", default="")
    p.add_argument("--withheld-seeds", default="")
    a = p.parse_args(argv)
    runs = runs_io.load_runs(a.out, seed_range(a.seeds))
    sweeps = load_withheld(os.path.join(a.out, "withheld"),
                           seed_range(a.withheld_seeds or a.seeds))
    withheld = tables.withheld_table(runs, sweeps)

    lines = ["# The bot's runs", ""] + summary_lines(runs, a.wall, a.jobs) + [""]
    depth = plots.plot_depth(a.out, runs)
    if depth:
        lines += [f"![depth, fuel and hit points over rounds]({depth})", ""]
    more, counts = rounds_lines(runs)
    lines += more
    bars = plots.plot_rounds(a.out, counts)
    if bars:
        lines += [f"![where the rounds go]({bars})", ""]
    lines += recipe_lines(runs, runs_io.offered_recipes(a.data), withheld)
    lines += board_lines(runs)
    shots = captions(runs)
    sheet = plots.plot_deepest(a.out, shots)
    if sheet:
        lines += ["## The deepest moments", "", f"![every board's deepest moment]({sheet})", ""]
        for seed, text in shots.items():
            if os.path.exists(os.path.join(a.out, f"seed-{seed}.png")):
                lines += [f"![board {seed}](seed-{seed}.png)", "", f"*{text}*", ""]
    with open(os.path.join(a.out, "report.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
