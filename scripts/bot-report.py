"""Writes build/bot/report.md and its plots from the bot's runs (see scripts/bot)."""

import json
import os
import statistics
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def load(out, seed):
    """The closing line and the trace of one board, or None when the run left neither."""
    result = None
    path = os.path.join(out, f"seed-{seed}.json")
    if os.path.exists(path):
        lines = [line for line in open(path, encoding="utf-8") if line.strip()]
        if lines:
            try:
                result = json.loads(lines[-1])
            except json.JSONDecodeError:
                result = None
    trace = []
    path = os.path.join(out, f"seed-{seed}.trace")
    if os.path.exists(path):
        for line in open(path, encoding="utf-8"):
            parts = line.split()
            if len(parts) == 5:
                rounds, time, row, fuel, hp = parts
                trace.append((int(rounds), float(time), int(row), int(fuel), int(hp)))
    return result, trace


def plot_depth(out, runs):
    fig, ax = plt.subplots(figsize=(11, 6))
    # Twenty distinct colours, so that no two boards of a usual run share one.
    colours = plt.get_cmap("tab20").colors
    for k, (seed, (_, trace)) in enumerate(runs.items()):
        if trace:
            ax.plot([t[0] for t in trace], [t[2] for t in trace], linewidth=0.8, label=str(seed),
                    color=colours[k % len(colours)])
    ax.invert_yaxis()
    ax.axhline(99, color="black", linewidth=0.6, linestyle="--")
    ax.set_xlabel("rounds")
    ax.set_ylabel("row of the player (home at the top)")
    ax.set_title("Depth over rounds, every board")
    # Beside the plot, where it hides no line.
    ax.legend(ncol=1 if len(runs) <= 20 else 2, fontsize="x-small", title="seed",
              loc="upper left", bbox_to_anchor=(1.01, 1.0))
    fig.tight_layout()
    fig.savefig(os.path.join(out, "depth.png"), dpi=110)
    plt.close(fig)


def plot_bars(out, runs):
    seeds = [s for s, (_, trace) in runs.items() if trace]
    if not seeds:
        return
    cols = 4
    rows = (len(seeds) + cols - 1) // cols
    fig, axes = plt.subplots(rows, cols, figsize=(4 * cols, 2.2 * rows), squeeze=False)
    for ax in axes.flat:
        ax.set_visible(False)
    for ax, seed in zip(axes.flat, seeds):
        trace = runs[seed][1]
        minutes = [t[1] / 60 for t in trace]
        ax.set_visible(True)
        ax.plot(minutes, [t[3] for t in trace], color="#d99a00", linewidth=0.7, label="fuel")
        ax.plot(minutes, [t[4] for t in trace], color="#c0392b", linewidth=0.7, label="hp")
        ax.set_title(f"seed {seed}", fontsize="small")
        ax.tick_params(labelsize="x-small")
    axes.flat[0].legend(fontsize="x-small")
    fig.supxlabel("game minutes")
    fig.tight_layout()
    fig.savefig(os.path.join(out, "bars.png"), dpi=100)
    plt.close(fig)


def main():
    out, first, last, wall, jobs = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], sys.argv[5]
    runs = {seed: load(out, seed) for seed in range(first, last + 1)}
    plot_depth(out, runs)
    plot_bars(out, runs)

    won = [s for s, (r, _) in runs.items() if r and r.get("ending")]
    rounds = [runs[s][0]["rounds"] for s in won]
    deaths = sum(r.get("deaths", 0) for r, _ in runs.values() if r)
    lines = ["# The bot's runs", ""]
    lines.append(f"Boards {first} to {last}: the ending reached on **{len(won)} of {len(runs)}**.")
    if rounds:
        lines.append(
            f"Rounds to the ending: median {statistics.median(rounds):.0f}, worst {max(rounds)}.")
    lines.append(f"Deaths, all boards: {deaths}. The whole run took {wall} s on {jobs} jobs.")
    lines += ["", "![depth over rounds](depth.png)", "", "![fuel and hit points](bars.png)", ""]
    lines += ["| seed | ending | deepest | stopped | rounds | digs | game time | deaths | made |",
              "|---|---|---|---|---|---|---|---|---|"]
    for seed, (r, _) in runs.items():
        if not r:
            lines.append(f"| {seed} | no result | | see seed-{seed}.log | | | | | |")
            continue
        minutes = r.get("seconds", 0) / 60
        lines.append(
            f"| {seed} | {'yes' if r['ending'] else 'no'} | {r['deepest']} | {r.get('reason', '')} "
            f"| {r['rounds']} | {r.get('digs', '')} | {minutes:.0f} min | {r['deaths']} "
            f"| {', '.join(r['made'])} |")
    lines.append("")
    for seed in runs:
        if os.path.exists(os.path.join(out, f"seed-{seed}.png")):
            lines += [f"### Seed {seed}: the deepest moment", "", f"![seed {seed}](seed-{seed}.png)", ""]
    with open(os.path.join(out, "report.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
