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
    popup_scene(scene, view, (640, 700), children, {"continueButton": {"ref": "continue"}}, pause)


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
        "noThanksGroup": {"ref": "loseNoThanksGroup"}, "noThanksButton": {"ref": "loseNoThanks"},
        "reviveButton": {"ref": "revive"}, "reviveButtonLabel": {"ref": "reviveLabel"},
        "loadingIcon": {"ref": "loseLoadingIcon"}, "adIcon": {"ref": "loseAdIcon"},
        "noThanksDelay": 1.5, "noVideoDelay": 3,
    })


if __name__ == "__main__":
    win_popup()
    lose_popup()
    continue_popup("PausePopup", "PausePopupView", "PAUSED", ["The battle waits for you."], True)
    continue_popup("AvoidCollisionPopup", "AvoidCollisionView", "CAREFUL!",
                   ["Enemies hurt you up close.", "Keep your distance:", "your gun aims by itself."], False)
    popup_scene("NoConnectionPopup", "NoConnectionPopupView", (640, 520), [
        label("Title", "NO CONNECTION", 56, (0, 140), (600, 100)),
        label("Line", "Check your internet", 38, (0, 20), (600, 60), MUTED),
        label("Line2", "and try again.", 38, (0, -40), (600, 60), MUTED),
    ], {})
