"""What the runs add up to: where the rounds go, the time in the top rows, each recipe."""

import statistics

# A stretch of this many rounds with no new deepest row is work; the rounds beyond it are
# counted as stuck, whatever they were.
STUCK_AFTER = 300
# The rows the issue of balance is about: the first bands, near home.
TOP_ROWS = 24

# Each round goes to the first of these that applies to it.
CATEGORIES = ["stuck", "surface", "home", "fall", "dig", "walk", "other"]
CATEGORY_NAMES = {
    "stuck": f"stuck (beyond {STUCK_AFTER} rounds without a new deepest row)",
    "surface": "at the surface (refilling, making, fitting)",
    "home": "trips home (up from a trip's deepest point to the surface)",
    "fall": "falling (the train falls in the gravity zone, or is carried home)",
    "dig": "digging (below the surface, not on the way home)",
    "walk": "walking (below the surface, not on the way home)",
    "other": "other rounds",
}


def stuck_marks(trace):
    """For each round: whether it lies beyond STUCK_AFTER rounds since the last new deepest
    row; and the longest such stretch."""
    marks = []
    deepest = None
    since = 0
    longest = 0
    for r in trace:
        if deepest is None or r.row > deepest:
            deepest, since = r.row, r.rounds
        stretch = r.rounds - since
        longest = max(longest, stretch)
        marks.append(stretch > STUCK_AFTER)
    return marks, longest


def homeward_marks(trace):
    """For each round: whether it is on a trip's way home. A trip runs from leaving the
    surface rows to coming back to them; its way home starts after the last round at its
    deepest row. A trip that ends in a death or never comes back has none."""
    marks = [False] * len(trace)
    start = None
    for i, r in enumerate(trace):
        if not r.surface and start is None:
            start = i
        ended_by_death = any(e in ("death", "breakdown") for e in r.events)
        if start is not None and ended_by_death:
            start = None
            continue
        if r.surface and start is not None:
            trip = trace[start:i]
            bottom = max(t.row for t in trip)
            last = max(k for k, t in enumerate(trip) if t.row == bottom)
            for k in range(start + last + 1, i):
                marks[k] = True
            start = None
    return marks


def categorise(trace):
    """The category of every round, in order."""
    stuck, _ = stuck_marks(trace)
    home = homeward_marks(trace)
    kinds = []
    for r, is_stuck, is_home in zip(trace, stuck, home):
        if is_stuck:
            kinds.append("stuck")
        elif r.surface:
            kinds.append("surface")
        elif is_home:
            kinds.append("home")
        elif r.act in ("fall", "carried"):
            kinds.append("fall")
        elif r.act in ("dig", "step"):
            kinds.append("dig" if r.act == "dig" else "walk")
        else:
            kinds.append("other")
    return kinds


def where_rounds_go(trace):
    counts = {c: 0 for c in CATEGORIES}
    for kind in categorise(trace):
        counts[kind] += 1
    return counts


def waiting(trace):
    """Game seconds at rest (nothing in flight: panels, making, burning, pauses) and the
    game time the trace spans."""
    rest = sum(r.rest for r in trace)
    span = trace[-1].time if trace else 0.0
    return rest, span


def top_rows_share(trace):
    """Rounds played in rows 0 to TOP_ROWS, and all rounds."""
    return sum(1 for r in trace if r.row <= TOP_ROWS), len(trace)


def makes(trace):
    """(round, recipe) of every make, in order."""
    out = []
    for r in trace:
        for e in r.events:
            if e.startswith("make:"):
                out.append((r.rounds, e[len("make:"):]))
    return out


def marks(trace, kind):
    """(round, row) of every event of `kind` ("death", "breakdown")."""
    return [(r.rounds, r.row) for r in trace for e in r.events if e == kind]


def recipe_table(runs, offered):
    """Per recipe: the boards it was made on and the round of its first make there."""
    rows = []
    made_anywhere = set()
    for recipe in offered:
        first_rounds = []
        for run in runs.values():
            at = [n for n, made in makes(run.trace) if made == recipe]
            if at:
                first_rounds.append(at[0])
        if first_rounds:
            made_anywhere.add(recipe)
        rows.append({
            "recipe": recipe,
            "boards": len(first_rounds),
            "median": statistics.median(first_rounds) if first_rounds else None,
            "first": min(first_rounds) if first_rounds else None,
            "last": max(first_rounds) if first_rounds else None,
        })
    rows.sort(key=lambda r: (r["median"] is None, r["median"] or 0))
    return rows


# The closing card's row: from there on the ending plays, and the bot pictures no more.
LAST_ROW = 99


def deepest_moment(run):
    """(row, round) of the first round at the deepest row before the ending."""
    rows = [r for r in run.trace if r.row < LAST_ROW or not run.won]
    if not rows:
        return None
    bottom = max(r.row for r in rows)
    return bottom, next(r.rounds for r in rows if r.row == bottom)


def withheld_table(base, sweeps):
    """Per withheld recipe: on each board of the sweep the rounds it saves (rounds without
    it less rounds with it), or None where the board was not won without it. Boards the
    full run did not win, and runs that left no closing line, are left out."""
    table = {}
    for recipe, runs in sweeps.items():
        saved = {}
        for seed, run in runs.items():
            full = base.get(seed)
            if full is None or not full.won or run.result is None:
                continue
            saved[seed] = run.rounds - full.rounds if run.won else None
        table[recipe] = saved
    return table


def summarise_saved(saved):
    """The median rounds saved over the boards won both ways, and the boards lost without."""
    won = [v for v in saved.values() if v is not None]
    lost = sorted(s for s, v in saved.items() if v is None)
    return (statistics.median(won) if won else None), lost
