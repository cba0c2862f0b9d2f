#!/usr/bin/env python3
# Writes the templates of the about panel and of the feature test panel
# (assets/Velkarn/UI/About.json, Test.json) from flat shapes. Run from anywhere:
#   python3 tools/about_panels_template.py
import json, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_template import button, caption, obj, panel, plain_button, rect, ref, text  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Velkarn", "UI")

def write(name, tree):
    with open(os.path.join(ROOT, name + ".json"), "w") as f:
        json.dump(tree, f, indent=1, ensure_ascii=False); f.write("\n")

# The about panel: the whole panel is its close button; the feature-test button sits on
# the card and takes its own presses.
about = panel("About", "AboutCo", {
        "_verText": ref("Card/Version", "Text"), "_testButton": ref("Card/OpenTest", "Button"),
        "testPanel": "Velkarn/UI/Test"},
    (760, 620), (0,0), "关于", "About", "#546E7A", [
        caption("VersionLabel", "版本", "Version", (0,120), (680,60), 40, "#5D4037"),
        obj("Version", [rect((0,40),(680,90)), text("", 64, "#263238")]),
        caption("Hint", "轻触关闭", "Tap to close", (0,-60), (680,60), 36, "#90A4AE"),
        plain_button("OpenTest", "功能测试", "Feature test", (0,-200), (420,120), "#78909C")],
    order=7)
about["components"].append({"type":"Button"})
write("About", about)

# The feature test panel: one button per keyword, named after it (the panel wires each
# to its keyword by that name).
KEYWORDS = ["在线", "新宝箱", "翻牌", "转盘", "签到", "点击", "推荐", "分享", "截屏", "插屏", "模拟开始", "模拟结束"]
def keyword(i, word):
    x = [-300, 0, 300][i % 3]; y = 330 - (i // 3) * 190
    return button(word, (x,y), (270,150), ["#1E88E5", "#43A047", "#FB8C00"][i % 3],
                  [obj("Label", [rect((0,0),(250,140)), text(word, 48)])])
write("Test", panel("Test", "Test", {
        "_keywords": ref("Card/Keywords", "Transform"), "_closeButton": ref("Card/TestClose", "Button")},
    (980, 1400), (0,0), "功能测试", "Feature Test", "#546E7A", [
        caption("Hint", "奖励只写日志", "Rewards only go to the log", (0,480), (900,70), 40, "#5D4037"),
        obj("Keywords", [rect((0,0),(980,900))], [keyword(i, w) for i, w in enumerate(KEYWORDS)]),
        plain_button("TestClose", "关闭", "Close", (0,-580), (360,130))],
    order=1))  # under the reward panels it opens
