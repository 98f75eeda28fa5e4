"""The report's figures, in the Okabe-Ito palette, which colour-blind readers tell apart."""

import os
import textwrap

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

from . import tables  # noqa: E402

OKABE_ITO = {
    "black": "#000000", "orange": "#E69F00", "sky": "#56B4E9", "green": "#009E73",
    "yellow": "#F0E442", "blue": "#0072B2", "vermillion": "#D55E00", "purple": "#CC79A7",
    "grey": "#999999",
}
CATEGORY_COLOURS = {
    "stuck": OKABE_ITO["vermillion"], "surface": OKABE_ITO["green"], "home": OKABE_ITO["blue"],
    "fall": OKABE_ITO["yellow"], "dig": OKABE_ITO["orange"], "walk": OKABE_ITO["sky"],
    "other": OKABE_ITO["grey"],
}
# Each kind of mark has a colour and a shape of its own, so that neither alone is needed.
MARKS = {
    "make": ("^", OKABE_ITO["blue"], "card made"),
    "death": ("X", OKABE_ITO["vermillion"], "death"),
    "breakdown": ("D", OKABE_ITO["purple"], "start-over (breakdown on purpose)"),
}


def _grid(count, cols):
    return (count + cols - 1) // cols


def plot_depth(out, runs):
    """Per board, depth above fuel and hit points, every panel on one axis of rounds."""
    seeds = [s for s, run in runs.items() if run.trace]
    if not seeds:
        return None
    cols = min(4, len(seeds))
    rows = _grid(len(seeds), cols)
    longest = max(run.trace[-1].rounds for run in runs.values() if run.trace)
    height = 3.4 * rows + 1.2
    fig = plt.figure(figsize=(4.2 * cols, height))
    # Room above for the legend and the first titles, below for the axis' name.
    outer = fig.add_gridspec(rows, cols, hspace=0.45, wspace=0.25, top=1 - 0.9 / height,
                             bottom=0.6 / height)
    for n, seed in enumerate(seeds):
        trace = runs[seed].trace
        cell = outer[n // cols, n % cols].subgridspec(2, 1, height_ratios=[2.2, 1], hspace=0.08)
        depth = fig.add_subplot(cell[0])
        bars = fig.add_subplot(cell[1], sharex=depth)
        x = [r.rounds for r in trace]
        depth.plot(x, [r.row for r in trace], color=OKABE_ITO["black"], linewidth=0.7)
        depth.axhline(99, color=OKABE_ITO["grey"], linewidth=0.6, linestyle="--")
        depth.axhline(tables.TOP_ROWS, color=OKABE_ITO["grey"], linewidth=0.6, linestyle=":")
        points = {
            "make": [(n_, next(r.row for r in trace if r.rounds == n_)) for n_, _ in
                     tables.makes(trace)],
            "death": tables.marks(trace, "death"),
            "breakdown": tables.marks(trace, "breakdown"),
        }
        for kind, at in points.items():
            if at:
                shape, colour, _ = MARKS[kind]
                depth.scatter([p[0] for p in at], [p[1] for p in at], marker=shape, s=22,
                              color=colour, edgecolors="black", linewidths=0.4, zorder=3)
        depth.set_ylim(104, -2)
        depth.set_xlim(0, longest)
        result = runs[seed].result or {}
        ending = "ending" if result.get("ending") else f"stopped at row {result.get('deepest', '?')}"
        depth.set_title(f"board {seed}: {ending}", fontsize="small")
        depth.tick_params(labelsize="x-small", labelbottom=False)
        bars.plot(x, [r.fuel for r in trace], color=OKABE_ITO["orange"], linewidth=0.6)
        bars.plot(x, [r.hp for r in trace], color=OKABE_ITO["green"], linewidth=0.6)
        bars.tick_params(labelsize="x-small")
        if n % cols == 0:
            depth.set_ylabel("row", fontsize="x-small")
            bars.set_ylabel("bars", fontsize="x-small")
    handles = [plt.Line2D([], [], color=OKABE_ITO["black"], linewidth=1, label="row of the player")]
    handles += [plt.Line2D([], [], linestyle="", marker=shape, color=colour, markeredgecolor="black",
                           label=label) for shape, colour, label in MARKS.values()]
    handles += [plt.Line2D([], [], color=OKABE_ITO["orange"], label="fuel"),
                plt.Line2D([], [], color=OKABE_ITO["green"], label="hit points"),
                plt.Line2D([], [], color=OKABE_ITO["grey"], linestyle=":", label=f"row {tables.TOP_ROWS}")]
    fig.legend(handles=handles, loc="lower center", ncol=len(handles), fontsize="small",
               frameon=False, bbox_to_anchor=(0.5, 1 - 0.5 / height))
    fig.supxlabel("rounds (the same scale in every panel)", y=0.15 / height)
    name = "depth.png"
    fig.savefig(os.path.join(out, name), dpi=90, bbox_inches="tight")
    plt.close(fig)
    return name


def plot_rounds(out, counts_by_seed):
    """Where the rounds go, one stacked bar a board."""
    if not counts_by_seed:
        return None
    seeds = list(counts_by_seed)
    fig, ax = plt.subplots(figsize=(10, 0.32 * len(seeds) + 1.6))
    left = [0] * len(seeds)
    for kind in tables.CATEGORIES:
        widths = [counts_by_seed[s][kind] for s in seeds]
        ax.barh([str(s) for s in seeds], widths, left=left, color=CATEGORY_COLOURS[kind],
                edgecolor="black", linewidth=0.3, label=kind)
        left = [a + b for a, b in zip(left, widths)]
    ax.invert_yaxis()
    ax.set_xlabel("rounds")
    ax.set_ylabel("board")
    ax.legend(ncol=len(tables.CATEGORIES), fontsize="x-small", loc="lower center",
              bbox_to_anchor=(0.5, 1.0), frameon=False)
    name = "rounds.png"
    fig.tight_layout()
    fig.savefig(os.path.join(out, name), dpi=100)
    plt.close(fig)
    return name


def plot_deepest(out, captions):
    """The deepest-moment pictures side by side, each under its caption."""
    shots = [(seed, text) for seed, text in captions.items()
             if os.path.exists(os.path.join(out, f"seed-{seed}.png"))]
    if not shots:
        return None
    cols = min(5, len(shots))
    rows = _grid(len(shots), cols)
    fig, axes = plt.subplots(rows, cols, figsize=(3.2 * cols, 6.0 * rows), squeeze=False)
    for ax in axes.flat:
        ax.axis("off")
    for ax, (seed, text) in zip(axes.flat, shots):
        ax.imshow(plt.imread(os.path.join(out, f"seed-{seed}.png")))
        ax.set_title(textwrap.fill(text, 34), fontsize="small")
    name = "deepest.png"
    fig.tight_layout()
    fig.savefig(os.path.join(out, name), dpi=80)
    plt.close(fig)
    return name
