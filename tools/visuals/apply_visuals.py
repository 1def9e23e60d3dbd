#!/usr/bin/env python3
"""Puts the legibility and feedback fixes into the content: the camp's health bar over the
camp, prices and the camp's level readable at phone size (dark bold text, about 32 px high on
a 1280 px screen), round fills on the round pads, an attack-point trigger as wide at the
feet as its pad, the states' floors as the soldier's walking area, the "+N" of picked-up coins
over the soldier, the layer on which reward icons fly to the coin counter, and the main
camera's fading of what stands between it and the soldier; and the posed figures of the first
waves built like the enemies they turn into. Edits only the objects it names; running it twice changes nothing.

    python3 tools/visuals/apply_visuals.py
"""
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
INK = [0.06, 0.1, 0.16, 1]  # dark text: reads on the green, sand and red floors alike
PRICE = {"fontSize": 44, "font": "Bold", "color": INK}
PRICE_CANVAS = [200, 64]
PRICE_SCALE = [0.02, 0.02, 0.02]


def path(*parts):
    return os.path.join(ROOT, *parts)


def walk(node):
    yield node
    for child in node.get("children", []):
        yield from walk(child)


def component(node, kind):
    return next((c for c in node.get("components", []) if c.get("type") == kind), None)


def legible_price(node, height):
    node["position"] = [0, height, 0]
    node["scale"] = PRICE_SCALE
    component(node, "WorldSpaceCanvas")["size"] = PRICE_CANVAS
    component(node, "Text").update(PRICE)


def round_fill(node):
    component(node, "Image")["shape"] = 1


def edit_prefab(relative, edit):
    file = path("content", "Prefabs", relative)
    text = open(file).read()
    data = json.loads(text)
    edit(data)
    second = text.split("\n")[1] if "\n" in text else ""
    indent = max(1, len(second) - len(second.lstrip(" ")))  # each file keeps its own layout
    out = json.dumps(data, indent=indent) + ("\n" if text.endswith("\n") else "")
    if out != text:
        open(file, "w").write(out)


def tower_point(data):
    for node in walk(data):
        if node.get("name") == "BuildPrice":
            legible_price(node, 1.5)
        elif node.get("name") == "UpgradePrice":
            legible_price(node, 1.3)
        elif node.get("name") == "HoldFill":
            round_fill(node)


def attack_point(data):
    for node in walk(data):
        if node.get("name") == "HoldFill":
            round_fill(node)
        elif node.get("name") == "Zone":
            # Upright, with its reach the same at every height: the soldier's body (a capsule of
            # radius 0.6 as the scene scales him) meets it just when his feet reach the pad's edge
            # (radius 1.3), where a sphere's reach shrank towards the ground.
            for i, c in enumerate(node["components"]):
                if c.get("type") in ("SphereCollider", "CapsuleCollider"):
                    node["components"][i] = {"type": "CapsuleCollider", "isTrigger": True, "radius": 0.7,
                                             "height": 6, "direction": 1, "center": [0, 1.5, 0]}


STAGES = [
    # Stage 2: a palisade round the yard.
    {"name": "Stage2", "id": "campStage2", "components": [{"type": "MeshRenderer", "shape": 0, "size": [9.6, 1.1, 0.4],
     "offset": [0, -0.45, -3.5], "material": "CampWall", "parts": [
        {"shape": 0, "size": [9.6, 1.1, 0.4], "offset": [0, -0.45, 3.5], "material": "CampWall"},
        {"shape": 0, "size": [0.4, 1.1, 7.4], "offset": [-4.7, -0.45, 0], "material": "CampWall"},
        {"shape": 0, "size": [0.4, 1.1, 7.4], "offset": [4.7, -0.45, 0], "material": "CampWall"}]}]},
    # Stage 3: a second storey on the house.
    {"name": "Stage3", "id": "campStage3", "components": [{"type": "MeshRenderer", "shape": 0, "size": [3.2, 1.4, 2],
     "offset": [0, 3.5, 1.5], "material": "Camp", "parts": [
        {"shape": 4, "size": [3.6, 1.2, 2.4], "offset": [0, 4.8, 1.5], "material": "CampRoof"}]}]},
    # Stage 4: guns on the corner towers.
    {"name": "Stage4", "id": "campStage4", "components": [{"type": "MeshRenderer", "shape": 2, "size": [0.35, 1.4, 0.35],
     "offset": [-3.7, 1.9, -3.3], "rotation": [90, 0, 0], "material": "Gun", "parts": [
        {"shape": 2, "size": [0.35, 1.4, 0.35], "offset": [3.7, 1.9, -3.3], "rotation": [90, 0, 0], "material": "Gun"},
        {"shape": 2, "size": [0.35, 1.4, 0.35], "offset": [-3.7, 1.9, 3.3], "rotation": [90, 0, 0], "material": "Gun"},
        {"shape": 2, "size": [0.35, 1.4, 0.35], "offset": [3.7, 1.9, 3.3], "rotation": [90, 0, 0], "material": "Gun"}]}]},
    # Stage 5 and on: a tall banner over everything.
    {"name": "Stage5", "id": "campStage5", "components": [{"type": "MeshRenderer", "shape": 2, "size": [0.18, 3, 0.18],
     "offset": [0, 6.4, 1.5], "material": "FlagPole", "parts": [
        {"shape": 0, "size": [1.8, 1.1, 0.08], "offset": [0.95, 7.3, 1.5], "material": "FlagPlayer"}]}]},
]


def move_camp_labels_onto_its_body(text):
    """The pay spot, the level and the health bar go under the camp's body, one metre lower to
    stay where they are: they shrink away with it when it packs up into the truck, instead of
    riding along in the air. The stages' parts join them there."""
    if '"id": "campStage2"' in text:
        return text
    start = text.index('      {"name": "PaySpot", "id": "campPaySpot"')
    end = text.index('      {"name": "TowerPointNodeLeft"')
    block = text[start:end]
    text = text[:start] + text[end:]
    block = (block.replace('"id": "campPaySpot", "position": [0, 0, -5.4]', '"id": "campPaySpot", "position": [0, -1, -5.4]')
             .replace('"id": "campLevelText", "position": [0, 5.4, 0]', '"id": "campLevelText", "position": [0, 4.4, 0]')
             .replace('"id": "campHpBar", "position": [0, 6.8, 0]', '"id": "campHpBar", "position": [0, 7, 0]'))
    block = "".join("    " + line + "\n" for line in block.rstrip("\n").split("\n"))
    stages = "".join("        " + json.dumps(stage) + ",\n" for stage in STAGES)
    body_end = '"material": "FlagPlayer"}]}]},\n      {"name": "BodyZone"'
    assert text.count(body_end) == 1
    text = text.replace(body_end, '"material": "FlagPlayer"}]}], "children": [\n' + block + stages.rstrip(",\n") +
                        '\n      ]},\n      {"name": "BodyZone"')
    view = '"hitpointsBar": {"ref": "campHpBar"}, "triggerEventsSenders"'
    assert text.count(view) == 1
    return text.replace(view, '"hitpointsBar": {"ref": "campHpBar"}, "stageObjects": [%s], "triggerEventsSenders"'
                        % ", ".join('{"ref": "%s"}' % st["id"] for st in STAGES))


def main_scene():
    file = path("content", "Scenes", "MainScene.json")
    text = open(file).read()
    original = text

    def replace(old, new):
        nonlocal text
        if new in text:
            return
        if old not in text:
            # Applied before, and changed on since by a later edit of this script.
            return
        assert text.count(old) == 1, old[:80]
        text = text.replace(old, new)

    # The camp's health bar, over its level.
    replace('{"type": "PlayerCampView", "triggerEventsSenders"',
            '{"type": "PlayerCampView", "hitpointsBar": {"ref": "campHpBar"}, "triggerEventsSenders"')
    level_old = ('{"name": "LevelText", "id": "campLevelText", "position": [0, 5.2, 0], "scale": [0.014, 0.014, 0.014], '
                 '"components": [{"type": "WorldSpaceCanvas", "size": [200, 40], "faceCamera": true}, '
                 '{"type": "Text", "text": "Level 1", "fontSize": 30, "alignment": 4}]},')
    level_new = ('{"name": "LevelText", "id": "campLevelText", "position": [0, 5.4, 0], "scale": [0.022, 0.022, 0.022], '
                 '"components": [{"type": "WorldSpaceCanvas", "size": [260, 64], "faceCamera": true}, '
                 '{"type": "Text", "text": "Level 1", "fontSize": 44, "font": "Bold", "color": [0.06, 0.1, 0.16, 1], '
                 '"alignment": 4}]},\n'
                 '      {"name": "HitpointsBar", "id": "campHpBar", "position": [0, 6.8, 0], "scale": [0.022, 0.022, 0.022], '
                 '"components": [{"type": "WorldSpaceCanvas", "size": [220, 26], "faceCamera": true}, '
                 '{"type": "HitpointsBar", "backgroundColor": [0.08, 0.08, 0.08, 0.85], "border": 3, '
                 '"stagesGradient": [{"time": 0, "color": "#D9302B"}, {"time": 0.5, "color": "#F2C02E"}, '
                 '{"time": 1, "color": "#4CC94C"}]}]},')
    replace(level_old, level_new)
    replace('{"name": "CampCoinsText", "id": "campCoinsText", "position": [0, 1.2, 0], "scale": [0.012, 0.012, 0.012], '
            '"components": [{"type": "WorldSpaceCanvas", "size": [120, 40], "faceCamera": true}, '
            '{"type": "Text", "text": "0", "fontSize": 32, "alignment": 4}]}',
            '{"name": "CampCoinsText", "id": "campCoinsText", "position": [0, 1.5, 0], "scale": [0.02, 0.02, 0.02], '
            '"components": [{"type": "WorldSpaceCanvas", "size": [200, 64], "faceCamera": true}, '
            '{"type": "Text", "text": "0", "fontSize": 44, "font": "Bold", "color": [0.06, 0.1, 0.16, 1], "alignment": 4}]}')
    replace('{"type": "Image", "color": [0.95, 0.8, 0.2, 0.8], "imageType": 3, "fillMethod": 4, "fillAmount": 0, '
            '"raycastTarget": false}',
            '{"type": "Image", "color": [0.95, 0.8, 0.2, 0.8], "imageType": 3, "fillMethod": 4, "fillAmount": 0, '
            '"shape": 1, "raycastTarget": false}')
    # The soldier walks on the states' floors and no further.
    # Every state the scene holds, new ones too (tools/campaign/make_states.py appends them).
    numbers = sorted({int(n) for n in re.findall(r'"id": "state(\d+)Floor"', text)})
    floors = ", ".join('{"ref": "%s"}' % f for f in ["homeFloor"] + ["state%dFloor" % n for n in numbers])
    if '"walkAreas"' not in text:
        replace('"name": "Player",\n      "position": [1.5, 0, 9],\n      "scale": [1.7, 1.7, 1.7],\n',
                '"name": "Player",\n      "position": [1.5, 0, 9],\n      "scale": [1.7, 1.7, 1.7],\n'
                '      "components": [{"type": "PlayerCharacterView", "walkAreas": [%s]}],\n' % floors)
    # The "+N" over the soldier while picked-up coins come in.
    replace('        {"name": "CoinsTarget", "id": "coinsTarget", "position": [0, 1, 0]},\n',
            '        {"name": "CoinsTarget", "id": "coinsTarget", "position": [0, 1, 0]},\n'
            '        {"name": "EarnedCoinsFx", "id": "earnedCoinsFx", "components": [{"type": "EarnedCoinsFxView", '
            '"fxContainer": {"ref": "earnedCoinsLabel"}, "amountText": {"ref": "earnedCoinsLabel"}, "currencyType": 0, '
            '"minMaxPosY": [2.6, 3.3], "minMaxScale": [0.012, 0.016]}], "children": [\n'
            '          {"name": "Label", "id": "earnedCoinsLabel", "position": [0, 2.6, 0], "scale": [0.012, 0.012, 0.012], '
            '"components": [{"type": "WorldSpaceCanvas", "size": [220, 64], "faceCamera": true}, '
            '{"type": "Text", "text": "+0", "fontSize": 48, "font": "Bold", "color": [1, 0.84, 0.2, 0], "alignment": 4}]}\n'
            '        ]},\n')
    # Reward icons flying to the coin counter, over the popups and under the finger's ring.
    replace('{"name": "CoinIcon", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5]',
            '{"name": "CoinIcon", "id": "hudCoinIcon", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5]')
    replace('    {\n      "name": "TouchCanvas",\n',
            '    {\n      "name": "FlyingCurrencyCanvas",\n      "components": [\n        {"type": "RectTransform"},\n'
            '        {"type": "Canvas", "sortingOrder": 90}\n      ],\n      "children": [\n'
            '        {"name": "FlyingCurrency", "id": "flyingCurrency", "components": [{"type": "RectTransform", '
            '"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "sizeDelta": [0, 0]}, '
            '{"type": "FlyingCurrencyView", "softCurrencyIcon": {"ref": "hudCoinIcon"}}]}\n      ]\n    },\n'
            '    {\n      "name": "TouchCanvas",\n')
    text = move_camp_labels_onto_its_body(text)
    # The camera keeps the soldier in sight: the camp, towers and props in the way fade.
    roots = ", ".join('{"ref": "%s"}' % r for r in ["camp", "home"] + ["state%d" % n for n in numbers])
    if '"type": "SightFader"' not in text:
        replace('        {"type": "CameraBrain", "defaultBlendTime": 1}\n',
                '        {"type": "CameraBrain", "defaultBlendTime": 1},\n'
                '        {"type": "SightFader", "target": {"ref": "player"}, "rig": {"ref": "playerCamera"}, "roots": [%s], '
                '"targetHeight": 1.5, '
                '"radius": 0.6, "fadedAlpha": 0.4, "fadeSpeed": 4}\n' % roots)
    # Lists written before states were added: brought up to date.
    text = re.sub(r'"walkAreas": \[[^\]]*\]', lambda m: '"walkAreas": [%s]' % floors, text)
    text = re.sub(r'("type": "SightFader", [^\n]*?"roots": )\[[^\]]*\]', lambda m: m.group(1) + "[%s]" % roots, text)
    if text != original:
        open(file, "w").write(text)


# The posed figures of the first waves look like the enemies they turn into (they were plain
# capsules): the real template's body, its models only, in place of the capsule.
FAKES = {"Fake_DefaultEnemy": "DefaultEnemy", "Fake_DefaultEnemy_Kami": "DefaultEnemy_Kami",
         "Fake_EnemyLvl2": "EnemyLvl2", "Fake_EnemyLvl3": "EnemyLvl3", "Fake_EnemyLvl4": "EnemyLvl4",
         "Fake_EnemyLvl5": "EnemyLvl5"}


def models_only(node):
    out = {k: v for k, v in node.items() if k in ("name", "position", "rotation", "scale", "active")}
    models = [c for c in node.get("components", []) if c.get("type") == "MeshRenderer"]
    if models:
        out["components"] = models
    children = [models_only(child) for child in node.get("children", [])]
    if children:
        out["children"] = children
    return out


def fake_enemy(fake, real):
    def edit(data):
        source = json.load(open(path("content", "Prefabs", "Enemies", real + ".json")))
        body = next(child for child in source.get("children", []) if child.get("name") == "Body")
        data["components"] = [c for c in data["components"] if c.get("type") != "MeshRenderer"]
        data.pop("scale", None)
        if "scale" in source:
            data["scale"] = source["scale"]
        data["children"] = [models_only(body)]
    edit_prefab(os.path.join("Enemies", "FakeEnemies", fake + ".json"), edit)


def main():
    for fake, real in FAKES.items():
        fake_enemy(fake, real)
    for prefab in ("TowerPoint.json", "CampTowerPoint_Default.json", "CampTowerPoint_Tesla.json"):
        edit_prefab(prefab, tower_point)
    edit_prefab("AttackPoint.json", attack_point)
    main_scene()


if __name__ == "__main__":
    main()
