#!/usr/bin/env python3
"""Writes the popup scenes (content/Scenes/<Popup>.json): a canvas above the HUD with a dimmed
backdrop that swallows touches, a card, its texts and big buttons. Edit the layout here and run
it again; the scenes are plain JSON a designer may also touch by hand."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "Scenes")
SWALLOW = "DisableTouchesLayer"  # touches that start here never walk the soldier

CARD = "#1D2740"
GREEN = "#3DBB52"
GOLD = "#F2C230"
GREY = "#5B6478"
TEXT = "#FFFFFF"
MUTED = "#B8C2D9"


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch():
    return rect(size=(0, 0), anchor=(0, 0), anchor_max=(1, 1))


def image(color, raycast=False):
    return {"type": "Image", "color": color, "raycastTarget": raycast}


def text(value, size, color=TEXT, align=4):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
            "raycastTarget": False}


def obj(name, components, children=None, oid=None, active=True, tag=None):
    o = {"name": name, "components": components}
    if oid:
        o["id"] = oid
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    if children:
        o["children"] = children
    return o


def label(name, value, size, pos=(0, 0), box=(560, 80), color=TEXT, oid=None):
    return obj(name, [rect(pos, box), text(value, size, color)], oid=oid)


def button(name, oid, pos, size, color, children, interactable=True):
    return obj(name, [rect(pos, size), image(color, True),
                      {"type": "Button", "interactable": interactable, "disabledColor": [0.55, 0.55, 0.55, 0.8]}],
               children, oid=oid, tag=SWALLOW)


def video_icons(prefix):
    # The video mark and, while no video is ready, a spinning loading mark in its place.
    return [
        obj("AdIcon", [rect((-215, 0), (64, 64)), image("#FFFFFF")],
            [obj("Play", [rect((4, 0), (26, 30)), image(GREEN)])], oid=prefix + "AdIcon", active=False),
        obj("LoadingIcon", [rect((-215, 0), (56, 56)), image("#FFFFFF")],
            [obj("Notch", [rect((0, 16), (14, 24)), image(GREY)])], oid=prefix + "LoadingIcon"),
    ]


def popup_scene(scene, view, card_size, card_children, view_fields, pause=False):
    body = obj("Body", [stretch(), {"type": "CanvasGroup", "alpha": 0}], [
        obj("Backdrop", [stretch(), image([0, 0, 0, 0.62], True)], tag=SWALLOW),
        obj("Card", [rect((0, 20), card_size), image(CARD, True)], card_children, tag=SWALLOW),
    ], oid="body", active=False)
    fields = {"type": view, "popupBody": {"ref": "body"}, "pauseGame": pause, "fadingTime": 0.25}
    fields.update(view_fields)
    root = obj(scene, [rect(), {"type": "Canvas", "sortingOrder": 50}, fields], [body])
    with open(os.path.join(OUT, scene + ".json"), "w") as f:
        json.dump({"name": scene, "objects": [root]}, f, indent=1)
        f.write("\n")


def no_thanks(prefix, pos):
    return obj("NoThanksGroup", [rect(pos, (400, 96)), {"type": "CanvasGroup", "alpha": 0, "interactable": False}], [
        obj("NoThanksButton", [rect((0, 0), (400, 96)), image([1, 1, 1, 0.08], True), {"type": "Button"}],
            [label("Label", "No thanks", 40, box=(400, 96), color=MUTED)], oid=prefix + "NoThanks", tag=SWALLOW),
    ], oid=prefix + "NoThanksGroup")


def continue_popup(scene, view, title, lines, pause):
    children = [label("Title", title, 60, (0, 250), (600, 100))]
    for i, line in enumerate(lines):
        children.append(label("Line%d" % i, line, 38, (0, 120 - i * 60), (600, 60), MUTED))
    children.append(button("ContinueButton", "continue", (0, -230), (460, 130), GREEN,
                           [label("Label", "Continue", 52, box=(460, 130))]))
    popup_scene(scene, view, (640, 700), children, {"continueButton": {"ref": "continue"}, "playOpenSound": True,
                                                    "openSound": 41}, pause)


def toggle(name, view, caption, x):
    """A settings toggle: its caption, a green light while on and a red bar across while off."""
    prefix = name[0].lower() + name[1:]
    return obj(name, [rect((x, 0), (150, 150)), image(GREY, True), {"type": "Button"},
                      {"type": view, "button": {"ref": prefix}, "onImage": {"ref": prefix + "On"},
                       "offImage": {"ref": prefix + "Off"}}], [
        label("Label", caption, 30, (0, -45), (150, 50)),
        obj("On", [rect((0, 25), (60, 60)), image(GREEN)], oid=prefix + "On"),
        obj("Off", [rect((0, 25), (80, 80)), image("#55303A")],
            [obj("Bar", [rect((0, 0), (90, 16)), image("#FF6B5B")])], oid=prefix + "Off", active=False),
    ], oid=prefix, tag=SWALLOW)


def pause_popup():
    # The settings sit here: the pause popup is the one place a player opens mid-game.
    children = [
        label("Title", "PAUSED", 60, (0, 250), (600, 100)),
        label("Line0", "The battle waits for you.", 38, (0, 150), (600, 60), MUTED),
        obj("Settings", [rect((0, 0), (560, 160))], [
            toggle("MusicButton", "MusicButtonView", "Music", -190),
            toggle("SoundsButton", "SoundsButtonView", "Sounds", 0),
            toggle("VibrationsButton", "VibrationsButtonView", "Vibration", 190),
        ]),
        button("ContinueButton", "continue", (0, -230), (460, 130), GREEN,
               [label("Label", "Continue", 52, box=(460, 130))]),
    ]
    popup_scene("PausePopup", "PausePopupView", (640, 700), children,
                {"continueButton": {"ref": "continue"}, "playOpenSound": True, "openSound": 41}, True)


def win_popup():
    states = []
    count, size, gap = 13, 36, 8
    width = count * size + (count - 1) * gap
    for i in range(count):
        x = -width / 2 + size / 2 + i * (size + gap)
        states.append(obj("State%d" % i, [rect((x, 0), (size, size)), image("#7A3B3B")], oid="state%d" % i))
    children = [
        label("Title", "STATE CAPTURED!", 60, (0, 330), (640, 100), GOLD),
        obj("StatesMap", [rect((0, 230), (width + 24, size + 24)), image([0, 0, 0, 0.3])], states),
        label("RewardCaption", "Reward", 38, (0, 130), (600, 60), MUTED),
        obj("Reward", [rect((0, 50), (400, 100))], [
            obj("Coin", [rect((-110, 0), (72, 72)), image(GOLD)]),
            obj("Amount", [rect((50, 0), (240, 100)), text("0", 72, TEXT, 3)], oid="rewardAmount"),
        ]),
        button("RewardButton", "reward", (0, -120), (580, 150), GREEN, video_icons("win") + [
            obj("Label", [rect((40, 26), (440, 60)), text("Get x2", 40)], oid="rewardLabel"),
            obj("Amount", [rect((40, -30), (440, 56)), text("0", 40, "#FFF3B0")], oid="adRewardAmount"),
        ]),
        no_thanks("win", (0, -290)),
    ]
    popup_scene("StateWinPopup", "StateWinPopupView", (660, 860), children, {
        "playOpenSound": True, "openSound": 35,
        "noThanksGroup": {"ref": "winNoThanksGroup"}, "noThanksButton": {"ref": "winNoThanks"},
        "rewardButton": {"ref": "reward"}, "rewardAmountText": {"ref": "rewardAmount"},
        "adRewardAmountText": {"ref": "adRewardAmount"}, "rewardButtonLabel": {"ref": "rewardLabel"},
        "loadingIcon": {"ref": "winLoadingIcon"}, "adIcon": {"ref": "winAdIcon"},
        "statesImages": [{"ref": "state%d" % i} for i in range(count)],
        "changeColorTime": 0.2, "changeColorCycles": 3, "winStateColor": "#45C35A", "intermediateColor": "#FFFFFF",
        "noThanksDelay": 1.5, "noVideoDelay": 3,
    })


def lose_popup():
    children = [
        label("Title", "CAMP DESTROYED", 60, (0, 280), (640, 100), "#FF6B5B"),
        obj("Rubble", [rect((0, 140), (220, 110))], [
            obj("Slab", [rect((-45, -25), (110, 44)), image("#6B5A50")]),
            obj("Block", [rect((50, -30), (90, 34)), image("#4F433D")]),
            obj("Beam", [rect((10, 18), (120, 22)), image("#7E6B5E")]),
            obj("Flag", [rect((-30, 25), (34, 24)), image("#FF6B5B")]),
        ]),
        label("Question", "Revive and fight on?", 40, (0, 30), (600, 60), MUTED),
        button("ReviveButton", "revive", (0, -110), (580, 150), GREEN, video_icons("lose") + [
            obj("Label", [rect((40, 0), (440, 80)), text("Revive", 40)], oid="reviveLabel"),
        ]),
        no_thanks("lose", (0, -270)),
    ]
    popup_scene("StateLosePopup", "StateLosePopupView", (660, 760), children, {
        "playOpenSound": True, "openSound": 32,
        "noThanksGroup": {"ref": "loseNoThanksGroup"}, "noThanksButton": {"ref": "loseNoThanks"},
        "reviveButton": {"ref": "revive"}, "reviveButtonLabel": {"ref": "reviveLabel"},
        "loadingIcon": {"ref": "loseLoadingIcon"}, "adIcon": {"ref": "loseAdIcon"},
        "noThanksDelay": 1.5, "noVideoDelay": 3,
    })


# Weapon pictures: rectangles (x, y, w, h, colour, rotation) in a 180x70 box, drawn from the
# weapons' own colours so that each reads at a glance.
ICON_PATH = os.path.join(os.path.dirname(__file__), "..", "..", "content", "Prefabs", "UI", "WeaponIcons")
WEAPON_ICONS = {
    "weapon_assault": [(-5, 4, 120, 22, "#2B2B2E", 0), (70, 8, 40, 8, "#18181A", 0), (5, -16, 16, 30, "#18181A", 0),
                       (-70, 0, 40, 20, "#4A3520", 0), (-20, -12, 12, 22, "#18181A", 0)],
    "weapon_pistol": [(10, 12, 80, 20, "#1E1E22", 0), (55, 14, 20, 10, "#5A5A60", 0), (-15, -14, 22, 40, "#1E1E22", 0)],
    "weapon_shotgun": [(-40, 0, 70, 20, "#7A4A22", 0), (35, 8, 110, 8, "#3A3A3F", 0), (35, -2, 110, 8, "#3A3A3F", 0),
                       (20, -12, 40, 12, "#5A3418", 0)],
    "weapon_machine_gun": [(-5, 2, 130, 24, "#3C4654", 0), (75, 6, 40, 8, "#22262C", 0), (5, -20, 26, 24, "#556B2F", 0),
                           (-75, 0, 30, 22, "#2A3038", 0)],
    "weapon_grenade_gun": [(-10, 0, 90, 26, "#556B2F", 0), (45, 4, 60, 22, "#2F3A22", 0), (-10, -8, 34, 34, "#3E4A2A", 0),
                           (-70, -2, 30, 18, "#2F3A22", 0)],
    "weapon_minigun": [(-50, 0, 50, 36, "#C9A227", 0), (25, 10, 110, 6, "#B0B3B8", 0), (25, 0, 110, 6, "#B0B3B8", 0),
                       (25, -10, 110, 6, "#B0B3B8", 0), (75, 0, 8, 34, "#8C9096", 0), (-15, 0, 8, 34, "#8C9096", 0)],
    "weapon_tesla_gun": [(-30, 0, 90, 24, "#E8EEF2", 0), (20, 0, 22, 22, "#3FA7FF", 0), (42, 0, 22, 22, "#3FA7FF", 0),
                         (64, 0, 22, 22, "#3FA7FF", 0), (82, 0, 14, 14, "#BFF3FF", 0)],
    "weapon_bmg": [(-30, 0, 100, 22, "#5B5236", 0), (55, 4, 80, 8, "#1B1B1B", 0), (-10, 14, 50, 8, "#111111", 0),
                   (88, 4, 12, 14, "#222222", 0), (-30, -16, 14, 22, "#3E3824", 0)],
    "weapon_firethrower": [(-45, 0, 36, 36, "#C0392B", 0), (10, -4, 70, 14, "#444448", 0), (60, -4, 40, 8, "#3A3A3E", 0),
                           (84, -4, 12, 12, "#FF8C00", 0)],
}


def icon(name, scale):
    parts = []
    for i, (x, y, w, h, color, rot) in enumerate(WEAPON_ICONS[name]):
        part = obj("Part%d" % i, [rect((x * scale, y * scale), (w * scale, h * scale)), image(color)])
        if rot:
            part["rotation"] = [0, 0, rot]
        parts.append(part)
    return obj(name, [rect((0, 0), (180 * scale, 70 * scale))], parts)


def weapon_icons():
    os.makedirs(ICON_PATH, exist_ok=True)
    for name in WEAPON_ICONS:
        # The big picture is drawn at four times the size and shown at half of it.
        for suffix, scale in (("", 1), ("_big", 4)):
            with open(os.path.join(ICON_PATH, name + suffix + ".json"), "w") as f:
                json.dump(icon(name, scale), f, indent=1)
                f.write("\n")


def coin_price(oid, pos, size=32):
    # The amount with a coin before it; shown and hidden as one.
    return obj("Price", [rect(pos, (150, 44)), text("0", size, TEXT, 4)], [
        obj("Coin", [rect((-56, 0), (26, 26)), image(GOLD)]),
    ], oid=oid)


def video_label(oid, pos, caption="Video", size=28):
    return obj("Video", [rect(pos, (150, 44))], [
        obj("Mark", [rect((-48, 0), (30, 30)), image("#FFFFFF")], [obj("Play", [rect((2, 0), (12, 14)), image(GREEN)])]),
        obj("Caption", [rect((16, 0), (100, 44)), text(caption, size, TEXT, 3)]),
    ], oid=oid)


def stat_row(name, oid, label_text, pos, width, size, panel_type, stat_type, fmt_field):
    # "type" names the component, so the stat is authored as statType.
    return obj(name, [rect(pos, (width, size + 8)), {"type": panel_type, "statType": stat_type,
                                                      "currentValueText": {"ref": oid + "Cur"},
                                                      "plusValueText": {"ref": oid + "Plus"}, fmt_field: "+{0}"}], [
        obj("Label", [rect((-width * 0.3, 0), (width * 0.4, size + 8)), text(label_text, size, MUTED, 3)]),
        obj("Current", [rect((width * 0.08, 0), (width * 0.3, size + 8)), text("0", size, TEXT, 5)], oid=oid + "Cur"),
        obj("Plus", [rect((width * 0.36, 0), (width * 0.3, size + 8)), text("+0", size, "#7CFC8A", 3)], oid=oid + "Plus"),
    ], oid=oid)


def weapon_panel():
    w, h = 218, 232
    stats = [stat_row("Stat%d" % i, "wstat%d" % i, label_text, (0, 10 - i * 18), 200, 18, "WeaponStatPanel", t,
                      "plusValueTextFormat")
             for i, (label_text, t) in enumerate((("DMG", 0), ("RATE", 1), ("RANGE", 2)))]
    unlocked = obj("Unlocked", [rect((0, 0), (w, h))], [
        obj("Level", [rect((60, 31), (90, 22)), text("Lv 1/6", 18, MUTED, 5)], oid="levelText"),
        obj("New", [rect((-76, 31), (56, 20)), image("#E74C3C")], [label("Label", "NEW", 16, box=(56, 20))], oid="new"),
        obj("Stats", [rect((0, 0), (w, 80))], stats),
        button("EquipButton", "equip", (0, -98), (196, 34), "#3A6FD8", [label("Label", "Equip", 24, box=(196, 34))]),
        obj("Equipped", [rect((0, -98), (196, 34)), image([1, 1, 1, 0.1])], [label("Label", "Equipped", 24, box=(196, 34),
                                                                                color="#7CFC8A")], oid="selected"),
        obj("Unselected", [rect((82, 80), (10, 10)), image(MUTED)], oid="unselected"),
    ], oid="unlocked")
    locked = obj("Locked", [rect((0, -10), (w, 110))], [
        obj("Shade", [rect((0, 0), (w - 12, 100)), image([0, 0, 0, 0.35])]),
        obj("Lock", [rect((0, 24), (30, 26)), image(MUTED)]),
        obj("Unlocks", [rect((0, -16), (w - 16, 36)), text("Level 5", 24, GOLD)], oid="unlockLevel"),
    ], oid="locked", active=False)
    upgrade = button("UpgradeButton", "upgrade", (0, -64), (196, 34), GREEN, [
        coin_price("upgradeCost", (0, 0), 28),
        video_label("upgradeAd", (0, 0), "Video", 24),
    ])
    panel = obj("WeaponPanel", [rect((0, 0), (w, h)), image("#26324F", True),
                                {"type": "WeaponInfoPanel", "upgradeButton": {"ref": "upgrade"}, "selectButton": {"ref": "equip"},
                                 "lockedPanel": {"ref": "locked"}, "unlockedPanel": {"ref": "unlocked"},
                                 "selectedObject": {"ref": "selected"}, "unselectedObject": {"ref": "unselected"},
                                 "newObject": {"ref": "new"}, "weaponIcon": {"ref": "icon"},
                                 "statPanels": [{"ref": "wstat%d" % i} for i in range(3)],
                                 "upgradeCostText": {"ref": "upgradeCost"}, "upgradeAdIcon": {"ref": "upgradeAd"},
                                 "maxLevelObject": {"ref": "max"}, "unlockLevelText": {"ref": "unlockLevel"},
                                 "unlockLevelFormat": "Level {0}", "nameText": {"ref": "name"},
                                 "levelText": {"ref": "levelText"}, "levelFormat": "Lv {0}/{1}"}], [
        # First child: the whole panel, which the upgrade tutorial frames.
        obj("Outline", [rect((0, 0), (w, h))]),
        obj("Name", [rect((-10, 100), (190, 28)), text("Weapon", 22, TEXT, 3)], oid="name"),
        obj("Icon", [rect((0, 64), (180, 70))], [], oid="icon"),
        unlocked, locked, upgrade,
        obj("Max", [rect((0, -62), (196, 36)), image([1, 1, 1, 0.1])], [label("Label", "MAX", 28, box=(196, 36), color=GOLD)],
            oid="max", active=False),
    ], tag=SWALLOW)
    return panel



def weapon_records():
    folder = os.path.join(os.path.dirname(__file__), "..", "..", "content", "Weapons")
    records = []
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name)) as f:
            records.append(json.load(f))
    return records


def soldier_preview():
    weapons = []
    entries = []
    for w in weapon_records():
        oid = "pw_" + w["Id"]
        weapons.append(obj("Weapon_" + w["Id"], [rect((30, -6), (180, 70))], [
            {"name": "Picture", "prefab": "Prefabs/UI/WeaponIcons/" + w["Icon"]},
        ], oid=oid, active=False))
        entries.append({"Id": w["Id"], "Object": {"ref": oid}})
    kit = [
        obj("Helmet", [rect((0, 78), (54, 20)), image("#4E6B3A")]),
        obj("ChestPlate", [rect((0, 16), (52, 40)), image("#2F3B4C")]),
        obj("ShoulderL", [rect((-34, 36), (20, 16)), image("#2F3B4C")]),
        obj("ShoulderR", [rect((34, 36), (20, 16)), image("#2F3B4C")]),
        obj("KneeL", [rect((-14, -58), (18, 14)), image("#2F3B4C")]),
        obj("KneeR", [rect((14, -58), (18, 14)), image("#2F3B4C")]),
    ]
    body = [
        obj("Back", [rect((-40, 20), (20, 60)), image("#5B4A32")], oid="pvBack"),
        obj("Flag", [rect((-44, 56), (34, 24)), image("#E74C3C")], oid="pvFlag", active=False),
        obj("LegL", [rect((-14, -60), (20, 60)), image("#3E4A2A")]),
        obj("LegR", [rect((14, -60), (20, 60)), image("#3E4A2A")]),
        obj("Torso", [rect((0, 14), (64, 70)), image("#556B2F")]),
        obj("Head", [rect((0, 66), (40, 40)), image("#E0B48A")]),
        obj("Kit", [rect((0, 0), (10, 10))], kit, oid="pvKit"),
        obj("ArmR", [rect((24, 4), (40, 16)), image("#556B2F")]),
        obj("Weapons", [rect((0, 0), (10, 10))], weapons),
        obj("UpgradeFx", [rect((0, 10), (200, 200)), image([1, 0.85, 0.3, 0.35])], oid="pvFx", active=False),
    ]
    return obj("Soldier", [rect((-236, 320), (200, 220)), image([0, 0, 0, 0.25]),
                           {"type": "PlayerCharacterUI", "wearingObjects": {"ref": "pvKit"}, "weaponObjects": entries,
                            "defaultBackItem": {"ref": "pvBack"}, "flagBackItem": {"ref": "pvFlag"},
                            "upgradeFx": {"ref": "pvFx"}}], body, oid="playerUI")


def upgrade_popup():
    stats = [stat_row("Stat%d" % i, "pstat%d" % i, name, (10, 370 - i * 40), 250, 28, "PlayerUpgradeStatsPanel", t,
                      "plusValueFormat")
             for i, (name, t) in enumerate((("HP", 0), ("SPEED", 1), ("REGEN", 2)))]
    children = [
        label("Title", "UPGRADES", 52, (-40, 540), (500, 80), GOLD),
        button("CloseButton", "close", (296, 540), (84, 84), "#C0392B", [label("Label", "X", 48, box=(84, 84))]),
        soldier_preview(),
        obj("StageLabel", [rect((10, 420), (250, 40)), text("Stage 1", 30, TEXT, 3)], oid="stageText"),
    ] + stats + [
        button("UpgradeStageButton", "stage", (236, 340), (170, 110), GREEN, [
            label("Label", "Upgrade", 28, (0, 26), (170, 40)),
            coin_price("stageCost", (0, -18), 30),
            video_label("stageAd", (0, -18), "Video", 26),
        ]),
        obj("Weapons", [rect((0, -194), (690, 730))], oid="panels"),
    ]
    popup_scene("UpgradePlayerPopup", "PlayerUpgradePopupView", (700, 1200), children, {
        "statsPanels": [{"ref": "pstat%d" % i} for i in range(3)], "closeButton": {"ref": "close"},
        "levelUpgradeButton": {"ref": "stage"}, "upgradeCoinsText": {"ref": "stageCost"}, "upgradeCoinsTextFormat": "{0}",
        "upgradeAdText": {"ref": "stageAd"}, "stageText": {"ref": "stageText"}, "stageTextFormat": "Stage {0}",
        "panelsContainer": {"ref": "panels"}, "playerUI": {"ref": "playerUI"}, "panelColumns": 3,
        "panelCell": [226, 242], "playOpenSound": True, "openSound": 30,
    }, pause=True)
    panel_path = os.path.join(os.path.dirname(__file__), "..", "..", "content", "Prefabs", "UI", "WeaponPanel.json")
    with open(panel_path, "w") as f:
        json.dump(weapon_panel(), f, indent=1)
        f.write("\n")


def new_weapon_popup():
    stats = []
    for i, (name, t) in enumerate((("Damage", 0), ("Fire rate", 1), ("Range", 2))):
        stats.append(label("Stat%d" % i, name, 34, (0, 10 - i * 50), (560, 50), MUTED, oid="nwStat%d" % i))
    children = [
        label("Title", "NEW WEAPON!", 56, (0, 380), (640, 90), GOLD),
        obj("Name", [rect((0, 300), (600, 70)), text("Weapon", 48)], oid="nwName"),
        obj("Picture", [rect((0, 190), (360, 140))], oid="nwImage"),
        obj("Description", [rect((0, 80), (600, 60)), text("", 30, MUTED)], oid="nwDescription"),
    ] + stats + [
        button("EquipButton", "nwEquip", (-150, -200), (270, 110), "#3A6FD8", [label("Label", "Equip", 40, box=(270, 110))]),
        obj("UpgradeBody", [rect((150, -200), (270, 110))], [
            button("UpgradeButton", "nwUpgrade", (0, 0), (270, 110), GREEN, [
                label("Label", "Upgrade", 34, (0, 24), (270, 50)),
                obj("Coin", [rect((-50, -22), (30, 30)), image(GOLD)]),
                obj("Price", [rect((20, -22), (120, 44)), text("0", 32, TEXT, 3)], oid="nwPrice"),
            ]),
        ], oid="nwDefaultBody"),
        obj("MaxBody", [rect((150, -200), (270, 110)), image([1, 1, 1, 0.1])], [label("Label", "MAX", 40, box=(270, 110),
                                                                                  color=GOLD)],
            oid="nwMaxBody", active=False),
        button("ContinueButton", "nwContinue", (0, -350), (460, 110), GREY, [label("Label", "Continue", 44, box=(460, 110))]),
    ]
    popup_scene("NewWeaponPopup", "NewWeaponPopupView", (680, 900), children, {
        "weaponNameText": {"ref": "nwName"}, "weaponDescriptionText": {"ref": "nwDescription"},
        "weaponImage": {"ref": "nwImage"}, "priceText": {"ref": "nwPrice"}, "equipButton": {"ref": "nwEquip"},
        "upgradeButton": {"ref": "nwUpgrade"}, "closeButton": {"ref": "nwContinue"},
        "defaultUpgradeBody": {"ref": "nwDefaultBody"}, "maxUpgradeBody": {"ref": "nwMaxBody"},
        "statTextInfos": [{"Type": t, "Text": {"ref": "nwStat%d" % i}, "Format": name + ": {0}"}
                          for i, (name, t) in enumerate((("Damage", 0), ("Fire rate", 1), ("Range", 2)))],
        "playOpenSound": True, "openSound": 41,
    }, pause=True)


# ---- offers and the shop ---------------------------------------------------------------

GEM = "#3FB84C"  # hard currency: the flying icons' green
BLUE = "#3A6FD8"
RED = "#E74C3C"


def gem(name, pos, size=30):
    g = obj(name, [rect(pos, (size, size)), image(GEM)])
    g["rotation"] = [0, 0, 45]
    return g


def coin(name, pos, size=30):
    return obj(name, [rect(pos, (size, size)), image(GOLD)])


def timer(oid, pos, box=(300, 40), size=28):
    return obj("Timer", [rect(pos, box), text("00:00:00", size, "#FFE08A"), {"type": "TimerText"}], oid=oid)


def weapon_pictures(prefix, pos, scale):
    # One picture per weapon, named by its icon; the panel shows the one its weapon item names.
    children = []
    for w in weapon_records():
        picture = obj(w["Icon"], [rect((0, 0), (180, 70))], [
            {"name": "Picture", "prefab": "Prefabs/UI/WeaponIcons/" + w["Icon"]},
        ], active=False)
        children.append(picture)
    holder = obj("Weapons", [rect(pos, (180, 70))], children, oid=prefix + "Weapons")
    holder["scale"] = [scale, scale, 1]
    return holder


def item_slot(prefix, kind, pos, icon_obj, width=520):
    oid = "%sSlot%d" % (prefix, kind)
    return obj("Slot%d" % kind, [rect(pos, (width, 56)), image([1, 1, 1, 0.06]),
                                 {"type": "BaseOfferItem", "type_": kind}], [
        icon_obj,
        obj("Text", [rect((40, 0), (width - 100, 56)), text("", 32, TEXT, 3)], oid=oid + "Text"),
    ], oid=oid)


def fix_slot_fields(o):
    # "type" names the component, so the slot's item kind is written under its own key below.
    for c in o.get("components", []):
        if c.get("type") == "BaseOfferItem":
            kind = c.pop("type_")
            c["type"] = "BaseOfferItem"
            c["itemType"] = kind
            c["descriptionText"] = {"ref": o["id"] + "Text"}
    for ch in o.get("children", []):
        fix_slot_fields(ch)
    return o


def offer_slots(prefix, top, width=520):
    icons = {0: obj("Icon", [rect((-width / 2 + 34, 0), (40, 20)), image("#2B2B2E")]),
             1: coin("Icon", (-width / 2 + 34, 0)),
             2: gem("Icon", (-width / 2 + 34, 0)),
             3: obj("Icon", [rect((-width / 2 + 34, 0), (40, 40)), image(RED)],
                    [label("X", "AD", 16, box=(40, 40))]),
             4: obj("Icon", [rect((-width / 2 + 34, 0), (34, 40)), image("#C2A36B")]),
             5: obj("Icon", [rect((-width / 2 + 34, 0), (44, 18)), image("#8C9096")])}
    slots = []
    for i, kind in enumerate((0, 1, 2, 4, 5, 3)):
        slots.append(fix_slot_fields(item_slot(prefix, kind, (0, top - i * 62), icons[kind], width)))
    return slots, [{"ref": "%sSlot%d" % (prefix, kind)} for kind in (0, 1, 2, 4, 5, 3)]


def buy_button(name, oid, pos, size, color, price_oid, caption_size=44):
    return button(name, oid, pos, size, color, [
        obj("Price", [rect((0, 0), size), text("$0.00", caption_size)], oid=price_oid),
    ])


def offer_popup(scene, title, prefix):
    slots, slot_refs = offer_slots(prefix, 90)
    panel = obj("OfferPanel", [rect((0, 0), (660, 980)),
                               {"type": "OrderOffer", "purchaseButton": {"ref": prefix + "Buy"},
                                "activeBody": {"ref": prefix + "Active"}, "unactiveBody": {"ref": prefix + "Taken"},
                                "timerText": {"ref": prefix + "Timer"}, "saleText": {"ref": prefix + "Sale"},
                                "lastPriceText": {"ref": prefix + "OldPrice"}, "priceText": {"ref": prefix + "Price"},
                                "itemPanels": slot_refs, "hideUnusedSlots": True,
                                "bigWeaponIcon": {"ref": prefix + "Weapons"}}], [
        label("Title", title, 60, (0, 430), (640, 90), GOLD),
        obj("Sale", [rect((250, 340), (120, 120)), image(RED)], [
            obj("Text", [rect((0, 0), (120, 120)), text("", 36, TEXT)], oid=prefix + "Sale")]),
        obj("Ends", [rect((0, 378), (400, 40)), text("Ends in", 26, MUTED)]),
        timer(prefix + "Timer", (0, 344)),
        obj("Picture", [rect((0, 232), (520, 150)), image([0, 0, 0, 0.25])], [weapon_pictures(prefix, (0, 0), 2.2)]),
        obj("Active", [rect((0, 0), (660, 560))], slots + [
            obj("OldPrice", [rect((0, -272), (300, 44)), text("", 32, MUTED)], oid=prefix + "OldPrice"),
            obj("Strike", [rect((0, -272), (130, 4)), image(MUTED)]),
        ], oid=prefix + "Active"),
        obj("Taken", [rect((0, -60), (600, 100)), image([1, 1, 1, 0.1])],
            [label("Label", "Already yours", 40, box=(600, 100), color=MUTED)], oid=prefix + "Taken", active=False),
        buy_button("BuyButton", prefix + "Buy", (0, -350), (460, 110), GREEN, prefix + "Price"),
        obj("NoThanksButton", [rect((0, -448), (400, 70)), image([1, 1, 1, 0.08], True), {"type": "Button"}],
            [label("Label", "No thanks", 36, box=(400, 70), color=MUTED)], oid=prefix + "Close", tag=SWALLOW),
    ], oid=prefix + "Panel")
    popup_scene(scene, "BaseOfferPopupView", (680, 1000), [panel], {
        "closeButton": {"ref": prefix + "Close"}, "offerPanel": {"ref": prefix + "Panel"},
        "playOpenSound": True, "openSound": 41,
    }, pause=True)


def shop_counter(oid, pos, kind):
    icon_obj = coin("Icon", (-60, 0), 34) if kind == 0 else gem("Icon", (-60, 0), 30)
    return obj("Counter%d" % kind, [rect(pos, (180, 56)), image([0, 0, 0, 0.35])], [
        obj("IconPoint", [rect((-60, 0), (34, 34))], [icon_obj], oid=oid + "Icon"),
        obj("Amount", [rect((20, 0), (110, 56)), text("0", 32, TEXT, 3),
                       {"type": "CurrencyAmountTextView", "IsShopView": True, "currencyText": {"ref": oid},
                        "currencyType": kind}], oid=oid),
    ])


def store_panel(oid, pos, size, caption, kinds):
    # One item slot per item the offer holds, its text filled from the offer.
    w, h = size
    icons = {1: lambda: coin("Icon", (-w / 2 + 40, 0), 20), 2: lambda: gem("Icon", (-w / 2 + 40, 0), 18),
             3: lambda: obj("Icon", [rect((-w / 2 + 40, 0), (20, 20)), image(RED)]),
             5: lambda: obj("Icon", [rect((-w / 2 + 40, 0), (34, 14)), image("#8C9096")])}
    slots = []
    for i, kind in enumerate(kinds):
        sid = "%sSlot%d" % (oid, kind)
        slots.append(obj("Slot%d" % kind, [rect((0, h / 2 - 50 - i * 26), (w - 20, 26)),
                                           {"type": "BaseOfferItem", "itemType": kind,
                                            "descriptionText": {"ref": sid + "Text"}}], [
            icons[kind](),
            obj("Text", [rect((20, 0), (w - 100, 26)), text("", 22, MUTED, 3)], oid=sid + "Text"),
        ], oid=sid))
    children = [label("Caption", caption, 28, (0, h / 2 - 22), (w - 20, 36))] + slots + [
        buy_button("BuyButton", oid + "Buy", (0, -h / 2 + 30), (w - 30, 46), BLUE, oid + "Price", 28),
    ]
    return obj(oid, [rect(pos, size), image("#26324F", True),
                     {"type": "BaseOffer", "id": oid, "purchaseButton": {"ref": oid + "Buy"},
                      "priceText": {"ref": oid + "Price"},
                      "itemPanels": [{"ref": "%sSlot%d" % (oid, k)} for k in kinds]}], children, oid=oid, tag=SWALLOW)


def deal_panel(oid, view, pos, size, caption, icon_obj, button_name, button_color, price=None, daily_type=None,
               offer_type="SoftCurrencyOffer"):
    w, h = size
    button_children = [obj("Amount", [rect((0, 0), (w - 30, 56)), text("+0", 32)], oid=oid + "Amount")]
    if price:
        button_children = [
            obj("Amount", [rect((-40, 0), (120, 56)), text("+0", 30)], oid=oid + "Amount"),
            gem("Gem", (36, 0), 22),
            obj("Price", [rect((80, 0), (60, 56)), text("0", 30, TEXT, 3)], oid=oid + "Price"),
        ]
    elif button_name == "RewardButton":
        button_children = [
            obj("Mark", [rect((-(w - 30) / 2 + 30, 0), (30, 30)), image("#FFFFFF")],
                [obj("Play", [rect((2, 0), (12, 14)), image(GREEN)])]),
            obj("Amount", [rect((20, 0), (w - 90, 56)), text("+0", 32)], oid=oid + "Amount"),
        ]
    fields = {"type": view, "offer": {"ref": oid}, "amountText": {"ref": oid + "Amount"}}
    if price:
        fields["priceText"] = {"ref": oid + "Price"}
    if daily_type is not None:
        fields["type_"] = daily_type
    btn = button(button_name, oid + "Button", (0, -h / 2 + 36), (w - 30, 56), button_color, button_children)
    btn["components"].append(fields)
    for c in btn["components"]:
        if "type_" in c:
            c["currencyType"] = c.pop("type_")
    offer = {"type": offer_type, "id": oid, "activeBody": {"ref": oid + "Active"},
             "unactiveBody": {"ref": oid + "Locked"}, "timerText": {"ref": oid + "Timer"}}
    if offer_type == "DailyOffer":
        offer["cooldownIfBought"] = 86400
    return obj(oid, [rect(pos, size), image("#26324F", True), offer], [
        label("Caption", caption, 28, (0, h / 2 - 24), (w - 20, 40)),
        obj("IconPoint", [rect((0, h / 2 - 66), (40, 40))], [icon_obj]),
        obj("Active", [rect((0, 0), size)], [btn], oid=oid + "Active"),
        obj("Locked", [rect((0, -h / 2 + 36), (w - 30, 56)), image([1, 1, 1, 0.1])], [
            timer(oid + "Timer", (0, 0), (w - 30, 56), 28),
        ], oid=oid + "Locked", active=False),
    ], oid=oid, tag=SWALLOW)


def shop_popup():
    pw, ph = 320, 140
    left, right = -168, 168
    rows = [115, -40, -195, -350, -505]
    featured_slots, featured_refs = offer_slots("shopFeatured", 20, 300)
    featured = obj("Featured", [rect((0, 330), (660, 280)), image("#2C3A5E", True),
                                {"type": "OrderOffer", "purchaseButton": {"ref": "shopFeaturedBuy"},
                                 "timerText": {"ref": "shopFeaturedTimer"}, "saleText": {"ref": "shopFeaturedSale"},
                                 "lastPriceText": {"ref": "shopFeaturedOldPrice"},
                                 "priceText": {"ref": "shopFeaturedPrice"}, "itemPanels": featured_refs,
                                 "hideUnusedSlots": True, "bigWeaponIcon": {"ref": "shopFeaturedWeapons"}}], [
        label("Caption", "SPECIAL OFFER", 34, (-150, 110), (340, 50), GOLD),
        timer("shopFeaturedTimer", (190, 110), (240, 44), 28),
        obj("Sale", [rect((-285, 40), (80, 44)), image(RED)], [
            obj("Text", [rect((0, 0), (80, 44)), text("", 26)], oid="shopFeaturedSale")]),
        obj("Picture", [rect((-170, -10), (280, 120)), image([0, 0, 0, 0.25])],
            [weapon_pictures("shopFeatured", (0, 0), 1.3)]),
        obj("Items", [rect((150, 40), (300, 200))], featured_slots),
        obj("OldPrice", [rect((-170, -95), (200, 40)), text("", 28, MUTED)], oid="shopFeaturedOldPrice"),
        buy_button("BuyButton", "shopFeaturedBuy", (150, -100), (300, 64), GREEN, "shopFeaturedPrice", 34),
    ], oid="shopFeatured", tag=SWALLOW)
    # The featured offer's slots are smaller than a popup's.
    for slot in featured_slots:
        slot["components"][0]["sizeDelta"] = [300, 40]
    always = [
        store_panel("no_ads", (left, rows[0]), (pw, ph), "No ads", [3]),
        store_panel("drone_pack", (right, rows[0]), (pw, ph), "Battle drone", [5, 1]),
    ]
    hard = [
        store_panel("hard_pack_small", (left, rows[1]), (pw, ph), "Handful of gems", [2]),
        store_panel("hard_pack_big", (right, rows[1]), (pw, ph), "Chest of gems", [2]),
    ]
    soft = [
        deal_panel("soft_pack_small", "SoftCurrencyPurchaseButtonView", (left, rows[2]), (pw, ph), "Bag of coins",
                   coin("Icon", (0, 0), 34), "BuyDealButton", BLUE, price=True),
        deal_panel("soft_pack_big", "SoftCurrencyPurchaseButtonView", (right, rows[2]), (pw, ph), "Crate of coins",
                   coin("Icon", (0, 0), 34), "BuyDealButton", BLUE, price=True),
    ]
    rewarded = [
        deal_panel("rewarded_coins_deal", "RewardedPurchaseButtonView", (left, rows[3]), (pw, ph), "Free coins",
                   coin("Icon", (0, 0), 34), "RewardButton", GREEN),
        deal_panel("rewarded_gems_deal", "RewardedPurchaseButtonView", (right, rows[3]), (pw, ph), "Free gems",
                   gem("Icon", (0, 0), 28), "RewardButton", GREEN),
    ]
    daily = [
        deal_panel("daily_soft", "DailyPurchaseButtonView", (left, rows[4]), (pw, ph), "Daily coins",
                   coin("Icon", (0, 0), 34), "DailyButton", GOLD, daily_type=0, offer_type="DailyOffer"),
        deal_panel("daily_hard", "DailyPurchaseButtonView", (right, rows[4]), (pw, ph), "Daily gems",
                   gem("Icon", (0, 0), 28), "DailyButton", GOLD, daily_type=1, offer_type="DailyOffer"),
    ]
    children = [
        label("Title", "SHOP", 52, (-200, 560), (260, 70), GOLD),
        shop_counter("shopSoft", (40, 560), 0),
        shop_counter("shopHard", (230, 560), 1),
        featured,
    ] + always + hard + soft + rewarded + daily + [
        obj("NoThanksButton", [rect((0, -605), (400, 44)), image([1, 1, 1, 0.08], True), {"type": "Button"}],
            [label("Label", "Close", 30, box=(400, 44), color=MUTED)], oid="shopClose", tag=SWALLOW),
        obj("FlyingCurrency", [stretch(), {"type": "FlyingCurrencyView", "softCurrencyIcon": {"ref": "shopSoftIcon"},
                                           "hardCurrencyIcon": {"ref": "shopHardIcon"}}]),
    ]
    popup_scene("ShopPopup", "ShopPopupView", (700, 1260), children, {
        "orderOffer": {"ref": "shopFeatured"}, "closeButton": {"ref": "shopClose"},
        "offerGroups": [{"Type": 0, "Offers": [{"ref": "no_ads"}, {"ref": "drone_pack"}]},
                        {"Type": 1, "Offers": [{"ref": "hard_pack_small"}, {"ref": "hard_pack_big"}]}],
        "noStoreOffers": [{"ref": o} for o in ("soft_pack_small", "soft_pack_big", "rewarded_coins_deal",
                                               "rewarded_gems_deal", "daily_soft", "daily_hard")],
        "playOpenSound": True, "openSound": 41,
    }, pause=True)


if __name__ == "__main__":
    win_popup()
    lose_popup()
    pause_popup()
    continue_popup("AvoidCollisionPopup", "AvoidCollisionView", "CAREFUL!",
                   ["Enemies hurt you up close.", "Keep your distance:", "your gun aims by itself."], False)
    popup_scene("NoConnectionPopup", "NoConnectionPopupView", (640, 520), [
        label("Title", "NO CONNECTION", 56, (0, 140), (600, 100)),
        label("Line", "Check your internet", 38, (0, 20), (600, 60), MUTED),
        label("Line2", "and try again.", 38, (0, -40), (600, 60), MUTED),
    ], {"playOpenSound": True, "openSound": 41})
    weapon_icons()
    upgrade_popup()
    new_weapon_popup()
    offer_popup("StarterPackPopup", "STARTER PACK", "sp")
    offer_popup("LimitedOfferPopup", "SPECIAL OFFER", "so")
    shop_popup()
