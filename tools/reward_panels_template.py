#!/usr/bin/env python3
# Writes the templates of the card flop, the chests, the online reward, the tap bar, the
# offer panel, the share panel and the home screen's offer and share buttons
# (assets/Velkarn/UI/*.json) and their pictures (assets/Velkarn/UI/Rewards/*.sprite), all
# from flat shapes. Run from anywhere:
#   python3 tools/reward_panels_template.py
import json, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_template import (STRETCH, button, caption, cn, image, obj, panel, plain_button, rect,  # noqa: E402
                         ref, shape, text)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Velkarn", "UI")

def number(name, pos, size, fsize=64, color="#5D4037", active=True):
    return obj(name, [rect(pos, size), text("0", fsize, color)], active=active)
def play_icon(pos=(-150,0), size=44):
    return shape("Play", "#FFFFFF", pos, (size,size), "triangle")
def video_button(name, c, e, pos, size=(420,140), color="#FB8C00", active=True):
    return button(name, pos, size, color, [play_icon((-size[0]/2+62,0)),
                  caption("Label", c, e, (30,0), (size[0]-120, size[1]-10), 44)], active=active)
def coin(name, pos, d):
    return obj(name, [rect(pos,(d,d)), image("#F9A825","circle")], [
        shape("Face", "#FFD54F", (0,0), (d*0.78,d*0.78), "circle"),
        shape("Mark", "#F9A825", (0,0), (d*0.22,d*0.46), "rounded")])
def sprite(name, picture):
    with open(os.path.join(ROOT, "Rewards", name + ".sprite"), "w") as f:
        json.dump(picture, f); f.write("\n")
def write(name, tree):
    with open(os.path.join(ROOT, name + ".json"), "w") as f:
        json.dump(tree, f, indent=1, ensure_ascii=False); f.write("\n")

# Card flop: a card's picture (face down, then gold) under its button (the card's back,
# then see-through once turned).
CARD = (260, 360)
sprite("CardBack", {"shape":"rounded","size":list(CARD),"radius":28,"color":"#5E35B1FF"})
sprite("CardFace", {"shape":"rounded","size":list(CARD),"radius":28,"color":"#FFE082FF"})
sprite("CardCover", {"shape":"rounded","size":list(CARD),"radius":28,"color":"#7E57C2FF"})
sprite("CardTurned", {"shape":"rounded","size":list(CARD),"radius":28,"color":"#00000000"})
def card_picture(i, x):
    return obj("Card%d" % i, [rect((x,40), CARD), image("#FFFFFF","Velkarn/UI/Rewards/CardBack")], [
        obj("AmountBox", [rect((0,-110),(220,90))], [number("Amount", (0,0), (220,90), 64)], active=False),
        coin("Coin", (0,40), 130)])
def card_button(i, x):
    return button("FlopCard%d" % i, (x,40), CARD, "#FFFFFF", [
        obj("Video", [rect((0,-150),(150,60)), image("#FB8C00","rounded")],
            [play_icon((-40,0), 34), caption("Label", "视频", "AD", (18,0), (100,60), 30)], active=False),
        obj("Back", [rect(**STRETCH)], [
            shape("Inner", "#9575CD", (0,25), (200,250), "rounded"),
            shape("Diamond", "#FFD54F", (0,20), (110,110), "rounded", euler=(0,0,45)),
            caption("Ask", "？", "?", (0,20), (100,100), 80, "#5E35B1")])], sprite="Velkarn/UI/Rewards/CardCover")
xs = [-300, 0, 300]
write("Flop", panel("Flop", "Flop", {
        "FxObject": ref("Card/Fx"), "BoxObject": ref("Card/Boxes"), "ButtonObject": ref("Card/Buttons"),
        "ButtonNext": ref("Card/FlopNext", "Button"),
        "_ButtonDefautSprite": "Velkarn/UI/Rewards/CardCover", "_ButtonOkSprite": "Velkarn/UI/Rewards/CardTurned",
        "_GoldIcon": "Velkarn/UI/Rewards/CardFace", "_BoxIcon": "Velkarn/UI/Rewards/CardBack"},
    (980, 1100), (0,-40), "翻牌有奖", "Flip a Card", "#7E57C2", [
        caption("Hint", "翻开两张卡牌，第三张看视频", "Turn two cards; the third for a video", (0,360), (900,80), 40, "#5D4037"),
        obj("Fx", [rect((0,40),(10,10))], [shape("Ray%d" % k, "#FFE08260", (0,0), (60,760), "rounded", euler=(0,0,k*30)) for k in range(6)]),
        obj("Boxes", [rect((0,0),(980,600))], [card_picture(i, x) for i, x in enumerate(xs)]),
        obj("Buttons", [rect((0,0),(980,600))], [card_button(i, x) for i, x in enumerate(xs)]),
        plain_button("FlopNext", "继续", "Continue", (0,-430), (420,130), "#43A047", active=False)],
    order=6))  # it deals over the win screen (5)

# Chests: closed and open pictures, nine in a grid, three buttons under them.
sprite("ChestClosed", {"shape":"rounded","size":[200,160],"radius":22,"color":"#8D6E63FF"})
sprite("ChestOpen", {"shape":"rounded","size":[200,160],"radius":22,"color":"#FFCA28FF"})
def chest(i):
    x = [-290, 0, 290][i % 3]; y = [250, 20, -210][i // 3]
    return button("Chest%d" % i, (x,y), (240,200), "#00000000", [
        obj("Picture", [rect((0,0),(200,160)), image("#FFFFFF","Velkarn/UI/Rewards/ChestClosed")], [
            shape("Lid", "#6D4C41", (0,48), (200,40), "rounded"),
            shape("Band", "#FFB300", (0,0), (28,160), "white"),
            shape("Lock", "#FFD54F", (0,30), (44,44), "circle")]),
        number("Amount", (0,-10), (200,80), 56, "#BF360C", active=False),
        obj("Video", [rect((70,-70),(70,70)), image("#FB8C00","circle")], [play_icon((4,0), 30)], active=False)],
        sprite="white")
def key(i):
    return obj("Key%d" % i, [rect((-120 + i*60, 0), (50,90))], [
        shape("Bow", "#FFC107", (0,24), (44,44), "circle"), shape("Hole", "#FFF8E7", (0,24), (16,16), "circle"),
        shape("Stem", "#FFC107", (0,-14), (12,56), "white"), shape("Bit", "#FFC107", (12,-34), (20,10), "white")])
write("RewardBox", panel("RewardBox", "NewRewardBox", {
        "_ButtonBack": ref("Card/BoxBack", "Button"), "_ButtonVideo1": ref("Card/BoxKey1", "Button"),
        "_ButtonVideo3": ref("Card/BoxKey3", "Button"), "ContentObject": ref("Card/Chests"),
        "_CloseSprite": "Velkarn/UI/Rewards/ChestClosed", "_OpenSprite": "Velkarn/UI/Rewards/ChestOpen",
        "_TextNum": ref("Card/KeysGone", "Text"), "_delog": ref("Card/Notice")},
    (980, 1500), (0,-40), "幸运宝箱", "Lucky Chests", "#8D6E63", [
        obj("Keys", [rect((0,560),(400,100)), {"type":"KeyRow"}],
            [key(i) for i in range(5)]),
        obj("Chests", [rect((0,90),(900,700))], [chest(i) for i in range(9)]),
        obj("KeysGone", [rect((0,-340),(900,70)), text("钥匙用完了  No keys left", 44, "#5D4037"),
                         cn("钥匙用完了", "No keys left")], active=False),
        obj("Notice", [rect((0,-340),(700,80)), image("#263238CC","rounded")],
            [caption("Label", "没有钥匙了", "No key left", (0,0), (680,70), 40)], active=False),
        video_button("BoxKey1", "+1钥匙", "+1 key", (-300,-500), (300,140)),
        video_button("BoxKey3", "+3钥匙", "+3 keys", (0,-500), (300,140), "#E65100"),
        plain_button("BoxBack", "返回", "Back", (300,-500), (260,130))]))

# Online reward: the icon on the home screen (its ring fills towards the next step) and
# the claim dialog.
write("GameOnline", obj("GameOnline", [rect(**STRETCH), {"type":"Canvas","overrideSorting":True,"sortingOrder":1},
        {"type":"GameOnline", "_CDImage": ref("OnlineIcon/Ring", "Image"), "_BUttonIcon": ref("OnlineIcon", "Button"),
         "_rewardText": ref("OnlineIcon/Amount", "Text"), "_RewardDelog": ref("Dialog"),
         "_ButtonGet": ref("Dialog/Card/OnlineGet", "Button"), "_ButtonVideo": ref("Dialog/Card/OnlineDouble", "Button"),
         "_TextDelog": ref("Dialog/Card/Amount", "Text"), "_FxObject": ref("Dialog/Card/Fx")}], [
    obj("OnlineIcon", [rect((120,-450),(170,170),(0,1)), image("#FFF8E7","circle",True),
                       {"type":"Button","transition":2,"pressedScale":0.92}], [
        obj("Ring", [rect((0,0),(170,170)), image("#FFB300","circle", fillMethod=4, fillOrigin=2)]),
        shape("Inner", "#FFF8E7", (0,0), (136,136), "circle"),
        coin("Coin", (0,14), 80),
        obj("Amount", [rect((0,-46),(160,50)), text("0", 40, "#BF360C")]),
        obj("Tag", [rect((0,-96),(150,44)), image("#43A047","rounded")],
            [caption("Label", "在线奖励", "Online", (0,0), (150,44), 28, "#FFFFFF")])]),
    obj("Dialog", [rect(**STRETCH), image("#0B1426B3","white",True)], [
        obj("Card", [rect((0,0),(860,900)), image("#FFF8E7","rounded")], [
            obj("Header", [rect((0,375),(860,150)), image("#43A047","rounded")],
                [caption("Title", "在线奖励", "Online Reward", (0,0), (780,120), 64)]),
            obj("Fx", [rect((0,90),(10,10))], [shape("Ray%d" % k, "#FFE08280", (0,0), (50,460), "rounded", euler=(0,0,k*30)) for k in range(6)]),
            coin("Coin", (0,90), 200),
            obj("Amount", [rect((0,-70),(600,110)), text("0", 96, "#BF360C")]),
            plain_button("OnlineGet", "领取", "Take", (-200,-300), (340,140), "#43A047"),
            video_button("OnlineDouble", "双倍", "Double", (200,-300), (340,140))])], active=False)]))

# Tap bar.
write("QuickClick", panel("QuickClick", "QuickClick", {
        "_Image": ref("Card/Bar/Fill", "Image"), "_ButtonClick": ref("Card/QuickTap", "Button"),
        "_videoIcon": ref("Card/QuickTap/Play")},
    (900, 900), (0,0), "疯狂点击", "Tap Fast", "#E53935", [
        caption("Hint", "快速点击填满进度条", "Tap fast to fill the bar", (0,250), (820,80), 40, "#5D4037"),
        obj("Bar", [rect((0,120),(720,80)), image("#CFD8DC","rounded")], [
            obj("Fill", [rect((0,0),(700,60)), image("#FFB300","rounded", fillMethod=0, fillOrigin=0, fillAmount=0)])]),
        coin("Coin", (0,-40), 120),
        button("QuickTap", (0,-260), (460,160), "#E53935", [
            shape("Play", "#FFFFFF", (-170,0), (44,44), "triangle", active=False),
            caption("Label", "点我", "Tap!", (20,0), (360,140), 60)])], order=2))

# The offer before a run: a window on the exhibition stage behind the panel (the stage
# shows the offered character), the video box, decline and take.
write("EnterExtend", obj("EnterExtend", [rect(**STRETCH), {"type":"Canvas","overrideSorting":True,"sortingOrder":2},
        image("#00000000","white",True),
        {"type":"UIEnterExtend", "_ButtonBack": ref("Bottom/ExtendBack", "Button"),
         "_ButtonVideo": ref("Bottom/ExtendVideo", "Button"), "_PictureView": ref("Top/Picture", "TextureView"),
         "_Toggles": ref("Bottom/ExtendTick", "Toggle")}], [
    obj("Top", [rect((0,0),(0,440),(0,1),(1,1),(0.5,1)), image("#0B1426F2","white",True)], [
        obj("Header", [rect((0,90),(900,150)), image("#1E88E5","rounded")],
            [caption("Title", "新角色试用", "Try a New Hero", (0,0), (820,120), 64)]),
        caption("Hint", "看视频免费获得这个角色", "Watch a video to get this hero free", (0,-60), (960,70), 42),
        obj("Picture", [rect((0,-160),(180,90)), {"type":"TextureView"}])]),
    obj("Frame", [rect((0,80),(800,880))], [
        shape("EdgeL", "#FFD54F", (-400,0), (16,880), "white"), shape("EdgeR", "#FFD54F", (400,0), (16,880), "white"),
        shape("EdgeT", "#FFD54F", (0,440), (816,16), "white"), shape("EdgeB", "#FFD54F", (0,-440), (816,16), "white")]),
    obj("Bottom", [rect((0,0),(0,600),(0,0),(1,0),(0.5,0)), image("#0B1426F2","white",True)], [
        obj("ExtendTick", [rect((0,170),(600,80)), image("#00000000","white",True), {"type":"Toggle","graphic":ref("Bottom/ExtendTick/Box/Mark","Image")}], [
            obj("Box", [rect((-250,0),(64,64)), image("#FFFFFF","rounded",True)], [shape("Mark", "#43A047", (0,0), (40,40), "rounded")]),
            obj("Label", [rect((40,0),(480,70)), text("看视频领取  Get it by video", 40), cn("看视频领取", "Get it by video")])]),
        plain_button("ExtendBack", "不要", "No thanks", (-230,-20), (360,140)),
        video_button("ExtendVideo", "免费领取", "Get it", (230,-20), (380,140))])]))

# The share panel: the last screenshot in a frame, back and share.
write("CaptureScreens", panel("CaptureScreens", "CaptureScreens", {
        "_ButtonBack": ref("Card/ShareBack", "Button"), "_ButtonVideo": ref("Card/ShareSend", "Button"),
        "_PictureView": ref("Card/Shot/Picture", "TextureView")},
    (900, 1500), (0,-40), "分享精彩瞬间", "Share the Moment", "#00897B", [
        obj("Shot", [rect((0,60),(700,1000)), image("#263238","rounded")], [
            obj("Picture", [rect((0,0),(660,960)), {"type":"TextureView","Columns":33}])]),
        plain_button("ShareBack", "返回", "Back", (-220,-590), (340,140)),
        button("ShareSend", (220,-590), (340,140), "#00897B", [caption("Label", "分享", "Share", (0,0), (320,130), 48)])]))

# The home screen's offer and share buttons (OnRecommend, OnShare), shown with it.
write("HomeOffers", obj("HomeOffers", [rect(**STRETCH), {"type":"HomeOffers"}], [
    button("RecommendBut", (-120,-560), (190,190), "#1E88E5", [
        obj("Hero", [rect((0,22),(80,110))], [shape("Head", "#FFFFFF", (0,30), (54,54), "circle"),
                                              shape("Body", "#FFFFFF", (0,-22), (64,56), "rounded")]),
        caption("Label", "新角色", "New hero", (0,-64), (180,44), 30)], sprite="circle", amin=(1,1)),
    button("HomeShareBut", (-120,-800), (170,170), "#00897B", [
        shape("Dot1", "#FFFFFF", (-30,0), (34,34), "circle"), shape("Dot2", "#FFFFFF", (26,30), (34,34), "circle"),
        shape("Dot3", "#FFFFFF", (26,-30), (34,34), "circle"),
        caption("Label", "分享", "Share", (0,-62), (160,40), 30)], sprite="circle", amin=(1,1))]))
