#!/usr/bin/env python3
"""Writes the offers' content: the store's product list (content/Store/Products.json), the
designer offer lists of the main scene's RemoteConfigOptions, the HUD's gem counter, shop
button and rewarded coins button, and the soldier's skins (Soldier.json, Materials.json).
Each edit touches only its own line or block and is skipped when already made, so the files
keep their hand-written layout. Run it again after changing the tables below."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")

WEAPON, SOFT, HARD, NO_ADS, SKIN, DRONE = range(6)
ON_LAST_WAVE, ON_WIN_CLOSE, ON_ENTERED = 0, 1, 2
STARTER_POPUP, SPECIAL_POPUP = 4, 10

PRODUCTS = [
    # id, title, price text, kept (bought once, restored at start)
    ("starter_pack", "Starter pack", "$1.99", False),
    ("special_minigun", "Minigun offer", "$4.99", False),
    ("special_tesla", "Tesla offer", "$6.99", False),
    ("special_arctic", "Arctic trooper", "$3.99", False),
    ("no_ads", "No ads", "$2.99", True),
    ("drone_pack", "Battle drone", "$5.99", False),
    ("hard_pack_small", "Handful of gems", "$0.99", False),
    ("hard_pack_big", "Chest of gems", "$4.99", False),
]


def item(kind, info="", amount=0, description="", icon=""):
    return {"Type": kind, "ItemInfo": info, "Amount": amount, "VisualInfo": {"Icon": icon, "Description": description}}


def weapon(weapon_id, icon, name):
    return item(WEAPON, weapon_id, 0, name, icon)


def coins(n):
    return item(SOFT, "", n, "%d coins" % n)


def gems(n):
    return item(HARD, "", n, "%d gems" % n)


def skin(skin_id, name):
    return item(SKIN, skin_id, 0, name)


def offer(oid, items, buyer_items=None, product=None, showing=0, cooldown=0, purchase_once=True, show_once=False,
          sale="", old_price=""):
    product = oid if product is None else product
    return {"Id": oid, "BuyerProductId": product, "NonBuyerProductId": product,
            "BuyerItems": buyer_items or items, "NonBuyerItems": items, "ShowOnce": show_once,
            "PurchaseOnce": purchase_once, "ShowingSeconds": showing, "CooldownIfBoughtSeconds": cooldown,
            "WithSale": bool(sale), "SaleAmountText": sale, "LastPriceText": old_price}


OFFERS = [
    # Shown once, when the win popup of the starter pack's state closes; the day after, the
    # special offers take turns.
    offer("starter_pack", [weapon("machine_gun", "weapon_machine_gun", "Machine gun"), coins(1000), gems(50),
                           skin("skin_desert", "Desert uniform")], showing=86400, sale="-80%", old_price="$9.99"),
    offer("special_minigun", [weapon("minigun", "weapon_minigun", "Minigun"), coins(2000)],
          [weapon("minigun", "weapon_minigun", "Minigun"), coins(3000)], showing=7200, sale="-60%", old_price="$12.49"),
    offer("special_tesla", [weapon("tesla_gun", "weapon_tesla_gun", "Tesla gun"), gems(100)],
          [weapon("tesla_gun", "weapon_tesla_gun", "Tesla gun"), gems(150)], showing=7200, sale="-65%",
          old_price="$19.99"),
    offer("special_arctic", [skin("skin_arctic", "Arctic uniform"), coins(1500), gems(30)], showing=7200,
          sale="-50%", old_price="$7.99"),
    offer("no_ads", [item(NO_ADS, "", 0, "No more ad breaks")]),
    offer("drone_pack", [item(DRONE, "drone", 0, "Battle drone"), coins(1500)]),
    offer("hard_pack_small", [gems(50)], purchase_once=False),
    offer("hard_pack_big", [gems(300)], purchase_once=False),
]


def inner(oid, kind, amount, price, cooldown, buyer_amount=None):
    def it(n):
        return {"Type": kind, "CurrencyAmount": n, "CurrencyPrice": price}
    return {"Id": oid, "NonBuyerItem": it(amount), "BuyerItem": it(buyer_amount or amount),
            "CooldownIfBoughtSeconds": cooldown}


INNER_OFFERS = [
    inner("soft_pack_small", 0, 500, 20, 3600, 600),
    inner("soft_pack_big", 0, 3000, 100, 3600, 3600),
    inner("rewarded_coins_deal", 0, 300, 0, 1800, 400),
    inner("rewarded_gems_deal", 1, 5, 0, 3600, 8),
]

ORDER = [
    {"OfferId": "starter_pack", "OceneViewType": STARTER_POPUP, "ShowingCases": []},
    {"OfferId": "special_minigun", "OceneViewType": SPECIAL_POPUP,
     "ShowingCases": [ON_LAST_WAVE, ON_WIN_CLOSE, ON_ENTERED]},
    {"OfferId": "special_tesla", "OceneViewType": SPECIAL_POPUP,
     "ShowingCases": [ON_LAST_WAVE, ON_WIN_CLOSE, ON_ENTERED]},
    {"OfferId": "special_arctic", "OceneViewType": SPECIAL_POPUP, "ShowingCases": [ON_WIN_CLOSE, ON_ENTERED]},
]

# Per state number (0: the first enemy-held state): first amount, cap, growth per showing.
COINS_BUTTON = [{"StateId": "State_%d" % (n + 1), "CoinsMinMaxRange": {"X": 100 + 50 * n, "Y": 300 + 150 * n},
                 "StateIncrement": 50 + 10 * n} for n in range(13)]

REMOTE_FIELDS = {
    "offers": OFFERS, "innerOffers": INNER_OFFERS, "showingOffersOrder": ORDER,
    "minMaxDailyAmountSoft": [100, 301], "minMaxDailyAmountHard": [5, 16],
    "coinsRvInflation": True, "coinsButtonStateInfos": COINS_BUTTON,
    "showOfferBeforeLastWave": True, "showOfferOnStateWin": True,
}

SKINS = [("skin_desert", "SoldierDesert", "#C2A36B"), ("skin_arctic", "SoldierArctic", "#E4ECF2")]


def write_products():
    os.makedirs(os.path.join(ROOT, "Store"), exist_ok=True)
    products = [{"ProductId": p, "Title": t, "PriceText": price, "Kept": kept} for p, t, price, kept in PRODUCTS]
    with open(os.path.join(ROOT, "Store", "Products.json"), "w") as f:
        json.dump({"Products": products}, f, indent=1)
        f.write("\n")


def patch_remote_config(lines):
    for i, line in enumerate(lines):
        if '"name": "RemoteConfigOptions"' not in line:
            continue
        body = line.rstrip("\n")
        comma = body.endswith(",")
        indent = body[:len(body) - len(body.lstrip())]
        record = json.loads(body.strip().rstrip(","))
        record["components"][0].update(REMOTE_FIELDS)
        lines[i] = indent + json.dumps(record) + ("," if comma else "") + "\n"
        return
    raise SystemExit("MainScene: no RemoteConfigOptions line")


HUD = [
    {"name": "GemsPanel", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
         "anchoredPosition": [262, -20], "sizeDelta": [170, 72]},
        {"type": "Image", "color": [0, 0, 0, 0.35], "raycastTarget": False}], "children": [
        {"name": "GemIcon", "rotation": [0, 0, 45], "components": [
            {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0.5, 0.5],
             "anchoredPosition": [36, 0], "sizeDelta": [32, 32]},
            {"type": "Image", "color": "#3FB84C", "raycastTarget": False}]},
        {"name": "GemsText", "id": "hudGemsText", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5],
             "anchoredPosition": [64, 0], "sizeDelta": [-74, 0]},
            {"type": "Text", "text": "0", "fontSize": 40, "alignment": 3},
            {"type": "CurrencyAmountTextView", "currencyText": {"ref": "hudGemsText"}, "currencyType": 1}]}]},
    {"name": "ShopButton", "id": "shopButton", "tag": "DisableTouchesLayer", "components": [
        {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
         "anchoredPosition": [-20, 130], "sizeDelta": [150, 150]},
        {"type": "Image", "color": "#F2C230"}, {"type": "Button"}, {"type": "ShopButtonView"}], "children": [
        {"name": "Bag", "components": [{"type": "RectTransform", "anchoredPosition": [0, 18], "sizeDelta": [64, 52]},
                                       {"type": "Image", "color": "#8A5A14", "raycastTarget": False}]},
        {"name": "Label", "components": [{"type": "RectTransform", "anchoredPosition": [0, -44], "sizeDelta": [150, 44]},
                                         {"type": "Text", "text": "Shop", "fontSize": 32, "alignment": 4,
                                          "raycastTarget": False}]}]},
    # Active in the scene so that its view registers; its mediator hides it at once.
    {"name": "RewardedCoinsButton", "id": "rewardedCoinsButton", "tag": "DisableTouchesLayer",
     "components": [
        {"type": "RectTransform", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5],
         "anchoredPosition": [-20, 160], "sizeDelta": [190, 110]},
        {"type": "CanvasGroup"}, {"type": "Image", "color": "#3DBB52"}, {"type": "Button"},
        {"type": "RewardedCoinsButtonView", "amountText": {"ref": "rewardedCoinsAmount"},
         "canvasGroup": {"ref": "rewardedCoinsButton"}, "fadeTime": 0.3}], "children": [
        {"name": "Mark", "components": [{"type": "RectTransform", "anchoredPosition": [-62, 14], "sizeDelta": [40, 40]},
                                        {"type": "Image", "color": "#FFFFFF", "raycastTarget": False}], "children": [
            {"name": "Play", "components": [{"type": "RectTransform", "anchoredPosition": [3, 0], "sizeDelta": [16, 20]},
                                            {"type": "Image", "color": "#3DBB52", "raycastTarget": False}]}]},
        {"name": "Coin", "components": [{"type": "RectTransform", "anchoredPosition": [-62, -24], "sizeDelta": [30, 30]},
                                        {"type": "Image", "color": "#F2C230", "raycastTarget": False}]},
        {"name": "Amount", "id": "rewardedCoinsAmount", "components": [
            {"type": "RectTransform", "anchoredPosition": [24, 0], "sizeDelta": [130, 100]},
            {"type": "Text", "text": "+0", "fontSize": 40, "alignment": 4, "raycastTarget": False}]}]},
]


def patch_hud(lines):
    # A second run replaces the lines the first one wrote.
    names = ['{"name": "%s"' % o["name"] for o in HUD]
    lines[:] = [line for line in lines if not any(line.lstrip().startswith(n) for n in names)]
    for i, line in enumerate(lines):
        if line.lstrip().startswith('{"name": "PauseButton"'):
            indent = line[:len(line) - len(line.lstrip())]
            lines[i:i] = [indent + json.dumps(o) + ",\n" for o in HUD]
            return
    raise SystemExit("MainScene: no HUD PauseButton line")


def patch_main_scene():
    path = os.path.join(ROOT, "Scenes", "MainScene.json")
    with open(path) as f:
        lines = f.readlines()
    patch_remote_config(lines)
    patch_hud(lines)
    with open(path, "w") as f:
        f.writelines(lines)
    json.load(open(path))  # still one JSON document


def patch_materials():
    path = os.path.join(ROOT, "Materials.json")
    with open(path) as f:
        text = f.read()
    anchor = '    {"name": "SoldierHelmet", "color": "#2E7D32"},\n'
    for _, name, color in SKINS:
        if '"name": "%s"' % name not in text:
            text = text.replace(anchor, anchor + '    {"name": "%s", "color": "%s"},\n' % (name, color))
    with open(path, "w") as f:
        f.write(text)
    json.loads(text)


GEAR = {
    "skin_desert": {"name": "DesertHat", "id": "gearDesert", "active": False, "position": [0, 0.2, 0], "components": [
        {"type": "MeshRenderer", "shape": 2, "size": [0.62, 0.04, 0.62], "color": "#A0804F", "parts": [
            {"shape": 2, "size": [0.34, 0.16, 0.34], "offset": [0, 0.08, 0], "color": "#A0804F"}]}]},
    "skin_arctic": {"name": "ArcticHood", "id": "gearArctic", "active": False, "position": [0, 0.04, -0.02],
                    "components": [
        {"type": "MeshRenderer", "shape": 1, "size": [0.38, 0.4, 0.38], "color": "#F4F8FB", "parts": [
            {"shape": 0, "size": [0.3, 0.06, 0.05], "offset": [0, -0.06, 0.17], "color": "#2B3440"}]}]},
}


def patch_soldier():
    path = os.path.join(ROOT, "Prefabs", "Player", "Soldier.json")
    with open(path) as f:
        text = f.read()
    if "SoldierSkinView" in text:
        return
    skins = [{"Id": sid, "Material": mat, "Gear": {"ref": GEAR[sid]["id"]}} for sid, mat, _ in SKINS]
    view = {"type": "SoldierSkinView", "uniformParts": [{"ref": r} for r in ("torso", "armL", "armR", "legL", "legR")],
            "defaultMaterial": "Soldier", "skins": skins}
    anchor = '    {"type": "PlayerCharacterAnimator", "animator": {"ref": "body"}},\n'
    if anchor not in text:
        raise SystemExit("Soldier.json: no PlayerCharacterAnimator line")
    text = text.replace(anchor, anchor + "    " + json.dumps(view) + ",\n")
    head = ('            {"shape": 0, "size": [0.22, 0.05, 0.04], "offset": [0, 0.02, 0.15], "color": "#1E1E1E"}\n'
            '          ]}\n'
            '        ]},\n')
    if head not in text:
        raise SystemExit("Soldier.json: the head's block is not where it was")
    gear = ",\n".join("          " + json.dumps(GEAR[sid]) for sid, _, _ in SKINS)
    text = text.replace(head, head[:-len('        ]},\n')] + '        ], "children": [\n' + gear + "\n        ]},\n")
    with open(path, "w") as f:
        f.write(text)
    json.loads(text)


if __name__ == "__main__":
    write_products()
    patch_main_scene()
    patch_materials()
    patch_soldier()
