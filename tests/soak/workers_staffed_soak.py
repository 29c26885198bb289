#!/usr/bin/env python3
"""Every post of the three zones staffed by level-4 workers, the shops kept selling by
autosell, for a long run of the clock through orvik-sim. Checks as it goes: no command
fails, money never negative, every heap within 0..30, the node count bounded.

Usage: workers_staffed_soak.py ORVIK_SIM DATA_DIR [TICKS] [SEED]
(run it with an ASan build's orvik-sim to look for leaks and memory faults as well)."""
import json
import subprocess
import sys
import tempfile

ZONES = [("farm", "FarmManager", "p_tomato"), ("plane", "PlaneManager", "p_chicken"),
         ("cave", "CaveManager", "c_brown_mush")]
COMPOST, FACTORY = 9, 5
CHUNK = 1000


class Sim:
    def __init__(self, binary, data, seed):
        # The game's console lines and any sanitizer report, shown when the run fails.
        self.log = tempfile.TemporaryFile(mode="w+")
        self.p = subprocess.Popen([binary, "--data-dir", data, "--memory", "--seed", str(seed)],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=self.log, text=True, bufsize=1)

    def fail(self, why):
        self.log.seek(0)
        sys.exit(why + "\n" + "".join(self.log.readlines()[-40:]))

    def run(self, line):
        self.p.stdin.write(line + "\n")
        self.p.stdin.flush()
        while True:
            answer = self.p.stdout.readline()
            if not answer:
                self.fail(f"orvik-sim ended at: {line}")
            # `tree` answers with its nodes first and its count last.
            if not line.startswith("tree") or answer.startswith(("ok ", "error")):
                break
        answer = answer.rstrip("\n")
        if answer.startswith(("error", "FAIL", "press refused")):
            self.fail(f"{line}: {answer}")
        return answer

    def json(self, line):
        return json.loads(self.run(line))

    def close(self):
        self.p.stdin.close()
        rc = self.p.wait()
        if rc != 0:
            self.fail(f"orvik-sim exited with {rc}")
        return rc


def main():
    binary, data = sys.argv[1], sys.argv[2]
    ticks = int(sys.argv[3]) if len(sys.argv) > 3 else 100000
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    sim = Sim(binary, data, seed)
    for _ in range(49):
        sim.run("call Global.add_exp 100000000")
    sim.run("call Global.give_money 1000000000 1000000 1000000")
    zones = sim.json("dump zones")
    for word, manager, crop in ZONES:
        for p in zones[word]["plots"]:
            sim.run(f"call {manager}.buy_plot_with_ID {p['ID']} 0 0 0")
        sim.run(f"call {manager}.upgrade_factory")
    sim.run("tick 600")
    zones = sim.json("dump zones")
    for word, manager, crop in ZONES:
        if zones[word]["factory_level"] < 0:
            sys.exit(f"the {word} factory is not built")
        for p in zones[word]["plots"]:
            if sim.run(f"call {manager}.plant_crop \"{crop}\" {p['ID']}") != "true":
                sys.exit(f"could not plant {word} plot {p['ID']}")
    for worker in sim.json("dump workers"):
        z, i = worker["zone"], worker["ID"]
        sim.run(f"call WorkersManager.hire_worker \"{z}\" {i}")
        for _ in range(3):
            sim.run(f"call WorkersManager.levelup_worker \"{z}\" {i}")
    for word, manager, crop in ZONES:
        # The heap and the factory first: the farm has more posts (nine plots and the two)
        # than workers (nine), so two of its plots are left to the player.
        posts = ([COMPOST, FACTORY] + [p["ID"] for p in zones[word]["plots"]])[:9]
        for worker_id, post in enumerate(posts, start=1):
            if sim.run(f"call WorkersManager.assign_worker {worker_id} \"{word}\" {post}") != "true":
                sys.exit(f"could not post {word} worker {worker_id} at {post}")
        # Something for every factory slot that runs to make.
        for slot in range(1, 9):
            sim.run(f"call {manager}.add_recipe_to_factory \"{recipe_of(sim, word)}\" {slot}")
    if sim.run("call Global.get_autosell") != "true":
        sim.run("call Global.toggle_autosell")
    workers = sim.json("dump workers")
    unposted = [w for w in workers if w["post"] is None]
    print(f"staffed: {len(workers) - len(unposted)} posts, all at level "
          f"{sorted({w['level'] for w in workers})}")

    most_nodes = 0
    first_nodes = None
    harvested = 0
    for done in range(0, ticks, CHUNK):
        sim.run(f"tick {min(CHUNK, ticks - done)}")
        state = sim.json("dump")
        pd = state["player_data"]
        for currency in ("silver", "gold", "gems"):
            if pd[currency] < 0:
                sys.exit(f"tick {done}: {currency} is {pd[currency]}")
        for word, _, _ in ZONES:
            c = state["zones"][word]["compost"]
            if not 0 <= c <= 30:
                sys.exit(f"tick {done}: {word} compost is {c}")
        nodes = int(sim.run("tree /root").split()[1])
        first_nodes = first_nodes or nodes
        most_nodes = max(most_nodes, nodes)
        harvested = sum(s["quantity"] for s in state["inventory"])
    print(f"{ticks} ticks: silver {pd['silver']}, level {pd['level']}, visible nodes "
          f"{first_nodes} at the start, at most {most_nodes}; goods held at the end {harvested}")
    if most_nodes > 2 * first_nodes:
        sys.exit("the node count grew")
    return sim.close()


def recipe_of(sim, word):
    # Each zone's recipe that is open from the start, made from its first crop's good.
    return {"farm": "f_ketchup", "plane": "p_mayo", "cave": "c_mush_stew"}[word]


if __name__ == "__main__":
    sys.exit(main())
