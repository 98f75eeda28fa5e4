"""The bot's balance report on small hand-made runs: what each round counts as, the stuck
stretches, the top rows' share, the recipe and withheld tables, and the report written
from a folder of runs."""

import importlib.util
import json
import os
import sys
import tempfile
import unittest

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
sys.path.insert(0, SCRIPTS)

from botreport import runs, tables  # noqa: E402


def line(rounds, row, act="step", surface=None, events="-", rest=0.0, fuel=100, hp=100):
    surface = row < 10 if surface is None else surface
    return (f"{rounds} {rounds * 0.25} {row} {fuel} {hp} {act} 25 {1 if surface else 0} "
            f"{rest} {events}")


def trace_of(lines):
    return [r for r in map(runs.parse_trace_line, lines) if r is not None]


def trip(start, rows, acts=None):
    """Lines for consecutive rounds from `start`, one a row in `rows`."""
    acts = acts or ["step"] * len(rows)
    return [line(start + i, row, act) for i, (row, act) in enumerate(zip(rows, acts))]


class TraceLines(unittest.TestCase):
    def test_both_formats_and_what_is_no_round(self):
        cases = [
            ("12 3.5 17 90 100", (12, 17, "other", False, [])),
            ("7 2.0 5 100 100 dig 24 1 0.5 make:HuCang,death", (7, 5, "dig", True,
                                                                ["make:HuCang", "death"])),
        ]
        for text, (rounds, row, act, surface, events) in cases:
            r = runs.parse_trace_line(text)
            self.assertEqual((r.rounds, r.row, r.act, r.surface, r.events),
                             (rounds, row, act, surface, events), text)
        for junk in ["# rounds time row", "", "1 2 3", "x 1.0 2 3 4", "1 1.0 2 3 4 dig 5 1 x -"]:
            self.assertIsNone(runs.parse_trace_line(junk), junk)


class Categories(unittest.TestCase):
    def test_a_trip_down_and_home(self):
        # Home, down to row 14 (steps, then a dig at the bottom), a step along the bottom,
        # the way up, home again.
        lines = (trip(1, [8, 9]) + trip(3, [10, 11, 12, 13, 14], ["step"] * 4 + ["dig"]) +
                 trip(8, [14, 13, 12, 11, 10], ["step"] * 5) + trip(13, [9, 8]))
        kinds = tables.categorise(trace_of(lines))
        self.assertEqual(kinds, ["surface"] * 2 + ["walk"] * 4 + ["dig"] + ["walk"] +
                         ["home"] * 4 + ["surface"] * 2)

    def test_falls_and_a_death_that_ends_a_trip_without_a_way_home(self):
        lines = [line(1, 50, "step"), line(2, 49, "fall"), line(3, 48, "carried"),
                 line(4, 47, "step", events="death"), line(5, 8, "step")]
        self.assertEqual(tables.categorise(trace_of(lines)),
                         ["walk", "fall", "fall", "walk", "surface"])

    def test_rounds_beyond_the_stretch_without_a_new_deepest_row_are_stuck(self):
        after = tables.STUCK_AFTER
        lines = [line(1, 20), line(2, 30)]
        lines += [line(3 + i, 25, "dig") for i in range(after + 50)]
        lines += [line(after + 53, 31)]
        trace = trace_of(lines)
        stuck, longest = tables.stuck_marks(trace)
        # From round 2 (row 30) on; rounds 303 to 352 lie beyond the stretch.
        self.assertEqual(sum(stuck), 50)
        self.assertFalse(stuck[-1], "a new deepest row ends the stretch")
        self.assertEqual(longest, after + 50)
        self.assertEqual(tables.where_rounds_go(trace)["stuck"], 50)

    def test_the_top_rows_share_counts_rows_up_to_24(self):
        trace = trace_of([line(1, 5), line(2, 24), line(3, 25), line(4, 60)])
        self.assertEqual(tables.top_rows_share(trace), (2, 4))


def run_of(seed, won, rounds, makes):
    """A run whose trace holds a make at each (round, id) of `makes`."""
    lines = []
    for n in range(1, rounds + 1):
        events = [f"make:{rid}" for at, rid in makes if at == n]
        lines.append(line(n, 8, events=",".join(events) or "-"))
    result = {"seed": seed, "ending": won, "rounds": rounds, "deepest": 99 if won else 40,
              "deaths": 0, "made": [rid for _, rid in makes], "reason": "r"}
    return runs.Run(seed, result, trace_of(lines))


class Recipes(unittest.TestCase):
    def test_boards_and_rounds_of_each_recipe(self):
        made = {1: run_of(1, True, 50, [(10, "A"), (30, "B"), (40, "B")]),
                2: run_of(2, True, 50, [(20, "A")]),
                3: run_of(3, False, 50, [(5, "A")])}
        rows = {r["recipe"]: r for r in tables.recipe_table(made, ["A", "B", "C"])}
        self.assertEqual((rows["A"]["boards"], rows["A"]["median"], rows["A"]["first"],
                          rows["A"]["last"]), (3, 10, 5, 20))
        self.assertEqual((rows["B"]["boards"], rows["B"]["first"]), (1, 30),
                         "a second make on a board is no second board")
        self.assertEqual(rows["C"]["boards"], 0)

    def test_rounds_saved_compare_the_same_boards(self):
        base = {1: run_of(1, True, 100, []), 2: run_of(2, True, 100, []),
                3: run_of(3, False, 100, [])}
        without = {"A": {1: run_of(1, True, 130, []), 2: run_of(2, False, 90, []),
                         3: run_of(3, True, 10, []), 4: runs.Run(4, None, [])}}
        base[4] = run_of(4, True, 100, [])
        saved = tables.withheld_table(base, without)["A"]
        self.assertEqual(saved, {1: 30, 2: None},
                         "a board the full run lost, and a run without its line, are left out")
        self.assertEqual(tables.summarise_saved(saved), (30, [2]))


class Report(unittest.TestCase):
    def test_the_report_from_a_folder_of_runs(self):
        with tempfile.TemporaryDirectory() as out:
            def write(folder, seed, run, text_lines):
                os.makedirs(folder, exist_ok=True)
                with open(os.path.join(folder, f"seed-{seed}.json"), "w") as f:
                    f.write("a log line that is no JSON\n" + json.dumps(run) + "\n")
                with open(os.path.join(folder, f"seed-{seed}.trace"), "w") as f:
                    f.write("# header\n" + "\n".join(text_lines) + "\n")

            down = [line(1, 8, events="make:A")] + trip(2, list(range(10, 30)))
            write(out, 1, {"seed": 1, "ending": True, "rounds": 21, "deepest": 29,
                           "deaths": 0, "made": ["A"], "reason": "the ending has played"}, down)
            write(os.path.join(out, "withheld", "A"), 1,
                  {"seed": 1, "ending": True, "rounds": 61, "deepest": 29, "deaths": 0,
                   "made": [], "reason": "the ending has played"}, trip(1, list(range(10, 30))))
            data = os.path.join(out, "data")
            os.makedirs(data)
            with open(os.path.join(data, "cards.json"), "w") as f:
                json.dump({"craftingCards": [{"craftableCards": ["A", "B"]}]}, f)
            found = importlib.util.spec_from_file_location(
                "bot_report", os.path.join(SCRIPTS, "bot-report.py"))
            module = importlib.util.module_from_spec(found)
            found.loader.exec_module(module)
            module.main([out, "--seeds", "1-1", "--data", data])
            with open(os.path.join(out, "report.md"), encoding="utf-8") as f:
                report = f.read()
            self.assertIn("| A | 1 of 1 | 1 | 1 | 1 | +40 (on 1) |", report)
            self.assertIn("| B | 0 of 1 |", report)
            # Rows 8 and 10 to 24 of 21 rounds.
            self.assertIn("Rounds in rows 0–24: 76 % of all rounds** (16 of 21)", report)
            self.assertTrue(os.path.getsize(os.path.join(out, "depth.png")) > 0)
            self.assertTrue(os.path.getsize(os.path.join(out, "rounds.png")) > 0)


if __name__ == "__main__":
    unittest.main()
