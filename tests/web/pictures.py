"""Reading the game's pictures the way the window tests do (tests/screens/Picture.h): places
in the 540 x 960 portrait picture, colour tests, and the share of a place that passes."""


def near(hex_colour, tolerance=30):
    target = tuple(int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return lambda c: all(abs(a - b) <= tolerance for a, b in zip(c, target))


def crowd_blue(c):
    """The crowd's deep blue, however the light falls on it; the sky and the gates' paler
    blues do not pass."""
    r, g, b = (x / 255 for x in c)
    return b > 0.6 and r < 0.35 and g < 0.55


WIDTH, HEIGHT = 540, 960

# Places at 540 x 960, as the window tests name them.
START_BUTTON_LEFT = (120, 660, 160, 700)  # inside the start button, left of its label
HOME_CROWD = (150, 400, 390, 640)         # between the crowd-size label and the start button
RUN_CROWD = (150, 520, 390, 800)          # ahead of the camera, below the picture's middle
HUD_COIN = (370, 45, 410, 80)             # the battle HUD's gold counter, top right

START_GREEN = near("#2DBE60")
COIN = near("#FFC83D")


def share(picture, area, test):
    """The share of the area's pixels that pass; the area is in 540 x 960 units, scaled to
    the picture's own size."""
    sx, sy = picture.width / WIDTH, picture.height / HEIGHT
    left, top, right, bottom = (int(area[0] * sx), int(area[1] * sy), int(area[2] * sx), int(area[3] * sy))
    pixels = picture.load()
    passed = total = 0
    for y in range(max(top, 0), min(bottom, picture.height)):
        for x in range(max(left, 0), min(right, picture.width)):
            total += 1
            passed += 1 if test(pixels[x, y][:3]) else 0
    return passed / total if total else 0.0


def expect_probes(checks, picture, probes, where):
    for what, area, test, at_least, at_most in probes:
        s = share(picture, area, test)
        checks.expect(at_least <= s <= at_most, "%s: %s: %.2f of the place, wanted %.2f to %.2f"
                      % (where, what, s, at_least, at_most))


HOME = [
    ("the start button at its place", START_BUTTON_LEFT, START_GREEN, 0.9, 1),
    ("the starting crowd in the lower middle", HOME_CROWD, crowd_blue, 0.05, 1),
    ("no battle HUD yet", HUD_COIN, COIN, 0, 0.05),
]
RUN = [
    ("no start button any more", START_BUTTON_LEFT, START_GREEN, 0, 0.05),
    ("the running crowd ahead of the camera", RUN_CROWD, crowd_blue, 0.03, 1),
    ("the HUD's gold counter", HUD_COIN, COIN, 0.3, 1),
]
