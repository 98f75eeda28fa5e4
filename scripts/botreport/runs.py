"""Reading the bot's runs: each board's closing JSON line and its round trace."""

import json
import os
from dataclasses import dataclass, field

# The surface rows, for traces of the old five columns that do not say it.
SURFACE_ROWS = 10


@dataclass
class Round:
    rounds: int
    time: float
    row: int
    fuel: int
    hp: int
    act: str = "other"  # step, dig, fall, carried or other
    column: int = 0
    surface: bool = False
    rest: float = 0.0  # game seconds at rest before this round
    events: list = field(default_factory=list)  # make:ID, death, breakdown


@dataclass
class Run:
    seed: int
    result: dict  # the closing line; None when the run left none
    trace: list  # of Round

    @property
    def won(self):
        return bool(self.result and self.result.get("ending"))

    @property
    def rounds(self):
        return self.result["rounds"] if self.result else None


def parse_trace_line(line):
    """One Round from a line of the trace, None for a header or a broken line."""
    parts = line.split()
    if not parts or parts[0].startswith("#"):
        return None
    try:
        if len(parts) == 5:
            rounds, time, row, fuel, hp = parts
            return Round(int(rounds), float(time), int(row), int(fuel), int(hp),
                         surface=int(row) < SURFACE_ROWS)
        if len(parts) == 10:
            rounds, time, row, fuel, hp, act, column, surface, rest, events = parts
            return Round(int(rounds), float(time), int(row), int(fuel), int(hp), act,
                         int(column), surface == "1", float(rest),
                         [] if events == "-" else events.split(","))
    except ValueError:
        return None
    return None


def read_result(path):
    """The last JSON line of a run's standard output, or None."""
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        lines = [line for line in f if line.strip()]
    if not lines:
        return None
    try:
        return json.loads(lines[-1])
    except json.JSONDecodeError:
        return None


def read_trace(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [r for r in map(parse_trace_line, f) if r is not None]


def load_run(folder, seed):
    return Run(seed, read_result(os.path.join(folder, f"seed-{seed}.json")),
               read_trace(os.path.join(folder, f"seed-{seed}.trace")))


def load_runs(folder, seeds):
    return {seed: load_run(folder, seed) for seed in seeds}


def offered_recipes(data_dir):
    """Every card a station's crafting pages list, in the stations' order."""
    path = os.path.join(data_dir, "cards.json")
    with open(path, encoding="utf-8") as f:
        cards = json.load(f)
    offered = []
    for station in cards.get("craftingCards", []):
        for card in station.get("craftableCards", []):
            if card not in offered:
                offered.append(card)
    return offered
