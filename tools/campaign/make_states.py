#!/usr/bin/env python3
"""Writes the enemy-held states of the campaign into the main scene, and the level data.

Usage (from the repository root; standard library only):

    python3 tools/campaign/make_states.py            # rewrite the scene and the level data
    python3 tools/campaign/make_states.py --check    # exit 1 if either file is out of date
    python3 tools/campaign/make_states.py --table    # print the difficulty and coin curve

What it does to content/Scenes/MainScene.json:
  * keeps every object outside the enemy-held states byte for byte, and keeps "Home" and
    "State_1" (the hand-made, fully tested first state) as they are; State_1 only receives its
    "campSplinePosition" on the camp's route;
  * replaces every other child of "States" by State_2 ... State_N built from STATES below
    (ids "State_<n>", orders n-1: saves key the progress by them, so never renumber a state);
  * rewrites the "EnemyPath" spline so the road runs from the far end of the last state down
    to the home camp, and the "CampRoute" spline the camp travels on when a won state moves it;
  * gives the camp its route follower and the inactive "TruckBody" and "DestroyedCampBody"
    children, and points CommonOptions (CampFollower, TruckBody, DestroyedCampBody) and
    StatesOptions.EnemyStates and the LevelData object's RemoteInitializator at them.
Edits are made on the text, so the objects it does not own keep their hand formatting, and a
second run changes nothing.

content/Levels/DefaultLevelConfig.json is then written from the resulting scene: one record
per state (reward, multipliers, posed first-wave enemies with world positions, barrack stages),
the shape the loading scene applies at start. The balance is edited here (STATES) and in
the scene's State_1, never in that file: the scene keeps the same values as the fallback the
game plays when a document fails.

Balance lives in STATES; the enemies' hit points and coin values are read from their
templates in content/Prefabs/Enemies so that --table shows what a state really pays.
"""

import argparse
import json
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SCENE = os.path.join(ROOT, "content", "Scenes", "MainScene.json")
LEVELS = os.path.join(ROOT, "content", "Levels", "DefaultLevelConfig.json")
ENEMIES = os.path.join(ROOT, "content", "Prefabs", "Enemies")

STATE_SPACING = 40.0  # state n stands at z = 40 n, each about 38 long
HALF_LENGTH = 19.0
CAMP_LOCAL_Z = -1.0   # where the camp stands inside a state, as in the home state
CAMP_START = (0.0, 0.0, -1.0)

# Enemy kinds (the game's EnemyType values).
D, L2, L3, L4, L5, CAR, KAMI, HELI = 0, 1, 2, 3, 4, 20, 21, 22
SP1, SP2, PLANE = 10, 11, 23  # spiders split when shot dead; planes circle the camp and bomb it
TEMPLATE = {D: "DefaultEnemy", L2: "EnemyLvl2", L3: "EnemyLvl3", L4: "EnemyLvl4", L5: "EnemyLvl5",
            CAR: "EnemiesCar_Lvl1", KAMI: "DefaultEnemy_Kami", HELI: "EnemyHeli", SP1: "Spider_Lvl1",
            SP2: "Spider_Lvl2", PLANE: "EnemyPlane"}
NAMES = {D: "Default", L2: "Lvl_2", L3: "Lvl_3", L4: "Lvl_4", L5: "Lvl_5", CAR: "EnemiesCar_Lvl_1",
         KAMI: "Kami", HELI: "Heli", SP1: "Spider_Lvl_1", SP2: "Spider_Lvl_2", PLANE: "Plane"}

# Tower lines a state's point may offer: (stage price, TowerType) per stage.
CANNON = [(30, 0), (80, 1), (160, 2), (300, 3)]
TESLA = [(60, 10), (120, 11), (220, 12), (400, 13)]
FLAME = [(50, 20), (110, 21), (200, 22), (360, 23)]


def stage(kind, count, rate, first=False, defenders=False):
    return {"Type": kind, "Count": count, "SpawnRate": rate, "IsFlagDefenders": defenders,
            "SpawnFirstWithoutDelay": first}


def barrack(x, z, delay, stages):
    return {"x": x, "z": z, "delay": delay, "stages": stages}


# One entry per state from State_2 on. Positions are local to the state (road along x = 0,
# gates and the camp side at -z, the next state at +z). The camp stops at (0, -1) in a state
# that moves it, so layouts leave |x| < 9, -5 < z < 3 free; its own tower points go to
# (+-6.5, -1). The posed first wave stands between the gates and z = -8.5 (see formation).
#   fw: posed first wave as (kind, count); barracks: 2-4, each spawning its stages in order;
#   towers: (x, z, line); flag: (x, z); attack: the next state's attack point (x, z);
#   hp / speed: enemy multipliers; reward: coins for the win; moves: the camp moves in;
#   camp_point: the camp's tower-point template while it stands here (3 cannon, 4 tesla).
STATES = [
    dict(n=2, hp=1.03, speed=1.0, reward=70, moves=True, width=30, flag=(-8, -11), attack=(3.5, 15.5),
         camp_point=3, fw=[(D, 3), (L2, 1)],
         barracks=[barrack(-8, 6, 1, [stage(D, 5, 1.0, True), stage(L2, 2, 0.7)]),
                   barrack(8, 12, 1.5, [stage(D, 3, 1.0, True), stage(L2, 3, 0.8), stage(L3, 1, 0.5)])],
         towers=[(-5, -7, CANNON), (5, -6, CANNON)],
         props=[("rock", -12, 14), ("tree", 12, -14), ("tree", -12.5, -9)]),
    dict(n=3, hp=1.06, speed=1.02, reward=90, moves=False, width=32, flag=(-8, 11), attack=(-3.5, 15.5),
         camp_point=3, fw=[(L2, 2), (D, 3)],
         barracks=[barrack(9, 5, 1, [stage(D, 4, 1.0, True), stage(L2, 3, 0.7)]),
                   barrack(-9, -8, 1.5, [stage(L3, 2, 0.6, True), stage(KAMI, 2, 0.6), stage(L2, 2, 0.8),
                                         stage(D, 2, 1.0)])],
         towers=[(-5, 5, CANNON), (5, -7, CANNON), (-5, 12, CANNON)],
         props=[("rock", 13, -14), ("tree", -13, 15), ("rock", 12.5, 15)]),
    dict(n=4, hp=1.09, speed=1.03, reward=110, moves=True, width=30, flag=(9, -12), attack=(3.5, 15.5),
         camp_point=3, fw=[(L2, 2), (L3, 1), (D, 2)],
         barracks=[barrack(-9, 8, 1, [stage(L2, 3, 0.9, True), stage(D, 4, 1.0)]),
                   barrack(10, 7, 1, [stage(KAMI, 3, 0.8, True), stage(L3, 2, 0.6)]),
                   barrack(-8, -11, 1.5, [stage(CAR, 1, 0.4, True), stage(D, 3, 1.0), stage(L2, 1, 0.7)])],
         towers=[(-5, -6, CANNON), (5, 6, CANNON), (-5, 12, TESLA)],
         props=[("tree", 12, 14), ("tree", -12.5, 2), ("rock", 12.5, -4)]),
    dict(n=5, hp=1.16, speed=1.05, reward=140, moves=False, width=34, flag=(-10, 10), attack=(-3.5, 16),
         camp_point=3, fw=[(L3, 2), (L2, 3), (D, 1)],
         barracks=[barrack(10, 9, 1, [stage(L3, 2, 0.8, True), stage(L2, 2, 0.9), stage(KAMI, 2, 0.7)]),
                   barrack(-10, -6, 1, [stage(L4, 1, 0.5, True), stage(L2, 2, 0.8), stage(D, 2, 1.0)]),
                   barrack(9, -10, 1.5, [stage(L2, 2, 0.9, True, True), stage(D, 2, 1.0), stage(L3, 1, 0.6),
                                         stage(D, 2, 1.0)])],
         towers=[(-5, 6, CANNON), (5, -7, CANNON), (-5, -6, FLAME), (5, 12, CANNON)],
         props=[("rock", -14, 16), ("tree", 14, 2), ("tree", -14, -16)]),
    dict(n=6, hp=1.22, speed=1.06, reward=170, moves=True, width=32, flag=(9, 13), attack=(3.5, 15.5),
         camp_point=3, fw=[(L3, 3), (L2, 2), (D, 1)],
         barracks=[barrack(-9, 7, 1, [stage(L3, 2, 0.8, True), stage(L2, 3, 0.9), stage(D, 2, 1.0)]),
                   barrack(10, 4, 1, [stage(KAMI, 4, 0.9, True), stage(L3, 1, 0.6), stage(D, 2, 1.0), stage(SP1, 2, 0.6)]),
                   barrack(-9, -11, 1.5, [stage(HELI, 1, 0.3, True), stage(L4, 1, 0.5), stage(L2, 3, 0.8, False, True),
                                          stage(D, 1, 1.0)])],
         towers=[(-5, -6, CANNON), (5, -7, TESLA), (4.5, 11, CANNON)],
         props=[("tree", -13, 16), ("rock", 13, -15), ("tree", 13.5, -3)]),
    dict(n=7, hp=1.32, speed=1.14, reward=200, moves=True, width=34, flag=(-9, -10), attack=(3.5, 15.5),
         camp_point=4, fw=[(L3, 2), (L4, 1), (L2, 4)],
         barracks=[barrack(10, 8, 1, [stage(L3, 2, 0.8, True), stage(L2, 3, 0.9), stage(D, 2, 1.0)]),
                   barrack(-10, 6, 1, [stage(KAMI, 4, 1.0, True), stage(L4, 1, 0.5), stage(SP1, 2, 0.6)]),
                   barrack(10, -9, 1.5, [stage(HELI, 1, 0.3, True), stage(CAR, 1, 0.4), stage(PLANE, 1, 0.5)]),
                   barrack(-7, 14, 1.5, [stage(L3, 2, 0.7, True, True), stage(L2, 3, 0.9), stage(D, 2, 1.0)])],
         towers=[(-5, -6, TESLA), (5, -7, CANNON), (5, 5, FLAME), (-4.5, 9, CANNON)],
         props=[("rock", 14, 16), ("tree", -14, -2), ("tree", 14.5, -16)]),
    dict(n=8, hp=1.46, speed=1.2, reward=240, moves=True, width=32, flag=(9, -11), attack=(3.5, 16),
         camp_point=4, fw=[(L4, 2), (L3, 3), (L2, 2)],
         barracks=[barrack(-10, 9, 1, [stage(L3, 1, 0.7, True), stage(L2, 5, 1.0), stage(KAMI, 3, 0.9)]),
                   barrack(9, 7, 1, [stage(CAR, 2, 0.45, True), stage(L3, 2, 0.7), stage(SP1, 3, 0.6), stage(KAMI, 3, 1.2)]),
                   barrack(-9, -10, 1.5, [stage(HELI, 1, 0.3, True), stage(L5, 1, 0.4), stage(L2, 4, 0.9, False, True),
                                          stage(KAMI, 4, 1.0), stage(PLANE, 1, 0.5)])],
         towers=[(-5, -6, CANNON), (5, -6, TESLA), (-4.5, 12, FLAME), (5, 12, CANNON)],
         props=[("tree", -13.5, 15), ("rock", 13, 2), ("rock", -13, -3)]),
    dict(n=9, hp=1.6, speed=1.22, reward=280, moves=True, width=34, flag=(-10, 12), attack=(-3.5, 15.5),
         camp_point=4, fw=[(L4, 2), (L3, 4), (L2, 2)],
         barracks=[barrack(10, 10, 1, [stage(L3, 3, 0.9, True), stage(L2, 4, 1.0)]),
                   barrack(-10, 5, 1, [stage(KAMI, 5, 1.1, True), stage(L4, 1, 0.5), stage(SP2, 1, 0.5), stage(SP1, 2, 0.6), stage(KAMI, 2, 1.2)]),
                   barrack(10, -8, 1.5, [stage(CAR, 2, 0.45, True), stage(HELI, 1, 0.35), stage(PLANE, 1, 0.5)]),
                   barrack(-10, -11, 1.5, [stage(L5, 1, 0.4, True, True), stage(L3, 2, 0.7, False, True),
                                           stage(L2, 3, 0.9), stage(D, 2, 1.0)])],
         towers=[(-5, -6, TESLA), (5, -6, CANNON), (5, 6, FLAME), (-5, 13, CANNON)],
         props=[("rock", 14.5, 16), ("tree", -14.5, -16), ("tree", 14, 1)]),
    dict(n=10, hp=1.75, speed=1.26, reward=330, moves=True, width=34, flag=(-6, 15), attack=(3.5, 15.5),
         camp_point=4, fw=[(L4, 3), (L3, 3), (L5, 1), (L2, 1)],
         barracks=[barrack(-10, 9, 1, [stage(L3, 4, 1.0, True), stage(L2, 4, 1.0)]),
                   barrack(10, -3, 1, [stage(KAMI, 5, 1.1, True), stage(CAR, 1, 0.45), stage(SP2, 2, 0.5), stage(KAMI, 2, 1.2)]),
                   barrack(-10, -9, 1.5, [stage(HELI, 2, 0.4, True), stage(L4, 2, 0.6), stage(PLANE, 1, 0.5)]),
                   barrack(10, 11, 1.5, [stage(L5, 1, 0.4, True, True), stage(L3, 2, 0.7, False, True),
                                         stage(L2, 3, 0.9), stage(D, 2, 1.0)])],
         towers=[(-5, -6, CANNON), (5, -7, TESLA), (-5, 5, FLAME), (4.5, 11, TESLA)],
         props=[("tree", -14.5, 16), ("rock", -14, -4), ("tree", 14.5, -16)]),
    dict(n=11, hp=2.05, speed=1.3, reward=380, moves=True, width=36, flag=(-11, -10), attack=(3.5, 16),
         camp_point=4, fw=[(L5, 2), (L4, 3), (L3, 4)],
         barracks=[barrack(11, 8, 1, [stage(L4, 2, 0.6, True), stage(L3, 3, 0.8), stage(L2, 3, 1.0)]),
                   barrack(-11, 7, 1, [stage(KAMI, 6, 1.2, True), stage(CAR, 1, 0.45), stage(SP2, 2, 0.5), stage(SP1, 1, 0.6)]),
                   barrack(11, -9, 1.5, [stage(HELI, 2, 0.4, True), stage(L4, 1, 0.5), stage(L2, 2, 0.9), stage(PLANE, 2, 0.4)]),
                   barrack(-6, 15, 1.5, [stage(L5, 1, 0.4, True, True), stage(L3, 2, 0.7, False, True),
                                         stage(CAR, 1, 0.45), stage(L2, 3, 0.9)])],
         towers=[(-5, -6, TESLA), (5, -6, TESLA), (-5, 6, FLAME), (5, 6, CANNON)],
         props=[("rock", 15.5, 16), ("tree", -15.5, -2), ("tree", 15, -16)]),
    dict(n=12, hp=2.6, speed=1.4, reward=440, moves=True, width=36, flag=(-5, 13), attack=(3.5, 16.5),
         camp_point=4, fw=[(L5, 3), (L4, 3), (L3, 4)],
         barracks=[barrack(-11, 9, 1, [stage(L4, 3, 0.7, True), stage(L3, 3, 0.8), stage(L2, 3, 1.0)]),
                   barrack(11, 5, 1, [stage(KAMI, 6, 1.2, True), stage(CAR, 2, 0.5), stage(SP2, 2, 0.5), stage(SP1, 2, 0.6)]),
                   barrack(-11, -9, 1.5, [stage(HELI, 3, 0.45, True), stage(L4, 1, 0.5), stage(PLANE, 2, 0.4)]),
                   barrack(10, -10, 1.5, [stage(L5, 1, 0.4, True, True), stage(L4, 1, 0.5, False, True),
                                          stage(CAR, 1, 0.45), stage(L2, 4, 1.0)])],
         towers=[(-5, -6, TESLA), (5, -6, FLAME), (-5, 6, TESLA), (5, 6, CANNON)],
         props=[("tree", -15.5, 16), ("rock", 15.5, -3), ("tree", -15, -16)]),
]


def formation(n, kinds):
    """Where the posed first wave stands: rows from the gates inwards, never past z = -8.5,
    a different row width and stagger per state so no two states look alike."""
    per_row = max(3 + n % 3, math.ceil(len(kinds) / 3))
    stagger = 0.7 if n % 2 else -0.5
    spots = []
    for i, kind in enumerate(kinds):
        row, col = divmod(i, per_row)
        in_row = min(per_row, len(kinds) - row * per_row)
        x = (col - (in_row - 1) / 2.0) * 2.3 + (stagger if row % 2 else 0.0)
        spots.append((kind, round(x, 2), round(-14.5 + 2.9 * row, 2)))
    return spots


# --- shared pieces of content ----------------------------------------------------------------

# The posed figures the game builds the first waves from (content/Prefabs/Enemies/FakeEnemies);
# vehicles and fliers have none and are posed as the default infantry by the level data.
FAKE_TEMPLATE = {k: "Prefabs/Enemies/FakeEnemies/" + v for k, v in {
    D: "Fake_DefaultEnemy", L2: "Fake_EnemyLvl2", L3: "Fake_EnemyLvl3", L4: "Fake_EnemyLvl4",
    L5: "Fake_EnemyLvl5", KAMI: "Fake_DefaultEnemy_Kami"}.items()}

FAKE_MESH = {  # posed figures without a template of their own, built like State_1's, bigger and heavier for stronger kinds
    "infantry": {"type": "MeshRenderer", "shape": 3, "size": [0.9, 1.5, 0.9], "offset": [0, 0.75, 0], "material": "Enemy",
                 "parts": [{"shape": 1, "size": [0.7, 0.7, 0.7], "offset": [0, 1.75, 0], "material": "EnemyHead"},
                           {"shape": 0, "size": [0.18, 0.18, 1.0], "offset": [0.4, 0.95, 0.45], "material": "Gun"}]},
    "car": {"type": "MeshRenderer", "shape": 0, "size": [1.6, 0.6, 2.8], "offset": [0, 0.65, 0], "material": "Enemy",
            "parts": [{"shape": 0, "size": [1.4, 0.6, 1.3], "offset": [0, 1.25, -0.2], "material": "EnemyHead"},
                      {"shape": 2, "size": [0.5, 0.3, 0.5], "offset": [0, 1.7, -0.2], "material": "Gun"}]},
    "heli": {"type": "MeshRenderer", "shape": 1, "size": [1.3, 1.2, 2.3], "offset": [0, 2.4, 0], "material": "Enemy",
             "parts": [{"shape": 0, "size": [4.4, 0.05, 0.24], "offset": [0, 3.1, 0], "material": "Gun"}]},
}
FAKE_SCALE = {D: 1.0, L2: 1.05, L3: 1.15, L4: 1.25, L5: 1.4, KAMI: 0.95, CAR: 1.0, HELI: 1.0}

BARRACK_MESH = {"type": "MeshRenderer", "shape": 0, "size": [4.5, 2.6, 4], "offset": [0, 1.3, 0], "material": "Barrack",
                "parts": [{"shape": 4, "size": [5.4, 1.8, 5], "offset": [0, 3.5, 0], "material": "BarrackRoof"},
                          {"shape": 0, "size": [1.4, 1.8, 0.1], "offset": [0, 0.9, -2.02], "material": "BarrackRoof"}]}

PROP_MESH = {
    "tree": {"type": "MeshRenderer", "shape": 2, "size": [0.5, 1.2, 0.5], "offset": [0, 0.6, 0], "material": "Trunk",
             "parts": [{"shape": 4, "size": [2.4, 3.2, 2.4], "offset": [0, 2.6, 0], "material": "Tree"}]},
    "rock": {"type": "MeshRenderer", "shape": 1, "size": [1.6, 1.0, 1.3], "offset": [0, 0.3, 0], "material": "Rock"},
}


def num(x):
    """Round for stable, readable output; integral values are written without a fraction."""
    if isinstance(x, bool) or isinstance(x, int):
        return x
    r = round(float(x), 6)
    return int(r) if r == int(r) else r


def clean(value):
    if isinstance(value, dict):
        return {k: clean(v) for k, v in value.items()}
    if isinstance(value, list):
        return [clean(v) for v in value]
    if isinstance(value, float):
        return num(value)
    return value


def dumps(value):
    return json.dumps(clean(value), separators=(", ", ": "), ensure_ascii=False)


def ref(object_id):
    return {"ref": object_id}


def emit(obj, indent):
    """One object per line, children below it, in the scene file's hand style."""
    head = {k: v for k, v in obj.items() if k != "children"}
    text = " " * indent + dumps(head)
    children = obj.get("children")
    if children:
        inner = ",\n".join(emit(c, indent + 2) for c in children)
        text = text[:-1] + ', "children": [\n' + inner + "\n" + " " * indent + "]}"
    return text


# --- building one state ----------------------------------------------------------------------

def state_key(n):
    return "state%d" % n


def fake_enemy(kind, x, z):
    if kind in FAKE_TEMPLATE:
        # The figure the level data poses for this kind, so the scene's fallback looks the same.
        return {"prefab": FAKE_TEMPLATE[kind], "name": "Enemy", "position": [x, 0, z], "rotation": [0, 180, 0]}
    mesh = FAKE_MESH["car" if kind == CAR else "heli" if kind == HELI else "infantry"]
    obj = {"name": "Enemy", "position": [x, 0, z], "rotation": [0, 180, 0]}
    s = FAKE_SCALE[kind]
    if s != 1.0:
        obj["scale"] = [s, s, s]
    obj["components"] = [{"type": "FakeEnemy", "Type": kind}, mesh]
    return obj


def barrack_object(key, index, b):
    # The door faces the road; enemies step out on the road side of it.
    name = "Barrack" if index == 0 else "Barrack%d" % (index + 1)
    object_id = key + name
    side = 1 if b["x"] > 0 else -1
    spawn_id = object_id + "Spawn"
    stages = []
    for st in b["stages"]:
        entry = {"Type": st["Type"], "Count": st["Count"], "SpawnRate": st["SpawnRate"]}
        if st["IsFlagDefenders"]:
            entry["IsFlagDefenders"] = True
        if st["SpawnFirstWithoutDelay"]:
            entry["SpawnFirstWithoutDelay"] = True
        stages.append(entry)
    return {"name": name, "id": object_id, "position": [b["x"], 0, b["z"]], "rotation": [0, 90 * side, 0],
            "components": [{"type": "EnemyBarrackView", "startDelay": b["delay"], "hidingTime": 0.4,
                            "spawnPoint": ref(spawn_id), "spawnStages": stages}, BARRACK_MESH],
            "children": [{"name": "SpawnPoint", "id": spawn_id, "position": [0, 0, -3]}]}


def tower_point(key, index, x, z, line):
    obj = {"prefab": "Prefabs/TowerPoint", "name": "TowerPoint_%d" % (index + 1),
           "id": "%sTowerPoint%d" % (key, index + 1), "position": [x, 0, z]}
    if line is not CANNON:  # the template offers the cannon line
        obj["components"] = [{"type": "TowerPointView",
                              "upgradingStages": [{"UpgradePrice": p, "Prefab": t} for p, t in line]}]
    return obj


def border(key, width):
    half = width / 2.0
    edge = {"shape": 0, "size": [width + 0.6, 0.3, 0.6], "material": "StateEnemyBorder"}
    side = {"shape": 0, "size": [0.6, 0.3, 2 * HALF_LENGTH + 0.6], "material": "StateEnemyBorder"}
    return {"name": "Border", "id": key + "Border",
            "components": [dict({"type": "MeshRenderer"}, **edge, offset=[0, 0.15, -HALF_LENGTH],
                                parts=[dict(edge, offset=[0, 0.15, HALF_LENGTH]),
                                       dict(side, offset=[-half, 0.15, 0]),
                                       dict(side, offset=[half, 0.15, 0])])]}


def build_state(spec, camp_percent):
    n, key = spec["n"], state_key(spec["n"])
    width = spec["width"]
    barracks = [barrack_object(key, i, b) for i, b in enumerate(spec["barracks"])]
    towers = [tower_point(key, i, x, z, line) for i, (x, z, line) in enumerate(spec["towers"])]
    kinds = [kind for kind, count in spec["fw"] for _ in range(count)]
    first_wave = [fake_enemy(kind, x, z) for kind, x, z in formation(n, kinds)]
    props = [{"name": kind.capitalize(), "position": [x, 0, z], "components": [PROP_MESH[kind]]}
             for kind, x, z in spec["props"]]
    view = {"type": "EnemiesStateView", "id": "State_%d" % n, "order": n - 1,
            "campSplinePosition": camp_percent, "winRewardAmount": spec["reward"],
            "enemyHpMultiplier": spec["hp"], "enemySpeedMultiplier": spec["speed"],
            "changeCampPosition": spec["moves"], "campTowerPointType": spec["camp_point"],
            "stateTransform": ref(key + "Floor"), "winVirtualCamera": ref(key + "WinCamera"),
            "stateRenderer": ref(key + "Floor"), "borderRenderer": ref(key + "Border"),
            "flag": ref(key + "Flag"), "firstWaveContainer": ref(key + "FirstWave"),
            "attackingEnemiesContainer": ref(key + "Attackers"), "attackPosition": ref(key + "AttackPosition"),
            "attackGates": ref(key + "Gates"), "propsContainer": ref(key + "Props"),
            "attackWaveObjects": [ref(key + "FirstWave")] + [ref(b["id"]) for b in barracks],
            "towerPoints": [ref(t["id"]) for t in towers],
            "attackRange": round(1.0 + 0.1 * n, 2), "minMaxSplineOffset": [-1.2, 1.2],
            "gatesMovingOffsetY": 1.7, "gatesMovingTime": 1}
    floor = {"name": "Floor", "id": key + "Floor", "position": [0, 0.03, 0],
             "components": [{"type": "MeshRenderer", "shape": 5, "size": [width, 1, 2 * HALF_LENGTH],
                             "material": "StateEnemyGround"},
                            # The scene's ground ends short of the far states; this catches falling bodies.
                            {"type": "BoxCollider", "size": [width, 1, 2 * HALF_LENGTH], "center": [0, -0.53, 0]}]}
    children = [
        floor,
        {"name": "Road", "position": [0, 0.05, 0], "components": [
            {"type": "MeshRenderer", "shape": 5, "size": [3.5, 1, 2 * HALF_LENGTH], "material": "Road"}]},
        border(key, width),
        {"name": "AttackGates", "id": key + "Gates", "position": [0, 0, -HALF_LENGTH],
         "components": [{"type": "MeshRenderer", "shape": 0, "size": [4.2, 1.6, 0.5], "offset": [0, 0.8, 0],
                         "material": "StateEnemyBorder"}]},
        {"name": "AttackPosition", "id": key + "AttackPosition", "position": [0, 0, -17]},
        {"name": "Attackers", "id": key + "Attackers"},
        {"prefab": "Prefabs/AttackPoint", "name": "AttackPoint", "id": key + "AttackPoint",
         "position": [spec["attack"][0], 0, spec["attack"][1]]},
        {"prefab": "Prefabs/Flag/StateFlag", "name": "Flag", "id": key + "Flag",
         "position": [spec["flag"][0], 0, spec["flag"][1]]},
        {"name": "FirstWave", "id": key + "FirstWave", "children": first_wave},
    ] + barracks + [
        {"name": "TowerPoints", "children": towers},
        {"name": "Props", "id": key + "Props", "children": props},
        {"name": "WinVirtualCamera", "id": key + "WinCamera", "active": False, "position": [0, 34, -14],
         "rotation": [58, 0, 0], "components": [{"type": "CameraRig", "priority": 30, "fieldOfView": 55, "blendTime": 1.5}]},
    ]
    return {"name": "State_%d" % n, "id": key, "position": [0, 0, STATE_SPACING * n],
            "components": [view], "children": children}


# --- the campaign's routes -------------------------------------------------------------------

def camp_route():
    """Stops of the camp: home, then every state that moves it (State_1 moves it: its default)."""
    movers = [1] + [s["n"] for s in STATES if s["moves"]]
    stops = [CAMP_START] + [(0.0, 0.0, STATE_SPACING * n + CAMP_LOCAL_Z) for n in movers]
    total = sum(math.dist(a, b) for a, b in zip(stops, stops[1:]))
    percents, run = {}, 0.0
    for (a, b), n in zip(zip(stops, stops[1:]), movers):
        run += math.dist(a, b)
        percents[n] = round(run / total, 6)
    # A state that leaves the camp where it is keeps the last stop's percent, which is where
    # the camp is put back when the game loads with that state as the last one won.
    by_state, last = {}, 0.0
    for n in range(1, STATES[-1]["n"] + 1):
        last = percents.get(n, last)
        by_state[n] = last
    return stops, by_state


def enemy_path_points():
    far = STATE_SPACING * STATES[-1]["n"] + HALF_LENGTH - 2
    # The road enters the last state at its far end, crosses every state on x = 0 and ends at
    # the home camp's gate, where it always ended.
    return [[0, 0, far]] + [[0, 0, STATE_SPACING * n] for n in range(STATES[-1]["n"], 0, -1)] + [[0, 0, 4]]


# --- editing the scene text ------------------------------------------------------------------

DECODER = json.JSONDecoder()


def skip_ws(text, i):
    while text[i] in " \t\r\n":
        i += 1
    return i


def object_members(text, start):
    """{key: (value_start, value_end, value)} of the JSON object starting at text[start]."""
    assert text[start] == "{"
    members, i = {}, skip_ws(text, start + 1)
    while text[i] != "}":
        key, i = DECODER.raw_decode(text, i)
        i = skip_ws(text, i)
        assert text[i] == ":"
        i = skip_ws(text, i + 1)
        value, end = DECODER.raw_decode(text, i)
        members[key] = (i, end, value)
        i = skip_ws(text, end)
        if text[i] == ",":
            i = skip_ws(text, i + 1)
    return members, i + 1


def array_items(text, start):
    """[(start, end, value)] of the JSON array starting at text[start]; also the index of its ']'."""
    assert text[start] == "["
    items, i = [], skip_ws(text, start + 1)
    while text[i] != "]":
        value, end = DECODER.raw_decode(text, i)
        items.append((i, end, value))
        i = skip_ws(text, end)
        if text[i] == ",":
            i = skip_ws(text, i + 1)
    return items, i


def set_member(edits, text, obj_start, key, value_text):
    members, end = object_members(text, obj_start)
    if key in members:
        s, e, _ = members[key]
        edits.append((s, e, value_text))
    else:
        close = end - 1
        edits.append((close, close, ', "%s": %s' % (key, value_text)))


def find_named(items, name):
    for item in items:
        if isinstance(item[2], dict) and item[2].get("name") == name:
            return item
    return None


def regenerate_scene(text):
    edits = []
    root, _ = object_members(text, text.index("{"))
    objects, _ = array_items(text, root["objects"][0])

    # States: Home and State_1 stay; everything after them is generated.
    states_obj = find_named(objects, "States")
    states_members, _ = object_members(text, states_obj[0])
    children, children_close = array_items(text, states_members["children"][0])
    home, state1 = find_named(children, "Home"), find_named(children, "State_1")
    if home is None or state1 is None:
        sys.exit("make_states: the scene must hold the hand-made Home and State_1")
    stops, camp_percent = camp_route()
    generated = [emit(build_state(spec, camp_percent[spec["n"]]), 6) for spec in STATES]
    tail_ws = text[children[-1][1]:children_close]
    tail_ws = tail_ws[tail_ws.rfind("\n"):] if "\n" in tail_ws else "\n    "
    edits.append((state1[1], children_close, ",\n" + ",\n".join(generated) + tail_ws))

    s1_members, _ = object_members(text, state1[0])
    s1_components, _ = array_items(text, s1_members["components"][0])
    s1_view = next(c for c in s1_components if c[2].get("type") == "EnemiesStateView")
    set_member(edits, text, s1_view[0], "campSplinePosition", dumps(camp_percent[1]))

    # The road and the camp's route.
    path = find_named(objects, "EnemyPath")
    path_members, _ = object_members(text, path[0])
    edits.append((*path_members["components"][:2],
                  dumps([{"type": "SplinePath", "points": enemy_path_points()}])))
    route = find_named(objects, "CampRoute")
    route_text = dumps({"name": "CampRoute", "id": "campRoute",
                        "components": [{"type": "SplinePath", "pathType": 0, "points": [list(p) for p in stops]}]})
    if route:
        edits.append((route[0], route[1], route_text))
    else:
        edits.append((path[1], path[1], ",\n    " + route_text))

    # The camp: its follower and the two bodies the win and lose effects switch to.
    camp = find_named(objects, "Camp")
    camp_members, _ = object_members(text, camp[0])
    comps, _ = array_items(text, camp_members["components"][0])
    kept = [text[s:e] for s, e, v in comps if v.get("type") != "SplineFollower"]
    follower = dumps({"type": "SplineFollower", "path": ref("campRoute"), "speed": 8, "startPercent": 0,
                      "faceDirection": False, "follow": False})
    edits.append((*camp_members["components"][:2], "[" + ",\n       ".join(kept + [follower]) + "]"))
    kids, _ = array_items(text, camp_members["children"][0])
    kept = [text[s:e] for s, e, v in kids if v.get("name") not in ("TruckBody", "DestroyedCampBody")]
    truck = dumps({"name": "TruckBody", "id": "campTruckBody", "tag": "Truck", "active": False, "components": [
        {"type": "MeshRenderer", "shape": 0, "size": [3.2, 1.6, 7.5], "offset": [0, 1.4, 0], "material": "Camp",
         "parts": [{"shape": 0, "size": [3.0, 1.4, 2.2], "offset": [0, 2.9, 2.6], "material": "CampWall"},
                   {"shape": 2, "size": [1.2, 0.5, 1.2], "offset": [-1.5, 0.6, 2.4], "rotation": [0, 0, 90], "material": "Gun"},
                   {"shape": 2, "size": [1.2, 0.5, 1.2], "offset": [1.5, 0.6, 2.4], "rotation": [0, 0, 90], "material": "Gun"},
                   {"shape": 2, "size": [1.2, 0.5, 1.2], "offset": [-1.5, 0.6, -2.4], "rotation": [0, 0, 90], "material": "Gun"},
                   {"shape": 2, "size": [1.2, 0.5, 1.2], "offset": [1.5, 0.6, -2.4], "rotation": [0, 0, 90], "material": "Gun"}]}]})
    ruins = dumps({"name": "DestroyedCampBody", "id": "campDestroyedBody", "active": False, "components": [
        {"type": "MeshRenderer", "shape": 0, "size": [8, 0.6, 6], "offset": [0, 0.3, 0], "material": "Rock",
         "parts": [{"shape": 0, "size": [2.6, 1.4, 1.8], "offset": [-2, 1.0, 1.2], "rotation": [0, 20, 12], "material": "CampWall"},
                   {"shape": 0, "size": [1.9, 0.9, 2.4], "offset": [2.2, 0.8, -1], "rotation": [8, -30, 0], "material": "CampRoof"},
                   {"shape": 2, "size": [1.3, 1.2, 1.3], "offset": [-3.7, 0.6, -2.7], "material": "Camp"},
                   {"shape": 2, "size": [1.3, 0.8, 1.3], "offset": [3.7, 0.4, 2.7], "material": "Camp"},
                   {"shape": 1, "size": [1.6, 0.9, 1.4], "offset": [0.6, 0.6, 2.2], "material": "Rock"}]}]})
    edits.append((*camp_members["children"][:2], "[\n      " + ",\n      ".join(kept + [truck, ruins]) + "\n    ]"))

    # The option records that point at all this.
    options = find_named(objects, "Options")
    option_members, _ = object_members(text, options[0])
    records, _ = array_items(text, option_members["children"][0])
    common = find_named(records, "CommonOptions")
    common_comp = array_items(text, object_members(text, common[0])[0]["components"][0])[0][0]
    set_member(edits, text, common_comp[0], "CampFollower", dumps(ref("camp")))
    set_member(edits, text, common_comp[0], "TruckBody", dumps(ref("campTruckBody")))
    set_member(edits, text, common_comp[0], "DestroyedCampBody", dumps(ref("campDestroyedBody")))
    states_options = find_named(records, "StatesOptions")
    so_comp = array_items(text, object_members(text, states_options[0])[0]["components"][0])[0][0]
    set_member(edits, text, so_comp[0], "EnemyStates",
               dumps([ref("state1")] + [ref(state_key(s["n"])) for s in STATES]))

    # The level data's applier meets the states by order.
    level_data_obj = find_named(objects, "LevelData")
    if level_data_obj is None:
        sys.exit("make_states: the scene must hold the LevelData object (RemoteInitializator)")
    ld_comps, _ = array_items(text, object_members(text, level_data_obj[0])[0]["components"][0])
    initializator = next((c for c in ld_comps if c[2].get("type") == "RemoteInitializator"), None)
    if initializator is None:
        sys.exit("make_states: LevelData must carry a RemoteInitializator")
    set_member(edits, text, initializator[0], "enemyStates",
               dumps([ref("state1")] + [ref(state_key(s["n"])) for s in STATES]))

    # Back to front, so earlier offsets stay valid; insertions at one spot keep their order.
    ordered = sorted(enumerate(edits), key=lambda e: (e[1][0], e[1][1], e[0]), reverse=True)
    for _, (start, end, replacement) in ordered:
        text = text[:start] + replacement + text[end:]
    json.loads(text)  # still one valid document
    return text


# --- the level data --------------------------------------------------------------------------

def vec3(v):
    return {"X": num(v[0]), "Y": num(v[1]), "Z": num(v[2])}


def level_data(scene):
    """What the authoring tool writes from the scene: one record per enemy-held state."""
    by_id, records = {}, []

    def index(o, origin):
        pos = [a + b for a, b in zip(origin, o.get("position", [0, 0, 0]))]
        if "id" in o:
            by_id[o["id"]] = (o, pos)
        for c in o.get("children", []):
            index(c, pos)

    for o in scene["objects"]:
        index(o, [0, 0, 0])
    states = next(o for o in scene["objects"] if o.get("name") == "States")
    views = []
    for s in states["children"]:
        view = next((c for c in s.get("components", []) if c["type"] == "EnemiesStateView"), None)
        if view:
            views.append(view)
    for view in sorted(views, key=lambda v: v["order"]):
        waves = [by_id[r["ref"]] for r in view.get("attackWaveObjects", [])]
        first_wave, first_pos = waves[0]
        fakes = []
        for child in first_wave.get("children", []):
            components = list(child.get("components", []))
            if "prefab" in child:  # the template's components, under the object's own
                with open(os.path.join(ROOT, "content", child["prefab"] + ".json"), encoding="utf-8") as f:
                    components += json.load(f).get("components", [])
            fake = next((c for c in components if c["type"] == "FakeEnemy"), None)
            if fake is None or child.get("active", True) is False:
                continue
            pos = [a + b for a, b in zip(first_pos, child.get("position", [0, 0, 0]))]
            fakes.append({"Type": fake.get("Type", 0), "Position": vec3(pos),
                          "Rotation": vec3(child.get("rotation", [0, 0, 0])), "OverrideValues": False})
        barracks = None
        if len(waves) > 1:
            barracks = []
            for obj, _ in waves[1:]:
                b = next((c for c in obj.get("components", []) if c["type"] == "EnemyBarrackView"), None)
                if b is None:
                    continue
                barracks.append({"StartDelay": num(b.get("startDelay", 0)), "SpawnStages": [
                    {"Type": st.get("Type", 0), "Count": st.get("Count", 0), "SpawnRate": num(st.get("SpawnRate", 0)),
                     "IsFlagDefenders": st.get("IsFlagDefenders", False),
                     "SpawnFirstWithoutDelay": st.get("SpawnFirstWithoutDelay", False)}
                    for st in b.get("spawnStages", [])]})
        records.append({"Id": view["id"], "HpMultiplier": num(view.get("enemyHpMultiplier", 1)),
                        "SpeedMultiplier": num(view.get("enemySpeedMultiplier", 1)), "StateNumber": view["order"],
                        "WinReward": view.get("winRewardAmount", 1000), "FirstWaveEnemies": fakes,
                        "StateBarracks": barracks})
    return records


def level_text(records):
    return "[\n" + ",\n".join("  " + json.dumps(r, separators=(", ", ": ")) for r in records) + "\n]\n"


# --- the curve -------------------------------------------------------------------------------

def enemy_stats():
    stats = {}
    for kind, name in TEMPLATE.items():
        with open(os.path.join(ENEMIES, name + ".json")) as f:
            t = json.load(f)
        # Spiders and planes carry their own kinds of the enemy view.
        view = next(c for c in t["components"] if c["type"].endswith("EnemyView"))
        stats[kind] = (view["hitPoints"], view["rewardAmount"], view["xpPoints"])
    return stats


def curve(records):
    stats = enemy_stats()
    rows = []
    for r in records:
        kinds = [e["Type"] for e in r["FirstWaveEnemies"]]
        for b in r["StateBarracks"] or []:
            for st in b["SpawnStages"]:
                kinds += [st["Type"]] * st["Count"]
        hp = sum(stats[k][0] for k in kinds) * r["HpMultiplier"]
        coins = sum(2 * stats[k][1] for k in kinds)  # a kill drops twice the reward amount
        xp = sum(stats[k][2] for k in kinds)
        rows.append({"id": r["Id"], "enemies": len(kinds), "barracks": len(r["StateBarracks"] or []),
                     "types": sorted(set(kinds)), "hp": r["HpMultiplier"], "speed": r["SpeedMultiplier"],
                     "totalHp": round(hp), "kill": coins, "reward": r["WinReward"], "xp": xp})
    return rows


def print_table(rows, scene):
    movers = {}
    for s in next(o for o in scene["objects"] if o.get("name") == "States")["children"]:
        v = next((c for c in s.get("components", []) if c["type"] == "EnemiesStateView"), None)
        if v:
            movers[v["id"]] = (v.get("changeCampPosition", True), v.get("campSplinePosition", 0))
    print("| State | Enemies | Barracks | Kinds | HP x | Speed x | Enemy HP | Kill coins | Win reward | Coins | XP | Moves camp (route %) |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|")
    for r in rows:
        moves, pct = movers[r["id"]]
        print("| %s | %d | %d | %s | %.2f | %.2f | %d | %d | %d | %d | %d | %s (%.3f) |" % (
            r["id"], r["enemies"], r["barracks"], ", ".join(NAMES[k] for k in r["types"]), r["hp"], r["speed"],
            r["totalHp"], r["kill"], r["reward"], r["kill"] + r["reward"], r["xp"], "yes" if moves else "no", pct))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="only report whether the files are up to date")
    parser.add_argument("--table", action="store_true", help="print the campaign's curve as a markdown table")
    args = parser.parse_args()

    with open(SCENE, encoding="utf-8") as f:
        old_scene = f.read()
    new_scene = regenerate_scene(old_scene)
    scene = json.loads(new_scene)
    records = level_data(scene)
    new_levels = level_text(records)
    old_levels = ""
    if os.path.exists(LEVELS):
        with open(LEVELS, encoding="utf-8") as f:
            old_levels = f.read()

    if args.table:
        print_table(curve(records), scene)
        return 0
    if args.check:
        stale = [p for p, old, new in ((SCENE, old_scene, new_scene), (LEVELS, old_levels, new_levels)) if old != new]
        for p in stale:
            print("out of date: " + os.path.relpath(p, ROOT))
        return 1 if stale else 0
    for path, old, new in ((SCENE, old_scene, new_scene), (LEVELS, old_levels, new_levels)):
        if old != new:
            with open(path, "w", encoding="utf-8") as f:
                f.write(new)
            print("wrote " + os.path.relpath(path, ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
