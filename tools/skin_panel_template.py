#!/usr/bin/env python3
# Writes assets/Velkarn/UI/SkinPanel.json, the skin screen template: both pages, their cells
# with the pictures drawn from flat shapes (each gun; each character figure in its skin
# colour wearing its silhouette feature), the draw and its highlight. The game replaces
# each flat picture by one drawn from the skin's model (SkinPictures) and keeps the shapes
# only where that model cannot be read. Run from anywhere:
#   python3 tools/skin_panel_template.py
import json, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_template import STRETCH, cn, image, obj, rect, shape, text  # noqa: E402

def label(name, c, e, fsize=48, color="#FFFFFF", **r):
    r.setdefault("pos",(0,0)); r.setdefault("size",(0,0))
    if "amin" not in r: r.update(amin=(0,0), amax=(1,1))
    return obj(name, [rect(**r), text(c + "  " + e, fsize, color), cn(c, e)])
def button(name, target, method, pos, size, color, children, amin=(0.5,0.5), sprite="rounded"):
    return obj(name, [rect(pos, size, amin), image(color, sprite, True),
        {"type":"Button","transition":2,"pressedScale":0.92,"onClickTargets":[{"ref":target}],
         "onClickMethods":[method]}], children)
SKIN_COLOURS = ["#2979FF","#27C46B","#FF8A1F","#8E5CFF","#FF5FA2","#F2B400","#17C3CE","#00897B"]
FEATURES = ["headband","cap","hair","horns","cape","helmet","backpack","crown"]
WEAPON_COLOURS = ["#3FC8FF","#4A5568","#B8743A","#6B7A8F","#9B5CFF","#2F9E5B","#39424E","#E8593C"]
WEAPON_MESHES = ["waterGun","submachine","shotgun","gatling","pulse","carbine","machineGun","rocket"]
DARK = "#263238"

def feature_shapes(f, c):
    # The silhouette feature each character skin will wear, drawn on the cell's figure.
    if f == "headband": return [shape("Headband", "#E53935", (0,78), (82,16), "white")]
    if f == "cap": return [shape("Cap", "#C62828", (0,104), (80,30)), shape("Peak", "#C62828", (34,90), (52,12))]
    if f == "hair": return [shape("Hair", "#5D4037", (0,106), (84,34))]
    if f == "horns": return [shape("HornL", "#FFF3E0", (-30,118), (16,40), "triangle", (0,0,90)),
                             shape("HornR", "#FFF3E0", (30,118), (16,40), "triangle", (0,0,90))]
    if f == "cape": return [shape("Cape", "#37474F", (0,-8), (96,120))]
    if f == "helmet": return [shape("Helmet", "#90A4AE", (0,100), (90,48))]
    if f == "backpack": return [shape("Backpack", "#795548", (0,0), (78,74))]
    if f == "crown": return [shape("Crown", "#FFD54F", (0,116), (64,26), "white"),
                             shape("CrownTip", "#FFD54F", (0,132), (20,20), "circle")]
    return []

def figure(id):
    c = SKIN_COLOURS[id]; f = FEATURES[id]
    feats = feature_shapes(f, c)
    behind = [s for s in feats if s["name"] in ("Cape","Backpack")]
    front = [s for s in feats if s not in behind]
    parts = behind + [
        shape("LegL", c, (-18,-88), (24,78)), shape("LegR", c, (18,-88), (24,78)),
        shape("Body", c, (0,-6), (62,100)),
        shape("ArmL", c, (-44,-4), (20,80)), shape("ArmR", c, (44,-4), (20,80)),
        shape("Head", c, (0,72), (76,76), "circle"),
        shape("EyeL", DARK, (-14,76), (10,10), "circle"), shape("EyeR", DARK, (14,76), (10,10), "circle"),
    ] + front
    return parts

def gun(id):
    c = WEAPON_COLOURS[id]; m = "#B0BEC5"
    s = [
        [shape("Tank", c, (-30,20), (90,90), "circle"), shape("Body", c, (10,-10), (120,44)),
         shape("Nozzle", m, (90,-10), (50,16), "white"), shape("Grip", DARK, (-10,-50), (26,54))],
        [shape("Body", c, (0,0), (130,54)), shape("Barrel", m, (86,6), (50,16), "white"),
         shape("Mag", DARK, (10,-56), (28,62)), shape("Grip", DARK, (-40,-48), (26,48))],
        [shape("Stock", "#6D4C41", (-100,-8), (60,40)), shape("Body", c, (-20,0), (110,44)),
         shape("Barrel", m, (90,10), (120,18), "white"), shape("Pump", DARK, (60,-12), (60,18))],
        [shape("Body", c, (-40,0), (110,80)), shape("B1", m, (60,22), (110,14), "white"),
         shape("B2", m, (60,0), (110,14), "white"), shape("B3", m, (60,-22), (110,14), "white"),
         shape("Grip", DARK, (-50,-60), (28,44))],
        [shape("Body", c, (-10,0), (150,64)), shape("Emitter", "#E1F5FE", (76,0), (46,46), "circle"),
         shape("Fin", DARK, (-40,38), (60,16)), shape("Grip", DARK, (-30,-52), (26,44))],
        [shape("Stock", DARK, (-110,-6), (50,36)), shape("Body", c, (-20,0), (140,44)),
         shape("Barrel", m, (100,6), (90,14), "white"), shape("Scope", DARK, (-10,38), (80,22)),
         shape("Mag", DARK, (0,-44), (24,44))],
        [shape("Body", c, (-20,0), (170,58)), shape("Barrel", m, (110,8), (80,18), "white"),
         shape("Box", "#8D6E63", (-10,-52), (60,46)), shape("Grip", DARK, (-80,-46), (26,44))],
        [shape("Tube", c, (-10,0), (200,56)), shape("Tip", "#FFCC80", (112,0), (40,40), "circle"),
         shape("Grip", DARK, (-30,-46), (26,40)), shape("Sight", DARK, (-10,38), (40,20))],
    ][id]
    return s

def picture(parts):
    return obj("Picture", [rect((0,30), (240,260)), image("#00000000", "white")], parts)

def lock_badge(name):
    return obj(name, [rect(**STRETCH), image("#1B2A3ACC", "rounded")], [
        shape("Shackle", "#ECEFF1", (0,46), (64,70), "rounded"),
        shape("ShackleHole", "#1B2A3A", (0,40), (34,50), "rounded"),
        shape("LockBody", "#FFC83D", (0,-4), (100,78), "rounded"),
        shape("KeyHole", "#5D4037", (0,0), (16,30), "rounded")])

def select_frame():
    # Drawn over the cell's face and under its picture: a thick gold rim around the cell.
    return obj("Select", [rect((0,0), (28,28), (0,0), (1,1)), image("#FFC83D", "rounded")], active=False)

def play_icon():
    return shape("Play", "#FFFFFF", (-70,0), (34,34), "triangle")

CELL = (300, 340)
def cell_pos(i, rows):
    col = i % 3; row = i // 3
    x = [-340, 0, 340][col] if row < 2 else [-170, 170][col]
    return (x, rows[row])

def weapon_cell(id):
    path = "WeaponObj/Cells/%d" % id
    children = [select_frame(), obj("Back", [rect((0,0),(276,316)), image("#F4F8FC")]), picture(gun(id)),
        label("Name", "武器%d" % (id+1), "Gun %d" % (id+1), 32, "#37474F", pos=(0,-84), size=(260,40), amin=(0.5,0.5)),
        lock_badge("WeaponLock%d" % id),
        button("WeaponAds%d" % id, path, "OnAds", (0,-134), (240,72), "#2BB673",
               [play_icon(), label("Label", "解锁", "Unlock", 36)])]
    for c in children:
        if c["name"] == "WeaponAds%d" % id: c["active"] = False
    return obj(str(id), [rect(cell_pos(id, [370, 10, -350]), CELL), image("#FFFFFF", "rounded", True),
        {"type":"Button","transition":2,"pressedScale":0.95,"onClickTargets":[{"ref":path}],"onClickMethods":["OnChoice"]},
        {"type":"WeaponSkinUi",
         "Lock":{"ref":path+"/WeaponLock%d" % id}, "Ads":{"ref":path+"/WeaponAds%d" % id},
         "img":{"ref":path+"/Picture","component":"Image"}, "Select":{"ref":path+"/Select"}}], children)

def role_cell(id):
    path = "CharacterObj/Items/%d" % id
    if id == 5:
        buy = button("RoleAds5", path, "OnGetRoleLockFragment", (0,-134), (240,72), "#FFB300",
                     [shape("Coin", "#FFE082", (-80,0), (36,36), "circle"), label("Label", "5000", "5000", 36, "#3A2A00")])
    else:
        buy = button("RoleAds%d" % id, path, "OnGetRoleLockFragment", (0,-134), (240,72), "#2BB673",
                     [play_icon(), label("Label", "碎片", "Piece", 36)])
    children = [select_frame(), obj("Back", [rect((0,0),(276,316)), image("#F4F8FC")]), picture(figure(id)),
        lock_badge("RoleLock%d" % id),
        shape("ProgressBg", "#00000088", (96,138), (84,44)),
        obj("ProgressNum", [rect((96,138), (90,40)), text("0/3", 32, "#FFFFFF")]),
        buy]
    comp = {"type":"RewardImgTran", "Lock":{"ref":path+"/RoleLock%d" % id}, "img":{"ref":path+"/Picture","component":"Image"},
            "ProgressNum":{"ref":path+"/ProgressNum","component":"Text"}, "AdsBut":{"ref":path+"/RoleAds%d" % id},
            "Select":{"ref":path+"/Select"}}
    if id == 5: children = [c for c in children if not c["name"].startswith("Progress")]; del comp["ProgressNum"]
    if id == 0: children = [c for c in children if not c["name"].startswith("Role")]; del comp["Lock"]; del comp["AdsBut"]
    return obj(str(id), [rect(cell_pos(id, [370, 10, -350]), CELL), image("#FFFFFF", "rounded", True),
        {"type":"Button","transition":2,"pressedScale":0.95,"onClickTargets":[{"ref":path}],"onClickMethods":["OnChoice"]},
        comp], children)

def tab(name, c, e, x, on):
    if on:
        return obj(name, [rect((x,-330), (420,120), (0.5,1)), image("#FFC83D")], [label("Label", c, e, 52, "#3A2A00")])
    return None

halo = obj("Halo", [rect((0,0), (350,390)), image("#FFEB3B", "rounded")], [
    obj("Glow", [rect((0,0), (372,412)), image("#FFF59D88", "rounded")])], active=False)
# The highlight is the items' first child: drawn under the cells, a little larger, it shows
# as a glow around the item of the tick.

panel = obj("SkinPanel", [rect(**STRETCH), image("#2E6DA4F2", "white", True),
    {"type":"CanvasGroup"},
    {"type":"SkinPanel",
     "GoldText":{"ref":"GoldBox/GoldText","component":"Text"},
     "WeaponBut":{"ref":"WeaponBut","component":"Transform"},
     "CharacterBut":{"ref":"CharacterBut","component":"Transform"},
     "WeaponObj":{"ref":"WeaponObj"}, "CharacterObj":{"ref":"CharacterObj"},
     "Group":{"ref":"","component":"CanvasGroup"}},
    {"type":"RotaryTablePanel",
     "drawBtn":{"ref":"CharacterObj/DrawBtn","component":"Button"},
     "rewardImgTran":{"ref":"CharacterObj/Items","component":"Transform"},
     "HaloImgTransform":{"ref":"CharacterObj/Items/Halo","component":"Transform"}}], [
    obj("Title", [rect((0,-150), (1000,120), (0.5,1)), text("皮肤  Skins", 84), cn("皮肤", "Skins")]),
    obj("GoldBox", [rect((-40,-150), (300,96), (1,1), pivot=(1,0.5)), image("#00000055")], [
        shape("Coin", "#FFD54F", (-105,0), (64,64), "circle"),
        obj("GoldText", [rect((30,0), (200,80)), text("0", 52, "#FFE082", align=4)])]),
    button("WeaponBut", "", "OnWeaponBut", (-230,-330), (420,120), "#1F4E79",
           [label("Label", "武器", "Weapons", 52, "#CFE3F7")], amin=(0.5,1)),
    button("CharacterBut", "", "OnCharacterBut", (230,-330), (420,120), "#1F4E79",
           [label("Label", "角色", "Characters", 52, "#CFE3F7")], amin=(0.5,1)),
    obj("WeaponObj", [rect(**STRETCH)], [tab("WeaponTab", "武器", "Weapons", -230, True),
        obj("Cells", [rect(**STRETCH)], [weapon_cell(i) for i in range(8)])]),
    obj("CharacterObj", [rect(**STRETCH)], [tab("CharacterTab", "角色", "Characters", 230, True),
        obj("Items", [rect(**STRETCH)], [halo] + [role_cell(i) for i in range(8)]),
        obj("DrawBtn", [rect((-190,-640), (440,140)), image("#E8593C", "rounded", True),
            {"type":"Button","transition":2,"pressedScale":0.92}], [
            label("Label", "抽奖", "Draw", 52, pos=(0,18), size=(0,-40)),
            obj("Price", [rect((0,-34), (300,50)), text("300", 40, "#FFE082")])]),
        button("GoldGift", "", "OnAds", (250,-640), (300,140), "#2BB673",
               [shape("Coin", "#FFD54F", (-90,0), (54,54), "circle"), label("Label", "+100", "+100", 52, pos=(24,0))])]),
    button("SkinCloseBut", "", "OnClose", (0,90), (460,130), "#FFC83D",
           [label("Label", "返回", "Back", 56, "#3A2A00")], amin=(0.5,0)),
])
# Tab buttons and the close call the panel's own methods.
for c in panel["children"]:
    if c["name"] in ("WeaponBut","CharacterBut","SkinCloseBut"):
        for comp in c["components"]:
            if comp["type"] == "Button": comp["onClickTargets"] = [{"ref":""}]
gift = panel["children"][5]["children"][-1]
for comp in gift["components"]:
    if comp["type"] == "Button": comp["onClickTargets"] = [{"ref":""}]
root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
with open(os.path.join(root, "assets/Velkarn/UI/SkinPanel.json"), "w") as out:
    json.dump(panel, out, ensure_ascii=False, indent=1)
