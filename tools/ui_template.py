# The pieces the UI template writers (skin_panel_template.py, reward_panels_template.py)
# build their screens from: a template object with its RectTransform, images, texts and
# the language switch, as the game's template reader expects them.

def rect(pos=(0,0), size=(100,100), amin=(0.5,0.5), amax=None, pivot=(0.5,0.5)):
    amax = amax or amin
    return {"type":"RectTransform","anchorMin":list(amin),"anchorMax":list(amax),
            "anchoredPosition":list(pos),"sizeDelta":list(size),"pivot":list(pivot)}
STRETCH = dict(pos=(0,0), size=(0,0), amin=(0,0), amax=(1,1))
# A filled image's fill fields; its type (filled) is set by the code that drives it, as
# "type" names the component in a template.
def image(color, sprite="rounded", ray=False, **fill):
    i = {"type":"Image","sprite":sprite,"color":color,"raycastTarget":ray}
    i.update(fill)
    return i
def text(t, size=48, color="#FFFFFF", bold=True, align=4):
    return {"type":"Text","text":t,"fontSize":size,"fontStyle":1 if bold else 0,"alignment":align,
            "horizontalOverflow":1,"verticalOverflow":1,"color":color,"raycastTarget":False}
def cn(c, e): return {"type":"CnTransfer","CnText":c,"EnText":e}
def obj(name, comps, children=None, active=True, euler=None):
    o = {"name":name}
    if not active: o["active"] = False
    if euler is not None: o["transform"] = {"rotation": list(euler)}
    o["components"] = comps
    if children: o["children"] = children
    return o
def shape(name, color, pos, size, sprite="rounded", euler=None, active=True):
    return obj(name, [rect(pos, size), image(color, sprite)], euler=euler, active=active)

# The panels' shared furniture: captions in both languages, pressable buttons, and a
# full-screen panel with its card and coloured header.
def caption(name, c, e, pos, size, fsize=48, color="#FFFFFF"):
    return obj(name, [rect(pos, size), text(c + "  " + e, fsize, color), cn(c, e)])
def button(name, pos, size, color, children=None, sprite="rounded", active=True, amin=(0.5,0.5)):
    return obj(name, [rect(pos, size, amin), image(color, sprite, True),
                      {"type":"Button","transition":2,"pressedScale":0.92}], children, active)
def plain_button(name, c, e, pos, size=(360,130), color="#90A4AE", active=True):
    return button(name, pos, size, color, [caption("Label", c, e, (0,0), (size[0]-20,size[1]-10), 44)],
                  active=active)
def panel(name, kind, fields, card_size, card_pos, title_c, title_e, header, body, order=2, extra=None):
    comps = [rect(**STRETCH), {"type":"Canvas","overrideSorting":True,"sortingOrder":order},
             image("#0B1426B3","white",True), dict({"type":kind}, **fields)]
    card = obj("Card", [rect(card_pos, card_size), image("#FFF8E7","rounded")],
               [obj("Header", [rect((0, card_size[1]/2-75), (card_size[0],150)), image(header,"rounded")],
                    [caption("Title", title_c, title_e, (0,0), (card_size[0]-80,120), 64)])] + body)
    return obj(name, comps, [card] + (extra or []))
def ref(path, component=None):
    r = {"ref": path}
    if component: r["component"] = component
    return r
