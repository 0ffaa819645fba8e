#!/usr/bin/env python3
"""Writes the game's SVG art (menu and battle screen: icons, UI sprites, banners, battlefield grounds,
skeleton parts) and the skeleton JSON files.

Run from the repository root: python3 tools/gen-art.py. Every picture is drawn from parameters here;
the art pipeline renders the SVGs to PNGs at build time.
"""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "assets", "art")
SKEL = os.path.join(ROOT, "assets", "skeletons")

# Palette: warm dusk.
INK = "#2a1b14"  # outline
RUST = "#b5542d"
RUST_D = "#8a3b1f"
SAND = "#e3c38c"
SAND_D = "#b99561"
TEAL = "#3f9a93"
TEAL_D = "#2a6e69"
TEAL_L = "#7fd6cc"
OLIVE = "#6f7d3a"
OLIVE_D = "#4f5a27"
BROWN = "#5a3b27"
BROWN_D = "#3b2619"
STEEL = "#8e9293"
STEEL_D = "#5e6264"
STEEL_L = "#c4c7c5"
NAVY = "#34404f"
NAVY_D = "#222b36"
CREAM = "#f4e6c8"
RED = "#c8382e"
RED_D = "#8e2219"
YELLOW = "#f2b632"
YELLOW_D = "#c07f1c"
SKIN = "#e0b48a"
SKIN_D = "#b98560"

RARITY = {
    "Common": ("#9e9e99", "#6d6d69", "#d6d6d0"),
    "Rare": ("#4d99e6", "#2c63a8", "#a8d2fa"),
    "Epic": ("#a861e6", "#6e35a6", "#dcb6fa"),
    "Legendary": ("#faa82e", "#c0701a", "#ffe08a"),
    "Mythical": ("#eb3d47", "#a3202a", "#ff9aa0"),
}
RARITY_ORDER = ["Common", "Rare", "Epic", "Legendary", "Mythical"]

FONT = "DejaVu Sans, Verdana, sans-serif"

written = []


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"{d}{body}</svg>\n")


def write(rel, text):
    path = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    written.append(rel)


def g(body, transform="", extra=""):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}{extra}>{body}</g>"


def ink(body, width=5):
    """Shapes with the dark outline."""
    return (f'<g stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round">{body}</g>')


def p(d, fill, extra=""):
    return f'<path d="{d}" fill="{fill}"{extra}/>'


def line(d, color=INK, width=4, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"{extra}/>')


def circle(cx, cy, r, fill, extra=""):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{extra}/>'


def rect(x, y, w, h, fill, rx=0, extra=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{extra}/>'


def shine(d, width=5, alpha=0.45):
    return line(d, "#ffffff", width, f' stroke-opacity="{alpha}"')


def shade(d, alpha=0.22):
    return p(d, "#000000", f' fill-opacity="{alpha}" stroke="none"')


def lin_grad(gid, stops, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def rad_grad(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


_sil = [0]


def drop_shadow(body, dx=0, dy=6, alpha=0.35):
    """A flat offset silhouette of a group, as its shadow."""
    _sil[0] += 1
    fid = f"sil{_sil[0]}"
    return (f'<filter id="{fid}"><feColorMatrix type="matrix" '
            f'values="0 0 0 0 0.08 0 0 0 0 0.04 0 0 0 0 0.02 0 0 0 {alpha} 0"/></filter>'
            f'<g transform="translate({dx},{dy})" filter="url(#{fid})">{body}</g>')


def rivets(points, r=3.2, fill=STEEL_L):
    return "".join(circle(x, y, r, fill, f' stroke="{INK}" stroke-width="2"') for x, y in points)


# ---------------------------------------------------------------------------------------------------------
# Equipment icons (160 x 160)
# ---------------------------------------------------------------------------------------------------------

def helmet_01():  # Scrap Helmet: a dented pot of riveted patches with a bent brim.
    b = ink(
        p("M30 104 Q26 40 80 34 Q134 40 130 104 Z", STEEL)
        + p("M30 104 Q30 64 58 46 L70 104 Z", RUST)
        + p("M96 40 Q124 50 128 80 L100 84 Z", SAND_D)
        + p("M18 100 Q80 88 142 100 L144 116 Q80 106 16 118 Z", STEEL_D)
    )
    b += line("M70 104 L58 46", INK, 3) + line("M100 84 L128 80", INK, 3) + line("M100 84 L96 40", INK, 3)
    b += rivets([(40, 90), (52, 62), (62, 90), (106, 52), (118, 72), (108, 76), (30, 108), (80, 100),
                 (130, 108)])
    b += shine("M50 50 Q66 40 84 40") + shade("M96 44 Q126 56 128 100 L110 100 Q110 70 96 44 Z", 0.18)
    b += line("M82 60 l8 10 M88 58 l-4 14", INK, 3)
    return b


def helmet_02():  # Riot Helmet: dark shell, a wide clear visor, chin guard.
    b = ink(
        p("M28 100 Q26 34 82 30 Q138 34 134 100 L128 122 L36 122 Z", NAVY)
        + p("M24 76 Q80 62 138 76 L136 112 Q80 100 26 112 Z", TEAL_L, ' fill-opacity="0.85"')
        + p("M48 118 Q82 134 116 118 L112 134 Q82 146 52 134 Z", NAVY_D)
    )
    b += shine("M36 84 Q76 74 120 82", 6, 0.7) + shine("M44 98 Q60 94 76 94", 4, 0.5)
    b += shine("M50 46 Q70 36 96 38", 6, 0.35)
    b += rect(74, 36, 16, 26, YELLOW, 3, f' stroke="{INK}" stroke-width="3"')
    b += rivets([(30, 94), (132, 94)], 4)
    return b


def helmet_03():  # Firefighter Helmet: red dome, comb, long rear brim and a gold front shield.
    b = ink(
        p("M8 118 Q30 96 40 100 L120 100 Q136 96 152 112 Q150 126 120 122 L40 122 Q14 128 8 118 Z", RED_D)
        + p("M34 104 Q30 40 80 34 Q130 40 126 104 Z", RED)
        + p("M74 30 Q80 22 86 30 L88 104 L72 104 Z", RED_D)
        + p("M62 56 L98 56 L102 84 L80 96 L58 84 Z", YELLOW)
    )
    b += circle(80, 72, 8, YELLOW_D, f' stroke="{INK}" stroke-width="3"')
    b += shine("M44 64 Q48 46 62 40") + shine("M110 106 L140 110", 4, 0.3)
    b += shade("M100 42 Q128 56 126 104 L108 104 Q110 66 100 42 Z", 0.2)
    return b


def helmet_04():  # Hazmat Hood: yellow hood, wide window, twin filters.
    b = ink(
        p("M26 132 Q18 40 80 28 Q142 40 134 132 Q80 146 26 132 Z", YELLOW)
        + p("M42 58 Q80 44 118 58 L114 94 Q80 104 46 94 Z", TEAL_D)
        + p("M60 100 L100 100 L104 122 L56 122 Z", STEEL_D)
        + circle(50, 120, 16, STEEL) + circle(110, 120, 16, STEEL)
    )
    b += circle(50, 120, 7, STEEL_D) + circle(110, 120, 7, STEEL_D)
    b += shine("M52 62 Q72 54 94 56", 6, 0.55) + shine("M50 78 Q56 70 66 68", 4, 0.35)
    b += shade("M112 40 Q138 62 134 130 L118 134 Q124 80 112 40 Z", 0.18)
    b += line("M30 104 Q26 80 32 62", YELLOW_D, 4)
    return b


def armor_01():  # Padded Jacket: olive puffer, quilted bands, collar, zip.
    b = ink(
        p("M50 30 L110 30 L140 56 L132 128 L112 124 L114 140 L46 140 L48 124 L28 128 L20 56 Z", OLIVE)
        + p("M58 24 L80 40 L102 24 L112 34 L80 56 L48 34 Z", OLIVE_D)
    )
    for y in (72, 96, 120):
        b += line(f"M50 {y} Q80 {y + 6} 110 {y}", OLIVE_D, 4)
    b += line("M24 84 L44 86 M136 84 L116 86 M26 108 L46 110 M134 108 L114 110", OLIVE_D, 4)
    b += line("M80 56 L80 140", INK, 4) + line("M80 60 L80 136", SAND, 2, ' stroke-dasharray="3 5"')
    b += rect(74, 60, 12, 10, STEEL_L, 2, f' stroke="{INK}" stroke-width="2"')
    b += shine("M56 46 Q60 64 58 84") + shine("M30 64 L26 100", 4, 0.3)
    return b


def armor_02():  # Kevlar Vest: sleeveless dark vest, pouches, straps.
    b = ink(
        p("M44 22 L64 22 Q80 44 96 22 L116 22 L122 58 L134 70 L130 138 L30 138 L26 70 L38 58 Z", "#3e4a36")
        + rect(40, 90, 26, 26, "#56633f", 4) + rect(94, 90, 26, 26, "#56633f", 4)
        + rect(67, 96, 26, 20, "#56633f", 4)
    )
    b += line("M30 78 L130 78", BROWN_D, 6) + line("M30 126 L130 126", BROWN_D, 6)
    b += rect(72, 72, 16, 12, STEEL_L, 2, f' stroke="{INK}" stroke-width="2"')
    b += rect(46, 40, 22, 10, SAND, 2, f' stroke="{INK}" stroke-width="2"')
    b += line("M40 90 L66 90 M94 90 L120 90 M67 96 L93 96", INK, 3)
    b += shine("M48 30 L46 60") + shine("M112 30 L116 60", 4, 0.3)
    return b


def armor_03():  # Tactical Plate: steel chest plate on a carrier with MOLLE webbing.
    b = ink(
        p("M40 28 L60 28 L64 44 L96 44 L100 28 L120 28 L128 60 L126 140 L34 140 L32 60 Z", BROWN)
        + p("M46 56 Q80 44 114 56 L112 118 Q80 134 48 118 Z", STEEL)
    )
    for y in (70, 84, 98):
        b += line(f"M56 {y} L104 {y}", STEEL_D, 4)
    b += line("M40 130 L120 130", SAND_D, 5) + line("M38 122 L122 122", INK, 2)
    b += rivets([(52, 62), (108, 62), (54, 112), (106, 112)])
    b += p("M70 100 L90 100 L86 116 L74 116 Z", RUST, f' stroke="{INK}" stroke-width="3"')
    b += shine("M56 60 Q80 52 100 56", 5, 0.7) + shade("M96 58 L112 56 L112 118 Q100 126 92 128 Z", 0.18)
    return b


def armor_04():  # Exo-Frame: a powered torso frame with a glowing core.
    b = ink(
        p("M44 30 L116 30 L130 52 L120 60 L112 52 L48 52 L40 60 L30 52 Z", STEEL_D)
        + p("M72 52 L88 52 L90 136 L70 136 Z", STEEL)
        + p("M36 66 L124 66 L120 80 L40 80 Z M40 92 L120 92 L116 104 L44 104 Z "
            "M46 116 L114 116 L110 128 L50 128 Z", STEEL)
        + p("M18 60 L34 56 L40 100 L26 104 Z M142 60 L126 56 L120 100 L134 104 Z", NAVY)
    )
    b += circle(80, 86, 15, TEAL_L, f' stroke="{INK}" stroke-width="4"') + circle(80, 86, 7, "#ffffff")
    b += circle(80, 86, 24, TEAL_L, ' fill-opacity="0.25"')
    b += rivets([(30, 58), (130, 58), (42, 72), (118, 72), (46, 98), (114, 98), (80, 130)])
    b += line("M26 64 L30 96 M134 64 L130 96", TEAL_L, 3)
    b += shine("M48 38 L110 38", 4, 0.5)
    return b


def pants(fill, dark, extra=""):
    """Trousers: waist band and two legs, front view."""
    b = ink(p("M40 22 L120 22 L132 140 L94 140 L82 62 L78 62 L66 140 L28 140 Z", fill)
            + rect(38, 18, 84, 16, dark, 3))
    b += line("M80 34 L80 58", INK, 3)
    return b + extra


def pant_01():  # Cargo Pants: sand trousers with side pockets.
    x = ink(rect(28, 70, 22, 26, SAND_D, 3) + rect(110, 70, 22, 26, SAND_D, 3), 4)
    x += line("M28 78 L50 78 M110 78 L132 78", INK, 3)
    x += line("M30 130 L64 130 M96 130 L130 130", SAND_D, 4)
    x += shine("M46 40 L38 120", 4, 0.35) + rect(56, 22, 6, 12, BROWN, 1) + rect(98, 22, 6, 12, BROWN, 1)
    return pants(SAND, BROWN, x)


def pant_02():  # Padded Trousers: dark quilted trousers with knee pads.
    x = ""
    for y in (52, 76, 118):
        x += line(f"M36 {y} L72 {y} M88 {y} L126 {y}", "#2a3344", 4)
    x += ink(p("M36 86 Q52 80 70 86 L68 108 Q52 112 38 108 Z", OLIVE)
             + p("M90 86 Q108 80 124 86 L126 108 Q108 112 92 108 Z", OLIVE), 4)
    x += shine("M48 40 L40 124", 4, 0.3)
    return pants(NAVY, NAVY_D, x)


def pant_03():  # Riot Greaves: two shin guards with knee cups.
    def greave(cx, flip):
        s = -1 if flip else 1
        b = ink(p(f"M{cx - 22} 62 Q{cx} 52 {cx + 22} 62 L{cx + 18} 136 Q{cx} 144 {cx - 18} 136 Z", NAVY)
                + p(f"M{cx - 20} 42 Q{cx} 26 {cx + 20} 42 Q{cx + 22} 66 {cx} 72 Q{cx - 22} 66 {cx - 20} 42 Z",
                    STEEL))
        b += line(f"M{cx - 14} 84 L{cx + 14} 84 M{cx - 14} 104 L{cx + 14} 104", NAVY_D, 4)
        b += line(f"M{cx - 20} 120 L{cx + 20} 120", BROWN_D, 6)
        b += shine(f"M{cx - 10 * s} 70 L{cx - 8 * s} 132", 4, 0.4) + shine(f"M{cx - 10} 40 Q{cx} 34 {cx + 8} 38")
        return b
    return greave(52, False) + greave(108, True)


def pant_04():  # Combat Leggings: slim dark camo with knee pads and teal seams.
    x = ""
    for cx, cy, r in ((46, 50, 9), (62, 100, 8), (104, 66, 9), (116, 118, 8), (90, 40, 7)):
        x += circle(cx, cy, r, OLIVE_D, ' fill-opacity="0.8"')
    x += ink(p("M40 86 Q54 80 68 86 L68 104 Q54 108 40 104 Z", STEEL_D)
             + p("M92 86 Q106 80 120 86 L122 104 Q106 108 92 104 Z", STEEL_D), 4)
    x += line("M54 40 L50 84 M106 40 L110 84 M50 108 L48 136 M110 108 L112 136", TEAL_L, 3)
    return pants("#4a5038", "#2f3325", x)


def glove(fill, dark, cuff, fingerless=False):
    """A glove seen from the back, fingers up."""
    fingers = ""
    for i, (x, top) in enumerate(((46, 30), (66, 20), (86, 22), (106, 34))):
        h = 36 if fingerless else 70 - (top - 20)
        fingers += rect(x - 9, top if not fingerless else top + 34, 19, h if not fingerless else 30, fill, 9)
        if fingerless:
            fingers += rect(x - 7, top + 22, 15, 20, SKIN, 7)
    thumb = p("M38 92 Q18 80 16 66 Q18 56 28 60 Q40 72 52 78 Z", fill)
    palm = p("M36 60 L118 64 L116 116 L44 118 Q36 98 36 60 Z", fill)
    cuffp = rect(40, 112, 80, 30, cuff, 6)
    b = ink(fingers + thumb + palm + cuffp)
    b += line("M48 64 L48 78 M68 62 L68 76 M88 62 L88 76 M106 66 L106 78", dark, 3)
    return b


def glove_01():  # Work Gloves: tan leather, canvas cuff.
    b = glove(SAND, SAND_D, TEAL_D)
    b += line("M44 122 L116 122 M44 132 L116 132", TEAL, 3)
    b += shine("M50 70 Q46 90 52 108", 4, 0.4)
    return b


def glove_02():  # Chainmail Gloves: steel mesh glove.
    b = glove(STEEL, STEEL_D, BROWN)
    mesh = ""
    for y in range(34, 118, 10):
        for x in range(30, 124, 10):
            mesh += f'<circle cx="{x + (5 if (y // 10) % 2 else 0)}" cy="{y}" r="3.4" fill="none" ' \
                    f'stroke="{STEEL_D}" stroke-width="1.6"/>'
    clip = ('<clipPath id="glv2"><path d="M36 60 L118 64 L116 116 L44 118 Q36 98 36 60 Z '
            'M37 30 h19 v80 h-19 Z M57 20 h19 v90 h-19 Z M77 22 h19 v90 h-19 Z M97 34 h19 v80 h-19 Z"/>'
            '</clipPath>')
    b += clip + f'<g clip-path="url(#glv2)">{mesh}</g>'
    b += shine("M50 70 Q46 90 52 108", 4, 0.5)
    return b


def glove_03():  # Tactical Gloves: black fingerless gloves with a knuckle guard.
    b = glove("#3a3d3f", "#1e2021", OLIVE_D, fingerless=True)
    b += ink(p("M38 62 Q78 50 118 66 L116 82 Q78 70 40 78 Z", STEEL_D), 4)
    b += rect(60, 94, 36, 10, OLIVE, 3, f' stroke="{INK}" stroke-width="3"')
    b += shine("M46 64 Q78 56 110 66", 3, 0.5)
    return b


def glove_04():  # Shock Knuckles: brass knuckles crackling with current.
    b = circle(80, 84, 62, TEAL_L, ' fill-opacity="0.16"')
    rings = "".join(circle(x, 72, 19, YELLOW) for x in (36, 64, 96, 124))
    metal = ink(rings + p("M22 86 L138 86 Q140 104 122 108 L38 108 Q20 104 22 86 Z", YELLOW)
                + p("M56 106 L104 106 Q102 126 80 130 Q58 126 56 106 Z", YELLOW_D))
    for x in (36, 64, 96, 124):
        metal += circle(x, 70, 10, INK)
    metal += shine("M30 96 L130 96", 4, 0.5) + shine("M24 62 Q30 54 38 54", 3, 0.7)
    b += g(metal, "rotate(-12 80 86)")
    bolt1, bolt2 = "M8 18 L26 32 L16 38 L30 50", "M152 16 L134 30 L144 36 L128 48"
    b += line(bolt1, TEAL_L, 6) + line(bolt2, TEAL_L, 6) + line(bolt1, "#ffffff", 2) + line(bolt2, "#ffffff", 2)
    b += line("M70 142 L62 154 M92 142 L100 154", TEAL_L, 4)
    return b


def bracer(base, dark, light):
    """A forearm tube at an angle; returns (shape, transform-less extras base)."""
    shape = (f'<ellipse cx="80" cy="36" rx="34" ry="12" fill="{dark}"/>'
             + p("M46 36 L52 126 Q80 140 108 126 L114 36 Q80 50 46 36 Z", base))
    return ink(shape) + shine("M58 52 L62 118", 5, 0.35) + f'<ellipse cx="80" cy="36" rx="22" ry="6" fill="{SKIN_D}"/>'


def rot(body, a=-28):
    return g(body, f"rotate({a} 80 80)")


def cuff_01():  # Duct-tape Bracer: grey tape wound around the forearm.
    b = bracer(STEEL_L, STEEL, "#fff")
    for y in (56, 78, 100, 120):
        b += line(f"M48 {y} Q80 {y + 14} 112 {y - 4}", STEEL, 5)
        b += line(f"M48 {y} Q80 {y + 14} 112 {y - 4}", INK, 1.5)
    b += p("M100 110 L126 120 L122 132 L104 124 Z", STEEL_L, f' stroke="{INK}" stroke-width="3"')
    return rot(b)


def cuff_02():  # Leather Cuff: brown leather with two buckled straps.
    b = bracer(BROWN, BROWN_D, SAND)
    for y in (66, 104):
        b += line(f"M48 {y} Q80 {y + 14} 112 {y}", INK, 10) + line(f"M48 {y} Q80 {y + 14} 112 {y}", SAND_D, 6)
        b += rect(72, y + 2, 16, 14, "none", 2, f' stroke="{YELLOW}" stroke-width="3.5"')
    b += line("M54 40 Q80 52 106 40", SAND, 2, ' stroke-dasharray="4 4"')
    return rot(b)


def cuff_03():  # Riot Bracer: ridged hard-shell guard.
    b = bracer(NAVY, NAVY_D, STEEL_L)
    b += ink(p("M52 48 Q80 60 108 48 L104 122 Q80 134 56 122 Z", STEEL), 4)
    for y in (70, 90, 110):
        b += line(f"M58 {y} Q80 {y + 10} 102 {y}", STEEL_D, 4)
    b += shine("M62 56 L64 116", 4, 0.5)
    return rot(b)


def cuff_04():  # Servo Bracer: a mechanical bracer with pistons and a status light.
    b = bracer(STEEL_D, NAVY_D, TEAL_L)
    b += ink(rect(60, 56, 40, 46, STEEL, 6) + rect(38, 60, 10, 58, STEEL_L, 4) + rect(112, 60, 10, 58, STEEL_L, 4), 4)
    b += circle(80, 79, 10, TEAL_L, f' stroke="{INK}" stroke-width="3"') + circle(80, 79, 4, "#ffffff")
    b += line("M43 70 L43 108 M117 70 L117 108", STEEL_D, 3)
    b += rivets([(64, 112), (96, 112)])
    return rot(b)


def boot(upper, sole, top=40, toe=None):
    """A boot in side view, toe to the right."""
    shape = p(f"M44 {top} L86 {top} L88 92 Q120 94 136 108 L138 124 L30 124 L34 {top + 60} Z", upper)
    shape += rect(26, 120, 116, 16, sole, 5)
    b = ink(shape)
    if toe:
        b += ink(p("M108 96 Q132 100 138 114 L138 124 L108 124 Z", toe), 4)
    return b


def shoes_01():  # Sneakers: low white-and-teal trainers.
    b = ink(p("M36 76 Q46 62 66 66 L84 84 Q118 86 136 104 L138 118 L30 118 Z", CREAM)
            + rect(24, 114, 120, 18, TEAL, 8))
    b += ink(p("M36 80 Q40 70 50 72 L60 110 L32 112 Z", TEAL), 3)
    b += line("M66 76 L80 72 M70 84 L86 80 M76 92 L92 88", INK, 3)
    b += line("M88 102 Q110 98 128 110", TEAL, 5) + line("M30 124 L138 124", "#ffffff", 2, ' stroke-opacity="0.6"')
    b += shine("M44 72 Q54 66 62 70")
    return b


def shoes_02():  # Steel-toe Boots: brown work boots with a steel toe cap.
    b = boot(BROWN, BROWN_D, 42, STEEL)
    b += line("M60 52 L82 52 M60 64 L84 64 M60 76 L86 76", SAND, 3)
    b += rect(40, 40, 50, 10, SAND_D, 3, f' stroke="{INK}" stroke-width="3"')
    b += shine("M112 102 Q126 106 132 114", 4, 0.6) + shine("M42 56 L40 100", 4, 0.3)
    return b


def shoes_03():  # Combat Boots: tall black boots with laces.
    b = boot("#35383a", "#1d1f20", 22)
    for y in range(34, 92, 12):
        b += line(f"M58 {y} L84 {y + 4}", SAND, 3)
    b += line("M36 112 L136 112", OLIVE, 4) + rect(40, 20, 48, 10, OLIVE_D, 3, f' stroke="{INK}" stroke-width="3"')
    b += shine("M42 40 L40 100", 4, 0.3)
    return b


def spring(x, y0, y1, w=26, turns=4):
    """A coil spring from y0 down to y1, centred on x."""
    step = (y1 - y0) / (turns * 2)
    d = f"M{x - w / 2} {y0}"
    for i in range(turns * 2):
        d += f" L{x + (w / 2 if i % 2 == 0 else -w / 2)} {y0 + step * (i + 1)}"
    return line(d, INK, 8) + line(d, STEEL_L, 4)


def shoes_04():  # Jump Boots: boots on coiled springs.
    b = g(boot(TEAL, NAVY_D, 34), "translate(0,-20)")
    b += spring(50, 118, 146) + spring(118, 118, 146)
    b += ink(rect(30, 144, 108, 10, STEEL_D, 4), 4)
    b += line("M50 26 L84 26", YELLOW, 5) + shine("M42 34 L40 84", 4, 0.35)
    b += line("M14 60 L4 60 M16 76 L6 78 M18 92 L8 96", TEAL_L, 4)
    return b


def equip_ran():  # A mystery supply crate: any item.
    b = ink(p("M22 62 L80 38 L138 62 L138 118 L80 142 L22 118 Z", BROWN)
            + p("M22 62 L80 86 L138 62 L80 38 Z", SAND_D) + p("M80 86 L80 142", "none"))
    b += line("M22 62 L80 86 L138 62 M80 86 L80 142", INK, 5)
    b += line("M36 76 L36 118 M66 90 L66 132 M94 90 L94 132 M124 76 L124 118", BROWN_D, 3)
    b += f'<text x="80" y="72" text-anchor="middle" font-family="{FONT}" font-weight="bold" font-size="40" ' \
         f'fill="{YELLOW}" stroke="{INK}" stroke-width="3" transform="rotate(0)">?</text>'
    b += shine("M32 62 L76 44", 4, 0.5)
    return b


ITEMS = {
    "Helmet_01": helmet_01, "Helmet_02": helmet_02, "Helmet_03": helmet_03, "Helmet_04": helmet_04,
    "Armor_01": armor_01, "Armor_02": armor_02, "Armor_03": armor_03, "Armor_04": armor_04,
    "Pant_01": pant_01, "Pant_02": pant_02, "Pant_03": pant_03, "Pant_04": pant_04,
    "Glove_01": glove_01, "Glove_02": glove_02, "Glove_03": glove_03, "Glove_04": glove_04,
    "Cuff_01": cuff_01, "Cuff_02": cuff_02, "Cuff_03": cuff_03, "Cuff_04": cuff_04,
    "Shoes_01": shoes_01, "Shoes_02": shoes_02, "Shoes_03": shoes_03, "Shoes_04": shoes_04,
    "EquipRan": equip_ran,
}


def item_svg(fn):
    body = fn()
    return svg(160, 160, drop_shadow(body, 0, 5, 0.3) + body)



# ---------------------------------------------------------------------------------------------------------
# Rarity frames, type icons, talents, currencies, ribbons, tags, locks
# ---------------------------------------------------------------------------------------------------------

def star(cx, cy, r_out, r_in, n=5, rot_deg=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot_deg + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def rarity_frame(name):
    base, dark, light = RARITY[name]
    rank = RARITY_ORDER.index(name)
    defs = (lin_grad("fg", [(0, light), (0.45, base), (1, dark)])
            + rad_grad("fr", [(0, "#ffffff", 0.35), (1, "#ffffff", 0)], 0.5, 0.3, 0.6))
    b = rect(6, 6, 188, 188, INK, 26)
    b += rect(12, 12, 176, 176, "url(#fg)", 22)
    b += rect(24, 24, 152, 152, dark, 16, ' fill-opacity="0.55"')
    b += rect(24, 24, 152, 152, "url(#fr)", 16)
    b += rect(24, 24, 152, 152, "none", 16, f' stroke="{light}" stroke-opacity="0.6" stroke-width="3"')
    b += line("M30 20 Q100 14 170 20", "#ffffff", 4, ' stroke-opacity="0.5"')
    if rank >= 2:  # gems at the corners
        for x, y in ((20, 20), (180, 20), (20, 180), (180, 180)):
            b += p(f"M{x} {y - 11} L{x + 11} {y} L{x} {y + 11} L{x - 11} {y} Z", light,
                   f' stroke="{INK}" stroke-width="3"')
    if rank >= 3:  # a crest top and bottom
        b += p(star(100, 12, 13, 6), light, f' stroke="{INK}" stroke-width="3"')
        b += p("M80 188 L100 198 L120 188 L100 182 Z", light, f' stroke="{INK}" stroke-width="3"')
    if rank >= 4:  # a bright double rim and studs along the sides
        b += rect(30, 30, 140, 140, "none", 12, f' stroke="{light}" stroke-opacity="0.5" stroke-width="2"')
        for y in (70, 100, 130):
            for x in (12, 188):
                b += circle(x, y, 5, light, f' stroke="{INK}" stroke-width="2.5"')
    return svg(200, 200, b, defs)


def tint_filter(fid, color):
    r, gg, bb = (int(color[i:i + 2], 16) / 255 for i in (1, 3, 5))
    m = f"{r * 0.45} {r * 0.45} {r * 0.45} 0 0 {gg * 0.45} {gg * 0.45} {gg * 0.45} 0 0 " \
        f"{bb * 0.45} {bb * 0.45} {bb * 0.45} 0 0 0 0 0 1 0"
    return f'<filter id="{fid}"><feColorMatrix type="matrix" values="{m}"/></filter>'


TYPE_ICONS = {"Helmet": helmet_01, "Armor": armor_02, "Pant": pant_01, "Glove": glove_01, "Cuff": cuff_02,
              "Shoes": shoes_02}


def type_icon(fn):
    """A sand-tinted miniature of the type's first item on a dark disc."""
    b = circle(32, 32, 30, INK) + circle(32, 32, 26, BROWN)
    b += g(fn(), "translate(5,5) scale(0.34)", ' filter="url(#tint)"')
    return svg(64, 64, b, tint_filter("tint", "#ffe9c0"))


def badge_disc(color, dark):
    return (circle(80, 80, 74, INK) + circle(80, 80, 68, dark) + circle(80, 80, 60, color)
            + line("M36 60 Q52 28 92 24", "#ffffff", 6, ' stroke-opacity="0.35"'))


def talent_hp():
    b = badge_disc("#5f8f4a", OLIVE_D)
    b += ink(p("M80 128 Q26 92 32 60 Q38 34 62 38 Q74 40 80 54 Q86 40 98 38 Q122 34 128 60 "
               "Q134 92 80 128 Z", RED), 5)
    b += rect(72, 60, 16, 44, "#ffffff", 3) + rect(58, 74, 44, 16, "#ffffff", 3)
    b += shine("M46 58 Q50 46 62 46", 5, 0.6)
    return svg(160, 160, b)


def talent_atk():
    b = badge_disc(RUST, RUST_D)
    # a machete and a baseball bat, crossed
    bat = ink(p("M40 128 L48 136 L120 52 Q130 36 118 32 Q106 32 102 46 Z", SAND)
              + rect(30, 124, 22, 12, BROWN, 3, ' transform="rotate(-48 41 130)"'), 4)
    blade = ink(p("M122 128 L112 136 L46 58 Q36 40 34 28 Q50 36 62 50 Z", STEEL_L)
                + rect(108, 122, 26, 14, BROWN_D, 4, ' transform="rotate(48 121 129)"'), 4)
    b += bat + blade + line("M46 44 L104 114", "#ffffff", 2, ' stroke-opacity="0.6"')
    b += rivets([(116, 52), (108, 62)], 2.5, STEEL_D)
    return svg(160, 160, b)


def talent_food():
    b = badge_disc(TEAL, TEAL_D)
    b += ink(p("M46 56 L114 56 L114 126 Q80 136 46 126 Z", STEEL)
             + f'<ellipse cx="80" cy="56" rx="34" ry="10" fill="{STEEL_L}"/>'
             + p("M46 76 L114 76 L114 106 Q80 114 46 106 Z", RED), 4)
    b += f'<text x="80" y="100" text-anchor="middle" font-family="{FONT}" font-weight="bold" ' \
         f'font-size="20" fill="{CREAM}">BEANS</text>'
    b += line("M56 50 Q80 42 104 50", STEEL_D, 3) + shine("M54 82 L54 120", 4, 0.4)
    return svg(160, 160, b)


def cur_gold():
    b = ""
    for i, (x, y) in enumerate(((34, 70), (34, 60), (34, 50), (62, 74), (62, 64), (48, 38))):
        b += ink(f'<ellipse cx="{x}" cy="{y + 4}" rx="24" ry="9" fill="{YELLOW_D}"/>'
                 f'<ellipse cx="{x}" cy="{y}" rx="24" ry="9" fill="{YELLOW}"/>', 3)
    b += line("M34 35 Q46 30 60 35", "#ffffff", 3, ' stroke-opacity="0.7"')
    b += p(star(74, 22, 9, 3.5, 4, 0), "#fff8d0")
    return svg(96, 96, b)


def cur_gem():
    b = ink(p("M22 34 L36 16 L60 16 L74 34 L48 84 Z", "#46c7c0"), 4)
    b += p("M22 34 L74 34 L48 84 Z", TEAL) + p("M36 16 L48 34 L60 16 Z", "#a5f1ea")
    b += p("M22 34 L36 16 L40 34 Z M74 34 L60 16 L56 34 Z", "#7fe0d6")
    b += line("M22 34 L74 34 M40 34 L48 84 L56 34", INK, 2.5)
    b += ink(p("M22 34 L36 16 L60 16 L74 34 L48 84 Z", "none"), 4)
    b += p(star(70, 18, 9, 3, 4, 0), "#ffffff")
    return svg(96, 96, g(b, "translate(0,0)"))


def cur_enhance():  # scrap parts: a gear and a bolt
    gear = ""
    for i in range(8):
        gear += rect(44, 14, 12, 16, STEEL, 2, f' transform="rotate({i * 45} 50 46)"')
    b = ink(gear + circle(50, 46, 26, STEEL), 4) + circle(50, 46, 10, BROWN_D, f' stroke="{INK}" stroke-width="3"')
    b += ink(p("M58 62 L80 84 L72 92 L50 70 Z", RUST) + p("M44 60 L60 50 L70 64 L54 74 Z", RUST_D), 3)
    b += shine("M30 36 Q36 26 46 24", 4, 0.5)
    return svg(96, 96, b)


def bolt_path(s=1.0, dx=0, dy=0):
    pts = [(56, 6), (20, 54), (44, 54), (34, 90), (76, 36), (50, 36), (62, 6)]
    return "M" + " L".join(f"{x * s + dx:.1f},{y * s + dy:.1f}" for x, y in pts) + " Z"


def cur_energy():
    b = circle(48, 48, 42, YELLOW, ' fill-opacity="0.18"')
    b += ink(p(bolt_path(), YELLOW), 5) + p(bolt_path(0.5, 20, 14), "#fff3b0")
    return svg(96, 96, b)


def title_ribbon(name):
    base, dark, light = RARITY[name]
    defs = lin_grad("rb", [(0, light), (0.5, base), (1, dark)])
    b = ink(p("M4 40 L70 30 L70 96 L4 104 L26 70 Z", dark) + p("M596 40 L530 30 L530 96 L596 104 L574 70 Z", dark), 5)
    b += ink(p("M60 86 L70 96 L70 80 Z M540 86 L530 96 L530 80 Z", BROWN_D), 4)
    b += ink(p("M50 14 Q300 -4 550 14 L550 86 Q300 68 50 86 Z", "url(#rb)"), 6)
    b += line("M66 24 Q300 8 534 24", "#ffffff", 4, ' stroke-opacity="0.45"')
    b += line("M60 78 Q300 60 540 78", dark, 3)
    return svg(600, 110, b, defs)


def tag_pill(name):
    base, dark, light = RARITY[name]
    defs = lin_grad("tg", [(0, light), (0.5, base), (1, dark)])
    b = rect(3, 3, 214, 58, INK, 29) + rect(7, 7, 206, 50, "url(#tg)", 25)
    b += line("M26 16 L194 16", "#ffffff", 4, ' stroke-opacity="0.45"')
    return svg(220, 64, b, defs)


def padlock(color, dark, light, size=64):
    s = size / 64
    b = line("M20 30 L20 20 Q20 6 32 6 Q44 6 44 20 L44 30", INK, 11) + line("M20 30 L20 20 Q20 6 32 6 Q44 6 "
                                                                           "44 20 L44 30", light, 5)
    b += ink(rect(10, 28, 44, 32, color, 7), 4)
    b += circle(32, 41, 5, INK) + rect(30, 42, 4, 10, INK, 2)
    b += line("M16 34 L48 34", "#ffffff", 3, ' stroke-opacity="0.45"')
    return g(b, f"scale({s})")


def lock_icon(name):
    base, dark, light = RARITY[name]
    return svg(64, 64, padlock(base, dark, light))



# ---------------------------------------------------------------------------------------------------------
# UI sprites (assets/art/ui; 9-slice ones are written as <name>.9.svg and named in atlas.json)
# ---------------------------------------------------------------------------------------------------------

UI_BORDERS = {}  # sprite name -> [left, bottom, right, top] in texels


def nine(name, w, h, border, body, defs=""):
    UI_BORDERS[name] = border
    write(f"ui/{name}.9.svg", svg(w, h, body, defs))


def ui(name, w, h, body, defs=""):
    write(f"ui/{name}.svg", svg(w, h, body, defs))


def ui_panels():
    defs = lin_grad("pn", [(0, "#6a4630"), (1, "#4a2f20")])
    b = rect(4, 4, 172, 172, INK, 30) + rect(10, 10, 160, 160, "url(#pn)", 25)
    b += rect(20, 20, 140, 140, "none", 18, f' stroke="{SAND_D}" stroke-opacity="0.45" stroke-width="3"')
    b += line("M34 15 L146 15", "#ffffff", 3, ' stroke-opacity="0.25"')
    b += rivets([(26, 26), (154, 26), (26, 154), (154, 154)], 4, SAND_D)
    nine("panel", 180, 180, [60, 60, 60, 60], b, defs)

    b = rect(2, 2, 116, 116, "#2e1d14", 22) + rect(6, 6, 108, 108, "#7a5640", 18)
    b += rect(6, 6, 108, 12, "#000", 6, ' fill-opacity="0.18"')
    nine("panel_light", 120, 120, [34, 34, 34, 34], b)

    defs = lin_grad("ph", [(0, "#d9743f"), (1, RUST_D)])
    b = rect(3, 3, 234, 94, INK, 22) + rect(8, 8, 224, 84, "url(#ph)", 18)
    b += line("M26 20 L214 20", "#ffffff", 4, ' stroke-opacity="0.35"') + rect(8, 74, 224, 18, "#000", 9,
                                                                             ' fill-opacity="0.2"')
    nine("panel_header", 240, 100, [48, 40, 48, 40], b, defs)


BUTTONS = {"green": ("#7fbf3f", "#4f8a26", "#b8e57a"), "orange": ("#f29a2e", "#c0621a", "#ffd17a"),
           "blue": ("#3f8fd6", "#2a5f9e", "#8fc8f5"), "gray": ("#8c8a84", "#5e5c57", "#b8b6b0")}


def ui_buttons():
    for name, (base, dark, light) in BUTTONS.items():
        defs = lin_grad("bt", [(0, light), (0.35, base), (1, base)])
        b = rect(3, 3, 214, 104, INK, 30) + rect(8, 8, 204, 94, dark, 25)
        b += rect(8, 8, 204, 80, "url(#bt)", 25)
        b += line("M32 20 L188 20", "#ffffff", 5, ' stroke-opacity="0.5"')
        nine(f"btn_{name}", 220, 110, [48, 46, 48, 42], b, defs)


def round_button(size, base, dark, light, glyph):
    c = size / 2
    b = circle(c, c, c - 2, INK) + circle(c, c + 2, c - 7, dark) + circle(c, c - 1, c - 9, base)
    b += f'<path d="M{c * 0.45} {c * 0.7} Q{c * 0.7} {c * 0.3} {c * 1.2} {c * 0.35}" fill="none" ' \
         f'stroke="{light}" stroke-width="{size / 20}" stroke-linecap="round"/>'
    return b + glyph


def ui_round():
    x = "M34 34 L62 62 M62 34 L34 62"
    ui("btn_close", 96, 96, round_button(96, "#d9493c", RED_D, "#ff9a8a", line(x, INK, 16) + line(x, "#fff", 9)))
    pl = "M32 18 L32 46 M18 32 L46 32"
    ui("btn_plus", 64, 64, round_button(64, "#7fbf3f", "#4f8a26", "#b8e57a", line(pl, INK, 12) + line(pl, "#fff", 6)))
    arrows = "M34 64 L34 30 M24 40 L34 30 L44 40 M62 32 L62 66 M52 56 L62 66 L72 56"
    ui("btn_sort", 96, 96, round_button(96, "#3f8fd6", "#2a5f9e", "#8fc8f5",
                                        line(arrows, INK, 11) + line(arrows, "#fff", 5)))
    info = circle(48, 28, 6, "#fff", f' stroke="{INK}" stroke-width="3"') + line("M48 42 L48 70", INK, 14) + \
        line("M48 42 L48 70", "#fff", 7)
    ui("btn_info", 96, 96, round_button(96, "#3f8fd6", "#2a5f9e", "#8fc8f5", info))


def ui_tabs():
    defs = lin_grad("tb", [(0, "#4e3324"), (1, "#2b1b12")])
    b = rect(0, 16, 240, 204, INK) + rect(0, 24, 240, 196, "url(#tb)")
    b += rect(0, 12, 240, 14, RUST) + line("M0 12 L240 12", INK, 5) + line("M0 27 L240 27", INK, 3)
    b += line("M0 19 L240 19", "#ffd17a", 2, ' stroke-opacity="0.5"')
    nine("tab_bar", 240, 220, [40, 40, 40, 70], b, defs)
    b = rect(14, 24, 222, 166, "#000", 24, ' fill-opacity="0.18"')
    ui("tab_btn", 250, 200, b)
    defs = lin_grad("ts", [(0, "#ffd17a"), (0.5, "#f29a2e"), (1, RUST)])
    b = rect(8, 4, 234, 192, INK, 30) + rect(14, 10, 222, 180, "url(#ts)", 25)
    b += line("M40 24 L210 24", "#ffffff", 5, ' stroke-opacity="0.5"') + rect(14, 160, 222, 30, "#000", 14,
                                                                            ' fill-opacity="0.18"')
    ui("tab_btn_selected", 250, 200, b, defs)

    # Adventure: a folded map with a route and a marker.
    b = ink(p("M14 28 L40 18 L70 28 L96 18 L96 86 L70 96 L40 86 L14 96 Z", SAND)
            + p("M40 18 L70 28 L70 96 L40 86 Z", SAND_D), 5)
    b += line("M24 80 Q36 60 52 66 Q70 72 78 48", RUST, 4, ' stroke-dasharray="6 6"')
    b += ink(p("M78 50 Q66 36 70 26 Q78 14 88 24 Q92 36 78 50 Z", RED) + circle(79, 28, 4, "#fff"), 4)
    ui("icon_tab_adventure", 110, 110, g(b, "translate(0,0)"))
    # Equip: a vest over a helmet silhouette -> armour vest with a helmet
    b = g(armor_03(), "translate(2,10) scale(0.62)") + g(helmet_02(), "translate(38,-2) scale(0.45)")
    ui("icon_tab_equip", 110, 110, b)
    # Talents: a shield with an upward arrow and stars.
    b = ink(p("M55 8 L96 22 Q96 70 55 100 Q14 70 14 22 Z", TEAL) + p("M55 16 L88 28 Q88 66 55 90 Z", TEAL_D), 5)
    up = "M55 76 L55 38 M40 52 L55 36 L70 52"
    b += line(up, INK, 13) + line(up, YELLOW, 7)
    ui("icon_tab_talents", 110, 110, b)
    # Shop: a stall with a striped awning.
    b = ink(rect(18, 50, 74, 50, BROWN, 4) + rect(30, 62, 26, 38, BROWN_D, 3) + rect(62, 62, 22, 20, TEAL_L, 3), 5)
    aw = ""
    for i in range(5):
        aw += p(f"M{10 + i * 18} 28 L{28 + i * 18} 28 L{28 + i * 18} 48 Q{19 + i * 18} 58 {10 + i * 18} 48 Z",
                RED if i % 2 == 0 else CREAM)
    b += ink(aw, 4) + ink(rect(8, 16, 94, 14, RUST_D, 4), 4)
    b += g(cur_gold_body(), "translate(64,58) scale(0.36)")
    ui("icon_tab_shop", 110, 110, b)


def cur_gold_body():
    t = cur_gold()
    return t[t.index(">") + 1:t.rindex("</svg>")]


def ui_misc():
    b = rect(4, 4, 192, 192, "#1c120c", 24, ' fill-opacity="0.7"')
    b += rect(10, 10, 180, 180, "none", 20, f' stroke="{SAND_D}" stroke-width="4" stroke-dasharray="14 10" '
                                              'stroke-opacity="0.7"')
    b += line("M100 76 L100 124 M76 100 L124 100", SAND_D, 8, ' stroke-opacity="0.5"')
    ui("slot_empty", 200, 200, b)
    # The merge's result: a solid gold frame and a star, unlike the dashed "+" slots that take items.
    b = rect(4, 4, 192, 192, "#2a1c10", 24, ' fill-opacity="0.85"')
    b += rect(10, 10, 180, 180, "none", 20, f' stroke="{YELLOW}" stroke-width="6"')
    b += p(star(100, 100, 40, 17), YELLOW, ' fill-opacity="0.45"')
    ui("slot_result", 200, 200, b)
    tick = "M14 34 L27 48 L52 16"
    ui("check", 64, 64, line(tick, INK, 14) + line(tick, "#8be04a", 7))
    b = rect(2, 2, 44, 44, INK, 10) + rect(5, 5, 38, 38, "#5fae3a", 8)
    b += f'<text x="24" y="36" text-anchor="middle" font-family="{FONT}" font-weight="bold" font-size="30" ' \
         f'fill="#ffffff" stroke="{INK}" stroke-width="2">E</text>'
    ui("equipped", 48, 48, b)
    ui("badge", 40, 40, circle(20, 20, 18, INK) + circle(20, 20, 14, "#eb3d47")
       + circle(15, 15, 4, "#ffffff", ' fill-opacity="0.6"'))
    ui("lock", 64, 64, padlock(STEEL_L, STEEL_D, "#e8e8e2"))
    b = rect(2, 2, 116, 36, INK, 18) + rect(6, 6, 108, 28, "#24170f", 14)
    b += rect(6, 6, 108, 8, "#000", 4, ' fill-opacity="0.3"')
    nine("bar_bg", 120, 40, [20, 18, 20, 18], b)
    defs = lin_grad("bf", [(0, "#ffe08a"), (0.5, "#f2a22e"), (1, "#c0621a")])
    b = rect(0, 0, 120, 28, "url(#bf)", 14) + line("M12 7 L108 7", "#ffffff", 3, ' stroke-opacity="0.6"')
    nine("bar_fill", 120, 28, [14, 12, 14, 12], b, defs)
    b = rect(2, 2, 196, 68, INK, 34) + rect(6, 6, 188, 60, "#1c120c", 30, ' fill-opacity="0.85"')
    b += line("M30 14 L170 14", "#ffffff", 2, ' stroke-opacity="0.2"')
    nine("pill", 200, 72, [36, 34, 36, 34], b)
    ar = "M16 24 L34 24 L34 12 L54 32 L34 52 L34 40 L16 40 Z"
    ui("arrow_right", 64, 64, p(ar, YELLOW, f' stroke="{INK}" stroke-width="5" stroke-linejoin="round"'))
    ui("hand", 128, 128, pointing_hand())
    b = circle(40, 40, 36, INK) + circle(40, 40, 30, "#5e5c57") + circle(40, 40, 20, "#8c8a84")
    b += p(star(40, 40, 13, 6), "#b8b6b0")
    ui("milestone_node", 80, 80, b)
    defs = rad_grad("mg", [(0, "#ffe08a", 0.9), (1, "#faa82e", 0)])
    b = circle(40, 40, 40, "url(#mg)") + circle(40, 40, 32, INK) + circle(40, 40, 26, "#faa82e")
    b += circle(40, 40, 18, "#ffd17a") + p(star(40, 40, 14, 6), "#ffffff", f' stroke="{INK}" stroke-width="2"')
    ui("milestone_node_active", 80, 80, b, defs)
    # A claimed milestone: green with a tick, unlike the grey nodes not reached yet.
    tick = "M26 41 L36 51 L55 29"
    b = circle(40, 40, 36, INK) + circle(40, 40, 30, "#4e9a2e") + circle(40, 40, 20, "#6fc23f")
    b += line(tick, INK, 11) + line(tick, "#ffffff", 6)
    ui("milestone_node_claimed", 80, 80, b)
    ui("energy_bolt", 64, 64, ink(p(bolt_path(0.66, 0, 2), YELLOW), 4) + p(bolt_path(0.33, 13, 12), "#fff3b0"))
    defs = rad_grad("gl", [(0, "#fff4d6", 0.95), (0.35, "#ffd17a", 0.55), (1, "#faa82e", 0)])
    ui("glow", 256, 256, circle(128, 128, 128, "url(#gl)"), defs)


def pointing_hand():
    """A cartoon hand pointing up; the fingertip is near the top, left of centre."""
    b = ink(rect(40, 8, 24, 70, "#ffffff", 12)
            + p("M34 62 Q34 52 46 54 L100 58 Q112 60 112 74 L110 100 Q104 118 84 118 L56 118 "
                "Q36 116 34 96 Z", "#ffffff")
            + p("M34 78 Q18 74 16 88 Q18 100 36 102 Z", "#ffffff"), 6)
    b += line("M64 66 Q70 60 78 66 M80 64 Q88 58 96 66 M96 66 Q104 62 110 70", INK, 4)
    b += ink(rect(44, 112, 60, 16, TEAL, 5), 5)
    b += shine("M46 18 L46 46", 4, 0.0)
    return b


def tutorial_elements():
    """The tutorial's screen elements: the pointing hand, its tap rings, the tip bubble, the focus
    mask's hole shapes and the skip button."""
    # A gloved hand pointing up-left; the fingertip sits at (22, 14) of the 160 x 160 picture.
    glove = (p("M14 22 Q10 8 24 8 Q36 10 40 24 L62 74 Q70 64 82 70 Q92 62 104 70 Q116 64 126 76 "
               "L140 112 Q148 140 124 150 L92 156 Q70 158 60 140 L40 104 Q30 92 40 84 L48 86 Z", "#ffffff")
             + p("M40 84 Q24 78 22 92 Q26 104 46 108 Z", "#ffffff"))
    cuff = rect(0, 0, 58, 24, TEAL, 6, ' transform="translate(86,136) rotate(-24)"')
    b = g(p(glove.split('d="')[1].split('"')[0], "#000000", ' fill-opacity="0.3"'), "translate(5,8)")
    b += ink(glove, 6) + ink(cuff, 5)
    b += line("M66 82 Q74 90 72 100 M88 76 Q96 84 94 96 M106 78 Q114 86 112 98", INK, 4)
    b += shine("M20 16 L34 50", 5, 0.5)
    ui("tut_hand", 160, 160, b)
    # A tap ring: a sand ring with a soft inner glow, drawn around the fingertip.
    defs = rad_grad("tr", [(0, "#fff4d6", 0), (0.7, "#ffd17a", 0.25), (1, "#ffd17a", 0)])
    b = circle(64, 64, 62, "url(#tr)") + circle(64, 64, 50, "none", f' stroke="{INK}" stroke-width="10"')
    b += circle(64, 64, 50, "none", ' stroke="#ffd17a" stroke-width="5"')
    ui("tut_tap_ring", 128, 128, b, defs)
    # The tip bubble (sliced) and its tail, which points down-left at the target.
    b = rect(3, 3, 154, 114, INK, 30) + rect(9, 9, 142, 102, CREAM, 25)
    b += rect(9, 88, 142, 23, SAND, 12, ' fill-opacity="0.55"')
    b += line("M32 20 L128 20", "#ffffff", 4, ' stroke-opacity="0.8"')
    nine("tut_tip_bubble", 160, 120, [44, 40, 44, 40], b)
    # Its top edge lies over the bubble's lower outline, so only the two slanted edges are inked.
    ui("tut_tip_tail", 64, 64, p("M14 8 L60 8 L6 58 Z", CREAM) + line("M14 8 L6 58 L60 8", INK, 6))
    # The focus mask's hole shapes: only their outline matters (they are cut out of the dim).
    ui("tut_hole_circle", 128, 128, circle(64, 64, 64, "#ffffff"))
    # Not sliced: the hole is scaled as a whole, and slices would leave seams in the cut.
    ui("tut_hole_rect", 128, 128, rect(0, 0, 128, 128, "#ffffff", 22))
    # The skip button: a dark pill with a double chevron.
    b = rect(2, 2, 196, 80, INK, 40) + rect(7, 7, 186, 70, "#3b2619", 35)
    b += rect(7, 7, 186, 30, "#ffffff", 15, ' fill-opacity="0.10"')
    chev = "M142 26 L158 42 L142 58 M160 26 L176 42 L160 58"
    b += line(chev, INK, 11) + line(chev, "#ffd17a", 5)
    nine("btn_skip", 200, 84, [42, 40, 60, 40], b)


def demo_tutorial_art():
    """The gallery's tutorial drill: a supply crate with its loose lid and the storeroom shelf."""
    # The crate: three planks between two dark rails, with nails at the corners.
    b = ink(rect(6, 6, 188, 148, BROWN, 10), 6)
    for y in (14, 60, 106):
        b += rect(14, y, 172, 40, SAND_D, 5) + line(f"M22 {y + 14} L80 {y + 12} M110 {y + 28} L176 {y + 26}",
                                                    BROWN, 3, ' stroke-opacity="0.5"')
    b += ink(p("M14 20 L186 140 L186 124 L30 14 Z", RUST_D), 4)
    for cx, cy in ((22, 22), (178, 22), (22, 138), (178, 138)):
        b += circle(cx, cy, 5, STEEL_D) + circle(cx - 1, cy - 1, 2, "#ffffff", ' fill-opacity="0.6"')
    b += shine("M20 16 L180 16", 4, 0.35)
    ui("tut_crate", 200, 160, b)
    # The lid: one wide plank with a rope handle.
    b = ink(rect(6, 14, 208, 40, SAND_D, 8), 6) + line("M20 30 L120 28 M140 40 L200 38", BROWN, 3,
                                                    ' stroke-opacity="0.5"')
    b += line("M88 16 Q110 -2 132 16", INK, 9) + line("M88 16 Q110 -2 132 16", SAND, 4)
    ui("tut_crate_lid", 220, 60, b)
    # The shelf: a plank on two iron brackets.
    b = ink(rect(6, 6, 388, 34, SAND_D, 6), 6) + shine("M16 14 L384 14", 4, 0.35)
    for x in (50, 330):
        b += ink(p(f"M{x} 40 L{x + 20} 40 L{x + 20} 78 Z", STEEL_D), 4)
    ui("tut_shelf", 400, 84, b)


def ui_notice_badges():
    """The notice badge in the other two notice colours (the red one is "badge")."""
    for name, fill in (("badge_green", "#5fae3a"), ("badge_yellow", "#f2b632")):
        ui(name, 40, 40, circle(20, 20, 18, INK) + circle(20, 20, 14, fill)
           + circle(15, 15, 4, "#ffffff", ' fill-opacity="0.6"'))


def main_ui():
    ui_notice_badges()
    ui_panels()
    ui_buttons()
    ui_round()
    ui_tabs()
    ui_misc()
    ui_battle_hud()
    ui_dialog_panel()
    ui_battle_setting()
    tutorial_elements()
    demo_tutorial_art()
    write_bg_menu()
    entries = []
    names = sorted(os.path.splitext(os.path.basename(r))[0] for r in written if r.startswith("ui/"))
    for n in names:
        if n.endswith(".9"):
            n = n[:-2]
            entries.append({"name": n, "file": f"{n}.9.png", "border": UI_BORDERS[n]})
        else:
            entries.append({"name": n, "file": f"{n}.png"})
    with open(os.path.join(ART, "ui", "atlas.json"), "w") as f:
        f.write('{\n  "pixelsPerUnit": 100,\n  "sprites": [\n')
        f.write(",\n".join("    " + json.dumps(e) for e in entries))
        f.write("\n  ]\n}\n")


def main_common():
    for name, fn in ITEMS.items():
        write(f"common/{name}.svg", item_svg(fn))
    for r in RARITY_ORDER:
        write(f"common/{r}.svg", rarity_frame(r))
        write(f"common/title_{r}.svg", title_ribbon(r))
        write(f"common/tag_{r}.svg", tag_pill(r))
        write(f"common/lock_{r}.svg", lock_icon(r))
    for t, fn in TYPE_ICONS.items():
        write(f"common/{t}.svg", type_icon(fn))
    write("common/Talent_Hp.svg", talent_hp())
    write("common/Talent_Atk.svg", talent_atk())
    write("common/Talent_Food.svg", talent_food())
    write("common/Gold.svg", cur_gold())
    write("common/Gem.svg", cur_gem())
    write("common/EnhanceMat.svg", cur_enhance())
    write("common/Energy.svg", cur_energy())
    with open(os.path.join(ART, "common", "atlas.json"), "w") as f:
        f.write('{\n  "pixelsPerUnit": 100\n}\n')


class Rand:
    """A small deterministic generator, so the art is the same on every run."""

    def __init__(self, seed):
        self.s = seed

    def next(self):
        self.s = (self.s * 1103515245 + 12345) & 0x7FFFFFFF
        return self.s / 0x7FFFFFFF

    def range(self, a, b):
        return a + (b - a) * self.next()


def ruined_skyline(rnd, x0, x1, base, hmin, hmax, fill, windows=None, wmin=60, wmax=140):
    """Broken buildings along a ground line: jagged tops, a few lit or empty windows."""
    out = ""
    x = x0
    while x < x1:
        w = rnd.range(wmin, wmax)
        h = rnd.range(hmin, hmax)
        top = base - h
        # a jagged, broken roof line
        pts = [(x, base), (x, top + rnd.range(0, 30))]
        steps = 3 + int(rnd.range(0, 3))
        for i in range(1, steps):
            pts.append((x + w * i / steps, top + (rnd.range(0, h * 0.35) if rnd.next() < 0.5 else 0)))
        pts += [(x + w, top + rnd.range(0, 40)), (x + w, base)]
        out += p("M" + " L".join(f"{px:.0f},{py:.0f}" for px, py in pts) + " Z", fill)
        if windows:
            for wy in range(int(top + 40), int(base - 30), 46):
                for wx in range(int(x + 14), int(x + w - 20), 30):
                    r = rnd.next()
                    if r < 0.08:
                        out += rect(wx, wy, 12, 18, "#ffb347", 1, ' fill-opacity="0.85"')
                    elif r < 0.5:
                        out += rect(wx, wy, 12, 18, windows, 1)
        x += w + rnd.range(-10, 12)
    return out


def shelter(x, y, s=1.0):
    """The barricaded shelter: a boarded brick house with a lit window and sandbags, base at (x, y)."""
    b = ink(p("M-170 0 L-170 -210 L0 -300 L170 -210 L170 0 Z", "#7a4a33")
            + p("M-196 -200 L0 -318 L196 -200 L180 -184 L0 -292 L-180 -184 Z", "#4a3a34")
            + rect(-40, -120, 80, 120, BROWN_D) + rect(-130, -170, 70, 60, "#ffb347")
            + rect(70, -170, 70, 60, "#2b1b12") + rect(110, -360, 34, 90, "#5e4a40"), 6)
    b += line("M-136 -160 L-54 -124 M-136 -126 L-54 -160 M64 -176 L146 -104 M60 -130 L150 -150", "#a27a52", 12)
    b += line("M-136 -160 L-54 -124 M-136 -126 L-54 -160 M64 -176 L146 -104 M60 -130 L150 -150", INK, 3)
    b += line("M-46 -96 L46 -110 M-46 -50 L46 -36", "#a27a52", 14) + line("M-46 -96 L46 -110 M-46 -50 L46 -36", INK, 3)
    for row in range(3):
        for i in range(7 - row):
            cx = -250 + row * 30 + i * 62
            b += ink(f'<ellipse cx="{cx}" cy="{-16 - row * 30}" rx="34" ry="18" fill="{SAND_D}"/>', 4)
            cx2 = 250 - row * 30 - i * 62
            if i < 3 - row:
                b += ink(f'<ellipse cx="{cx2}" cy="{-16 - row * 30}" rx="34" ry="18" fill="{SAND_D}"/>', 4)
    b += rect(-130, -170, 70, 60, "#fff1c0", 0, ' fill-opacity="0.35"')
    return g(b, f"translate({x},{y}) scale({s})")


def write_bg_menu():
    W, H = 1080, 1920
    rnd = Rand(7)
    defs = lin_grad("sky", [(0, "#1a1224"), (0.25, "#3b2240"), (0.45, "#8a3b3a"), (0.58, "#d9743f"),
                            (0.66, "#f2b56b")])
    defs += lin_grad("ground", [(0, "#4a3022"), (1, "#1e130d")])
    defs += ('<linearGradient id="dark" x1="0" y1="0" x2="0" y2="1">'
             '<stop offset="0" stop-color="#0c0806" stop-opacity="0.9"/>'
             '<stop offset="0.14" stop-color="#0c0806" stop-opacity="0"/>'
             '<stop offset="0.8" stop-color="#0c0806" stop-opacity="0"/>'
             '<stop offset="1" stop-color="#0c0806" stop-opacity="0.95"/></linearGradient>')
    defs += rad_grad("sun", [(0, "#fff0c0", 1), (0.25, "#ffd17a", 0.8), (1, "#f29a2e", 0)])
    b = rect(0, 0, W, H, "url(#sky)")
    b += circle(640, 760, 380, "url(#sun)") + circle(640, 730, 80, "#ffe6a8", ' fill-opacity="0.95"')
    # clouds and smoke
    for cx, cy, rx, ry, op in ((200, 420, 260, 30, 0.25), (820, 520, 300, 26, 0.2), (540, 640, 380, 22, 0.2)):
        b += f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#f2b56b" fill-opacity="{op}"/>'
    for i in range(6):
        b += circle(240 + i * 26, 760 - i * 80, 36 + i * 12, "#2b1b22", f' fill-opacity="{0.35 - i * 0.04:.2f}"')
    # three layers of ruins, far to near; the ground line sits where the menu's hero stands (y 1080)
    b += ruined_skyline(rnd, -40, W + 40, 960, 160, 420, "#6a3540", None, 50, 110)
    b += line("M860 560 L860 960 M860 590 L1010 590 M1000 590 L1000 660", "#4a2630", 10)
    b += rect(960, 660, 70, 40, "#4a2630")  # a crane
    b += ruined_skyline(rnd, -40, W + 40, 1010, 120, 330, "#43222a", "#2c161c", 70, 150)
    b += circle(140, 790, 50, "#43222a") + rect(120, 820, 40, 20, "#43222a")  # a water tower
    b += line("M110 830 L100 1010 M170 830 L180 1010", "#43222a", 8)
    b += ruined_skyline(rnd, -40, W + 40, 1070, 60, 200, "#2a1519", "#1a0c10", 90, 180)
    # ground, road, shelter and barricades
    b += rect(0, 1050, W, 870, "url(#ground)")
    b += p("M300 1920 L500 1060 L600 1060 L840 1920 Z", "#3a271c") + line("M550 1080 L590 1920", SAND_D, 6,
                                                                          ' stroke-dasharray="40 50"')
    b += shelter(250, 1300, 0.9)
    for x0 in (640, 770, 900):  # a fence of crossed planks
        b += line(f"M{x0} 1330 L{x0 + 120} 1210 M{x0} 1210 L{x0 + 120} 1330", INK, 18)
        b += line(f"M{x0} 1330 L{x0 + 120} 1210 M{x0} 1210 L{x0 + 120} 1330", "#8a5a3a", 12)
    b += ink(rect(860, 1420, 90, 110, RUST, 8) + rect(860, 1446, 90, 12, RUST_D) + rect(860, 1490, 90, 12, RUST_D), 5)
    b += ink(f'<ellipse cx="140" cy="1520" rx="80" ry="30" fill="#24201e"/>'
             f'<ellipse cx="140" cy="1520" rx="36" ry="12" fill="#110d0b"/>', 5)
    b += f'<ellipse cx="540" cy="1082" rx="70" ry="12" fill="#000" fill-opacity="0.35"/>'  # the hero's shadow
    b += rect(0, 0, W, H, "url(#dark)")
    ui("bg_menu", W, H, b, defs)


# ---------------------------------------------------------------------------------------------------------
# Chapter banners (900 x 420)
# ---------------------------------------------------------------------------------------------------------

def text(x, y, size, body, fill="#ffffff", stroke=INK, sw=6, anchor="middle", extra=""):
    return (f'<text x="{x}" y="{y}" text-anchor="{anchor}" font-family="{FONT}" font-weight="bold" '
            f'font-size="{size}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" paint-order="stroke" '
            f'stroke-linejoin="round"{extra}>{body}</text>')


def banner(num, title, sky, scene, accent):
    W, H = 900, 420
    defs = lin_grad("bsky", sky)
    defs += '<clipPath id="bclip"><rect x="10" y="10" width="880" height="400" rx="34"/></clipPath>'
    defs += ('<linearGradient id="bfade" x1="0" y1="0" x2="0" y2="1">'
             '<stop offset="0.55" stop-color="#0c0806" stop-opacity="0"/>'
             '<stop offset="1" stop-color="#0c0806" stop-opacity="0.85"/></linearGradient>')
    b = rect(4, 4, 892, 412, INK, 40)
    b += f'<g clip-path="url(#bclip)">{rect(0, 0, W, H, "url(#bsky)")}{scene}{rect(0, 0, W, H, "url(#bfade)")}</g>'
    b += rect(10, 10, 880, 400, "none", 34, f' stroke="{accent}" stroke-width="6"')
    b += rect(18, 18, 864, 384, "none", 28, ' stroke="#ffffff" stroke-opacity="0.25" stroke-width="2"')
    # chapter tag
    b += ink(p("M34 34 L300 34 L280 62 L300 90 L34 90 Z", accent), 5)
    b += text(52, 76, 36, f"CHAPTER {num}", "#ffffff", INK, 6, "start")
    b += text(450, 370, 64, title, CREAM, INK, 10)
    return svg(W, H, b, defs)


def chapter1():  # The Outskirts: farm road, gas station, fields at sunset.
    rnd = Rand(11)
    sc = circle(660, 210, 70, "#ffe6a8") + circle(660, 210, 130, "#ffd17a", ' fill-opacity="0.3"')
    sc += p("M0 250 Q200 200 420 240 Q640 280 900 220 L900 420 L0 420 Z", "#8a6a3a")
    sc += p("M0 300 Q260 260 520 300 Q720 330 900 290 L900 420 L0 420 Z", OLIVE)
    sc += p("M380 420 L470 262 L500 262 L620 420 Z", "#5a4634") + line("M485 270 L520 420", SAND, 4,
                                                                        ' stroke-dasharray="18 22"')
    # gas station
    sc += ink(rect(90, 190, 200, 90, "#c9b089") + p("M70 190 L310 190 L300 168 L80 168 Z", RED)
              + rect(120, 220, 50, 60, "#2b1b12") + rect(200, 215, 60, 35, "#6aa6a0"), 5)
    sc += line("M210 226 L250 240", INK, 3) + ink(rect(200, 100, 80, 40, CREAM) + rect(236, 140, 8, 28, STEEL_D), 4)
    sc += text(240, 130, 24, "GAS", RED, INK, 0)
    # fence and wheat
    for x in range(600, 900, 40):
        sc += ink(rect(x, 268 + (x - 600) * 0.05, 10, 60, "#8a5a3a"), 3)
    sc += line("M600 290 L900 305 M600 310 L900 325", "#8a5a3a", 6)
    for i in range(40):
        x = rnd.range(0, 900)
        y = rnd.range(300, 400)
        if 360 < x < 640:
            continue
        sc += line(f"M{x:.0f} {y:.0f} l{rnd.range(-6, 6):.0f} -24", SAND, 3)
    # a crow on the sign, a zombie shambling down the road
    sc += zombie_silhouette(540, 300, 0.7)
    return sc


def zombie_silhouette(x, y, s):
    body = (p("M-14 0 L-10 -50 L-20 -96 Q0 -108 20 -96 L12 -50 L16 0 L4 0 L0 -40 L-4 0 Z", "#24161a")
            + circle(-2, -112, 15, "#24161a")
            + line("M-14 -90 L-50 -80 M16 -92 L-40 -70", "#24161a", 10))
    return g(body, f"translate({x},{y}) scale({s})")


def chapter2():  # Dead City: broken towers under a red sky, smoke and a burnt car.
    rnd = Rand(23)
    sc = circle(250, 160, 60, "#ffb36b", ' fill-opacity="0.8"')
    for i in range(5):
        sc += circle(620 + i * 30, 200 - i * 40, 40 + i * 16, "#2b1b22", f' fill-opacity="{0.5 - i * 0.07:.2f}"')
    sc += ruined_skyline(rnd, -20, 920, 330, 120, 260, "#5a2a30", "#3e1c22", 50, 100)
    sc += ruined_skyline(rnd, -20, 920, 360, 60, 200, "#2e1518", "#1e0c0e", 80, 140)
    sc += rect(0, 330, 900, 100, "#1e1210")
    sc += p("M0 340 L900 340 L900 360 L0 360 Z", "#3a2a24")
    # burnt car
    car = ink(p("M-90 0 L-86 -36 L-50 -40 L-26 -70 L40 -70 L64 -40 L96 -34 L96 0 Z", "#4a3a34")
              + p("M-20 -62 L34 -62 L52 -40 L-40 -40 Z", "#1a1110")
              + circle(-52, 2, 20, "#171010") + circle(56, 2, 20, "#171010"), 5)
    car += circle(40, -80, 16, "#ff7a2e", ' fill-opacity="0.9"') + circle(30, -96, 12, "#ffc26b")
    sc += g(car, "translate(640,318) rotate(-4)")
    sc += zombie_silhouette(200, 340, 0.8) + zombie_silhouette(300, 336, 0.65) + zombie_silhouette(430, 338, 0.7)
    return sc


def chapter3():  # The Quarantine Zone: a fenced camp under a sickly green sky, hazard barrels, searchlight.
    sc = p("M560 0 L640 0 L420 330 L340 330 Z", "#e6ffd0", ' fill-opacity="0.18"')
    sc += p("M0 240 Q300 220 600 250 Q760 262 900 240 L900 420 L0 420 Z", "#2e3a2c")
    # tents
    for x, c in ((120, "#c9c6b0"), (300, "#b5b29b"), (720, "#c9c6b0")):
        sc += ink(p(f"M{x - 90} 300 L{x} 200 L{x + 90} 300 Z", c) + p(f"M{x - 20} 300 L{x} 250 L{x + 20} 300 Z",
                                                                       "#3a3a30"), 5)
        sc += ink(p(f"M{x - 22} 232 L{x + 22} 232 L{x + 22} 256 L{x - 22} 256 Z", "#ffffff"), 2)
        sc += rect(x - 4, 236, 8, 16, RED) + rect(x - 10, 240, 20, 8, RED)
    # watch tower with a searchlight
    sc += ink(line("M520 320 L560 90 M640 320 L600 90 M540 200 L620 200 M530 260 L630 260", "#5a4a3a", 10)
              + rect(540, 60, 80, 40, "#4a3a30") + circle(640, 70, 14, "#f4ffd8"), 4)
    # chain-link fence across the front
    fence = ""
    for x in range(0, 900, 18):
        fence += line(f"M{x} 300 L{x + 60} 390 M{x + 60} 300 L{x} 390", "#9aa39a", 2, ' stroke-opacity="0.6"')
    sc += fence + line("M0 300 L900 300", "#6d766d", 6)
    for x in range(40, 900, 160):
        sc += rect(x, 280, 10, 140, STEEL_D, 2)
    # hazard sign and barrels
    sc += ink(rect(420, 290, 110, 64, YELLOW, 6), 4)
    sc += p("M475 298 L500 344 L450 344 Z", INK) + p("M475 308 L492 338 L458 338 Z", YELLOW)
    sc += rect(472, 318, 6, 12, INK) + rect(472, 332, 6, 4, INK)
    for x in (780, 830):
        sc += ink(rect(x, 300, 44, 60, YELLOW_D, 5) + rect(x, 318, 44, 6, INK) + rect(x, 338, 44, 6, INK), 4)
    sc += circle(812, 290, 30, "#9be05a", ' fill-opacity="0.35"')
    return sc


def main_banners():
    write("banner/Chapter1.svg", banner(1, "The Outskirts",
                                        [(0, "#6a3a50"), (0.5, "#d9743f"), (1, "#f2c27b")], chapter1(), "#f29a2e"))
    write("banner/Chapter2.svg", banner(2, "Dead City",
                                        [(0, "#2a1020"), (0.5, "#8e2a2a"), (1, "#e0603a")], chapter2(), "#eb3d47"))
    write("banner/Chapter3.svg", banner(3, "The Quarantine Zone",
                                        [(0, "#10201e"), (0.5, "#3f6a4a"), (1, "#b8c878")], chapter3(), "#8fd14f"))


# ---------------------------------------------------------------------------------------------------------
# Skeletons: hero (menu figure) and the result banners. Parts are drawn with their joint at the image
# centre, since an attachment's sprite is centred on its bone. 100 pixels per world unit.
# ---------------------------------------------------------------------------------------------------------

PPU = 100
JACKET, JACKET_D = RUST, RUST_D
PANTS, PANTS_D = "#3f5f5a", "#2c4440"


def hero_parts():
    # legs: image 160 x 200, centre = 0.95 units below the hips; the hips are at (80, 5).
    b = ink(p("M44 4 L78 4 L72 168 L44 168 Z", PANTS_D) + p("M80 4 L116 4 L118 168 L88 168 Z", PANTS)
            + p("M36 164 L76 164 Q84 168 84 178 L84 190 L36 190 Z", BROWN_D)
            + p("M82 164 L122 164 Q140 170 142 182 L142 190 L82 190 Z", BROWN), 6)
    b += line("M96 60 L108 60 L108 84 L96 84 Z", PANTS_D, 3) + line("M82 166 L122 166", SAND_D, 3)
    b += shine("M88 20 L94 150", 4, 0.2)
    write("hero/legs.svg", svg(160, 200, b))

    # torso: image 220 x 400, hips at the centre (110, 200); shoulders 170 px above.
    b = ink(rect(26, 44, 56, 120, "#8a6a3a", 14) + rect(34, 20, 44, 40, "#6d5530", 10), 6)  # backpack
    b += ink(p("M66 38 Q110 22 150 40 L160 210 Q110 224 60 212 Z", JACKET), 6)
    b += ink(p("M84 36 L110 60 L136 34 L128 24 Q110 34 94 24 Z", JACKET_D), 5)  # collar
    b += line("M64 180 L158 180", BROWN_D, 10) + rect(104, 172, 18, 16, STEEL_L, 2, f' stroke="{INK}" '
                                                                                     'stroke-width="3"')
    b += line("M76 46 L150 200", BROWN_D, 8)  # backpack strap across
    b += rect(124, 110, 26, 22, JACKET_D, 4, f' stroke="{INK}" stroke-width="3"')
    b += shine("M74 60 Q70 120 72 170", 5, 0.25) + shade("M136 44 L156 60 L160 206 L140 210 Z", 0.18)
    write("hero/torso.svg", svg(220, 400, b))

    # head: image 240 x 300, neck at the centre (120, 150).
    b = ink(rect(104, 126, 30, 30, SKIN_D, 8), 5)
    b += ink(circle(126, 92, 50, SKIN), 6)
    b += ink(p("M92 112 Q86 146 116 150 Q142 148 150 124 Q130 132 120 120 Q106 126 92 112 Z", BROWN), 5)  # beard
    b += ink(p("M72 74 Q74 30 124 28 Q170 30 176 70 Z", OLIVE) + p("M150 62 L206 68 Q208 78 196 80 L148 76 Z",
                                                                    OLIVE_D), 6)  # cap and brim
    b += line("M78 70 L172 64", OLIVE_D, 5) + circle(122, 30, 6, OLIVE_D, f' stroke="{INK}" stroke-width="3"')
    b += circle(150, 94, 6, INK) + circle(152, 92, 2, "#ffffff")
    b += line("M138 82 L160 80", INK, 4) + line("M154 118 L164 116", INK, 4)
    b += circle(98, 98, 12, SKIN_D, f' stroke="{INK}" stroke-width="4"')  # ear
    b += shine("M90 60 Q102 40 124 36", 5, 0.35)
    write("hero/head.svg", svg(240, 300, b))

    # front arm: image 200 x 200, shoulder at the centre; bent, the hand at (138, 152) on the grip.
    arm = "M100 96 L96 146 L132 152"
    b = line(arm, INK, 34) + line(arm, JACKET, 24) + line("M88 140 L106 140", JACKET_D, 4)
    b += ink(circle(138, 152, 14, SKIN), 5)
    write("hero/arm_front.svg", svg(200, 200, b))

    # back arm: image 300 x 300, shoulder at the centre (150, 150); reaching forward, hand at (261, 215).
    arm = "M150 148 L200 196 L254 212"
    b = line(arm, INK, 32) + line(arm, JACKET_D, 22)
    b += ink(circle(261, 215, 13, SKIN_D), 5)
    write("hero/arm_back.svg", svg(300, 300, b))

    # carbine: image 400 x 160, pistol grip at the centre (200, 80); muzzle to the right.
    b = ink(p("M128 66 L176 60 L176 90 L132 98 Q122 92 128 66 Z", "#7a4a2a")  # stock
            + rect(172, 56, 96, 26, "#3a3d3f", 5)  # receiver
            + rect(264, 62, 70, 10, "#2a2c2e", 3)  # barrel
            + p("M190 80 L210 80 L204 112 L186 110 Z", "#2a2c2e")  # grip
            + p("M222 80 L242 80 L248 118 L228 120 Z", "#2a2c2e")  # magazine
            + rect(240, 76, 64, 16, "#7a4a2a", 5)  # handguard
            + rect(200, 42, 44, 14, "#2a2c2e", 4), 5)  # sight
    b += rect(328, 54, 8, 10, "#2a2c2e") + shine("M178 62 L262 62", 3, 0.3) + shine("M134 72 L170 66", 3, 0.3)
    write("hero/weapon.svg", svg(400, 160, b))


def k_rot(*pairs):
    return [{"time": t, "angle": a} for t, a in pairs]


def k_xy(*triples):
    return [{"time": t, "x": x, "y": y} for t, x, y in triples]


def hero_skeleton():
    # Joints in world units (100 px each).
    art = "art/hero/"
    data = {
        "defaultMix": 0.25,
        "bones": [
            {"name": "root"},
            {"name": "hips", "parent": "root", "y": 1.95},
            {"name": "legs", "parent": "hips", "y": -0.95},
            {"name": "torso", "parent": "hips"},
            {"name": "head", "parent": "torso", "x": 0.1, "y": 1.72},
                        {"name": "arm_back", "parent": "torso", "x": 0.08, "y": 1.5},
            {"name": "arm_front", "parent": "torso", "x": 0.12, "y": 1.5},
            {"name": "weapon", "parent": "arm_front", "x": 0.38, "y": -0.52, "rotation": -8},
        ],
        "slots": [
            {"name": "arm_back", "bone": "arm_back", "attachment": art + "arm_back"},
            {"name": "legs", "bone": "legs", "attachment": art + "legs"},
            {"name": "torso", "bone": "torso", "attachment": art + "torso"},
            {"name": "head", "bone": "head", "attachment": art + "head"},
            {"name": "weapon", "bone": "weapon", "attachment": art + "weapon"},
            {"name": "arm_front", "bone": "arm_front", "attachment": art + "arm_front"},
        ],
        "animations": {},
    }
    breath = {"torso": {"scale": k_xy((0, 1, 1), (1.2, 1, 1.025), (2.4, 1, 1))},
              "head": {"translate": k_xy((0, 0, 0), (1.2, 0, 0.03), (2.4, 0, 0))},
              "arm_front": {"rotate": k_rot((0, 0), (1.2, -2), (2.4, 0))},
              "arm_back": {"rotate": k_rot((0, 0), (1.2, 2), (2.4, 0))}}
    data["animations"]["idle"] = {"duration": 2.4, "bones": breath}
    data["animations"]["idle_look"] = {"duration": 3.0, "bones": {
        "head": {"rotate": k_rot((0, 0), (0.5, 8), (1.0, 8), (1.6, -4), (2.4, -4), (3.0, 0)),
                 "scale": k_xy((0, 1, 1), (1.0, 1, 1), (1.15, -1, 1), (2.0, -1, 1), (2.15, 1, 1), (3.0, 1, 1))},
        "torso": {"rotate": k_rot((0, 0), (1.5, 3), (3.0, 0)),
                  "scale": k_xy((0, 1, 1), (1.5, 1, 1.02), (3.0, 1, 1))},
        "arm_back": {"rotate": k_rot((0, 0), (1.5, -3), (3.0, 0))}}}
    data["animations"]["idle_stretch"] = {"duration": 2.8, "bones": {
        "torso": {"rotate": k_rot((0, 0), (0.8, 7), (1.6, 7), (2.4, 0), (2.8, 0)),
                  "scale": k_xy((0, 1, 1), (0.8, 1, 1.05), (1.6, 1, 1.05), (2.4, 1, 1), (2.8, 1, 1))},
        "head": {"rotate": k_rot((0, 0), (0.8, 12), (1.2, 16), (1.6, 12), (2.4, 0), (2.8, 0))},
        "arm_back": {"rotate": k_rot((0, 0), (0.8, 155), (1.2, 168), (1.6, 155), (2.4, 0), (2.8, 0))},
        "arm_front": {"rotate": k_rot((0, 0), (0.8, -6), (1.6, -6), (2.4, 0), (2.8, 0))},
        "hips": {"translate": k_xy((0, 0, 0), (0.8, 0, 0.04), (1.6, 0, 0.04), (2.4, 0, 0), (2.8, 0, 0))}}}
    data["animations"]["idle_weapon"] = {"duration": 2.8, "bones": {
        "arm_front": {"rotate": k_rot((0, 0), (0.6, 38), (2.0, 38), (2.6, 0), (2.8, 0))},
        "weapon": {"rotate": k_rot((0, 0), (0.6, 6), (1.0, 16), (1.4, 2), (1.8, 14), (2.0, 6), (2.6, 0),
                                   (2.8, 0))},
        "arm_back": {"rotate": k_rot((0, 0), (0.6, 22), (1.0, 30), (1.4, 18), (1.8, 28), (2.0, 22), (2.6, 0),
                                     (2.8, 0))},
        "head": {"rotate": k_rot((0, 0), (0.6, -10), (2.0, -10), (2.6, 0), (2.8, 0))},
        "torso": {"scale": k_xy((0, 1, 1), (1.4, 1, 1.02), (2.8, 1, 1))}}}
    return data


def ribbon(w, h, fill, dark, light, word, cracked):
    defs = lin_grad("rg", [(0, light), (0.5, fill), (1, dark)])
    cx = w / 2
    b = ink(p(f"M10 {h * 0.42} L{w * 0.14} {h * 0.34} L{w * 0.14} {h * 0.86} L10 {h * 0.92} "
              f"L{w * 0.07} {h * 0.64} Z", dark)
            + p(f"M{w - 10} {h * 0.42} L{w * 0.86} {h * 0.34} L{w * 0.86} {h * 0.86} L{w - 10} {h * 0.92} "
                f"L{w * 0.93} {h * 0.64} Z", dark), 6)
    b += ink(p(f"M{w * 0.1} {h * 0.18} Q{cx} {h * 0.02} {w * 0.9} {h * 0.18} L{w * 0.9} {h * 0.78} "
               f"Q{cx} {h * 0.62} {w * 0.1} {h * 0.78} Z", "url(#rg)"), 8)
    b += line(f"M{w * 0.13} {h * 0.26} Q{cx} {h * 0.1} {w * 0.87} {h * 0.26}", "#ffffff", 5,
              ' stroke-opacity="0.45"')
    if cracked:
        b += line(f"M{w * 0.3} {h * 0.12} L{w * 0.33} {h * 0.34} L{w * 0.29} {h * 0.46} L{w * 0.34} {h * 0.7}",
                  INK, 5)
        b += line(f"M{w * 0.72} {h * 0.16} L{w * 0.68} {h * 0.3} L{w * 0.73} {h * 0.42}", INK, 5)
        b += line(f"M{w * 0.55} {h * 0.72} L{w * 0.57} {h * 0.6} L{w * 0.53} {h * 0.52}", INK, 4)
    b += text(cx, h * 0.6, h * 0.36, word, "#fff6dc" if not cracked else "#e8d6d0", INK, 12,
              extra=f' letter-spacing="{h * 0.03}"')
    return svg(w, h, b, defs)


def rays(size, color, n=12):
    c = size / 2
    defs = rad_grad("ry", [(0, color, 0.9), (0.7, color, 0.25), (1, color, 0)])
    b = ""
    for i in range(n):
        a0 = math.radians(i * 360 / n - 7)
        a1 = math.radians(i * 360 / n + 7)
        b += p(f"M{c} {c} L{c + c * math.cos(a0):.1f} {c + c * math.sin(a0):.1f} "
               f"L{c + c * math.cos(a1):.1f} {c + c * math.sin(a1):.1f} Z", "url(#ry)")
    return svg(size, size, b + circle(c, c, c * 0.35, "url(#ry)"), defs)


def result_parts():
    write("result/victory_ribbon.svg", ribbon(800, 240, "#faa82e", "#c0701a", "#ffe08a", "VICTORY", False))
    write("result/victory_rays.svg", rays(700, "#ffd17a"))
    write("result/victory_star.svg", svg(120, 120, ink(p(star(60, 62, 54, 24), YELLOW), 6)
                                         + p(star(60, 62, 30, 12), "#fff3b0")))
    write("result/defeat_ribbon.svg", ribbon(800, 240, "#8e2a2a", "#4a1414", "#c0504a", "DEFEAT", True))
    skull = ink(p("M20 62 Q20 14 70 14 Q120 14 120 62 Q120 84 104 92 L104 118 L36 118 L36 92 Q20 84 20 62 Z",
                  "#d8cfc0"), 6)
    skull += circle(50, 64, 14, INK) + circle(90, 64, 14, INK) + p("M70 80 L78 96 L62 96 Z", INK)
    skull += line("M52 106 L52 118 M70 106 L70 118 M88 106 L88 118", INK, 4)
    skull += line("M70 14 L64 34 L74 44", INK, 4)
    write("result/defeat_skull.svg", svg(140, 130, skull))


def result_skeleton(victory):
    art = "art/result/"
    if victory:
        return {
            "defaultMix": 0.15,
            "bones": [{"name": "root"}, {"name": "rays", "parent": "root", "y": 0.3},
                      {"name": "ribbon", "parent": "root"},
                      {"name": "star_l", "parent": "ribbon", "x": -2.5, "y": 1.45},
                      {"name": "star_r", "parent": "ribbon", "x": 2.5, "y": 1.45}],
            "slots": [{"name": "rays", "bone": "rays", "attachment": art + "victory_rays", "color": "ffffffcc"},
                      {"name": "ribbon", "bone": "ribbon", "attachment": art + "victory_ribbon"},
                      {"name": "star_l", "bone": "star_l", "attachment": art + "victory_star"},
                      {"name": "star_r", "bone": "star_r", "attachment": art + "victory_star"}],
            "animations": {
                "appear": {"duration": 1.0, "bones": {
                    "ribbon": {"translate": k_xy((0, 0, 3.0), (0.4, 0, 0), (0.55, 0, 0.25), (0.7, 0, 0),
                                                 (0.82, 0, 0.06), (0.92, 0, 0)),
                               "scale": k_xy((0, 0.8, 0.8), (0.4, 1.1, 0.9), (0.55, 0.95, 1.05), (0.7, 1, 1))},
                    "rays": {"scale": k_xy((0, 0.2, 0.2), (0.45, 0.2, 0.2), (1.0, 1, 1)),
                             "rotate": k_rot((0, 0), (1.0, 15))},
                    "star_l": {"scale": k_xy((0, 0, 0), (0.5, 0, 0), (0.75, 1.3, 1.3), (0.9, 1, 1)),
                               "rotate": k_rot((0.5, -60), (0.9, 0))},
                    "star_r": {"scale": k_xy((0, 0, 0), (0.55, 0, 0), (0.8, 1.3, 1.3), (0.95, 1, 1)),
                               "rotate": k_rot((0.55, 60), (0.95, 0))}},
                    "slots": {"rays": {"color": [{"time": 0, "color": "ffffff00"}, {"time": 0.45, "color": "ffffff00"},
                                                 {"time": 1.0, "color": "ffffffcc"}]}}},
                "idle": {"duration": 3.0, "bones": {
                    "rays": {"rotate": k_rot((0, 15), (1.5, 24), (3.0, 15)),
                             "scale": k_xy((0, 1, 1), (1.5, 1.06, 1.06), (3.0, 1, 1))},
                    "ribbon": {"rotate": k_rot((0, 0), (0.75, 1.2), (2.25, -1.2), (3.0, 0)),
                               "scale": k_xy((0, 1, 1), (1.5, 1.02, 1.02), (3.0, 1, 1))},
                    "star_l": {"scale": k_xy((0, 1, 1), (0.75, 1.15, 1.15), (1.5, 1, 1), (3.0, 1, 1))},
                    "star_r": {"scale": k_xy((0, 1, 1), (1.5, 1, 1), (2.25, 1.15, 1.15), (3.0, 1, 1))}},
                    "slots": {"rays": {"color": [{"time": 0, "color": "ffffffcc"}, {"time": 1.5, "color": "ffffff88"},
                                                 {"time": 3.0, "color": "ffffffcc"}]}}},
            },
        }
    return {
        "defaultMix": 0.15,
        "bones": [{"name": "root"}, {"name": "ribbon", "parent": "root"},
                  {"name": "skull", "parent": "ribbon", "y": 1.55}],
        "slots": [{"name": "ribbon", "bone": "ribbon", "attachment": art + "defeat_ribbon"},
                  {"name": "skull", "bone": "skull", "attachment": art + "defeat_skull"}],
        "animations": {
            "appear": {"duration": 1.0, "bones": {
                "ribbon": {"translate": k_xy((0, 0, 3.0), (0.35, 0, 0), (0.5, 0, 0.15), (0.65, 0, 0)),
                           "rotate": k_rot((0, 0), (0.65, 0), (0.8, -4), (1.0, -2)),
                           "scale": k_xy((0, 1, 1), (0.35, 1.08, 0.9), (0.5, 0.97, 1.03), (0.65, 1, 1))},
                "skull": {"scale": k_xy((0, 0, 0), (0.55, 0, 0), (0.8, 1.2, 1.2), (1.0, 1, 1))}}},
            "idle": {"duration": 3.0, "bones": {
                "ribbon": {"rotate": k_rot((0, -2), (1.5, -0.5), (3.0, -2))},
                "skull": {"translate": k_xy((0, 0, 0), (1.5, 0, 0.06), (3.0, 0, 0))}},
                "slots": {"ribbon": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1.5, "color": "e0d0d0ff"},
                                               {"time": 3.0, "color": "ffffffff"}]}}},
        },
    }


def write_json(name, data):
    os.makedirs(SKEL, exist_ok=True)
    with open(os.path.join(SKEL, name + ".json"), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main_skeletons():
    hero_parts()
    result_parts()
    write_json("hero", hero_skeleton())
    write_json("result_victory", result_skeleton(True))
    write_json("result_defeat", result_skeleton(False))


# ---------------------------------------------------------------------------------------------------------
# Battle screen icons (assets/art/icons): event kinds, stat kinds, skill buffs, survivors, luck titles and
# the dialog row plates. Glyphs are drawn in a 160 box and written at 128 px; 9-slice plates go in the
# folder's atlas with their borders.
# ---------------------------------------------------------------------------------------------------------

ICON_BORDERS = {}  # icons sprite name -> [left, bottom, right, top]
GREEN = "#7fbf3f"
GREEN_D = "#4f8a26"
GREEN_L = "#b8e57a"
BLUE = "#3f8fd6"
BLUE_D = "#2a5f9e"
BLUE_L = "#8fc8f5"
PURPLE = "#a861e6"
PURPLE_D = "#6e35a6"
PURPLE_L = "#dcb6fa"
ORANGE = "#f29a2e"
ORANGE_D = "#c0621a"
ICE = "#8fe3f5"
ICE_D = "#3a9cc0"
ICE_L = "#e4fbff"
ZOMBIE = "#8fae5a"
ZOMBIE_D = "#5e7a36"


def icon(name, body, size=128, design=160, shadow=True):
    s = size / design
    inner = (drop_shadow(body, 0, 5, 0.3) if shadow else "") + body
    write(f"icons/{name}.svg", svg(size, size, g(inner, f"scale({s:g})")))


def icon_nine(name, w, h, border, body, defs=""):
    ICON_BORDERS[name] = border
    write(f"icons/{name}.9.svg", svg(w, h, body, defs))


def body_of(svg_text):
    """The drawing inside an svg() text, for reuse as a glyph (its defs stay with it)."""
    inner = svg_text[svg_text.index(">") + 1:svg_text.rindex("</svg>")]
    return inner.replace("<defs>", "").replace("</defs>", "")


def heart_path(cx, cy, s):
    return (f"M{cx} {cy + 48 * s} Q{cx - 56 * s} {cy + 10 * s} {cx - 50 * s} {cy - 20 * s} "
            f"Q{cx - 44 * s} {cy - 48 * s} {cx - 18 * s} {cy - 44 * s} Q{cx - 6 * s} {cy - 42 * s} {cx} {cy - 26 * s} "
            f"Q{cx + 6 * s} {cy - 42 * s} {cx + 18 * s} {cy - 44 * s} Q{cx + 44 * s} {cy - 48 * s} "
            f"{cx + 50 * s} {cy - 20 * s} Q{cx + 56 * s} {cy + 10 * s} {cx} {cy + 48 * s} Z")


def heart(cx, cy, s=1.0, fill=RED, dark=RED_D):
    b = ink(p(heart_path(cx, cy, s), fill), 5)
    b += shade(f"M{cx + 10 * s} {cy + 36 * s} Q{cx + 46 * s} {cy + 8 * s} {cx + 44 * s} {cy - 22 * s} "
               f"Q{cx + 52 * s} {cy + 8 * s} {cx} {cy + 48 * s} Z", 0.2)
    b += shine(f"M{cx - 38 * s} {cy - 18 * s} Q{cx - 34 * s} {cy - 36 * s} {cx - 18 * s} {cy - 36 * s}", 5 * s, 0.6)
    return b


def arrow_up(cx, cy, s=1.0, fill=GREEN, w=5):
    d = (f"M{cx} {cy - 30 * s} L{cx + 26 * s} {cy - 2 * s} L{cx + 11 * s} {cy - 2 * s} L{cx + 11 * s} {cy + 28 * s} "
         f"L{cx - 11 * s} {cy + 28 * s} L{cx - 11 * s} {cy - 2 * s} L{cx - 26 * s} {cy - 2 * s} Z")
    return p(d, fill, f' stroke="{INK}" stroke-width="{w}" stroke-linejoin="round"') + \
        shine(f"M{cx - 4 * s} {cy - 20 * s} L{cx - 16 * s} {cy - 8 * s}", 3 * s, 0.6)


def badge(cx, cy, r, fill, glyph=""):
    return circle(cx, cy, r + 4, INK) + circle(cx, cy, r, fill) + \
        shine(f"M{cx - r * 0.6} {cy - r * 0.2} Q{cx - r * 0.5} {cy - r * 0.6} {cx - r * 0.1} {cy - r * 0.7}",
              max(2, r / 8), 0.5) + glyph


def plus_glyph(cx, cy, r, color="#ffffff"):
    d = f"M{cx} {cy - r} L{cx} {cy + r} M{cx - r} {cy} L{cx + r} {cy}"
    return line(d, INK, r * 0.9) + line(d, color, r * 0.45)


def minus_glyph(cx, cy, r, color="#ffffff"):
    d = f"M{cx - r} {cy} L{cx + r} {cy}"
    return line(d, INK, r * 0.9) + line(d, color, r * 0.45)


def up_badge(cx=124, cy=124, r=24, fill=GREEN):
    d = f"M{cx} {cy - r * 0.6} L{cx} {cy + r * 0.55} M{cx - r * 0.5} {cy - r * 0.1} L{cx} {cy - r * 0.62} " \
        f"L{cx + r * 0.5} {cy - r * 0.1}"
    return badge(cx, cy, r, fill, line(d, INK, r * 0.5) + line(d, "#ffffff", r * 0.24))


def label(x, y, size, body, fill="#ffffff", sw=5, anchor="middle"):
    return text(x, y, size, body, fill, INK, sw, anchor)


def person(cx, cy, s=1.0, shirt=TEAL, skin=SKIN, hair=BROWN, hair_path=None):
    """A head-and-shoulders figure; (cx, cy) is the centre of the head."""
    b = ink(p(f"M{cx - 46 * s} {cy + 76 * s} Q{cx - 46 * s} {cy + 30 * s} {cx} {cy + 28 * s} "
              f"Q{cx + 46 * s} {cy + 30 * s} {cx + 46 * s} {cy + 76 * s} Z", shirt)
            + circle(cx, cy, 26 * s, skin), 5)
    if hair_path is None:
        hair_path = (f"M{cx - 27 * s} {cy - 2 * s} Q{cx - 30 * s} {cy - 32 * s} {cx} {cy - 30 * s} "
                     f"Q{cx + 30 * s} {cy - 32 * s} {cx + 27 * s} {cy - 2 * s} Q{cx + 10 * s} {cy - 16 * s} "
                     f"{cx - 27 * s} {cy - 2 * s} Z")
    b += ink(p(hair_path, hair), 4)
    b += circle(cx - 9 * s, cy + 4 * s, 3.4 * s, INK) + circle(cx + 9 * s, cy + 4 * s, 3.4 * s, INK)
    b += shine(f"M{cx - 32 * s} {cy + 56 * s} Q{cx - 30 * s} {cy + 40 * s} {cx - 18 * s} {cy + 36 * s}", 4 * s, 0.35)
    return b


def skull(cx, cy, s=1.0, fill="#e8dcc6", eyes=INK):
    b = ink(p(f"M{cx - 36 * s} {cy} Q{cx - 36 * s} {cy - 40 * s} {cx} {cy - 40 * s} Q{cx + 36 * s} {cy - 40 * s} "
              f"{cx + 36 * s} {cy} Q{cx + 36 * s} {cy + 16 * s} {cx + 24 * s} {cy + 22 * s} L{cx + 24 * s} {cy + 40 * s} "
              f"L{cx - 24 * s} {cy + 40 * s} L{cx - 24 * s} {cy + 22 * s} Q{cx - 36 * s} {cy + 16 * s} {cx - 36 * s} {cy} Z",
              fill), 5)
    b += circle(cx - 14 * s, cy + 2 * s, 10 * s, eyes) + circle(cx + 14 * s, cy + 2 * s, 10 * s, eyes)
    b += p(f"M{cx} {cy + 14 * s} L{cx + 6 * s} {cy + 24 * s} L{cx - 6 * s} {cy + 24 * s} Z", INK)
    b += line(f"M{cx - 10 * s} {cy + 32 * s} L{cx - 10 * s} {cy + 40 * s} M{cx} {cy + 32 * s} L{cx} {cy + 40 * s} "
              f"M{cx + 10 * s} {cy + 32 * s} L{cx + 10 * s} {cy + 40 * s}", INK, 3 * s)
    b += shine(f"M{cx - 26 * s} {cy - 14 * s} Q{cx - 20 * s} {cy - 30 * s} {cx - 4 * s} {cy - 32 * s}", 4 * s, 0.5)
    return b


def wheel(cx, cy, r, colors, hub=YELLOW):
    n = len(colors)
    b = circle(cx, cy, r + 6, INK)
    for i, c in enumerate(colors):
        a0 = math.radians(-90 + i * 360 / n)
        a1 = math.radians(-90 + (i + 1) * 360 / n)
        b += p(f"M{cx} {cy} L{cx + r * math.cos(a0):.1f} {cy + r * math.sin(a0):.1f} "
               f"A{r} {r} 0 0 1 {cx + r * math.cos(a1):.1f} {cy + r * math.sin(a1):.1f} Z", c,
               f' stroke="{INK}" stroke-width="3"')
    for i in range(n):
        a = math.radians(-90 + (i + 0.5) * 360 / n)
        b += circle(cx + (r - 2) * math.cos(a), cy + (r - 2) * math.sin(a), 3.5, CREAM,
                    f' stroke="{INK}" stroke-width="1.5"')
    b += circle(cx, cy, r * 0.22, hub, f' stroke="{INK}" stroke-width="4"')
    return b


def shelter_house(cx, cy, s=1.0, wall="#a8693f", roof="#5a4a44"):
    b = ink(p(f"M{cx - 46 * s} {cy + 44 * s} L{cx - 46 * s} {cy - 4 * s} L{cx} {cy - 36 * s} L{cx + 46 * s} {cy - 4 * s} "
              f"L{cx + 46 * s} {cy + 44 * s} Z", wall)
            + p(f"M{cx - 60 * s} {cy - 2 * s} L{cx} {cy - 46 * s} L{cx + 60 * s} {cy - 2 * s} L{cx + 52 * s} {cy + 6 * s} "
                f"L{cx} {cy - 32 * s} L{cx - 52 * s} {cy + 6 * s} Z", roof)
            + rect(cx - 12 * s, cy + 14 * s, 24 * s, 30 * s, BROWN_D)
            + rect(cx - 38 * s, cy + 2 * s, 18 * s, 16 * s, "#ffb347") + rect(cx + 20 * s, cy + 2 * s, 18 * s, 16 * s,
                                                                              "#ffb347"), 5)
    b += line(f"M{cx - 40 * s} {cy + 4 * s} L{cx - 18 * s} {cy + 16 * s} M{cx + 18 * s} {cy + 16 * s} L{cx + 40 * s} "
              f"{cy + 4 * s}", "#a27a52", 5 * s)
    return b


def tower_glyph(cx, cy, s=1.0, body=STEEL, top=RUST):
    """A small gun turret on a base; (cx, cy) is the middle of the base block."""
    b = ink(p(f"M{cx - 34 * s} {cy + 40 * s} L{cx - 26 * s} {cy - 6 * s} L{cx + 26 * s} {cy - 6 * s} L{cx + 34 * s} "
              f"{cy + 40 * s} Z", body)
            + rect(cx - 56 * s, cy - 36 * s, 50 * s, 14 * s, STEEL_D, 4 * s)
            + p(f"M{cx - 28 * s} {cy - 4 * s} Q{cx - 28 * s} {cy - 46 * s} {cx} {cy - 46 * s} "
                f"Q{cx + 28 * s} {cy - 46 * s} {cx + 28 * s} {cy - 4 * s} Z", top), 5)
    b += line(f"M{cx - 24 * s} {cy + 14 * s} L{cx + 24 * s} {cy + 14 * s}", STEEL_D, 4 * s)
    b += rivets([(cx - 16 * s, cy - 20 * s), (cx + 16 * s, cy - 20 * s)], 3 * s)
    b += shine(f"M{cx - 18 * s} {cy - 30 * s} Q{cx - 12 * s} {cy - 40 * s} {cx} {cy - 40 * s}", 4 * s, 0.5)
    return b


def flame(cx, cy, s=1.0, outer=ORANGE, inner=YELLOW):
    d = (f"M{cx} {cy + 44 * s} Q{cx - 40 * s} {cy + 40 * s} {cx - 36 * s} {cy + 4 * s} Q{cx - 32 * s} {cy - 20 * s} "
         f"{cx - 14 * s} {cy - 30 * s} Q{cx - 16 * s} {cy - 12 * s} {cx - 4 * s} {cy - 6 * s} Q{cx - 6 * s} {cy - 34 * s} "
         f"{cx + 12 * s} {cy - 50 * s} Q{cx + 10 * s} {cy - 24 * s} {cx + 26 * s} {cy - 10 * s} "
         f"Q{cx + 42 * s} {cy + 6 * s} {cx + 34 * s} {cy + 28 * s} Q{cx + 26 * s} {cy + 44 * s} {cx} {cy + 44 * s} Z")
    di = (f"M{cx} {cy + 40 * s} Q{cx - 20 * s} {cy + 38 * s} {cx - 18 * s} {cy + 18 * s} Q{cx - 16 * s} {cy + 4 * s} "
          f"{cx - 4 * s} {cy - 4 * s} Q{cx} {cy + 10 * s} {cx + 8 * s} {cy + 6 * s} Q{cx + 22 * s} {cy + 18 * s} "
          f"{cx + 16 * s} {cy + 32 * s} Q{cx + 10 * s} {cy + 40 * s} {cx} {cy + 40 * s} Z")
    return ink(p(d, outer), 5) + p(di, inner)


def snowflake(cx, cy, r, color=ICE_L):
    d = ""
    for i in range(6):
        a = math.radians(i * 60 - 90)
        x1, y1 = cx + r * math.cos(a), cy + r * math.sin(a)
        d += f"M{cx} {cy} L{x1:.1f} {y1:.1f} "
        for side in (-1, 1):
            b2 = a + side * math.radians(40)
            mx, my = cx + r * 0.58 * math.cos(a), cy + r * 0.58 * math.sin(a)
            d += f"M{mx:.1f} {my:.1f} L{mx + r * 0.3 * math.cos(b2):.1f} {my + r * 0.3 * math.sin(b2):.1f} "
    return line(d, INK, r * 0.3) + line(d, color, r * 0.14)


def bolt_glyph(cx, cy, s=1.0, fill=YELLOW):
    return ink(p(bolt_path(s, cx - 48 * s, cy - 48 * s), fill), 5) + p(bolt_path(s * 0.5, cx - 28 * s, cy - 34 * s),
                                                                        "#fff3b0")


def burst(cx, cy, r_out, r_in, n=10, fill=YELLOW, core=ORANGE):
    return ink(p(star(cx, cy, r_out, r_in, n), fill), 5) + p(star(cx, cy, r_in * 0.9, r_in * 0.5, n), core)


def rings(cx, cy, r, color=ORANGE):
    b = ""
    for k, rr in enumerate((r, r * 0.66, r * 0.33)):
        b += circle(cx, cy, rr, "none", f' stroke="{INK}" stroke-width="{r * 0.22:.1f}"')
        b += circle(cx, cy, rr, "none", f' stroke="{color}" stroke-width="{r * 0.11:.1f}"')
    return b


def stars_row(n, cx=80, y=146, r=11):
    b = ""
    x0 = cx - (n - 1) * r * 1.1
    for i in range(n):
        b += p(star(x0 + i * r * 2.2, y, r, r * 0.45), YELLOW, f' stroke="{INK}" stroke-width="3"')
    return b


# --- event kinds -------------------------------------------------------------------------------------------

def ev_start():
    b = ink(f'<ellipse cx="80" cy="132" rx="50" ry="14" fill="{OLIVE}"/>', 5)
    b += line("M58 134 L58 22", INK, 11) + line("M58 134 L58 22", BROWN, 6)
    b += ink(p("M62 26 Q90 16 112 28 Q132 38 146 30 L142 80 Q124 90 104 80 Q84 70 62 78 Z", RED), 5)
    b += line("M70 40 Q92 32 108 42", "#ffffff", 4, ' stroke-opacity="0.45"')
    b += circle(58, 20, 7, YELLOW, f' stroke="{INK}" stroke-width="4"')
    return b


def ev_random():
    b = ink(p("M30 60 L84 38 L132 62 L132 116 L78 140 L30 114 Z", CREAM)
            + p("M30 60 L78 84 L132 62 L84 38 Z", "#fff8e6") + p("M78 84 L78 140", "none"), 5)
    b += line("M30 60 L78 84 L132 62 M78 84 L78 140", INK, 5)
    b += shade("M78 84 L132 62 L132 116 L78 140 Z", 0.16)
    for x, y in ((81, 61), (60, 52), (102, 70)):
        b += f'<ellipse cx="{x}" cy="{y}" rx="7" ry="4" fill="{RED}"/>'
    for x, y in ((44, 82), (62, 114), (54, 98)):
        b += circle(x, y, 5.5, INK)
    for x, y in ((96, 96), (118, 86), (96, 122), (118, 112)):
        b += circle(x, y, 5.5, INK)
    b += label(128, 44, 44, "?", YELLOW, 6)
    return b


def ev_choice():
    b = line("M80 148 L80 30", INK, 14) + line("M80 148 L80 30", BROWN, 8)
    b += ink(p("M84 36 L134 36 L150 52 L134 68 L84 68 Z", SAND) + p("M76 76 L26 76 L10 92 L26 108 L76 108 Z",
                                                                     SAND_D), 5)
    b += line("M96 52 L128 52", BROWN_D, 4) + line("M34 92 L66 92", BROWN_D, 4)
    b += ink(f'<ellipse cx="80" cy="146" rx="30" ry="8" fill="{OLIVE}"/>', 4)
    b += circle(80, 26, 6, YELLOW, f' stroke="{INK}" stroke-width="3"')
    return b


def ev_repair():
    wrench = ink(p("M40 120 L96 64 Q90 40 108 28 Q120 22 132 26 L116 42 L120 56 L134 60 L150 44 Q152 60 142 72 "
                   "Q128 84 108 78 L52 134 Q40 142 34 132 Q30 126 40 120 Z", STEEL_L), 5)
    hammer = ink(g(rect(-8, -40, 16, 110, BROWN, 5) + rect(-32, -62, 64, 30, STEEL_D, 6), "translate(84,84) rotate(-45)"), 5)
    return hammer + wrench + shine("M50 124 L100 74", 3, 0.5)


def ev_battle():
    t = talent_atk()
    b = body_of(t)
    # drop the badge disc: keep only the crossed weapons (they follow the disc's four shapes and line)
    i = b.index('<g stroke=')
    return g(b[i:], "translate(-12,-12) scale(1.15)")


def ev_elite():
    b = circle(80, 80, 70, PURPLE, ' fill-opacity="0.28"')
    b += ink(p("M34 84 Q28 30 80 26 Q132 30 126 84 Q124 120 100 132 L60 132 Q36 120 34 84 Z", ZOMBIE), 5)
    b += p("M44 64 Q62 52 74 72 L44 76 Z M116 64 Q98 52 86 72 L116 76 Z", INK)
    b += circle(62, 80, 9, "#f2f06a", f' stroke="{INK}" stroke-width="3"') + circle(98, 80, 9, "#f2f06a",
                                                                                    f' stroke="{INK}" stroke-width="3"')
    b += circle(62, 80, 3.5, INK) + circle(98, 80, 3.5, INK)
    b += p("M56 106 L104 106 L98 120 L62 120 Z", "#3a1a1a", f' stroke="{INK}" stroke-width="4"')
    b += line("M66 106 L66 114 M80 106 L80 116 M94 106 L94 114", CREAM, 3)
    b += line("M96 36 L106 52 L100 58", INK, 4) + line("M40 96 L52 100", ZOMBIE_D, 4)
    b += ink(p("M52 30 L60 4 L72 24 L80 0 L88 24 L100 4 L108 30 Z", PURPLE), 4)
    return b


def ev_boss():
    b = circle(80, 84, 72, RED, ' fill-opacity="0.22"')
    b += ink(p("M40 56 Q18 36 20 10 Q38 30 56 40 Z M120 56 Q142 36 140 10 Q122 30 104 40 Z", SAND), 5)
    b += skull(80, 86, 1.35, "#e8dcc6", RED)
    b += circle(61, 89, 5, "#ffd17a") + circle(99, 89, 5, "#ffd17a")
    b += line("M70 40 L64 58 L74 66", INK, 4)
    return b


def ev_recruit():
    return person(70, 62, 1.15, TEAL, SKIN, BROWN) + badge(124, 118, 24, GREEN, plus_glyph(124, 118, 13))


def ev_upgrade_bunker():
    b = ink(p("M14 132 Q14 60 80 56 Q146 60 146 132 Z", STEEL) + rect(8, 126, 144, 16, STEEL_D, 4), 5)
    b += ink(rect(44, 88, 72, 14, "#1a1410", 6), 4)
    b += line("M30 110 Q40 80 64 70", STEEL_L, 4, ' stroke-opacity="0.7"')
    b += ink(f'<ellipse cx="40" cy="128" rx="16" ry="8" fill="{SAND_D}"/>'
             f'<ellipse cx="120" cy="128" rx="16" ry="8" fill="{SAND_D}"/>', 3)
    b += arrow_up(118, 40, 1.0, GREEN)
    return b


def ev_sacrifice_recruit():
    b = person(74, 62, 1.15, "#7a7a72", "#c9b5a0", "#4a3a30")
    b += ink(p("M120 90 Q104 116 120 130 Q136 116 120 90 Z", RED), 4)
    b += badge(44, 122, 20, RED, minus_glyph(44, 122, 11))
    return b


def ev_spin():
    b = wheel(80, 86, 58, [RED, YELLOW, TEAL, ORANGE, GREEN, BLUE])
    b += ink(p("M80 40 L66 12 L94 12 Z", CREAM), 4)
    return b


def ev_risky_spin():
    b = wheel(80, 86, 58, [RED, "#2e2422", RED_D, "#2e2422", RED, "#2e2422"], "#2e2422")
    b += ink(p("M80 40 L66 12 L94 12 Z", CREAM), 4)
    b += ink(p("M124 96 L152 146 L96 146 Z", YELLOW), 4) + line("M124 112 L124 130", INK, 6) + circle(124, 139, 3.5,
                                                                                                     INK)
    return b


def ev_trade():
    b = ink(rect(48, 56, 64, 56, BROWN, 5) + rect(48, 56, 64, 14, SAND_D, 4), 5)
    b += line("M60 76 L60 108 M100 76 L100 108", BROWN_D, 4)
    top = "M30 48 Q60 10 112 24"
    bot = "M130 120 Q100 154 48 138"
    for d, c in ((top, GREEN), (bot, ORANGE)):
        b += line(d, INK, 14) + line(d, c, 7)
    b += ink(p("M108 10 L130 28 L104 38 Z", GREEN) + p("M54 124 L30 136 L52 150 Z", ORANGE), 4)
    return b


def ev_discover():
    b = ink(p("M18 44 L58 30 L100 44 L140 30 L140 124 L100 138 L58 124 L18 138 Z", SAND)
            + p("M58 30 L100 44 L100 138 L58 124 Z", SAND_D), 5)
    b += line("M30 110 Q48 86 70 94", RUST, 4, ' stroke-dasharray="6 6"')
    b += ink(circle(96, 76, 30, TEAL_L, ' fill-opacity="0.6"'), 7)
    b += line("M118 98 L146 128", INK, 16) + line("M118 98 L146 128", BROWN, 9)
    b += shine("M80 66 Q86 56 98 56", 4, 0.7)
    return b


def reticle(cx, cy, r, color=RED):
    d = (f"M{cx} {cy - r - 14} L{cx} {cy - r + 14} M{cx} {cy + r - 14} L{cx} {cy + r + 14} "
         f"M{cx - r - 14} {cy} L{cx - r + 14} {cy} M{cx + r - 14} {cy} L{cx + r + 14} {cy}")
    return (circle(cx, cy, r, "none", f' stroke="{INK}" stroke-width="13"')
            + circle(cx, cy, r, "none", f' stroke="{color}" stroke-width="6"')
            + line(d, INK, 12) + line(d, color, 5) + circle(cx, cy, 6, color, f' stroke="{INK}" stroke-width="3"'))


def zombie_head(cx, cy, s=1.0):
    b = ink(p(f"M{cx - 28 * s} {cy + 6 * s} Q{cx - 30 * s} {cy - 30 * s} {cx} {cy - 32 * s} Q{cx + 30 * s} "
              f"{cy - 30 * s} {cx + 28 * s} {cy + 6 * s} Q{cx + 24 * s} {cy + 30 * s} {cx} {cy + 32 * s} "
              f"Q{cx - 24 * s} {cy + 30 * s} {cx - 28 * s} {cy + 6 * s} Z", ZOMBIE), 5)
    b += circle(cx - 11 * s, cy - 2 * s, 7 * s, "#f2f06a", f' stroke="{INK}" stroke-width="3"')
    b += circle(cx + 11 * s, cy - 2 * s, 5 * s, "#f2f06a", f' stroke="{INK}" stroke-width="3"')
    b += line(f"M{cx - 12 * s} {cy + 18 * s} L{cx + 12 * s} {cy + 16 * s}", INK, 4 * s)
    b += line(f"M{cx + 10 * s} {cy - 26 * s} L{cx + 16 * s} {cy - 14 * s}", ZOMBIE_D, 3 * s)
    return b


def ev_encounter():
    return zombie_head(80, 82, 1.3) + reticle(80, 80, 50)


def ev_risky_encounter():
    b = zombie_head(72, 84, 1.2) + reticle(72, 82, 44)
    b += ink(p("M126 92 L154 144 L98 144 Z", YELLOW), 4) + line("M126 108 L126 128", INK, 6) + circle(126, 137, 3.5,
                                                                                                     INK)
    return b


def ev_sacrifice_skill():
    b = ink(p("M80 48 Q52 32 16 40 L16 128 Q52 120 80 136 Z", "#6a3a8a")
            + p("M80 48 Q108 32 144 40 L144 128 Q108 120 80 136 Z", "#7e4aa0"), 5)
    b += ink(p("M80 54 Q56 40 26 46 L26 118 Q56 112 80 126 Z", CREAM)
             + p("M80 54 Q104 40 134 46 L134 118 Q104 112 80 126 Z", "#fff8e6"), 3)
    b += line("M36 64 L68 70 M36 80 L68 86 M36 96 L62 100", SAND_D, 3)
    b += ink(p(star(108, 82, 20, 8), PURPLE_L), 3)
    b += ink(p("M80 0 Q62 28 80 40 Q98 28 80 0 Z", RED), 4)
    return b


def ev_upgrade_shelter():
    return shelter_house(72, 86, 1.15) + arrow_up(126, 44, 0.95, GREEN)


EVENT_ICONS = {
    "Start": ev_start, "RandomEvent": ev_random, "ChoiceEvent": ev_choice, "RepairShelter": ev_repair,
    "Battle": ev_battle, "EliteBattle": ev_elite, "BossBattle": ev_boss, "Recruit": ev_recruit,
    "UpgradeBunker": ev_upgrade_bunker, "SacrificeRecruit": ev_sacrifice_recruit, "Spin": ev_spin,
    "RiskySpin": ev_risky_spin, "TradeResources": ev_trade, "Discover": ev_discover,
    "EncounterBattle": ev_encounter, "RiskyEncounter": ev_risky_encounter,
    "SacrificeLearnSkill": ev_sacrifice_skill, "UpgradeShelter": ev_upgrade_shelter,
}


# --- stat kinds --------------------------------------------------------------------------------------------

def skill_card(cx, cy, s=1.0, fill=PURPLE, dark=PURPLE_D):
    b = ink(rect(cx - 36 * s, cy - 48 * s, 72 * s, 96 * s, dark, 10 * s)
            + rect(cx - 28 * s, cy - 40 * s, 56 * s, 80 * s, fill, 7 * s), 5)
    b += line(f"M{cx - 20 * s} {cy - 30 * s} L{cx + 10 * s} {cy - 30 * s}", "#ffffff", 4 * s, ' stroke-opacity="0.45"')
    return b


def st_exp():
    b = ink(p(star(80, 80, 64, 30), "#6fd0ff"), 6) + p(star(80, 80, 40, 19), "#bff0ff")
    b += label(80, 96, 44, "XP", "#ffffff", 7)
    return b


def st_max_hp_rate():
    return heart(72, 84, 1.15) + label(72, 100, 40, "%", "#ffffff", 6) + up_badge(126, 40, 24)


def st_max_hp_recover():
    b = heart(76, 86, 1.2) + plus_glyph(76, 80, 16)
    arc = "M18 60 Q30 14 86 16 Q130 18 146 58"
    b += line(arc, INK, 13) + line(arc, GREEN, 6)
    b += ink(p("M134 50 L156 46 L150 72 Z", GREEN), 4)
    return b


def st_hp_rate():
    return heart(80, 82, 1.35) + label(80, 100, 46, "%", "#ffffff", 7)


def st_hp_flat():
    return heart(80, 82, 1.35) + plus_glyph(80, 76, 20)


def blade(cx, cy, s=1.0, angle=-45):
    b = ink(p("M-8 34 L-8 -62 L0 -78 L8 -62 L8 34 Z", STEEL_L)
            + rect(-26, 32, 52, 12, YELLOW_D, 4) + rect(-7, 44, 14, 30, BROWN, 4)
            + circle(0, 80, 8, YELLOW), 5)
    b += line("M0 -66 L0 28", STEEL, 3)
    return g(b, f"translate({cx},{cy}) rotate({angle}) scale({s})")


def st_atk_rate():
    return blade(70, 86, 1.0) + up_badge(124, 40, 24, RED)


def st_food():
    b = body_of(talent_food())
    return g(b[b.index('<g stroke='):], "translate(-22,-26) scale(1.3)")


def st_gold():
    return g(cur_gold_body(), "translate(8,14) scale(1.45)")


def st_survivor_limit():
    b = person(56, 60, 0.9, OLIVE, SKIN_D, BROWN_D) + person(96, 66, 1.0, TEAL, SKIN, BROWN)
    return b + badge(130, 122, 22, GREEN, plus_glyph(130, 122, 12))


def st_selected_skill():
    b = skill_card(72, 80, 1.15)
    b += ink(p(star(72, 82, 22, 9), YELLOW), 3)
    tick = "M104 120 L118 134 L146 100"
    b += line(tick, INK, 16) + line(tick, GREEN_L, 8)
    return b


def st_random_skill():
    b = skill_card(80, 80, 1.25)
    b += label(80, 104, 70, "?", YELLOW, 7)
    return b


def st_random_survivor():
    b = person(80, 62, 1.2, "#4a4a52", "#6a6a72", "#3a3a40")
    b += label(80, 80, 50, "?", YELLOW, 7)
    return b


def st_all_tower_up():
    return tower_glyph(72, 94, 1.1) + arrow_up(126, 44, 0.95, GREEN)


STAT_ICONS = {
    "EXP": st_exp, "MaxHpRate": st_max_hp_rate, "MaxHpRecover": st_max_hp_recover, "HpRate": st_hp_rate,
    "HpFlat": st_hp_flat, "AtkRate": st_atk_rate, "Food": st_food, "Gold": st_gold,
    "SurvivorLimit": st_survivor_limit, "SelectedSkill": st_selected_skill, "RandomSkill": st_random_skill,
    "RandomSurvivor": st_random_survivor, "AllTowerLevelUp": st_all_tower_up,
}


# --- skill buffs -------------------------------------------------------------------------------------------
# A disc in the skill family's colour with its emblem; the buff's effect is a badge at the lower right.

def rifle(cx, cy, s=1.0):
    b = ink(p("M-66 4 L-30 -2 L-30 16 L-62 24 Q-70 18 -66 4 Z", "#7a4a2a")
            + rect(-32, -8, 58, 20, "#3a3d3f", 4) + rect(24, -4, 48, 8, "#2a2c2e", 3)
            + p("M-14 12 L0 12 L-4 34 L-18 32 Z", "#2a2c2e") + p("M6 12 L18 12 L22 36 L10 38 Z", "#2a2c2e")
            + rect(-20, -20, 28, 10, "#2a2c2e", 3), 4)
    b += shine("M-28 -4 L22 -4", 3, 0.35)
    return g(b, f"translate({cx},{cy}) rotate(-30) scale({s})")


def bomb(cx, cy, r, body, light, fuse=True):
    b = ink(circle(cx, cy, r, body) + rect(cx - r * 0.3, cy - r * 1.22, r * 0.6, r * 0.36, STEEL_D, 3), 5)
    b += shine(f"M{cx - r * 0.6} {cy - r * 0.1} Q{cx - r * 0.5} {cy - r * 0.6} {cx - r * 0.05} {cy - r * 0.68}",
               r * 0.14, 0.6)
    b += circle(cx + r * 0.35, cy + r * 0.3, r * 0.18, light, ' fill-opacity="0.8"')
    if fuse:
        f = f"M{cx} {cy - r * 1.2} Q{cx + r * 0.3} {cy - r * 1.7} {cx + r * 0.8} {cy - r * 1.55}"
        b += line(f, INK, 7) + line(f, SAND, 3)
        b += p(star(cx + r * 0.85, cy - r * 1.55, r * 0.34, r * 0.14, 8), YELLOW, f' stroke="{INK}" stroke-width="2"')
    return b


def cyclone(cx, cy, s=1.0, color="#c8f0e0"):
    b = ""
    for i, (w, y) in enumerate(((56, -34), (44, -14), (32, 6), (20, 24), (10, 40))):
        e = f'<ellipse cx="{cx + (i - 2) * 3 * s}" cy="{cy + y * s}" rx="{w * s}" ry="{9 * s}" fill="none"'
        b += e + f' stroke="{INK}" stroke-width="{11 * s}"/>' + e + f' stroke="{color}" stroke-width="{5 * s}"/>'
    return b


def orb(cx, cy, r, fill, light):
    defs = ""
    b = ink(circle(cx, cy, r, fill), 5) + circle(cx, cy, r * 0.65, light, ' fill-opacity="0.45"')
    b += shine(f"M{cx - r * 0.6} {cy - r * 0.2} Q{cx - r * 0.5} {cy - r * 0.6} {cx - r * 0.1} {cy - r * 0.7}",
               r * 0.12, 0.6)
    return defs + b


FAMILY = {  # disc colours and emblem
    "Gun": ("#7a6a58", "#4e4236", lambda: rifle(76, 74, 0.95)),
    "TB": (RUST, RUST_D, lambda: bomb(74, 82, 34, "#3a2e2a", ORANGE) + flame(74, 88, 0.42, ORANGE, YELLOW)),
    "DIB": ("#3a8cb0", "#245e7a", lambda: bomb(74, 82, 34, "#d8f6ff", ICE) + snowflake(74, 84, 20, ICE_D)),
    "EMS": (PURPLE_D, "#4a2276", lambda: orb(74, 78, 36, PURPLE, PURPLE_L) + bolt_glyph(74, 78, 0.62)),
    "CC": (TEAL, TEAL_D, lambda: cyclone(76, 80, 1.0)),
    "AllSurvivor": ("#5f8f4a", OLIVE_D, lambda: person(74, 62, 1.1, TEAL, SKIN, BROWN)),
    "AllTower": (NAVY, NAVY_D, lambda: tower_glyph(74, 86, 1.1)),
    "Phys": ("#8e7a62", "#5e4e3c", lambda: blade(76, 80, 0.95)),
    "Fire": (RED_D, "#5e160f", lambda: flame(76, 78, 1.1)),
    "Ice": ("#3a8cb0", "#245e7a", lambda: snowflake(76, 78, 46)),
    "Lightning": (PURPLE_D, "#4a2276", lambda: bolt_glyph(76, 78, 1.2)),
}


def mod_dmg():
    return up_badge(124, 124, 26, RED)


def mod_explosion():
    return circle(124, 124, 30, INK) + burst(124, 124, 28, 14, 10)


def mod_explosion_bonus():
    return mod_explosion() + plus_glyph(124, 124, 10)


def mod_range():
    return badge(124, 124, 26, NAVY, rings(124, 124, 18, ORANGE))


def mod_projectile():
    g_ = ""
    for dx in (-12, 0, 12):
        g_ += ink(p(f"M{124 + dx - 4} 136 L{124 + dx - 4} 118 Q{124 + dx} 106 {124 + dx + 4} 118 L{124 + dx + 4} 136 Z",
                    YELLOW), 2.5)
    return badge(124, 124, 26, STEEL_D, g_)


def mod_penetration():
    d = "M104 144 L144 104"
    g_ = line(d, INK, 9) + line(d, CREAM, 4) + ink(p("M146 102 L130 104 L144 118 Z", CREAM), 2.5)
    g_ += line("M116 112 L136 132", RED, 5)
    return badge(124, 124, 26, STEEL_D, g_)


def mod_ignite():
    return badge(124, 124, 26, RED_D, flame(124, 124, 0.45))


def mod_ignite_bonus():
    return mod_ignite() + plus_glyph(138, 138, 8)


def chevrons(cx, cy, color=CREAM):
    d = f"M{cx - 14} {cy - 12} L{cx - 2} {cy} L{cx - 14} {cy + 12} M{cx} {cy - 12} L{cx + 12} {cy} L{cx} {cy + 12}"
    return line(d, INK, 9) + line(d, color, 4)


def mod_knockback():
    return badge(124, 124, 26, BROWN, chevrons(126, 124))


def mod_knockback_pen():
    return badge(124, 124, 26, BROWN, chevrons(126, 124) + line("M108 140 L140 108", RED, 4))


def mod_split():
    d = "M110 138 L124 124 M124 124 L124 104 M124 124 L142 112 M124 124 L142 136"
    return badge(124, 124, 26, NAVY, line(d, INK, 9) + line(d, ICE_L, 4))


def mod_child_dmg():
    g_ = circle(112, 132, 6, ICE_L, f' stroke="{INK}" stroke-width="2.5"')
    g_ += circle(128, 136, 5, ICE_L, f' stroke="{INK}" stroke-width="2.5"')
    g_ += arrow_up(130, 118, 0.42, RED, 3)
    return badge(124, 124, 26, NAVY, g_)


def mod_frostbite():
    return badge(124, 124, 26, ICE_D, snowflake(124, 124, 18, ICE_L))


def mod_frostbite_bonus():
    return mod_frostbite() + plus_glyph(140, 140, 8)


def mod_freeze():
    g_ = ink(rect(108, 108, 32, 32, ICE_L, 6), 3) + line("M114 116 L122 112 M130 132 L134 124", "#ffffff", 3)
    return badge(124, 124, 26, ICE_D, g_)


def mod_paralysis(level=1):
    g_ = bolt_glyph(124, 124, 0.42)
    if level > 1:
        g_ += label(144, 148, 18, "II", "#ffffff", 4)
    return badge(124, 124, 26, PURPLE_D, g_)


def mod_duration():
    g_ = circle(124, 124, 15, CREAM, f' stroke="{INK}" stroke-width="3"')
    g_ += line("M124 124 L124 114 M124 124 L132 128", INK, 3)
    return badge(124, 124, 26, TEAL_D, g_)


def mod_buff():
    return badge(124, 124, 26, GREEN_D, arrow_up(124, 118, 0.42, GREEN_L, 3) + arrow_up(124, 132, 0.42, GREEN_L, 3))


def mod_skill():
    return circle(124, 124, 30, INK) + p(star(124, 124, 28, 12), YELLOW, f' stroke="{INK}" stroke-width="3"')


MODS = {
    "DmgBonus": mod_dmg, "Explosion": mod_explosion, "ExplosionBonus": mod_explosion_bonus,
    "ExplosionRangeBonus": mod_range, "ProjectileBonus": mod_projectile, "PenetrationBonus": mod_penetration,
    "Ignite": mod_ignite, "IgniteBonus": mod_ignite_bonus, "ImpactKnockbackBonus": mod_knockback,
    "KnockbackPenBonus": mod_knockback_pen, "Split": mod_split, "ChildDmgBonus": mod_child_dmg,
    "Frostbite": mod_frostbite, "FrostbiteBonus": mod_frostbite_bonus, "Freeze": mod_freeze,
    "DmgParalysisBonus": lambda: mod_paralysis(1), "DmgParalysisBonus2": lambda: mod_paralysis(2),
    "DmgDurationBonus": mod_duration, "DmgBuffBonus": mod_buff,
}


def buff_icon(family, mod=None, tier=0):
    base, dark, emblem = FAMILY[family]
    defs = lin_grad("fd", [(0, base), (1, dark)])
    b = circle(80, 80, 74, INK) + circle(80, 80, 68, dark) + circle(80, 78, 64, "url(#fd)")
    b += line("M36 44 Q52 22 90 18", "#ffffff", 5, ' stroke-opacity="0.3"')
    if mod is None and tier == 0:  # a skill itself: a gold rim
        b += circle(80, 80, 68, "none", f' stroke="{YELLOW}" stroke-width="6"')
    b += emblem()
    if mod:
        b += MODS[mod]()
    elif tier == 0:
        b += mod_skill()
    if tier:
        b += up_badge(124, 124, 26, RED) + stars_row(tier, 62, 146, 11)
    return svg(128, 128, f"<defs>{defs}</defs>" + g(b, "scale(0.8)"))


def buff_parts(bid):
    """(family, effect, tier) of a skill-buff id."""
    if bid.startswith("Skill"):
        return bid[5:], None, 0
    for fam in ("AllSurvivor", "AllTower", "Phys", "Fire", "Ice", "Lightning"):
        if bid.startswith(fam + "DmgBonus"):
            rest = bid[len(fam) + len("DmgBonus"):]
            return fam, None, int(rest) if rest else 1
    for fam in ("Gun", "TB", "DIB", "EMS", "CC"):
        if bid.startswith(fam):
            return fam, bid[len(fam):], 0
    raise ValueError(bid)


# --- survivors (160 px portraits) --------------------------------------------------------------------------

def bust(shirt, shirt_d, skin, skin_d, hair_back="", hair_front="", extra_back="", extra_front="", collar=""):
    """A survivor from the chest up, facing a little to the right."""
    b = extra_back + hair_back
    b += ink(p("M22 160 Q22 112 56 104 L104 104 Q138 112 138 160 Z", shirt), 5)
    b += shade("M104 106 Q136 114 138 160 L116 160 Q118 124 104 106 Z", 0.2)
    b += ink(rect(68, 88, 26, 24, skin_d, 8), 4) + collar
    b += ink(f'<ellipse cx="82" cy="66" rx="32" ry="36" fill="{skin}"/>', 5)
    b += ink(f'<ellipse cx="50" cy="70" rx="7" ry="10" fill="{skin_d}"/>', 4)
    b += circle(72, 68, 4.2, INK) + circle(96, 68, 4.2, INK) + circle(73.5, 66.5, 1.4, "#ffffff")
    b += circle(97.5, 66.5, 1.4, "#ffffff")
    b += line("M64 58 L78 56 M90 56 L104 58", INK, 3.5) + line("M80 88 Q88 92 96 88", INK, 3)
    b += line("M86 72 L90 80 L85 81", skin_d, 3)
    b += hair_front + extra_front
    return b


def sv_man():
    hair = ink(p("M48 62 Q44 28 80 26 Q112 24 116 58 Q104 44 82 46 Q60 46 48 62 Z", BROWN), 4)
    collar = line("M56 104 L82 128 L108 104", "#8e2a2a", 6)
    b = bust("#b5542d", RUST_D, SKIN, SKIN_D, hair_front=hair, collar=collar)
    b += line("M40 122 L40 160 M124 122 L124 160", RUST_D, 4) + line("M22 140 L138 140", RUST_D, 3)
    b += line("M66 90 Q82 100 98 90", "#6b4a30", 5)  # stubble
    return b


def sv_woman():
    back = ink(p("M46 70 Q40 22 84 22 Q124 24 118 70 L120 100 Q100 92 96 70 Z", "#6a3324"), 4)
    tail = ink(p("M112 44 Q144 50 140 96 Q132 82 118 76 Z", "#6a3324"), 4)
    fringe = ink(p("M50 60 Q52 28 86 28 Q116 30 116 56 Q96 40 74 44 Q58 48 50 60 Z", "#8a4530"), 4)
    collar = ink(p("M56 104 L80 122 L72 132 L50 112 Z M108 104 L84 122 L92 132 L114 112 Z", TEAL_D), 3)
    b = bust(TEAL, TEAL_D, "#f0c49a", "#c9986c", tail + back, fringe, collar=collar)
    b += line("M70 86 Q82 92 94 86", "#b5542d", 3)
    return b


def sv_doctor():
    hair = ink(p("M48 60 Q46 26 82 26 Q114 26 116 56 Q96 44 80 46 Q60 46 48 60 Z", "#c9c6c0"), 4)
    coat = line("M82 108 L82 160", INK, 3)
    collar = ink(p("M56 104 L82 130 L108 104 L96 104 L82 118 L68 104 Z", "#ffffff"), 3)
    steth = line("M62 108 Q58 140 82 146 Q106 140 102 108", STEEL_D, 5) + circle(82, 148, 6, STEEL_L,
                                                                                 f' stroke="{INK}" stroke-width="3"')
    mask = ink(p("M58 78 Q82 70 106 78 L104 94 Q82 106 60 94 Z", "#9fd8d0"), 4)
    glasses = circle(72, 66, 10, "none", f' stroke="{INK}" stroke-width="3"') + \
        circle(96, 66, 10, "none", f' stroke="{INK}" stroke-width="3"') + line("M82 66 L86 66", INK, 3)
    b = bust("#f4f0e8", "#c9c4b8", SKIN, SKIN_D, hair_front=hair, collar=collar, extra_front=mask + glasses)
    b += coat + steth + ink(rect(102, 120, 16, 12, RED, 2) + plus_glyph(110, 126, 4), 2)
    return b


def sv_engineer():
    hat = ink(p("M44 56 Q44 20 82 18 Q120 20 120 56 Z", YELLOW) + rect(36, 52, 92, 10, YELLOW_D, 5), 5)
    hat += line("M82 20 L82 52", YELLOW_D, 5) + shine("M54 44 Q58 30 72 26", 4, 0.5)
    goggles = ink(rect(58, 60, 22, 14, TEAL_L, 5) + rect(86, 60, 22, 14, TEAL_L, 5), 3)
    vest = ink(p("M40 112 L64 104 L72 160 L36 160 Z M124 112 L100 104 L92 160 L128 160 Z", ORANGE), 3)
    vest += line("M40 134 L70 134 M94 134 L124 134", "#f4f0a0", 5)
    b = bust("#3f5f7a", "#2c4256", SKIN_D, "#98684a", hair_front=hat, extra_front=goggles)
    b += vest + g(ev_repair(), "translate(104,112) scale(0.3)")
    return b


def sv_scavenger():
    hood_back = ink(p("M40 96 Q28 24 82 18 Q136 24 124 96 L112 108 L52 108 Z", OLIVE_D), 5)
    hood_front = ink(p("M44 74 Q42 30 82 28 Q122 30 120 74 Q112 46 82 44 Q52 46 44 74 Z", OLIVE), 4)
    scarf = ink(p("M52 80 Q82 94 112 80 L112 104 Q82 116 52 104 Z", "#a8693f"), 4)
    scarf += line("M60 92 L104 92", "#7a4a2a", 3)
    strap = line("M40 118 L112 160", BROWN_D, 10)
    b = bust("#6d6a4a", "#4a4830", SKIN, SKIN_D, hood_back, hood_front, extra_front=scarf)
    b += strap + line("M40 118 L112 160", SAND_D, 4, ' stroke-dasharray="6 6"')
    return b


def sv_veteran():
    beret = ink(p("M44 54 Q40 24 80 22 Q126 20 124 50 Q120 40 106 38 L48 58 Z", "#3e4a36"), 4)
    beret += circle(62, 44, 6, YELLOW, f' stroke="{INK}" stroke-width="2"')
    beard = ink(p("M54 78 Q54 112 82 114 Q110 112 110 78 Q100 92 82 92 Q64 92 54 78 Z", "#9a9a92"), 4)
    patch = line("M52 56 L110 78", INK, 3) + ink(p("M88 60 L106 60 L102 74 L90 74 Z", INK), 2)
    scar = line("M70 58 L76 78", "#b86a5a", 3)
    b = bust("#4f5a27", "#3b4520", "#d8a880", "#ad7d58", hair_front=beret, extra_front=beard + patch + scar)
    b += rect(46, 122, 24, 8, YELLOW, 2, f' stroke="{INK}" stroke-width="2"')
    b += rect(46, 134, 24, 8, RED, 2, f' stroke="{INK}" stroke-width="2"')
    return b


SURVIVORS = {"Man": sv_man, "Woman": sv_woman, "Doctor": sv_doctor, "Engineer": sv_engineer,
             "Scavenger": sv_scavenger, "Veteran": sv_veteran}


# --- luck titles and dialog row plates ---------------------------------------------------------------------

LUCK = {  # base, dark, light, title word
    "Normal": ("#6d7f8e", "#3e4a54", "#b4c6d2", "NOT BAD"),
    "MinorFortune": ("#5fae3a", "#2f6a1e", "#c8f08a", "LUCKY!"),
    "BigFortune": ("#faa82e", "#c0701a", "#ffe08a", "BIG FORTUNE!"),
    "BadLuck": ("#c8382e", "#7a1a14", "#ff9a8a", "BAD LUCK"),
    "ModerateBadLuck": ("#a0262a", "#5a1014", "#e0707a", "UNLUCKY!"),
    "SevereBadLuck": ("#5a1a1e", "#2a0a0c", "#c04048", "DISASTER!"),
}


def luck_title(luck):
    base, dark, light, word = LUCK[luck]
    w, h = 600, 160
    defs = lin_grad("lt", [(0, light), (0.45, base), (1, dark)])
    b = ink(p("M6 64 L80 52 L80 132 L6 142 L32 98 Z", dark) + p("M594 64 L520 52 L520 132 L594 142 L568 98 Z",
                                                                 dark), 5)
    b += ink(p("M70 116 L80 132 L80 112 Z M530 116 L520 132 L520 112 Z", BROWN_D), 4)
    b += ink(p("M60 24 Q300 2 540 24 L540 118 Q300 96 60 118 Z", "url(#lt)"), 6)
    b += line("M78 36 Q300 16 522 36", "#ffffff", 5, ' stroke-opacity="0.45"')
    if luck == "BigFortune":
        for x, y, r in ((40, 30, 16), (566, 28, 14), (300, 10, 0)):
            if r:
                b += p(star(x, y, r, r * 0.4, 4, 0), "#fff6c0", f' stroke="{INK}" stroke-width="3"')
    if luck in ("ModerateBadLuck", "SevereBadLuck"):
        b += line("M150 30 L160 60 L146 78 L158 106", INK, 4) + line("M450 28 L440 52 L452 70", INK, 4)
    if luck == "SevereBadLuck":
        b += line("M300 14 L292 40 L306 58 L296 92", INK, 4)
    size = 60 if len(word) <= 9 else 52
    b += text(300, 88, size, word, "#fff6dc", INK, 10, extra=' letter-spacing="2"')
    return svg(w, h, b, defs)


def dialog_plate(luck):
    """A row plate of the feed, 9-sliced: a dark body with a rim in the luck's colours."""
    base, dark, light, _ = LUCK[luck]
    body = {"Normal": ("#2e241e", "#1e1712"), "MinorFortune": ("#23381e", "#142412"),
            "BigFortune": ("#7a5418", "#4e3410"), "BadLuck": ("#3e1816", "#280e0c"),
            "ModerateBadLuck": ("#341214", "#200a0c"), "SevereBadLuck": ("#1e0c0e", "#100607")}[luck]
    rim = {"Normal": ("#6a5a4a", SAND_D), "MinorFortune": (GREEN, YELLOW), "BigFortune": (YELLOW, "#fff0a0"),
           "BadLuck": (RED, "#ff9a8a"), "ModerateBadLuck": (RED_D, RED), "SevereBadLuck": ("#6a1014", RED)}[luck]
    w, h = 240, 160
    defs = lin_grad("dp", [(0, body[0]), (1, body[1])])
    b = rect(3, 3, w - 6, h - 6, INK, 28) + rect(8, 8, w - 16, h - 16, rim[0], 24)
    b += rect(14, 14, w - 28, h - 28, "url(#dp)", 19)
    b += rect(20, 20, w - 40, h - 40, "none", 14, f' stroke="{rim[1]}" stroke-opacity="0.35" stroke-width="2"')
    b += line(f"M34 11 L{w - 34} 11", "#ffffff", 2.5, ' stroke-opacity="0.35"')
    if luck == "BigFortune":
        for x, y in ((16, 16), (w - 16, 16), (16, h - 16), (w - 16, h - 16)):
            b += p(star(x, y, 13, 5, 4, 0), "#fff6c0", f' stroke="{INK}" stroke-width="2.5"')
    elif luck == "MinorFortune":
        for x, y in ((16, 16), (w - 16, 16), (16, h - 16), (w - 16, h - 16)):
            b += circle(x, y, 6, YELLOW, f' stroke="{INK}" stroke-width="2.5"')
    elif luck in ("BadLuck", "ModerateBadLuck", "SevereBadLuck"):
        b += line("M18 30 L30 38 L26 46 M222 130 L208 122 L212 114", INK, 3)
        if luck != "BadLuck":
            b += line("M210 18 L216 34 L228 38 M26 140 L36 128 L48 130", INK, 3)
    icon_nine(f"dialog_bg_{luck}", w, h, [56, 48, 56, 48], b, defs)


def main_icons():
    for name, fn in EVENT_ICONS.items():
        icon(f"icon_event_{name}", fn())
    for name, fn in STAT_ICONS.items():
        icon(f"icon_stat_{name}", fn())
    with open(os.path.join(ROOT, "assets", "data", "IconSkillBuffDatabase.json")) as f:
        buff_ids = [e["Id"] for e in json.load(f)["database"]]
    for bid in buff_ids:
        write(f"icons/icon_buff_{bid}.svg", buff_icon(*buff_parts(bid)))
    for name, fn in SURVIVORS.items():
        icon(f"icon_survivor_{name}", fn(), 160, 160)
    for r in ("Common", "Rare", "Epic"):
        write(f"icons/survivor_rarity_{r}.svg", rarity_frame(r))
    for luck in LUCK:
        write(f"icons/lucky_title_{luck}.svg", luck_title(luck))
        dialog_plate(luck)
    entries = []
    names = sorted(os.path.splitext(os.path.basename(r))[0] for r in written if r.startswith("icons/"))
    for n in names:
        if n.endswith(".9"):
            n = n[:-2]
            entries.append({"name": n, "file": f"{n}.9.png", "border": ICON_BORDERS[n]})
        else:
            entries.append({"name": n, "file": f"{n}.png"})
    with open(os.path.join(ART, "icons", "atlas.json"), "w") as f:
        f.write('{\n  "pixelsPerUnit": 100,\n  "sprites": [\n')
        f.write(",\n".join("    " + json.dumps(e) for e in entries))
        f.write("\n  ]\n}\n")


# ---------------------------------------------------------------------------------------------------------
# Battle HUD and dialog panel sprites (assets/art/ui)
# ---------------------------------------------------------------------------------------------------------

def ui_battle_hud():
    defs = lin_grad("hp", [(0, "#5a3b27"), (1, "#2e1d14")])
    b = rect(0, 0, 240, 150, INK, 0) + rect(0, 0, 240, 140, "url(#hp)")
    b += rect(0, 128, 240, 12, RUST) + line("M0 128 L240 128", INK, 4) + line("M0 142 L240 142", INK, 5)
    b += line("M0 134 L240 134", "#ffd17a", 2, ' stroke-opacity="0.45"')
    b += rect(0, 0, 240, 10, "#000", 0, ' fill-opacity="0.25"')
    b += line("M0 112 L240 112", "#000", 3, ' stroke-opacity="0.25"') + line("M0 116 L240 116", SAND_D, 2,
                                                                          ' stroke-opacity="0.35"')
    b += rivets([(22, 100), (218, 100)], 5, SAND_D)
    nine("hud_panel", 240, 150, [60, 60, 60, 60], b, defs)

    defs = lin_grad("bh", [(0, "#ff8a7a"), (0.5, "#e0402e"), (1, "#9e2219")])
    b = rect(0, 0, 120, 28, "url(#bh)", 14) + line("M12 7 L108 7", "#ffffff", 3, ' stroke-opacity="0.55"')
    nine("bar_hp_fill", 120, 28, [14, 12, 14, 12], b, defs)
    defs = lin_grad("bx", [(0, "#a8f0ff"), (0.5, "#3fb4e6"), (1, "#2a6ea8")])
    b = rect(0, 0, 120, 28, "url(#bx)", 14) + line("M12 7 L108 7", "#ffffff", 3, ' stroke-opacity="0.55"')
    nine("bar_xp_fill", 120, 28, [14, 12, 14, 12], b, defs)

    def small(name, body):
        ui(name, 64, 64, g(drop_shadow(body, 0, 3, 0.3) + body, "scale(0.4)"))
    small("icon_food", st_food())
    small("icon_attack", blade(80, 80, 1.3))
    small("icon_heart", heart(80, 80, 1.45))
    small("icon_wave", zombie_head(80, 84, 1.9))

    pause = rect(32, 28, 11, 40, "#ffffff", 3, f' stroke="{INK}" stroke-width="4"') + \
        rect(53, 28, 11, 40, "#ffffff", 3, f' stroke="{INK}" stroke-width="4"')
    ui("btn_pause", 96, 96, round_button(96, "#3f8fd6", "#2a5f9e", "#8fc8f5", pause))
    gear = ""
    for i in range(8):
        gear += rect(43, 16, 10, 14, "#ffffff", 2, f' transform="rotate({i * 45} 48 48)"')
    gear = ink(gear + circle(48, 48, 20, "#ffffff"), 4) + circle(48, 48, 8, "#5e5c57", f' stroke="{INK}" '
                                                                                     'stroke-width="3"')
    ui("btn_setting", 96, 96, round_button(96, "#8c8a84", "#5e5c57", "#b8b6b0", gear))
    up = "M30 56 L48 38 L66 56"
    down = "M30 40 L48 58 L66 40"
    ui("btn_banner_show", 96, 96, round_button(96, "#f29a2e", "#c0621a", "#ffd17a",
                                               line(up, INK, 15) + line(up, "#ffffff", 8)))
    ui("btn_banner_hide", 96, 96, round_button(96, "#f29a2e", "#c0621a", "#ffd17a",
                                               line(down, INK, 15) + line(down, "#ffffff", 8)))


# ---------------------------------------------------------------------------------------------------------
# Battle settings popup and skill bar sprites (assets/art/ui)
# ---------------------------------------------------------------------------------------------------------

def ui_battle_setting():
    """The sound switch's two icons, the quit button's house, the skill cell and its bullet."""
    speaker = ink(p("M18 38 L34 38 L54 20 L54 76 L34 58 L18 58 Z", "#ffffff"), 5)
    waves = "M64 36 Q72 48 64 60 M72 26 Q86 48 72 70"
    ui("icon_sound_on", 96, 96, speaker + line(waves, INK, 11) + line(waves, "#ffffff", 5))
    cross = "M64 36 L84 60 M84 36 L64 60"
    ui("icon_sound_off", 96, 96, speaker + line(cross, INK, 13) + line(cross, "#ff6a5a", 7))

    house = p("M14 48 L48 18 L82 48 L74 48 L74 80 L22 80 L22 48 Z", "#ffffff")
    chimney = rect(62, 22, 10, 18, "#ffffff")
    b = ink(chimney + house, 5) + rect(40, 54, 16, 26, RUST, 3, f' stroke="{INK}" stroke-width="4"')
    ui("icon_home", 96, 96, b)

    defs = lin_grad("bl", [(0, "#ffe08a"), (0.5, "#e0a83a"), (1, "#9e6a1f")], x2=1, y2=0)
    b = ink(p("M16 20 Q16 6 24 4 Q32 6 32 20 Z", "#c0c4c6") + rect(16, 20, 16, 22, "url(#bl)", 2), 3)
    b += line("M19 24 L19 38", "#ffffff", 2, ' stroke-opacity="0.6"')
    ui("icon_bullet", 48, 48, b, defs)

    defs = lin_grad("sc", [(0, "#4e3324"), (1, "#2b1b12")])
    b = rect(3, 3, 122, 122, INK, 24) + rect(8, 8, 112, 112, YELLOW_D, 20) + rect(13, 13, 102, 102, "url(#sc)", 16)
    b += line("M28 10 L100 10", "#ffffff", 2.5, ' stroke-opacity="0.4"')
    ui("skill_cell", 128, 128, b, defs)


def ui_dialog_panel():
    b = rect(2, 2, 196, 196, INK, 36, ' fill-opacity="0.9"') + rect(8, 8, 184, 184, "#1c120c", 31,
                                                                     ' fill-opacity="0.88"')
    b += rect(16, 16, 168, 168, "none", 24, f' stroke="{SAND_D}" stroke-opacity="0.3" stroke-width="3"')
    b += line("M40 12 L160 12", "#ffffff", 2, ' stroke-opacity="0.2"')
    nine("dialog_feed", 200, 200, [60, 60, 60, 60], b)

    defs = lin_grad("nd", [(0, "#ffe08a"), (0.4, "#f2b632"), (1, "#f29a2e")])
    b = rect(3, 3, 214, 104, INK, 30) + rect(8, 8, 204, 94, "#c0621a", 25) + rect(8, 8, 204, 80, "url(#nd)", 25)
    b += line("M32 20 L188 20", "#ffffff", 5, ' stroke-opacity="0.6"')
    nine("btn_next_day", 220, 110, [48, 46, 48, 42], b, defs)

    for name, color, width in (("outline_white", "#ffffff", 8), ("outline_yellow", "#ffd84a", 10)):
        b = rect(6, 6, 448, 118, "none", 36, f' stroke="{INK}" stroke-opacity="0.5" stroke-width="{width + 4}"')
        b += rect(6, 6, 448, 118, "none", 36, f' stroke="{color}" stroke-width="{width}"')
        nine(name, 460, 130, [56, 56, 56, 56], b)

    defs = lin_grad("sb", [(0, "#4e3324"), (1, "#2b1b12")])
    b = rect(3, 3, 234, 134, INK, 30) + rect(8, 8, 224, 124, "url(#sb)", 25)
    b += line("M30 16 L210 16", "#ffffff", 3, ' stroke-opacity="0.25"') + rect(8, 110, 224, 22, "#000", 12,
                                                                            ' fill-opacity="0.2"')
    nine("strip_bg", 240, 140, [56, 50, 56, 50], b, defs)

    defs = rad_grad("cp", [(0, "#fff4dc", 1), (0.7, SAND, 1), (1, SAND_D, 1)], 0.45, 0.4, 0.7)
    b = circle(55, 55, 53, INK) + circle(55, 55, 48, RUST) + circle(55, 57, 41, RUST_D) + circle(55, 55, 40, "url(#cp)")
    b += line("M30 38 Q40 22 62 20", "#ffffff", 4, ' stroke-opacity="0.5"')
    ui("checkpoint", 110, 110, b, defs)

    b = "".join(circle(x, 16, 8, CREAM, f' stroke="{INK}" stroke-width="4"') for x in (16, 48, 80))
    ui("three_dots", 96, 32, b)

    defs = lin_grad("nb", [(0, "#6a4630"), (1, "#3b2619")])
    b = rect(3, 3, 154, 154, INK, 26) + rect(8, 8, 144, 144, YELLOW_D, 22) + rect(13, 13, 134, 134, "url(#nb)", 18)
    b += line("M30 10 L130 10", "#ffffff", 2.5, ' stroke-opacity="0.4"')
    for x, y in ((14, 14), (146, 14), (14, 146), (146, 146)):
        b += circle(x, y, 6, YELLOW, f' stroke="{INK}" stroke-width="2.5"')
    nine("nail_box", 160, 160, [48, 48, 48, 48], b, defs)

    b = ink(p("M24 56 L6 26 Q4 8 24 6 Q44 8 42 26 Z", YELLOW), 4) + circle(24, 22, 7, "#fff3b0",
                                                                            f' stroke="{INK}" stroke-width="3"')
    ui("day_indicator", 48, 60, b)


# ---------------------------------------------------------------------------------------------------------
# Battlefield grounds (assets/art/battle, 1200 x 2000, 100 px a unit, centred on the origin): an open yard
# in the middle for the shelter and roads from the edges where the enemies come in.
# ---------------------------------------------------------------------------------------------------------

GW, GH = 1200, 2000
GCX, GCY = 600, 1000  # the open yard


def ground_roads():
    """Road centre lines (x0, y0, x1, y1, width) from the edges to the yard."""
    return [(600, -40, 600, 1000, 230), (-40, 300, 600, 1000, 170), (1240, 300, 600, 1000, 170),
            (-40, 1240, 600, 1000, 150), (1240, 1240, 600, 1000, 150), (600, 1000, 600, 2040, 190)]


def road_paths(roads, extra=0):
    return "".join(f'<path d="M{x0} {y0} L{x1} {y1}" fill="none" stroke="{{C}}" stroke-width="{w + extra}"/>'
                   for x0, y0, x1, y1, w in roads)


def colored(template, color):
    return template.replace("{C}", color)


def speckle(rnd, n, colors, rmin, rmax, alpha=0.35, avoid=None):
    b = ""
    for _ in range(n):
        x, y = rnd.range(0, GW), rnd.range(0, GH)
        if avoid and avoid(x, y):
            continue
        r = rnd.range(rmin, rmax)
        c = colors[int(rnd.range(0, len(colors))) % len(colors)]
        b += f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{r:.0f}" ry="{r * rnd.range(0.5, 0.9):.0f}" fill="{c}" ' \
             f'fill-opacity="{alpha}"/>'
    return b


def near_road(x, y, pad=0):
    for x0, y0, x1, y1, w in ground_roads():
        dx, dy = x1 - x0, y1 - y0
        t = max(0, min(1, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        px, py = x0 + t * dx, y0 + t * dy
        if math.hypot(x - px, y - py) < w / 2 + pad:
            return True
    return math.hypot(x - GCX, y - GCY) < 330 + pad


def road_outward(x0, y0, x1, y1, start):
    """The part of a road from `start` px off the yard's centre out to its edge end: (near, far)."""
    if math.hypot(x0 - GCX, y0 - GCY) < math.hypot(x1 - GCX, y1 - GCY):
        x0, y0, x1, y1 = x1, y1, x0, y0
    n = math.hypot(x0 - x1, y0 - y1)
    return (x1 + (x0 - x1) / n * start, y1 + (y0 - y1) / n * start), (x0, y0)


def road_marks(at, body_fn):
    """body_fn(width) drawn across every road at `at` px from the yard's centre (x along the road)."""
    b = ""
    for x0, y0, x1, y1, w in ground_roads():
        (nx, ny), (fx, fy) = road_outward(x0, y0, x1, y1, at)
        ang = math.degrees(math.atan2(fy - ny, fx - nx))
        b += g(body_fn(w), f"translate({nx:.0f},{ny:.0f}) rotate({ang:.1f})")
    return b


def crosswalk(w):
    return "".join(rect(-22, k, 44, 16, "#e8e0cc", 2, ' fill-opacity="0.85"')
                   for k in range(int(-w / 2 + 16), int(w / 2 - 24), 30))


def top_shadow(body, dx=10, dy=14, alpha=0.35):
    return drop_shadow(body, dx, dy, alpha) + body


def car_top(x, y, angle, color, burnt=False):
    body = color if not burnt else "#3a302c"
    b = ink(rect(-40, -80, 80, 160, body, 18) + rect(-32, -44, 64, 40, "#1a1614" if burnt else "#5a7a86", 8)
            + rect(-32, 30, 64, 30, "#1a1614" if burnt else "#5a7a86", 8), 5)
    b += rect(-28, -2, 56, 28, "#000", 6, ' fill-opacity="0.15"')
    if burnt:
        b += circle(10, -60, 18, "#1a1210", ' fill-opacity="0.7"') + circle(-14, 50, 14, "#1a1210",
                                                                            ' fill-opacity="0.6"')
    else:
        b += shine("M-28 -70 L28 -70", 4, 0.4)
    return g(top_shadow(b), f"translate({x},{y}) rotate({angle})")


def tree_top(x, y, r, leaf, leaf_d, bare=False):
    if bare:
        d = ""
        for i in range(7):
            a = math.radians(i * 51 + 10)
            d += f"M0 0 L{r * math.cos(a):.0f} {r * math.sin(a):.0f} "
        b = line(d, INK, 12) + line(d, "#4a3325", 6) + circle(0, 0, 10, "#4a3325", f' stroke="{INK}" stroke-width="4"')
        return g(drop_shadow(b, 12, 16, 0.3) + b, f"translate({x},{y})")
    b = ink(circle(0, 0, r, leaf_d) + circle(-r * 0.2, -r * 0.2, r * 0.75, leaf), 5)
    b += circle(-r * 0.35, -r * 0.35, r * 0.3, "#ffffff", ' fill-opacity="0.12"')
    return g(top_shadow(b, 14, 18, 0.35), f"translate({x},{y})")


def house_ruin(x, y, w, h, angle, roof, wall, rnd):
    """A house from above: a broken roof, part of it caved in to the floor."""
    b = ink(rect(-w / 2, -h / 2, w, h, wall, 6), 6)
    cut = rnd.range(0.35, 0.65)
    b += ink(p(f"M{-w / 2} {-h / 2} L{w / 2} {-h / 2} L{w / 2} {h * (cut - 0.5)} L{w * 0.1} {h * (cut - 0.3)} "
               f"L{-w * 0.2} {h * (cut - 0.55)} L{-w / 2} {h * (cut - 0.4)} Z", roof), 5)
    b += line(f"M{-w / 2} {-h / 2 + h * 0.15} L{w / 2} {-h / 2 + h * 0.15}", "#000", 3, ' stroke-opacity="0.25"')
    for _ in range(6):
        bx, by = rnd.range(-w * 0.4, w * 0.4), rnd.range(h * (cut - 0.3), h * 0.4)
        b += rect(bx, by, rnd.range(10, 26), rnd.range(8, 16), "#6a4a3a", 2, f' stroke="{INK}" stroke-width="2" '
                  f'transform="rotate({rnd.range(0, 90):.0f} {bx:.0f} {by:.0f})"')
    return g(top_shadow(b, 16, 20, 0.4), f"translate({x},{y}) rotate({angle})")


def crate_top(x, y, s, angle, fill=BROWN):
    b = ink(rect(-s / 2, -s / 2, s, s, fill, 4), 4) + line(f"M{-s / 2} {-s / 2} L{s / 2} {s / 2} M{s / 2} {-s / 2} "
                                                           f"L{-s / 2} {s / 2}", BROWN_D, 4)
    return g(top_shadow(b, 6, 8, 0.35), f"translate({x},{y}) rotate({angle})")


def barrel_top(x, y, r, fill=RUST):
    b = ink(circle(0, 0, r, fill), 4) + circle(0, 0, r * 0.65, "none", f' stroke="{INK}" stroke-width="2.5"')
    b += circle(-r * 0.3, -r * 0.3, r * 0.2, "#ffffff", ' fill-opacity="0.25"')
    return g(top_shadow(b, 6, 8, 0.35), f"translate({x},{y})")


def sandbags_arc(cx, cy, r, a0, a1, fill=SAND_D):
    b = ""
    n = int(abs(a1 - a0) / 9)
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / max(n, 1))
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        b += ink(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="26" ry="15" fill="{fill}" '
                 f'transform="rotate({math.degrees(a) + 90:.0f} {x:.0f} {y:.0f})"/>', 4)
    return drop_shadow(b, 6, 8, 0.3) + b


def crack_lines(rnd, n, color, width=3, avoid_yard=True):
    b = ""
    for _ in range(n):
        x, y = rnd.range(0, GW), rnd.range(0, GH)
        d = f"M{x:.0f} {y:.0f}"
        for _ in range(4):
            x += rnd.range(-40, 40)
            y += rnd.range(-40, 40)
            d += f" L{x:.0f} {y:.0f}"
        b += line(d, color, width, ' stroke-opacity="0.5"')
    return b


def ground_svg(base, roads_fill, road_edge, yard_fill, yard_edge, props, overlay, rnd, lane_color=None,
               texture="", yard=""):
    defs = overlay
    roads = ground_roads()
    b = rect(0, 0, GW, GH, base) + texture
    b += colored(road_paths(roads, 26), road_edge)
    b += circle(GCX, GCY, 340, road_edge)
    b += colored(road_paths(roads), roads_fill)
    b += circle(GCX, GCY, 326, roads_fill)
    if lane_color:
        for x0, y0, x1, y1, w in roads:
            b += (f'<path d="M{x0} {y0} L{x1} {y1}" fill="none" stroke="{lane_color}" stroke-width="8" '
                  'stroke-dasharray="50 60" stroke-opacity="0.8"/>')
        b += circle(GCX, GCY, 300, roads_fill)
    b += circle(GCX, GCY, 270, yard_fill) + circle(GCX, GCY, 270, "none", f' stroke="{yard_edge}" stroke-width="6" '
                                                                           'stroke-opacity="0.6"')
    b += yard + props
    b += rect(0, 0, GW, GH, "url(#tint)")
    b += rect(0, 0, GW, GH, "url(#vig)")
    return svg(GW, GH, b, defs)


def ground_overlay(top, bottom, top_a, bottom_a):
    return (f'<linearGradient id="tint" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}" '
            f'stop-opacity="{top_a}"/><stop offset="1" stop-color="{bottom}" stop-opacity="{bottom_a}"/>'
            '</linearGradient>'
            + rad_grad("vig", [(0.55, "#000000", 0), (1, "#000000", 0.45)], 0.5, 0.5, 0.75))


# Lots clear of the roads (x, y, w, h, angle) and spots for trees (x, y, r).
WEDGE_LOTS = ((250, 190, 210, 150, 8), (950, 190, 210, 150, -8), (140, 860, 160, 200, 90),
              (1060, 860, 160, 200, -88), (250, 1640, 220, 170, 5), (950, 1640, 220, 170, -5))
WEDGE_TREES = ((400, 440, 55), (800, 440, 55), (70, 1390, 60), (1130, 1390, 60), (380, 1820, 66),
               (830, 1820, 62), (60, 500, 46), (1140, 500, 46), (100, 1900, 50), (1100, 1900, 50))


def ground_chapter1():  # a ruined suburb street at dusk
    rnd = Rand(101)
    tex = speckle(rnd, 260, ["#5e6a2e", "#7a7a3a", "#4a5226", "#8a7a46"], 18, 60, 0.35)
    props = crack_lines(rnd, 40, "#1e1814", 3)
    # house ruins on the lots between the streets, with their fences
    for x, y, w, h, a in WEDGE_LOTS:
        roof = ["#6a3a30", "#5a4a44", "#7a4a33", "#4a3a3a"][int(rnd.range(0, 4)) % 4]
        props += house_ruin(x, y, w, h, a, roof, "#8a7a6a", rnd)
    for x0, y0, x1, y1 in ((60, 760, 330, 760), (870, 770, 1140, 770), (70, 1330, 330, 1350),
                           (870, 1340, 1130, 1330)):
        props += line(f"M{x0} {y0} L{x1} {y1}", INK, 12) + line(f"M{x0} {y0} L{x1} {y1}", "#a27a52", 6,
                                                                 ' stroke-dasharray="26 8"')
    for x, y, r in WEDGE_TREES:
        props += tree_top(x, y, r, "#6f7d3a", "#4f5a27", bare=rnd.next() < 0.4)
    for x, y in ((460, 120), (740, 560), (460, 1450), (740, 1880), (120, 640), (1080, 640)):  # street lamps
        props += circle(x, y, 70, "url(#lamp)") + ink(circle(x, y, 11, "#ffe6a8"), 4)
    props += car_top(280, 650, -42, "#3f6a8a", True) + car_top(1050, 1170, 110, "#b5542d", True)
    props += car_top(650, 300, 4, "#c9b089", False) + car_top(560, 1620, -6, "#5a7a4a", True)
    for _ in range(50):  # debris on the asphalt
        x, y = rnd.range(0, GW), rnd.range(0, GH)
        if near_road(x, y) and math.hypot(x - GCX, y - GCY) > 300:
            props += rect(x, y, rnd.range(6, 16), rnd.range(4, 10), "#5a4a40", 1, ' fill-opacity="0.8"')
    props += barrel_top(420, 1000 - 300, 18) + barrel_top(800, 1290, 18) + crate_top(330, 880, 40, 20)
    props += crate_top(880, 1120, 36, -15) + crate_top(860, 840, 30, 40)
    # the yard: packed dirt with tyre marks
    props += circle(GCX, GCY, 230, "none", ' stroke="#3a2a20" stroke-width="3" stroke-opacity="0.4" '
                                           'stroke-dasharray="20 30"')
    yard = road_marks(318, crosswalk)
    for x, y, r in ((520, 900, 50), (700, 1120, 36), (470, 1130, 28)):
        yard += f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.7:.0f}" fill="#2a1e16" fill-opacity="0.35"/>'
    yard += ink(circle(730, 880, 26, "#4a4440") + circle(730, 880, 18, "none", f' stroke="{INK}" '
                'stroke-width="2"'), 4) + line("M716 880 L744 880 M730 866 L730 894", INK, 2)
    for _ in range(14):  # scattered leaves and litter
        x, y = rnd.range(380, 820), rnd.range(780, 1220)
        if math.hypot(x - GCX, y - GCY) < 250:
            yard += f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="7" ry="4" fill="#a8693f" fill-opacity="0.7" ' \
                    f'transform="rotate({rnd.range(0, 180):.0f} {x:.0f} {y:.0f})"/>'
    overlay = ground_overlay("#3b2240", "#d9743f", 0.28, 0.18)
    overlay += rad_grad("lamp", [(0, "#ffd17a", 0.55), (1, "#ffb347", 0)])
    return ground_svg("#5a6530", "#3a3634", "#8a8276", "#6a5240", "#4a3a2c", props, overlay, rnd, "#e3c38c", tex,
                      yard)


def container_top(x, y, w, h, angle, color, snow=True):
    b = ink(rect(-w / 2, -h / 2, w, h, color, 4), 5)
    for i in range(1, 8):
        xx = -w / 2 + w * i / 8
        b += line(f"M{xx:.0f} {-h / 2 + 4} L{xx:.0f} {h / 2 - 4}", "#000", 3, ' stroke-opacity="0.25"')
    if snow:
        b += p(f"M{-w / 2 + 6} {-h / 2 + 6} Q{-w * 0.1} {-h / 2 + 30} {w * 0.3} {-h / 2 + 14} Q{w / 2 - 10} "
               f"{-h / 2 + 8} {w / 2 - 6} {-h / 2 + 20} L{w / 2 - 6} {-h / 2 + 6} Z", "#f0f6fa")
    return g(top_shadow(b, 16, 20, 0.3), f"translate({x},{y}) rotate({angle})")


def snow_pile(x, y, r):
    b = ink(f'<ellipse cx="0" cy="0" rx="{r}" ry="{r * 0.7:.0f}" fill="#e6eef4"/>', 4)
    b += f'<ellipse cx="{-r * 0.25:.0f}" cy="{-r * 0.2:.0f}" rx="{r * 0.5:.0f}" ry="{r * 0.3:.0f}" fill="#ffffff"/>'
    return g(top_shadow(b, 8, 10, 0.2), f"translate({x},{y})")


def ground_chapter2():  # a snowy industrial yard
    rnd = Rand(202)
    tex = speckle(rnd, 240, ["#ffffff", "#c8d6e0", "#b4c4d0"], 20, 70, 0.45)
    props = ""
    for x, y, w, h, a, c in ((250, 160, 300, 110, 2, "#5e6264"), (240, 290, 300, 110, -3, "#b5542d"),
                             (950, 160, 300, 110, -2, "#c8382e"), (960, 290, 300, 110, 4, "#3f6a8a"),
                             (140, 890, 300, 110, 90, "#6f7d3a"), (1060, 890, 300, 110, -88, "#3f8fd6"),
                             (250, 1600, 300, 110, -3, "#8a6a3a"), (240, 1730, 300, 110, 2, "#3f6a8a"),
                             (950, 1600, 300, 110, 4, "#b5542d"), (960, 1730, 300, 110, -2, "#5e6264")):
        props += container_top(x, y, w, h, a, c)
    # pipes along the yard's sides
    for y in (700, 1080):
        for x0, x1 in ((0, 270), (930, 1200)):
            props += line(f"M{x0} {y} L{x1} {y}", INK, 34) + line(f"M{x0} {y} L{x1} {y}", STEEL, 24)
            props += line(f"M{x0} {y - 6} L{x1} {y - 6}", "#ffffff", 5, ' stroke-opacity="0.5"')
            for x in range(x0 + 40, x1, 90):
                props += rect(x, y - 20, 14, 40, STEEL_D, 2, f' stroke="{INK}" stroke-width="3"')
    for x, y, r in ((400, 440, 60), (800, 440, 50), (80, 1390, 70), (1120, 1390, 56), (330, 1000, 40),
                    (870, 1000, 40), (80, 480, 56), (1120, 480, 54), (400, 1880, 50), (800, 1880, 56)):
        props += snow_pile(x, y, r)
    for x, y in ((430, 1050), (770, 960), (760, 1080)):
        props += barrel_top(x, y, 20, YELLOW_D)
    props += crate_top(400, 930, 44, 10, "#6a5240") + crate_top(820, 1160, 40, -20, "#6a5240")
    # tyre tracks in the snow
    for x0, y0, x1, y1, w in ground_roads():
        for off in (-30, 30):
            dx, dy = x1 - x0, y1 - y0
            n = math.hypot(dx, dy)
            ox, oy = -dy / n * off, dx / n * off
            (ax, ay), (bx, by) = road_outward(x0, y0, x1, y1, 290)  # the tracks stop at the yard
            props += line(f"M{ax + ox:.0f} {ay + oy:.0f} L{bx + ox:.0f} {by + oy:.0f}", "#6a747c", 10,
                          ' stroke-opacity="0.5" stroke-dasharray="14 6"')
    yard = f'<clipPath id="yc"><circle cx="{GCX}" cy="{GCY}" r="268"/></clipPath><g clip-path="url(#yc)">'
    for k in range(-3, 4):
        yard += line(f"M{GCX + k * 90} {GCY - 280} L{GCX + k * 90} {GCY + 280}", "#7e8890", 3)
        yard += line(f"M{GCX - 280} {GCY + k * 90} L{GCX + 280} {GCY + k * 90}", "#7e8890", 3)
    yard += "</g>"
    yard += circle(GCX, GCY, 236, "none", f' stroke="{YELLOW}" stroke-width="14" stroke-dasharray="40 28" '
                   'stroke-opacity="0.75"')
    for a0 in range(0, 360, 45):
        a = math.radians(a0 + 22)
        yard += snow_pile(GCX + 262 * math.cos(a), GCY + 262 * math.sin(a), 34)
    overlay = ground_overlay("#3a4a6a", "#d9a07a", 0.22, 0.12)
    return ground_svg("#d6e2ea", "#8a949c", "#5e6870", "#a8b2ba", "#6e7880", props, overlay, rnd, None, tex, yard)


def tent_top(x, y, w, h, angle, color):
    b = ink(p(f"M{-w / 2} {-h / 2} L{w / 2} {-h / 2} L{w / 2} {h / 2} L{-w / 2} {h / 2} Z", color), 5)
    b += p(f"M{-w / 2} {-h / 2} L{w / 2} {-h / 2} L{w / 2} 0 L{-w / 2} 0 Z", "#000", ' fill-opacity="0.15"')
    b += line(f"M{-w / 2} 0 L{w / 2} 0", INK, 4)
    b += line(f"M{-w / 2 - 16} {-h / 2 - 16} L{-w / 2} {-h / 2} M{w / 2 + 16} {-h / 2 - 16} L{w / 2} {-h / 2} "
              f"M{-w / 2 - 16} {h / 2 + 16} L{-w / 2} {h / 2} M{w / 2 + 16} {h / 2 + 16} L{w / 2} {h / 2}", INK, 2)
    return g(top_shadow(b, 14, 18, 0.35), f"translate({x},{y}) rotate({angle})")


def rock_top(x, y, r, rnd, fill="#a07a52"):
    pts = []
    for i in range(7):
        a = math.radians(i * 360 / 7 + rnd.range(-12, 12))
        rr = r * rnd.range(0.75, 1.1)
        pts.append(f"{x + rr * math.cos(a):.0f},{y + rr * 0.8 * math.sin(a):.0f}")
    d = "M" + " L".join(pts) + " Z"
    b = ink(p(d, fill), 4) + shine(f"M{x - r * 0.5:.0f} {y - r * 0.2:.0f} L{x - r * 0.1:.0f} {y - r * 0.5:.0f}", 4, 0.35)
    return drop_shadow(b, 8, 10, 0.35) + b


def scorch(x, y, r):
    return (f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.8:.0f}" fill="#1e1410" fill-opacity="0.45"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{r * 0.55:.0f}" ry="{r * 0.45:.0f}" fill="#120c0a" fill-opacity="0.5"/>')


def ground_chapter3():  # a scorched desert outpost
    rnd = Rand(303)
    tex = speckle(rnd, 200, ["#e8c88a", "#b98a52", "#a8763e"], 30, 90, 0.35)
    for _ in range(40):  # wind ripples
        x, y = rnd.range(0, GW), rnd.range(0, GH)
        tex += line(f"M{x:.0f} {y:.0f} q40 -14 80 0 q40 14 80 0", "#a8763e", 3, ' stroke-opacity="0.35"')
    props = crack_lines(rnd, 60, "#7a5232", 3)
    for x, y, w, h, a, c in ((250, 200, 200, 150, -6, "#8a8a5a"), (950, 200, 200, 150, 8, "#a89a6a"),
                             (140, 860, 150, 190, 4, "#8a8a5a"), (250, 1640, 220, 150, 4, "#a89a6a"),
                             (950, 1640, 220, 150, -6, "#7a7a4a")):
        props += tent_top(x, y, w, h, a, c)
    props += sandbags_arc(GCX, GCY, 300, 200, 250) + sandbags_arc(GCX, GCY, 300, 290, 340)
    props += sandbags_arc(GCX, GCY, 300, 20, 65) + sandbags_arc(GCX, GCY, 300, 115, 160)
    for x, y, r in ((430, 380, 40), (820, 400, 34), (90, 1000, 50), (1120, 1010, 44), (430, 1760, 46),
                    (800, 1800, 40), (950, 260, 30), (120, 1260, 36), (1100, 1250, 40)):
        props += rock_top(x, y, r, rnd)
    for x, y, r in ((520, 470, 70), (760, 1500, 80), (330, 1120, 60), (900, 760, 66), (640, 200, 60)):
        props += scorch(x, y, r)
    for x, y in ((420, 760), (450, 800), (780, 1260), (400, 1240)):
        props += barrel_top(x, y, 18, OLIVE_D)
    props += car_top(340, 1350, -60, "#8a7a5a", True) + car_top(880, 640, 40, "#6a6a4a", True)
    props += crate_top(860, 1220, 40, 25, "#8a6a3a") + crate_top(320, 880, 36, -10, "#8a6a3a")
    # a watch tower's platform by the yard
    tw = ink(rect(-50, -50, 100, 100, "#7a5a3a", 6) + line("M-50 -50 L50 50 M50 -50 L-50 50", "#5a3b27", 6), 5)
    props += g(top_shadow(tw, 20, 26, 0.4), "translate(1070,860) rotate(10)")
    yard = circle(GCX, GCY, 200, "none", ' stroke="#8a6440" stroke-width="26" stroke-opacity="0.25"')
    for _ in range(30):
        x, y = rnd.range(400, 800), rnd.range(800, 1200)
        if math.hypot(x - GCX, y - GCY) < 240:
            a = rnd.range(0, 180)
            yard += f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="9" ry="5" fill="#7a5a3a" fill-opacity="0.45" ' \
                    f'transform="rotate({a:.0f} {x:.0f} {y:.0f})"/>'
    overlay = ground_overlay("#8a3b1f", "#f2b56b", 0.2, 0.14)
    return ground_svg("#d0a468", "#a07a4e", "#7a5a3a", "#b88e5a", "#8a6440", props, overlay, rnd, None, tex, yard)


def main_battle():
    write("battle/ground_chapter1.svg", ground_chapter1())
    write("battle/ground_chapter2.svg", ground_chapter2())
    write("battle/ground_chapter3.svg", ground_chapter3())


# ---------------------------------------------------------------------------------------------------------
# Warning banner and button sparks (UI skeletons: 100 canvas px a unit). Every slot starts empty and each
# animation keys its parts on at the start and off at the end, so nothing shows before or after a play.
# ---------------------------------------------------------------------------------------------------------

WARNING = {  # plate colours, lettering, lettering colour
    "enemy": ((RED, RED_D, "#ff8a6a"), "ENEMIES INCOMING", "#fff1c0"),
    "elite": ((PURPLE, PURPLE_D, PURPLE_L), "ELITE ATTACK", "#ffe08a"),
    "boss": (("#6a1014", "#2a0a0c", RED), "BOSS APPROACHING", "#ffd17a"),
}


def hazard_stripes(x, y, w, h, a="#f2b632", b_="#2a1b14"):
    cid = f"hz{int(x)}_{int(y)}"
    body = rect(x, y, w, h, a)
    for i in range(-2, int(w / 28) + 3):
        x0 = x + i * 28
        body += p(f"M{x0} {y + h} L{x0 + 14} {y + h} L{x0 + 14 + h} {y} L{x0 + h} {y} Z", b_)
    return (f'<clipPath id="{cid}"><rect x="{x}" y="{y}" width="{w}" height="{h}"/></clipPath>'
            f'<g clip-path="url(#{cid})">{body}</g>')


def warning_plate(kind):
    (base, dark, light), _, _ = WARNING[kind]
    w, h = 1000, 240
    defs = lin_grad("wp", [(0, light), (0.3, base), (1, dark)])
    b = p(f"M40 20 L{w - 40} 20 L{w - 4} {h / 2} L{w - 40} {h - 20} L40 {h - 20} L4 {h / 2} Z", INK)
    b += p(f"M46 30 L{w - 46} 30 L{w - 16} {h / 2} L{w - 46} {h - 30} L46 {h - 30} L16 {h / 2} Z", "url(#wp)")
    b += hazard_stripes(60, 36, 880, 22) + hazard_stripes(60, h - 58, 880, 22)
    b += line(f"M60 36 L940 36 M60 58 L940 58 M60 {h - 58} L940 {h - 58} M60 {h - 36} L940 {h - 36}", INK, 4)
    b += rect(60, 62, 880, h - 124, dark, 0, ' fill-opacity="0.55"')
    return svg(w, h, b, defs)


def warning_text(kind):
    _, word, fill = WARNING[kind]
    w, h = 820, 130
    size = min(66, int(620 / (len(word) * 0.78)))  # bold capitals are about 0.78 em wide with the spacing
    return svg(w, h, text(w / 2, 65 + size * 0.36, size, word, fill, INK, 12, extra=' letter-spacing="3"'))


def alert_sign():
    b = ink(p("M48 6 L91 84 L5 84 Z", YELLOW), 6) + line("M48 30 L48 56", INK, 11) + circle(48, 71, 6, INK)
    return svg(96, 90, b)


def alert_skull():
    return svg(96, 90, g(skull(0, 0, 1.0, "#e8dcc6", RED), "translate(48,44)"))


def spark_star(color, core="#ffffff"):
    b = p(star(40, 40, 38, 8, 4, -90), color) + p(star(40, 40, 22, 5, 4, -45), color, ' fill-opacity="0.7"')
    b += circle(40, 40, 8, core)
    return svg(80, 80, b)


def spark_ring(color):
    defs = rad_grad("sr", [(0.6, color, 0), (0.85, color, 0.85), (1, color, 0)], 0.5, 0.5, 0.5)
    return svg(520, 200, f'<ellipse cx="260" cy="100" rx="258" ry="98" fill="url(#sr)"/>', defs)


def spark_puff():
    """A dark puff of bad luck."""
    b = ""
    for x, y, r in ((30, 44, 20), (50, 32, 22), (54, 52, 18), (36, 28, 14)):
        b += circle(x, y, r, "#5a1a2e", f' stroke="{INK}" stroke-width="3"')
    b += circle(44, 40, 16, "#8e2a44") + circle(40, 34, 6, "#c04060", ' fill-opacity="0.6"')
    return svg(80, 80, b)


def spark_flare(color):
    defs = rad_grad("sf", [(0, "#ffffff", 0.95), (0.3, color, 0.7), (1, color, 0)])
    b = circle(150, 150, 150, "url(#sf)")
    for i in range(8):
        a = math.radians(i * 45)
        b += p(f"M150 150 L{150 + 150 * math.cos(a - 0.06):.1f} {150 + 150 * math.sin(a - 0.06):.1f} "
               f"L{150 + 150 * math.cos(a + 0.06):.1f} {150 + 150 * math.sin(a + 0.06):.1f} Z", "#fff8d0",
               ' fill-opacity="0.35"')
    return svg(300, 300, b, defs)


def minor_text():
    return svg(260, 80, text(130, 60, 50, "LUCKY!", "#c8f08a", INK, 9))


SPARK = {  # star colour, ring colour, number of sparks, their spread
    "normal": ("#fff4d6", "#ffe8b0", 8, 1.0),
    "minor": ("#b8f07a", "#8be04a", 10, 1.1),
    "big": ("#ffd84a", "#ffb020", 14, 1.3),
    "bad": ("#ff6a5a", "#b02a4a", 8, 0.9),
}


def spark_parts():
    for kind in WARNING:
        write(f"warning/plate_{kind}.svg", warning_plate(kind))
        write(f"warning/text_{kind}.svg", warning_text(kind))
    write("warning/alert.svg", alert_sign())
    write("warning/skull.svg", alert_skull())
    for kind, (sc, rc, _, _) in SPARK.items():
        write(f"spark/star_{kind}.svg", spark_star(sc))
        write(f"spark/ring_{kind}.svg", spark_ring(rc))
    write("spark/minor_text.svg", minor_text())
    write("spark/puff_bad.svg", spark_puff())
    write("spark/flare_big.svg", spark_flare("#ffd84a"))


def col(t, a):
    return {"time": t, "color": f"ffffff{int(round(a * 255)):02x}"}


def att(t, name):
    return {"time": t, "name": name}


def warning_skeleton():
    art = "art/warning/"
    data = {
        "defaultMix": 0,
        "bones": [{"name": "root"}, {"name": "banner", "parent": "root"}, {"name": "text", "parent": "banner"},
                  {"name": "alert_l", "parent": "banner", "x": -3.85},
                  {"name": "alert_r", "parent": "banner", "x": 3.85}],
        "slots": [{"name": "plate", "bone": "banner"}, {"name": "text", "bone": "text"},
                  {"name": "alert_l", "bone": "alert_l"}, {"name": "alert_r", "bone": "alert_r"}],
        "animations": {},
    }
    end = 2.0
    off = 1.98
    for kind in WARNING:
        sign = art + ("skull" if kind == "boss" else "alert")
        parts = {"plate": art + f"plate_{kind}", "text": art + f"text_{kind}", "alert_l": sign, "alert_r": sign}
        slots = {}
        for slot, sprite in parts.items():
            slots[slot] = {"attachment": [att(0, sprite), att(off, None)],
                           "color": [col(0, 0), col(0.15, 1), col(1.7, 1), col(off, 0)]}
        bones = {
            "banner": {"translate": k_xy((0, -11, 0), (0.28, 0.35, 0), (0.4, 0, 0), (1.65, 0, 0), (1.72, -0.3, 0),
                                         (end, 11, 0)),
                       "scale": k_xy((0, 1, 0.7), (0.4, 1, 1.08), (0.5, 1, 1), (end, 1, 1))},
            "text": {"scale": k_xy((0, 1, 1), (0.45, 1, 1), (0.6, 1.06, 1.06), (0.8, 1, 1), (1.05, 1.04, 1.04),
                                   (1.3, 1, 1), (end, 1, 1))},
            "alert_l": {"rotate": k_rot((0, 0), (0.5, 0), (0.65, 12), (0.8, -12), (0.95, 8), (1.1, 0), (end, 0)),
                        "scale": k_xy((0, 0, 0), (0.4, 0, 0), (0.55, 1.3, 1.3), (0.7, 1, 1), (end, 1, 1))},
            "alert_r": {"rotate": k_rot((0, 0), (0.5, 0), (0.65, -12), (0.8, 12), (0.95, -8), (1.1, 0), (end, 0)),
                        "scale": k_xy((0, 0, 0), (0.45, 0, 0), (0.6, 1.3, 1.3), (0.75, 1, 1), (end, 1, 1))},
        }
        if kind == "boss":  # the boss banner shakes
            bones["root"] = {"translate": k_xy((0, 0, 0), (0.45, 0, 0), (0.5, 0.06, -0.04), (0.55, -0.06, 0.04),
                                               (0.6, 0.05, 0), (0.65, -0.04, 0.03), (0.7, 0, 0), (end, 0, 0))}
        data["animations"][kind] = {"duration": end, "bones": bones, "slots": slots}
    return data


def spark_skeleton(kind):
    sc, rc, n, spread = SPARK[kind]
    art = "art/spark/"
    end = 1.2
    off = 1.18
    bones = [{"name": "root"}, {"name": "ring", "parent": "root"}]
    slots = [{"name": "ring", "bone": "ring"}]
    anim_bones = {"ring": {"scale": k_xy((0, 0.7, 0.7), (0.35, 1.05, 1.05), (end, 1.2, 1.2))}}
    anim_slots = {"ring": {"attachment": [att(0, art + f"ring_{kind}"), att(off, None)],
                           "color": [col(0, 0), col(0.15, 1), col(0.6, 0.8), col(off, 0)]}}
    rnd = Rand(len(kind) * 7 + n)
    for i in range(n):
        a = 2 * math.pi * i / n + rnd.range(-0.2, 0.2)
        # start on the rim of a 460 x 130 button, fly outward
        x0, y0 = 2.2 * math.cos(a), 0.62 * math.sin(a)
        x1, y1 = x0 * (1 + 0.12 * spread) + 0.3 * spread * math.cos(a), y0 * (1 + 0.5 * spread) + 0.35 * spread * \
            math.sin(a)
        name = f"spark{i + 1}"
        t0 = round(0.05 + 0.25 * rnd.next(), 2)
        s = round(rnd.range(0.6, 1.1) * (1.2 if kind == "big" else 1), 2)
        bones.append({"name": name, "parent": "root", "x": round(x0, 3), "y": round(y0, 3)})
        slots.append({"name": name, "bone": name})
        anim_bones[name] = {
            "translate": k_xy((0, 0, 0), (t0, 0, 0), (end, round(x1 - x0, 3), round(y1 - y0, 3))),
            "scale": k_xy((0, 0, 0), (t0, 0, 0), (t0 + 0.2, s, s), (t0 + 0.6, s * 0.8, s * 0.8), (end, 0, 0)),
            "rotate": k_rot((0, 0), (t0, 0), (end, 90 if i % 2 else -90)),
        }
        part = "puff_bad" if kind == "bad" and i % 2 == 0 else f"star_{kind}"
        anim_slots[name] = {"attachment": [att(0, art + part), att(off, None)]}
    if kind == "big":  # a flash behind the button
        bones.insert(1, {"name": "flare", "parent": "root"})
        slots.insert(0, {"name": "flare", "bone": "flare"})
        anim_bones["flare"] = {"scale": k_xy((0, 0.3, 0.3), (0.25, 1.6, 1.2), (end, 2.2, 1.4)),
                               "rotate": k_rot((0, 0), (end, 30))}
        anim_slots["flare"] = {"attachment": [att(0, art + "flare_big"), att(off, None)],
                               "color": [col(0, 0), col(0.12, 0.8), col(0.5, 0.5), col(off, 0)]}
    if kind == "minor":
        bones.append({"name": "minor_text", "parent": "root", "y": 1.0})
        slots.append({"name": "minor_text", "bone": "minor_text"})
        anim_bones["minor_text"] = {"scale": k_xy((0, 0, 0), (0.1, 0, 0), (0.3, 1.2, 1.2), (0.45, 1, 1),
                                                  (end, 1, 1))}
        anim_slots["minor_text"] = {"attachment": [att(0, art + "minor_text"), att(off, None)],
                                    "color": [col(0, 1), col(0.9, 1), col(off, 0)]}
    return {"defaultMix": 0, "bones": bones, "slots": slots,
            "animations": {"animation": {"duration": end, "bones": anim_bones, "slots": anim_slots}}}


def main_battle_skeletons():
    spark_parts()
    write_json("warning_banner", warning_skeleton())
    for kind in SPARK:
        write_json(f"spark_{kind}", spark_skeleton(kind))


# ---------------------------------------------------------------------------------------------------------
# Enemy looks (assets/art/enemy/<EnemyId>, assets/skeletons/enemy_<EnemyId>.json). Every kind is one body
# plan (bone lengths in design units, a figure of about 240) dressed in a chapter's costume; the parts are
# scaled so the figure stands its height in world units, outlines stay 3 to 5 px. Looks face left; the
# root bone is at the feet, "aim" at the chest. Parts hang from their joint at the image centre.
# ---------------------------------------------------------------------------------------------------------

# Body plans: height (world units), leg length and width, torso length and width, build, head radius,
# arm length and width, arm style, arms' rest angle, torso lean, head tilt, walk cycle seconds.
BODY = {
    "shambler": dict(H=1.2, leg=78, leg_w=22, torso=82, torso_w=62, build="normal", head=30, arm=78, arm_w=17,
                     hand="claw", arm_rot=-78, lean=8, head_rot=-4, cycle=1.2, ink=3.0),
    "runner": dict(H=1.1, leg=90, leg_w=17, torso=76, torso_w=52, build="lean", head=27, arm=80, arm_w=14,
                   hand="claw", arm_rot=-30, lean=38, head_rot=-30, cycle=0.75, ink=3.0),
    "bloated": dict(H=1.25, leg=60, leg_w=28, torso=96, torso_w=96, build="belly", head=25, arm=66, arm_w=22,
                    hand="claw", arm_rot=-55, lean=-6, head_rot=4, cycle=1.5, ink=3.0),
    "armoured": dict(H=1.24, leg=80, leg_w=25, torso=86, torso_w=74, build="normal", head=31, arm=76, arm_w=21,
                     hand="claw", arm_rot=-72, lean=4, head_rot=0, cycle=1.25, ink=3.2),
    "longarm": dict(H=1.24, leg=94, leg_w=16, torso=84, torso_w=50, build="lean", head=26, arm=132, arm_w=13,
                    hand="long", arm_rot=-48, lean=18, head_rot=-12, cycle=1.3, ink=3.0),
    "brute": dict(H=1.8, leg=72, leg_w=32, torso=100, torso_w=122, build="broad", head=24, arm=100, arm_w=32,
                  hand="fist", arm_rot=-40, lean=16, head_rot=-10, cycle=1.5, ink=3.8),
    "spitter": dict(H=1.76, leg=70, leg_w=28, torso=104, torso_w=106, build="sacs", head=28, arm=76, arm_w=20,
                    hand="claw", arm_rot=-66, lean=20, head_rot=-16, cycle=1.45, ink=3.6),
    "blade": dict(H=1.8, leg=98, leg_w=21, torso=92, torso_w=66, build="normal", head=28, arm=92, arm_w=18,
                  hand="blade", arm_rot=-70, lean=10, head_rot=-6, cycle=1.3, ink=3.8),
    "tank": dict(H=2.5, leg=68, leg_w=38, torso=112, torso_w=150, build="hulk", head=26, arm=104, arm_w=38,
                 hand="fist", arm_rot=-36, lean=14, head_rot=-8, cycle=1.8, ink=4.6),
    "titan": dict(H=2.62, leg=94, leg_w=32, torso=102, torso_w=112, build="broad", head=30, arm=98, arm_w=28,
                  hand="club", arm_rot=-30, lean=6, head_rot=-4, cycle=1.7, ink=4.8),
}
KINDS = ["shambler", "runner", "bloated", "armoured", "longarm", "brute", "spitter", "blade", "tank", "titan"]

# Chapter skins: zombie flesh, wound colour, eye glow, the dirt they rise from.
CH_SKIN = {
    1: dict(skin="#8fae5a", skin_d="#5e7a36", wound="#8e2219", eye="#f2f06a", dirt="#5a3f2a", dirt_l="#7a5a3e"),
    2: dict(skin="#a6c2c0", skin_d="#6d8c8c", wound="#5a2a44", eye="#8ff0ff", dirt="#d8e4ec", dirt_l="#ffffff"),
    3: dict(skin="#9a8f84", skin_d="#685e56", wound="#6a2a1a", eye="#ffb030", dirt="#c89a5e", dirt_l="#e6c48a"),
}

# Costumes per chapter and kind: shirt, pants, shoes, head wear, torso details, sleeve and trouser
# length (fractions), and the special prop colours.
COSTUME = {
    1: {
        "shambler": dict(shirt="#b5542d", pants="#3f5a7a", shoe=BROWN_D, hat="hair", det=["plaid", "tear", "blood"],
                         sleeve=0.5, trousers=0.9),
        "runner": dict(shirt="#3f9a93", pants="#5e6264", shoe="#e8e8e2", hat="hood", det=["pocket", "blood"],
                       sleeve=0.95, trousers=1.0),
        "bloated": dict(shirt="#e8e0c8", pants="#6a4a30", shoe="skin", hat="bald", det=["stain", "stitch"],
                        sleeve=0.2, trousers=0.45),
        "armoured": dict(shirt="#34404f", pants="#222b36", shoe="#1a1a1a", hat="riot", det=["vest", "badge"],
                         sleeve=0.6, trousers=1.0),
        "longarm": dict(shirt="#d8d4c8", pants="#2a2c2e", shoe="#1a1a1a", hat="combover", det=["tie", "blood"],
                        sleeve=0.45, trousers=0.95),
        "brute": dict(shirt="#b5542d", pants="#3f5f8a", shoe=BROWN_D, hat="cap", det=["overalls", "plaid", "tear"],
                      sleeve=0.35, trousers=1.0),
        "spitter": dict(shirt="#6f7d3a", pants="#4a3a2c", shoe="skin", hat="bald", det=["sacs_g"],
                        sleeve=0.0, trousers=0.5, glow="#c8f04a"),
        "blade": dict(shirt="#efe8d8", pants="#3a3634", shoe="#1a1a1a", hat="butcher", det=["apron", "blood"],
                      sleeve=0.4, trousers=1.0, blade="cleaver"),
        "tank": dict(shirt="#c98a7a", pants="#4a3a2c", shoe="skin", hat="bald", det=["stitch", "patches", "chain"],
                     sleeve=0.0, trousers=0.55),
        "titan": dict(shirt="#3a2a24", pants="#2c3a4a", shoe="#1a1a1a", hat="mohawk", det=["jacket", "spikes"],
                      sleeve=0.6, trousers=1.0, club="stop"),
    },
    2: {
        "shambler": dict(shirt="#e07a2a", pants="#3f5a7a", shoe="#2a2c2e", hat="beanie", det=["parka", "frost"],
                         sleeve=0.85, trousers=1.0),
        "runner": dict(shirt="#6a7480", pants="#3a3e44", shoe="#2a2c2e", hat="frostbald", det=["hivis", "frost"],
                       sleeve=0.9, trousers=1.0),
        "bloated": dict(shirt="#3f6a8a", pants="#2a3640", shoe="#2a2c2e", hat="ushanka", det=["puffer", "frost"],
                        sleeve=0.7, trousers=0.9),
        "armoured": dict(shirt="#6a4a30", pants="#3a3e44", shoe="#2a2c2e", hat="welder", det=["plate", "frost"],
                         sleeve=0.7, trousers=1.0),
        "longarm": dict(shirt="#5e6a3a", pants="#4a5226", shoe="#2a2c2e", hat="frostbald",
                        det=["coverall", "scarf", "frost"], sleeve=0.5, trousers=1.0),
        "brute": dict(shirt="#2c4a6a", pants="#2c4a6a", shoe="#2a2c2e", hat="hardhat",
                      det=["overalls", "ice", "frost"], sleeve=0.3, trousers=1.0),
        "spitter": dict(shirt="#4a5660", pants="#2a3640", shoe="#2a2c2e", hat="frostbald", det=["sacs_b", "frost"],
                        sleeve=0.0, trousers=0.6, glow="#7ae0f0"),
        "blade": dict(shirt="#e07a2a", pants="#3a3e44", shoe="#2a2c2e", hat="hardhat", det=["hivis", "frost"],
                      sleeve=0.9, trousers=1.0, blade="pickaxe"),
        "tank": dict(shirt="#6e7476", pants="#3a3e44", shoe="#2a2c2e", hat="frostbald",
                     det=["boiler", "ice", "frost"], sleeve=0.0, trousers=0.7, glow="#ff8a3a"),
        "titan": dict(shirt="#7a5a3e", pants="#3a3e44", shoe="#2a2c2e", hat="furhood", det=["furcoat", "frost"],
                      sleeve=0.85, trousers=1.0, club="wrench"),
    },
    3: {
        "shambler": dict(shirt="#3f4a7a", pants="#2c3450", shoe="skin", hat="shemagh", det=["robe", "burn"],
                         sleeve=0.8, trousers=0.7),
        "runner": dict(shirt="#e2d6b8", pants="#e2d6b8", shoe="skin", hat="mummy", det=["bandage"],
                       sleeve=0.0, trousers=0.0),
        "bloated": dict(shirt="#5a6a7a", pants="#4a3a2c", shoe="skin", hat="bald_sun", det=["blister", "burn"],
                        sleeve=0.3, trousers=0.5),
        "armoured": dict(shirt="#5e6a3a", pants="#4f5a27", shoe="#3b2619", hat="army", det=["camo", "flak"],
                         sleeve=0.6, trousers=1.0),
        "longarm": dict(shirt="#a83a2a", pants="#4a3a2c", shoe="skin", hat="widehat", det=["poncho"],
                        sleeve=0.3, trousers=0.8),
        "brute": dict(shirt="#6a4a30", pants="#5a4a30", shoe="#3b2619", hat="gasmask", det=["tyre", "scrap"],
                      sleeve=0.0, trousers=1.0),
        "spitter": dict(shirt="#8a7a4a", pants="#5a4a30", shoe="skin", hat="bald_sun", det=["sacs_o", "burn"],
                        sleeve=0.0, trousers=0.5, glow="#ffb030"),
        "blade": dict(shirt="#5a4a30", pants="#6a5a3a", shoe="#3b2619", hat="goggles", det=["scarf_r", "strap"],
                      sleeve=0.5, trousers=1.0, blade="machete"),
        "tank": dict(shirt="#e2d6b8", pants="#e2d6b8", shoe="skin", hat="mummy", det=["bandage", "scrap", "spikes"],
                     sleeve=0.0, trousers=0.0),
        "titan": dict(shirt="#5e6a3a", pants="#4a3a2c", shoe="#3b2619", hat="gasmask", det=["drum", "burn", "ember"],
                      sleeve=0.5, trousers=1.0, club="girder"),
    },
}


def darker(c, f=0.72):
    r, g_, b_ = int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)
    return f"#{int(r * f):02x}{int(g_ * f):02x}{int(b_ * f):02x}"


def lighter(c, f=0.35):
    r, g_, b_ = int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)
    return f"#{int(r + (255 - r) * f):02x}{int(g_ + (255 - g_) * f):02x}{int(b_ + (255 - b_) * f):02x}"


class Look:
    """One enemy kind's body plan, costume and chapter skin, with the outline width in design units."""

    def __init__(self, kind, chapter):
        self.kind, self.chapter = kind, chapter
        self.b = BODY[kind]
        self.c = dict(CH_SKIN[chapter])
        self.c.update(COSTUME[chapter][kind])
        if "skin_over" in self.c:
            self.c["skin"], self.c["skin_d"] = self.c["skin_over"], darker(self.c["skin_over"])
        b = self.b
        lean = math.radians(b["lean"])
        design_h = b["leg"] + b["torso"] * math.cos(lean) + 2.1 * b["head"]
        self.s = b["H"] * PPU / design_h  # px per design unit
        self.u = self.s / PPU  # world units per design unit
        self.w = b["ink"] / self.s  # outline width in design units

    def ink(self, body, k=1.0):
        return ink(body, self.w * k)

    def line(self, d, color, k=1.0, extra=""):
        return line(d, color, self.w * k, extra)


def limb(x0, y0, x1, y1, w0, w1):
    """A tapered limb from (x0, y0) to (x1, y1) with rounded ends."""
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy) or 1
    nx, ny = -dy / n, dx / n
    a = (x0 + nx * w0 / 2, y0 + ny * w0 / 2)
    b_ = (x1 + nx * w1 / 2, y1 + ny * w1 / 2)
    c = (x1 - nx * w1 / 2, y1 - ny * w1 / 2)
    d = (x0 - nx * w0 / 2, y0 - ny * w0 / 2)
    return (f"M{a[0]:.1f} {a[1]:.1f} L{b_[0]:.1f} {b_[1]:.1f} A{w1 / 2:.1f} {w1 / 2:.1f} 0 0 1 {c[0]:.1f} "
            f"{c[1]:.1f} L{d[0]:.1f} {d[1]:.1f} A{w0 / 2:.1f} {w0 / 2:.1f} 0 0 1 {a[0]:.1f} {a[1]:.1f} Z")


def jag(x0, x1, y, n, amp):
    """A torn hem from x1 back to x0 at height y (a path continuation)."""
    pts = []
    for i in range(n + 1):
        x = x1 + (x0 - x1) * i / n
        pts.append(f"L{x:.1f} {y + (amp if i % 2 else 0):.1f}")
    return " ".join(pts)


def e_leg(lk, front):
    b, c = lk.b, lk.c
    L, w = b["leg"], b["leg_w"]
    skin = c["skin"] if front else c["skin_d"]
    pants = c["pants"] if front else darker(c["pants"])
    out = ""
    shin = limb(0, 0, 0, L * 0.86, w, w * 0.78)
    out += lk.ink(p(shin, skin))
    t = c["trousers"]
    if t > 0:
        ty = L * 0.86 * t
        d = f"M{-w / 2 - 1:.1f} {-w * 0.3:.1f} L{w / 2 + 1:.1f} {-w * 0.3:.1f} L{w * 0.42:.1f} {ty:.1f} "
        d += jag(-w * 0.42, w * 0.42, ty, 4, w * 0.18 if t < 0.95 else 0) + " Z"
        out += lk.ink(p(d, pants))
        if "bandage" in c["det"]:
            pass
        out += shade(f"M{w * 0.1:.1f} 0 L{w / 2:.1f} 0 L{w * 0.4:.1f} {ty:.1f} L{w * 0.1:.1f} {ty:.1f} Z", 0.18)
    if "bandage" in c["det"]:
        for i in range(5):
            y = L * (0.05 + i * 0.17)
            out += lk.line(f"M{-w * 0.48:.1f} {y:.1f} L{w * 0.48:.1f} {y + w * 0.3:.1f}", "#c8bb98", 0.8)
    # the foot points forward (left)
    fy = L * 0.86
    if c["shoe"] == "skin":
        foot = (f"M{w * 0.4:.1f} {fy - 4:.1f} L{w * 0.42:.1f} {L:.1f} L{-w * 1.25:.1f} {L:.1f} "
                f"Q{-w * 1.4:.1f} {fy + 2:.1f} {-w * 0.5:.1f} {fy - 4:.1f} Z")
        out += lk.ink(p(foot, skin))
        out += lk.line(f"M{-w * 0.95:.1f} {L - 1:.1f} L{-w * 0.95:.1f} {L - 6:.1f}", INK, 0.6)
    else:
        shoe = c["shoe"] if front else darker(c["shoe"])
        foot = (f"M{w * 0.5:.1f} {fy - 6:.1f} L{w * 0.52:.1f} {L:.1f} L{-w * 1.3:.1f} {L:.1f} "
                f"Q{-w * 1.45:.1f} {fy:.1f} {-w * 0.5:.1f} {fy - 6:.1f} Z")
        out += lk.ink(p(foot, shoe))
        out += lk.line(f"M{-w * 1.3:.1f} {L - 3:.1f} L{w * 0.5:.1f} {L - 3:.1f}", darker(shoe, 0.6), 0.5)
    return out, L + w


def torso_shape(lk):
    b = lk.b
    T, W, build = b["torso"], b["torso_w"], b["build"]
    if build == "lean":
        return (f"M{-W * 0.4:.1f} {6:.1f} L{W * 0.4:.1f} {6:.1f} L{W * 0.5:.1f} {-T * 0.82:.1f} "
                f"Q{W * 0.4:.1f} {-T:.1f} 0 {-T:.1f} Q{-W * 0.45:.1f} {-T:.1f} {-W * 0.5:.1f} {-T * 0.8:.1f} Z")
    if build in ("broad", "hulk"):
        hump = 1.12 if build == "hulk" else 1.0
        return (f"M{-W * 0.3:.1f} 8 L{W * 0.3:.1f} 8 L{W * 0.52:.1f} {-T * 0.7:.1f} "
                f"Q{W * 0.55:.1f} {-T * hump:.1f} {W * 0.1:.1f} {-T * hump:.1f} "
                f"Q{-W * 0.5:.1f} {-T * 1.02:.1f} {-W * 0.55:.1f} {-T * 0.72:.1f} Z")
    if build in ("belly", "sacs"):
        return (f"M{-W * 0.3:.1f} 8 L{W * 0.3:.1f} 8 Q{W * 0.55:.1f} {-T * 0.4:.1f} {W * 0.35:.1f} {-T * 0.86:.1f} "
                f"Q{W * 0.2:.1f} {-T:.1f} {-W * 0.05:.1f} {-T:.1f} Q{-W * 0.32:.1f} {-T:.1f} {-W * 0.38:.1f} "
                f"{-T * 0.8:.1f} Q{-W * 0.62:.1f} {-T * 0.45:.1f} {-W * 0.3:.1f} 8 Z")
    return (f"M{-W * 0.42:.1f} 6 L{W * 0.42:.1f} 6 L{W * 0.5:.1f} {-T * 0.84:.1f} Q{W * 0.44:.1f} {-T:.1f} 0 {-T:.1f} "
            f"Q{-W * 0.46:.1f} {-T:.1f} {-W * 0.5:.1f} {-T * 0.84:.1f} Z")


def e_torso(lk):
    b, c = lk.b, lk.c
    T, W = b["torso"], b["torso_w"]
    det = c["det"]
    shirt, shirt_d = c["shirt"], darker(c["shirt"])
    shape = torso_shape(lk)
    out = ""
    clip = f"tc{lk.kind}{lk.chapter}"
    defs = f'<clipPath id="{clip}"><path d="{shape}"/></clipPath>'
    inner = ""
    if b["build"] in ("belly", "sacs"):
        inner += p(shape, c["skin"])
        # the shirt rides up over the belly
        inner += p(f"M{-W:.1f} {-T * 0.55:.1f} Q{-W * 0.1:.1f} {-T * 0.42:.1f} {W:.1f} {-T * 0.6:.1f} "
                   f"L{W:.1f} {-T * 1.2:.1f} L{-W:.1f} {-T * 1.2:.1f} Z", shirt)
        inner += lk.line(f"M{-W:.1f} {-T * 0.55:.1f} Q{-W * 0.1:.1f} {-T * 0.42:.1f} {W:.1f} {-T * 0.6:.1f}", INK, 0.8)
        for i in range(3):  # stretch marks on the belly
            y = -T * (0.18 + i * 0.1)
            inner += lk.line(f"M{-W * 0.5:.1f} {y:.1f} q{W * 0.08:.1f} {-4:.1f} {W * 0.16:.1f} 0", c["skin_d"], 0.6)
        inner += circle(-W * 0.2, -T * 0.3, 2.5, c["skin_d"])
    else:
        inner += p(shape, shirt if "bandage" not in det else c["skin_d"])
    if "plaid" in det:
        for i in range(-4, 5):
            inner += line(f"M{i * W * 0.2:.1f} {-T * 1.1:.1f} L{i * W * 0.2:.1f} 10", shirt_d, W * 0.06,
                          ' stroke-opacity="0.7"')
            inner += line(f"M{-W:.1f} {-T * (0.1 + 0.22 * (i + 4) / 2):.1f} L{W:.1f} {-T * (0.1 + 0.22 * (i + 4) / 2):.1f}",
                          shirt_d, W * 0.05, ' stroke-opacity="0.5"')
    if "overalls" in det:
        ov = c["pants"]
        inner += p(f"M{-W * 0.36:.1f} 8 L{W * 0.36:.1f} 8 L{W * 0.3:.1f} {-T * 0.5:.1f} L{-W * 0.34:.1f} {-T * 0.5:.1f} Z",
                   ov, f' stroke="{INK}" stroke-width="{lk.w * 0.8:.1f}"')
        inner += line(f"M{-W * 0.28:.1f} {-T * 0.5:.1f} L{-W * 0.2:.1f} {-T:.1f} M{W * 0.24:.1f} {-T * 0.5:.1f} "
                      f"L{W * 0.16:.1f} {-T:.1f}", ov, W * 0.09)
        inner += circle(-W * 0.26, -T * 0.5, W * 0.035, YELLOW) + circle(W * 0.24, -T * 0.5, W * 0.035, YELLOW)
    if "tear" in det:
        inner += p(f"M{-W * 0.35:.1f} {-T * 0.3:.1f} L{-W * 0.18:.1f} {-T * 0.55:.1f} L{-W * 0.05:.1f} {-T * 0.38:.1f} "
                   f"L{-W * 0.12:.1f} {-T * 0.22:.1f} Z", c["skin_d"], f' stroke="{INK}" stroke-width="{lk.w * 0.6:.1f}"')
        inner += lk.line(f"M{-W * 0.26:.1f} {-T * 0.38:.1f} L{-W * 0.12:.1f} {-T * 0.44:.1f} M{-W * 0.24:.1f} "
                         f"{-T * 0.3:.1f} L{-W * 0.12:.1f} {-T * 0.34:.1f}", CREAM, 0.5)
    if "blood" in det:
        inner += p(f"M{-W * 0.1:.1f} {-T * 0.85:.1f} q{W * 0.12:.1f} {T * 0.05:.1f} {W * 0.08:.1f} {T * 0.22:.1f} "
                   f"q{-W * 0.02:.1f} {T * 0.1:.1f} {-W * 0.06:.1f} 0 q{-W * 0.04:.1f} {-T * 0.08:.1f} "
                   f"{-W * 0.1:.1f} {-T * 0.2:.1f} Z", c["wound"], ' fill-opacity="0.85"')
    if "stain" in det:
        inner += p(f"M{W * 0.05:.1f} {-T * 0.78:.1f} q{W * 0.14:.1f} {-T * 0.05:.1f} {W * 0.16:.1f} {T * 0.08:.1f} "
                   f"q{-W * 0.04:.1f} {T * 0.06:.1f} {-W * 0.14:.1f} {T * 0.02:.1f} Z", "#a8a060", ' fill-opacity="0.8"')
    if "stitch" in det:
        inner += lk.line(f"M{-W * 0.35:.1f} {-T * 0.2:.1f} Q{-W * 0.1:.1f} {-T * 0.35:.1f} {W * 0.2:.1f} {-T * 0.25:.1f}",
                         INK, 0.6)
        for i in range(6):
            x = -W * 0.3 + i * W * 0.09
            y = -T * (0.23 + 0.06 * math.sin(i / 5 * math.pi))
            inner += lk.line(f"M{x:.1f} {y - 4:.1f} L{x + 2:.1f} {y + 4:.1f}", INK, 0.5)
    if "patches" in det:
        for x, y, r, col in ((-0.25, 0.75, 0.14, "#8fae5a"), (0.2, 0.55, 0.16, "#b08a7a"), (-0.05, 0.3, 0.12, "#a0b070")):
            inner += p(f"M{(x - r) * W:.1f} {-y * T:.1f} L{x * W:.1f} {-(y + r) * T:.1f} L{(x + r) * W:.1f} "
                       f"{-y * T:.1f} L{x * W:.1f} {-(y - r) * T:.1f} Z", col,
                       f' stroke="{INK}" stroke-width="{lk.w * 0.6:.1f}" stroke-dasharray="3 2"')
    if "chain" in det:
        for i in range(7):
            x = -W * 0.42 + i * W * 0.14
            y = -T * 0.92 + i * T * 0.12
            inner += f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{W * 0.06:.1f}" ry="{W * 0.035:.1f}" fill="none" ' \
                     f'stroke="{INK}" stroke-width="{lk.w * 1.3:.1f}" transform="rotate(40 {x:.1f} {y:.1f})"/>'
            inner += f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{W * 0.06:.1f}" ry="{W * 0.035:.1f}" fill="none" ' \
                     f'stroke="{STEEL_L}" stroke-width="{lk.w * 0.6:.1f}" transform="rotate(40 {x:.1f} {y:.1f})"/>'
    if "pocket" in det:  # hoodie pouch and strings
        inner += p(f"M{-W * 0.35:.1f} {-T * 0.12:.1f} L{W * 0.1:.1f} {-T * 0.12:.1f} L{W * 0.05:.1f} {-T * 0.38:.1f} "
                   f"L{-W * 0.3:.1f} {-T * 0.38:.1f} Z", shirt_d, f' stroke="{INK}" stroke-width="{lk.w * 0.6:.1f}"')
        inner += lk.line(f"M{-W * 0.2:.1f} {-T * 0.95:.1f} L{-W * 0.22:.1f} {-T * 0.7:.1f} M{-W * 0.08:.1f} "
                         f"{-T * 0.95:.1f} L{-W * 0.06:.1f} {-T * 0.72:.1f}", CREAM, 0.5)
    if "vest" in det or "flak" in det:
        vc = "#222b36" if "vest" in det else "#4a4e44"
        inner += p(f"M{-W * 0.46:.1f} {-T * 0.08:.1f} L{W * 0.46:.1f} {-T * 0.08:.1f} L{W * 0.44:.1f} {-T * 0.82:.1f} "
                   f"L{-W * 0.46:.1f} {-T * 0.8:.1f} Z", vc, f' stroke="{INK}" stroke-width="{lk.w * 0.8:.1f}"')
        for i in range(3):
            inner += rect(-W * 0.36 + i * W * 0.22, -T * 0.42, W * 0.16, T * 0.16, darker(vc, 0.8), 2,
                          f' stroke="{INK}" stroke-width="{lk.w * 0.5:.1f}"')
    if "badge" in det:
        inner += p(star(-W * 0.22, -T * 0.66, W * 0.07, W * 0.035), YELLOW, f' stroke="{INK}" stroke-width="1.5"')
    if "tie" in det:
        inner += p(f"M{-W * 0.14:.1f} {-T * 0.98:.1f} L{-W * 0.04:.1f} {-T * 0.98:.1f} L{-W * 0.02:.1f} {-T * 0.45:.1f} "
                   f"L{-W * 0.1:.1f} {-T * 0.36:.1f} L{-W * 0.18:.1f} {-T * 0.45:.1f} Z", RED,
                   f' stroke="{INK}" stroke-width="{lk.w * 0.6:.1f}"')
        inner += p(f"M{-W * 0.3:.1f} {-T:.1f} L{-W * 0.1:.1f} {-T * 0.9:.1f} L{W * 0.1:.1f} {-T:.1f} Z", "#ffffff",
                   f' stroke="{INK}" stroke-width="{lk.w * 0.5:.1f}"')
    if "apron" in det:
        inner += p(f"M{-W * 0.44:.1f} 8 L{W * 0.36:.1f} 8 L{W * 0.3:.1f} {-T * 0.78:.1f} L{-W * 0.38:.1f} {-T * 0.78:.1f} Z",
                   "#f4f0e6", f' stroke="{INK}" stroke-width="{lk.w * 0.7:.1f}"')
        for x, y, r in ((-0.2, 0.3, 0.1), (0.05, 0.5, 0.07), (-0.05, 0.15, 0.06), (0.15, 0.25, 0.05)):
            inner += circle(x * W, -y * T, r * W, RED, ' fill-opacity="0.85"')
        inner += lk.line(f"M{-W * 0.38:.1f} {-T * 0.78:.1f} L{-W * 0.1:.1f} {-T:.1f}", "#f4f0e6", 0.8)
    if "jacket" in det:
        inner += p(f"M{-W * 0.1:.1f} 8 L{W * 0.02:.1f} {-T:.1f} L{W * 0.14:.1f} 8 Z", "#6a2a24",
                   f' stroke="{INK}" stroke-width="{lk.w * 0.6:.1f}"')
        inner += lk.line(f"M{-W * 0.45:.1f} {-T * 0.2:.1f} L{W * 0.45:.1f} {-T * 0.2:.1f}", "#1a1410", 1.2)
        inner += rect(-W * 0.08, -T * 0.25, W * 0.16, T * 0.1, STEEL_L, 1)
    if "parka" in det or "puffer" in det:
        n = 4 if "parka" in det else 5
        for i in range(1, n):
            y = -T * i / n
            inner += lk.line(f"M{-W:.1f} {y:.1f} Q0 {y + 5:.1f} {W:.1f} {y:.1f}", shirt_d, 0.7)
        inner += p(f"M{-W * 0.45:.1f} {-T * 0.8:.1f} Q0 {-T * 1.12:.1f} {W * 0.48:.1f} {-T * 0.82:.1f} L{W * 0.4:.1f} "
                   f"{-T * 1.02:.1f} Q0 {-T * 1.22:.1f} {-W * 0.42:.1f} {-T * 1.0:.1f} Z",
                   "#c8b89a" if "parka" in det else darker(shirt), f' stroke="{INK}" stroke-width="{lk.w * 0.7:.1f}"')
        inner += lk.line(f"M{-W * 0.02:.1f} {-T * 0.9:.1f} L{-W * 0.05:.1f} 4", darker(shirt, 0.5), 0.6)
    if "hivis" in det:
        inner += p(f"M{-W * 0.46:.1f} {-T * 0.05:.1f} L{W * 0.46:.1f} {-T * 0.05:.1f} L{W * 0.42:.1f} {-T * 0.85:.1f} "
                   f"L{W * 0.1:.1f} {-T * 0.95:.1f} L{-W * 0.05:.1f} {-T * 0.6:.1f} L{-W * 0.2:.1f} {-T * 0.95:.1f} "
                   f"L{-W * 0.46:.1f} {-T * 0.85:.1f} Z", "#e8e02a", f' stroke="{INK}" stroke-width="{lk.w * 0.7:.1f}"')
        for y in (0.3, 0.5):
            inner += rect(-W * 0.5, -T * y - T * 0.04, W, T * 0.07, "#e8e8e2", 0, ' fill-opacity="0.9"')
    if "plate" in det or "boiler" in det:
        pw = 0.8 if "plate" in det else 0.95
        inner += rect(-W * pw / 2 - W * 0.05, -T * 0.85, W * pw, T * 0.6, STEEL, 4,
                      f' stroke="{INK}" stroke-width="{lk.w * 0.8:.1f}"')
        inner += rivets([(-W * pw / 2 + 4, -T * 0.8), (W * pw / 2 - W * 0.1, -T * 0.8), (-W * pw / 2 + 4, -T * 0.32),
                         (W * pw / 2 - W * 0.1, -T * 0.32)], max(2.0, W * 0.025))
        inner += shine(f"M{-W * pw / 2 + 6:.1f} {-T * 0.7:.1f} L{-W * pw / 2 + 6:.1f} {-T * 0.45:.1f}", 3, 0.5)
        if "boiler" in det:
            g_ = c["glow"]
            inner += circle(-W * 0.05, -T * 0.56, W * 0.16, INK) + circle(-W * 0.05, -T * 0.56, W * 0.12, g_)
            inner += circle(-W * 0.07, -T * 0.58, W * 0.06, "#fff0b0")
            for i in range(3):
                inner += lk.line(f"M{-W * 0.17 + i * W * 0.12:.1f} {-T * 0.45:.1f} L{-W * 0.17 + i * W * 0.12:.1f} "
                                 f"{-T * 0.67:.1f}", INK, 0.8)
            inner += rect(W * 0.22, -T * 1.02, W * 0.14, T * 0.3, STEEL_D, 2, f' stroke="{INK}" '
                          f'stroke-width="{lk.w * 0.7:.1f}"')  # a chimney stub behind the shoulder
    if "coverall" in det:
        inner += lk.line(f"M{-W * 0.05:.1f} {-T:.1f} L{-W * 0.05:.1f} 6", darker(shirt, 0.55), 0.6)
        inner += rect(-W * 0.42, -T * 0.72, W * 0.2, T * 0.14, darker(shirt), 2)
    if "scarf" in det or "scarf_r" in det:
        sc = "#c8382e" if "scarf" in det else "#b5542d"
        inner += p(f"M{-W * 0.48:.1f} {-T * 0.88:.1f} Q0 {-T * 0.72:.1f} {W * 0.5:.1f} {-T * 0.9:.1f} L{W * 0.46:.1f} "
                   f"{-T * 1.04:.1f} Q0 {-T * 0.9:.1f} {-W * 0.46:.1f} {-T * 1.04:.1f} Z", sc,
                   f' stroke="{INK}" stroke-width="{lk.w * 0.7:.1f}"')
    if "strap" in det:
        inner += lk.line(f"M{W * 0.4:.1f} {-T * 0.95:.1f} L{-W * 0.4:.1f} {-T * 0.1:.1f}", BROWN, 1.8)
        for i in range(4):
            x = W * 0.3 - i * W * 0.2
            y = -T * 0.85 + i * T * 0.22
            inner += rect(x - 3, y - 5, 6, 10, YELLOW_D, 1, f' stroke="{INK}" stroke-width="1.2"')
    if "robe" in det or "poncho" in det:
        for i in range(-3, 4):
            inner += lk.line(f"M{i * W * 0.14:.1f} {-T * 0.9:.1f} L{i * W * 0.16:.1f} 6", shirt_d, 0.5)
        if "poncho" in det:
            for i in range(5):
                y = -T * (0.15 + 0.08 * (i % 2))
                inner += lk.line(f"M{-W * 0.5 + i * W * 0.25:.1f} {-T * 0.2:.1f} L{-W * 0.5 + i * W * 0.25:.1f} "
                                 f"{y + T * 0.2:.1f}", "#d8a848", 0.6)
            inner += lk.line(f"M{-W:.1f} {-T * 0.32:.1f} L{W:.1f} {-T * 0.32:.1f}", "#d8a848", 0.9)
            inner += lk.line(f"M{-W:.1f} {-T * 0.4:.1f} L{W:.1f} {-T * 0.4:.1f}", "#3a6a6a", 0.9)
    if "bandage" in det:
        for i in range(8):
            y = -T * (0.05 + i * 0.125)
            inner += line(f"M{-W:.1f} {y:.1f} L{W:.1f} {y - T * 0.06:.1f}", c["shirt"], T * 0.1)
            inner += line(f"M{-W:.1f} {y + T * 0.05:.1f} L{W:.1f} {y - T * 0.01:.1f}", "#a89a78", lk.w * 0.4)
        inner += p(f"M{-W * 0.1:.1f} {-T * 0.5:.1f} L{W * 0.08:.1f} {-T * 0.46:.1f} L{W * 0.02:.1f} {-T * 0.36:.1f} Z",
                   c["skin_d"])
    if "camo" in det:
        rnd = Rand(17)
        for _ in range(9):
            x, y = rnd.range(-W * 0.5, W * 0.5), rnd.range(-T, 0)
            inner += f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{W * 0.09:.1f}" ry="{T * 0.05:.1f}" fill="{shirt_d}"/>'
    if "tyre" in det:  # a tyre over the shoulder and a scrap plate on the belly
        inner += f'<ellipse cx="{W * 0.05:.1f}" cy="{-T * 0.82:.1f}" rx="{W * 0.52:.1f}" ry="{T * 0.2:.1f}" fill="none" ' \
                 f'stroke="{INK}" stroke-width="{W * 0.16:.1f}"/>'
        inner += f'<ellipse cx="{W * 0.05:.1f}" cy="{-T * 0.82:.1f}" rx="{W * 0.52:.1f}" ry="{T * 0.2:.1f}" fill="none" ' \
                 f'stroke="#2a2a2a" stroke-width="{W * 0.1:.1f}" stroke-dasharray="4 3"/>'
    if "scrap" in det:
        inner += p(f"M{-W * 0.4:.1f} {-T * 0.5:.1f} L{W * 0.2:.1f} {-T * 0.55:.1f} L{W * 0.28:.1f} {-T * 0.15:.1f} "
                   f"L{-W * 0.36:.1f} {-T * 0.12:.1f} Z", RUST, f' stroke="{INK}" stroke-width="{lk.w * 0.8:.1f}"')
        inner += rivets([(-W * 0.32, -T * 0.45), (W * 0.15, -T * 0.48), (-W * 0.3, -T * 0.18), (W * 0.2, -T * 0.2)],
                        max(2.0, W * 0.025))
        inner += lk.line(f"M{-W * 0.2:.1f} {-T * 0.4:.1f} L{-W * 0.05:.1f} {-T * 0.3:.1f}", RUST_D, 0.6)
    if "drum" in det:  # an oil drum worn as armour
        inner += rect(-W * 0.52, -T * 0.8, W * 1.0, T * 0.72, "#3f6a8a", 6, f' stroke="{INK}" '
                      f'stroke-width="{lk.w:.1f}"')
        for y in (0.62, 0.3):
            inner += lk.line(f"M{-W * 0.52:.1f} {-T * y:.1f} L{W * 0.48:.1f} {-T * y:.1f}", "#2a4a62", 1.4)
        inner += p(f"M{-W * 0.3:.1f} {-T * 0.56:.1f} L{-W * 0.1:.1f} {-T * 0.36:.1f} L{W * 0.05:.1f} {-T * 0.54:.1f} Z",
                   YELLOW, f' stroke="{INK}" stroke-width="{lk.w * 0.5:.1f}"')
        inner += p(f"M{W * 0.2:.1f} {-T * 0.75:.1f} q{W * 0.1:.1f} {T * 0.1:.1f} 0 {T * 0.3:.1f} q{-W * 0.08:.1f} "
                   f"{-T * 0.12:.1f} 0 {-T * 0.3:.1f} Z", RUST, ' fill-opacity="0.8"')
    if "furcoat" in det:
        inner += p(f"M{-W:.1f} {-T * 0.85:.1f} Q0 {-T * 0.6:.1f} {W:.1f} {-T * 0.85:.1f} L{W:.1f} {-T * 1.3:.1f} "
                   f"L{-W:.1f} {-T * 1.3:.1f} Z", "#d8c8aa")
        for i in range(9):
            x = -W * 0.5 + i * W * 0.125
            inner += lk.line(f"M{x:.1f} {-T * 0.78:.1f} l{-3:.1f} {8:.1f}", "#a89878", 0.6)
        inner += lk.line(f"M{-W * 0.02:.1f} {-T * 0.75:.1f} L{-W * 0.02:.1f} 6", darker(shirt, 0.5), 0.8)
        for y in (0.6, 0.4, 0.2):
            inner += circle(-W * 0.1, -T * y, W * 0.03, "#c8b89a", f' stroke="{INK}" stroke-width="1.5"')
    if "blister" in det:
        for x, y, r in ((-0.3, 0.3, 0.08), (-0.15, 0.2, 0.06), (0.1, 0.72, 0.05), (-0.32, 0.62, 0.05)):
            inner += circle(x * W, -y * T, r * W, "#e8c080", f' stroke="{INK}" stroke-width="{lk.w * 0.5:.1f}"')
            inner += circle(x * W - r * W * 0.3, -y * T - r * W * 0.3, r * W * 0.3, "#fff0d0")
    if "burn" in det:
        for x, y, r in ((0.25, 0.4, 0.12), (-0.28, 0.78, 0.08)):
            inner += circle(x * W, -y * T, r * W, "#2a1a12", ' fill-opacity="0.45"')
    if "ember" in det:
        for x, y in ((0.3, 0.9), (-0.35, 0.2), (0.1, 0.15)):
            inner += circle(x * W, -y * T, W * 0.03, "#ffb030") + circle(x * W, -y * T, W * 0.06, "#ff6a20",
                                                                          ' fill-opacity="0.35"')
    if "frost" in det:  # snow on the shoulders
        inner += p(f"M{-W * 0.55:.1f} {-T * 0.82:.1f} Q{-W * 0.3:.1f} {-T * 1.1:.1f} 0 {-T * 1.02:.1f} "
                   f"Q{W * 0.3:.1f} {-T * 1.1:.1f} {W * 0.55:.1f} {-T * 0.85:.1f} Q{W * 0.3:.1f} {-T * 0.9:.1f} "
                   f"{W * 0.1:.1f} {-T * 0.86:.1f} Q{-W * 0.2:.1f} {-T * 0.95:.1f} {-W * 0.55:.1f} {-T * 0.82:.1f} Z",
                   "#f4f8fc")
    if "ice" in det:  # ice crust and icicles
        for i in range(5):
            x = -W * 0.4 + i * W * 0.2
            inner += p(f"M{x - 4:.1f} {-T * 0.86:.1f} L{x + 4:.1f} {-T * 0.86:.1f} L{x:.1f} {-T * (0.7 - 0.04 * (i % 2)):.1f} Z",
                       "#c8f0ff", f' stroke="{INK}" stroke-width="1.2"')
    # shade the far (right) side, light the near edge
    inner += p(f"M{W * 0.18:.1f} 10 L{W * 0.7:.1f} 10 L{W * 0.7:.1f} {-T * 1.2:.1f} L{W * 0.25:.1f} {-T * 1.2:.1f} Z",
               "#000", ' fill-opacity="0.16"')
    out += f'<g clip-path="url(#{clip})">{inner}</g>'
    out += p(shape, "none", f' stroke="{INK}" stroke-width="{lk.w:.1f}" stroke-linejoin="round"')
    out += shine(f"M{-W * 0.38:.1f} {-T * 0.2:.1f} L{-W * 0.44:.1f} {-T * 0.72:.1f}", lk.w * 0.9, 0.25)
    if "sacs_g" in det or "sacs_b" in det or "sacs_o" in det:
        gl = c["glow"]
        for x, y, r in ((0.34, 0.62, 0.2), (0.42, 0.3, 0.15), (0.12, 0.9, 0.14), (-0.2, 0.22, 0.11)):
            out += circle(x * W, -y * T, r * W * 1.25, gl, ' fill-opacity="0.25"')
            out += lk.ink(circle(x * W, -y * T, r * W, gl), 0.9)
            out += circle((x - r * 0.3) * W, -(y + r * 0.3) * T, r * W * 0.3, "#ffffff", ' fill-opacity="0.7"')
    if "spikes" in det:
        for i in range(4):
            x = -W * 0.35 + i * W * 0.18
            y = -T * (0.95 + 0.04 * (i % 2))
            out += lk.ink(p(f"M{x - 6:.1f} {y + 6:.1f} L{x + 1:.1f} {y - T * 0.22:.1f} L{x + 7:.1f} {y + 5:.1f} Z", STEEL_L),
                          0.7)
    R = max(T * 1.35, W * 0.8) + 10
    return out, R, defs


def e_head(lk):
    b, c = lk.b, lk.c
    r = b["head"]
    hat = c["hat"]
    skin, skin_d = c["skin"], c["skin_d"]
    cy = -r * 1.05
    out = lk.ink(rect(-r * 0.32, -r * 0.5, r * 0.56, r * 0.62, skin_d, r * 0.15))  # neck
    if hat in ("hood", "furhood"):
        hc = c["shirt"] if hat == "hood" else "#7a5a3e"
        out += lk.ink(circle(r * 0.12, cy + r * 0.02, r * 1.22, darker(hc, 0.85)))
    skull = (f"M{-r * 0.95:.1f} {cy + r * 0.05:.1f} Q{-r * 1.0:.1f} {cy - r * 1.0:.1f} {r * 0.05:.1f} {cy - r:.1f} "
             f"Q{r * 1.0:.1f} {cy - r * 0.95:.1f} {r * 0.92:.1f} {cy + r * 0.1:.1f} Q{r * 0.8:.1f} {cy + r * 0.85:.1f} "
             f"{-r * 0.1:.1f} {cy + r * 0.95:.1f} Q{-r * 0.8:.1f} {cy + r * 0.95:.1f} {-r * 1.08:.1f} {cy + r * 0.55:.1f} "
             f"Q{-r * 1.02:.1f} {cy + r * 0.3:.1f} {-r * 0.95:.1f} {cy + r * 0.05:.1f} Z")
    if hat == "mummy":
        skin = c["shirt"]
    out += lk.ink(p(skull, skin))
    out += shade(f"M{r * 0.3:.1f} {cy - r:.1f} Q{r * 1.0:.1f} {cy - r * 0.9:.1f} {r * 0.92:.1f} {cy + r * 0.1:.1f} "
                 f"Q{r * 0.8:.1f} {cy + r * 0.85:.1f} {r * 0.1:.1f} {cy + r * 0.95:.1f} Z", 0.15)
    # ear on the far side
    out += lk.ink(circle(r * 0.55, cy + r * 0.05, r * 0.2, skin_d), 0.7)
    eye = c["eye"]
    big, small_ = r * 0.26, r * 0.19
    ex1, ex2, ey = -r * 0.58, -r * 0.05, cy - r * 0.08
    mouth = (f"M{-r * 0.98:.1f} {cy + r * 0.45:.1f} Q{-r * 0.6:.1f} {cy + r * 0.35:.1f} {-r * 0.25:.1f} "
             f"{cy + r * 0.5:.1f} L{-r * 0.35:.1f} {cy + r * 0.75:.1f} Q{-r * 0.7:.1f} {cy + r * 0.82:.1f} "
             f"{-r * 0.98:.1f} {cy + r * 0.62:.1f} Z")
    if hat not in ("gasmask",):
        out += p(mouth, "#3a1414", f' stroke="{INK}" stroke-width="{lk.w * 0.7:.1f}" stroke-linejoin="round"')
        for i in range(3):
            x = -r * 0.88 + i * r * 0.22
            out += p(f"M{x:.1f} {cy + r * 0.42:.1f} l{r * 0.12:.1f} 0 l{-r * 0.06:.1f} {r * 0.13:.1f} Z", CREAM)
    if hat == "mummy":
        for i in range(6):
            y = cy - r * 0.85 + i * r * 0.32
            out += line(f"M{-r * 1.05:.1f} {y:.1f} L{r:.1f} {y - r * 0.18:.1f}", "#a89a78", lk.w * 0.4)
        out += p(f"M{-r * 0.9:.1f} {ey - r * 0.25:.1f} L{r * 0.15:.1f} {ey - r * 0.3:.1f} L{r * 0.15:.1f} "
                 f"{ey + r * 0.22:.1f} L{-r * 0.95:.1f} {ey + r * 0.25:.1f} Z", "#2a1a12")
    out += circle(ex1, ey, big, eye, f' stroke="{INK}" stroke-width="{lk.w * 0.7:.1f}"') + circle(ex1 - big * 0.2, ey, big * 0.38, INK)
    out += circle(ex2, ey - r * 0.04, small_, eye, f' stroke="{INK}" stroke-width="{lk.w * 0.6:.1f}"')
    out += circle(ex2 - small_ * 0.25, ey - r * 0.04, small_ * 0.36, INK)
    out += lk.line(f"M{-r * 0.85:.1f} {ey - r * 0.36:.1f} L{-r * 0.35:.1f} {ey - r * 0.26:.1f}", INK, 0.8)  # brow
    if hat not in ("gasmask", "mummy", "welder"):
        out += lk.line(f"M{r * 0.2:.1f} {cy - r * 0.6:.1f} L{r * 0.35:.1f} {cy - r * 0.3:.1f} L{r * 0.25:.1f} "
                       f"{cy - r * 0.15:.1f}", skin_d, 0.7)  # a scar
    w = lk.w
    if hat == "hair":
        out += lk.ink(p(f"M{-r * 0.9:.1f} {cy - r * 0.4:.1f} Q{-r * 0.7:.1f} {cy - r * 1.2:.1f} {r * 0.2:.1f} "
                        f"{cy - r * 1.08:.1f} Q{r * 1.05:.1f} {cy - r * 0.9:.1f} {r * 0.95:.1f} {cy - r * 0.05:.1f} "
                        f"L{r * 0.6:.1f} {cy - r * 0.5:.1f} L{r * 0.3:.1f} {cy - r * 0.62:.1f} L{-r * 0.2:.1f} "
                        f"{cy - r * 0.72:.1f} Z", "#4a3a2a"), 0.8)
    elif hat == "combover":
        out += lk.line(f"M{-r * 0.7:.1f} {cy - r * 0.78:.1f} Q{0:.1f} {cy - r * 1.2:.1f} {r * 0.85:.1f} "
                       f"{cy - r * 0.55:.1f}", "#6a6a6a", 1.2)
        out += lk.line(f"M{-r * 0.3:.1f} {cy - r * 0.95:.1f} Q{r * 0.3:.1f} {cy - r * 1.1:.1f} {r * 0.9:.1f} "
                       f"{cy - r * 0.3:.1f}", "#6a6a6a", 1.0)
    elif hat == "hood" or hat == "furhood":
        hc = c["shirt"] if hat == "hood" else "#7a5a3e"
        out += lk.ink(p(f"M{-r * 0.75:.1f} {cy - r * 0.55:.1f} Q{-r * 0.5:.1f} {cy - r * 1.35:.1f} {r * 0.4:.1f} "
                        f"{cy - r * 1.22:.1f} Q{r * 1.35:.1f} {cy - r * 0.8:.1f} {r * 1.15:.1f} {cy + r * 0.6:.1f} "
                        f"L{r * 0.7:.1f} {cy + r * 0.5:.1f} Q{r * 0.75:.1f} {cy - r * 0.6:.1f} {-r * 0.75:.1f} "
                        f"{cy - r * 0.55:.1f} Z", hc), 0.8)
        if hat == "furhood":
            out += lk.line(f"M{-r * 0.8:.1f} {cy - r * 0.58:.1f} Q{-r * 0.4:.1f} {cy - r * 1.3:.1f} {r * 0.4:.1f} "
                           f"{cy - r * 1.2:.1f}", "#e8dcc6", 2.2)
            # a frosty beard
            out += lk.ink(p(f"M{-r * 1.0:.1f} {cy + r * 0.5:.1f} Q{-r * 0.9:.1f} {cy + r * 1.5:.1f} {-r * 0.3:.1f} "
                            f"{cy + r * 1.3:.1f} Q{r * 0.2:.1f} {cy + r * 1.0:.1f} {r * 0.1:.1f} {cy + r * 0.6:.1f} Z",
                            "#e8eef2"), 0.7)
    elif hat == "bald" or hat == "bald_sun" or hat == "frostbald":
        out += shine(f"M{-r * 0.5:.1f} {cy - r * 0.75:.1f} Q{-r * 0.1:.1f} {cy - r * 0.95:.1f} {r * 0.3:.1f} "
                     f"{cy - r * 0.85:.1f}", w * 0.9, 0.45)
        if hat == "frostbald":
            out += p(f"M{-r * 0.7:.1f} {cy - r * 0.72:.1f} Q{0:.1f} {cy - r * 1.25:.1f} {r * 0.8:.1f} {cy - r * 0.65:.1f} "
                     f"Q{r * 0.2:.1f} {cy - r * 0.8:.1f} {-r * 0.7:.1f} {cy - r * 0.72:.1f} Z", "#f4f8fc")
        if hat == "bald_sun":
            out += circle(-r * 0.2, cy - r * 0.55, r * 0.12, "#e0a070", ' fill-opacity="0.8"')
    elif hat == "cap":
        out += lk.ink(p(f"M{-r * 0.85:.1f} {cy - r * 0.45:.1f} Q{-r * 0.7:.1f} {cy - r * 1.25:.1f} {r * 0.15:.1f} "
                        f"{cy - r * 1.15:.1f} Q{r * 0.95:.1f} {cy - r * 1.0:.1f} {r * 0.95:.1f} {cy - r * 0.35:.1f} Z",
                        "#c8382e") + p(f"M{-r * 0.7:.1f} {cy - r * 0.5:.1f} L{-r * 1.6:.1f} {cy - r * 0.4:.1f} "
                                       f"Q{-r * 1.6:.1f} {cy - r * 0.6:.1f} {-r * 0.75:.1f} {cy - r * 0.7:.1f} Z",
                                       "#8e2219"), 0.8)
    elif hat == "riot":
        out += lk.ink(p(f"M{-r * 1.05:.1f} {cy - r * 0.1:.1f} Q{-r * 1.05:.1f} {cy - r * 1.3:.1f} {r * 0.1:.1f} "
                        f"{cy - r * 1.25:.1f} Q{r * 1.2:.1f} {cy - r * 1.15:.1f} {r * 1.05:.1f} {cy + r * 0.3:.1f} "
                        f"L{r * 0.5:.1f} {cy + r * 0.3:.1f} L{r * 0.4:.1f} {cy - r * 0.4:.1f} L{-r * 1.05:.1f} "
                        f"{cy - r * 0.1:.1f} Z", "#222b36"))
        out += p(f"M{-r * 1.12:.1f} {cy - r * 0.35:.1f} L{r * 0.35:.1f} {cy - r * 0.42:.1f} L{r * 0.3:.1f} "
                 f"{cy + r * 0.25:.1f} L{-r * 1.15:.1f} {cy + r * 0.32:.1f} Z", "#8fc8f5",
                 f' fill-opacity="0.45" stroke="{INK}" stroke-width="{w * 0.7:.1f}"')
        out += shine(f"M{-r * 0.95:.1f} {cy - r * 0.25:.1f} L{-r * 0.3:.1f} {cy - r * 0.3:.1f}", w * 0.7, 0.6)
        out += lk.line(f"M{-r * 0.6:.1f} {cy - r * 1.05:.1f} L{r * 0.6:.1f} {cy - r * 0.9:.1f}", "#3a4656", 0.7)
    elif hat == "butcher":
        out += lk.ink(p(f"M{-r * 0.85:.1f} {cy - r * 0.55:.1f} L{-r * 0.95:.1f} {cy - r * 1.35:.1f} L{r * 0.8:.1f} "
                        f"{cy - r * 1.4:.1f} L{r * 0.8:.1f} {cy - r * 0.6:.1f} Z", "#f4f0e6"), 0.8)
        out += circle(r * 0.2, cy - r * 1.1, r * 0.1, RED, ' fill-opacity="0.8"')
    elif hat == "mohawk":
        for i in range(5):
            x = -r * 0.6 + i * r * 0.35
            out += lk.ink(p(f"M{x - r * 0.16:.1f} {cy - r * 0.85:.1f} L{x + r * 0.05:.1f} {cy - r * 1.7:.1f} "
                            f"L{x + r * 0.2:.1f} {cy - r * 0.82:.1f} Z", "#c8382e"), 0.6)
    elif hat == "beanie" or hat == "ushanka":
        hc = c.get("hat_c", "#c8382e" if hat == "beanie" else "#8a6a4a")
        out += lk.ink(p(f"M{-r * 0.95:.1f} {cy - r * 0.35:.1f} Q{-r * 0.9:.1f} {cy - r * 1.3:.1f} {r * 0.1:.1f} "
                        f"{cy - r * 1.28:.1f} Q{r * 1.05:.1f} {cy - r * 1.2:.1f} {r * 1.0:.1f} {cy - r * 0.3:.1f} Z", hc))
        if hat == "beanie":
            out += lk.ink(circle(r * 0.1, cy - r * 1.35, r * 0.2, "#f4e6c8"), 0.7)
            out += lk.ink(rect(-r * 1.0, cy - r * 0.55, r * 2.02, r * 0.3, darker(hc), r * 0.1), 0.7)
        else:
            out += lk.ink(p(f"M{r * 0.3:.1f} {cy - r * 0.4:.1f} L{r * 1.05:.1f} {cy - r * 0.4:.1f} L{r * 0.95:.1f} "
                            f"{cy + r * 0.6:.1f} L{r * 0.45:.1f} {cy + r * 0.5:.1f} Z", "#c8b08a"), 0.7)
            out += lk.ink(rect(-r * 1.05, cy - r * 0.62, r * 2.1, r * 0.34, "#c8b08a", r * 0.12), 0.7)
    elif hat == "hardhat":
        out += lk.ink(p(f"M{-r * 0.85:.1f} {cy - r * 0.45:.1f} Q{-r * 0.8:.1f} {cy - r * 1.35:.1f} {r * 0.1:.1f} "
                        f"{cy - r * 1.32:.1f} Q{r * 0.95:.1f} {cy - r * 1.25:.1f} {r * 0.9:.1f} {cy - r * 0.45:.1f} Z",
                        YELLOW) + rect(-r * 1.3, cy - r * 0.55, r * 2.35, r * 0.2, YELLOW_D, r * 0.08), 0.8)
        out += lk.line(f"M{r * 0.05:.1f} {cy - r * 1.3:.1f} L{r * 0.05:.1f} {cy - r * 0.6:.1f}", YELLOW_D, 0.7)
    elif hat == "welder":
        out += lk.ink(p(f"M{-r * 1.2:.1f} {cy - r * 0.7:.1f} L{-r * 0.2:.1f} {cy - r * 1.05:.1f} L{r * 0.35:.1f} "
                        f"{cy - r * 0.7:.1f} L{r * 0.3:.1f} {cy + r * 0.7:.1f} L{-r * 1.1:.1f} {cy + r * 0.9:.1f} Z",
                        "#3a3d3f"))
        out += rect(-r * 0.95, cy - r * 0.3, r * 0.9, r * 0.32, "#2a6e69", r * 0.06, f' stroke="{INK}" '
                    f'stroke-width="{w * 0.6:.1f}"')
        out += circle(-r * 0.7, cy - r * 0.15, r * 0.07, eye) + circle(-r * 0.35, cy - r * 0.16, r * 0.06, eye)
        out += lk.ink(p(f"M{-r * 0.5:.1f} {cy - r * 0.9:.1f} Q{0:.1f} {cy - r * 1.35:.1f} {r * 0.85:.1f} "
                        f"{cy - r * 0.6:.1f} L{r * 0.4:.1f} {cy - r * 0.65:.1f} Z", YELLOW), 0.7)
    elif hat == "shemagh":
        out += lk.ink(p(f"M{-r * 0.95:.1f} {cy - r * 0.3:.1f} Q{-r * 0.9:.1f} {cy - r * 1.3:.1f} {r * 0.1:.1f} "
                        f"{cy - r * 1.25:.1f} Q{r * 1.1:.1f} {cy - r * 1.1:.1f} {r * 1.1:.1f} {cy + r * 0.2:.1f} "
                        f"L{r * 1.5:.1f} {cy + r * 0.9:.1f} L{r * 0.7:.1f} {cy + r * 0.8:.1f} L{r * 0.5:.1f} "
                        f"{cy - r * 0.35:.1f} Z", "#e8dcc6"), 0.8)
        for i in range(4):
            x = -r * 0.7 + i * r * 0.45
            out += lk.line(f"M{x:.1f} {cy - r * 1.1:.1f} L{x + r * 0.2:.1f} {cy - r * 0.4:.1f}", RED, 0.6)
        out += lk.line(f"M{-r * 0.95:.1f} {cy - r * 0.42:.1f} L{r * 0.9:.1f} {cy - r * 0.5:.1f}", "#2a2a2a", 1.1)
    elif hat == "army":
        out += lk.ink(p(f"M{-r * 1.15:.1f} {cy - r * 0.3:.1f} Q{-r * 1.0:.1f} {cy - r * 1.38:.1f} {r * 0.05:.1f} "
                        f"{cy - r * 1.35:.1f} Q{r * 1.15:.1f} {cy - r * 1.3:.1f} {r * 1.15:.1f} {cy - r * 0.25:.1f} Z",
                        "#5e6a3a"))
        for x, y in ((-0.5, 0.95), (0.3, 1.05), (-0.1, 0.7)):
            out += f'<ellipse cx="{x * r:.1f}" cy="{cy - y * r:.1f}" rx="{r * 0.18:.1f}" ry="{r * 0.1:.1f}" fill="#444e2a"/>'
        out += rect(-r * 1.05, cy - r * 0.52, r * 0.95, r * 0.3, "#5a6a6a", r * 0.1, f' stroke="{INK}" '
                    f'stroke-width="{w * 0.6:.1f}"')  # goggles on the brim
        out += circle(-r * 0.8, cy - r * 0.37, r * 0.1, "#8fc8f5") + circle(-r * 0.38, cy - r * 0.37, r * 0.1, "#8fc8f5")
    elif hat == "widehat":
        out += lk.ink(p(f"M{-r * 1.8:.1f} {cy - r * 0.45:.1f} Q{0:.1f} {cy - r * 0.85:.1f} {r * 1.7:.1f} "
                        f"{cy - r * 0.45:.1f} Q{0:.1f} {cy - r * 0.55:.1f} {-r * 1.8:.1f} {cy - r * 0.45:.1f} Z",
                        "#6a4a30") + p(f"M{-r * 0.7:.1f} {cy - r * 0.62:.1f} Q{-r * 0.6:.1f} {cy - r * 1.45:.1f} "
                                       f"{r * 0.1:.1f} {cy - r * 1.45:.1f} Q{r * 0.75:.1f} {cy - r * 1.45:.1f} "
                                       f"{r * 0.7:.1f} {cy - r * 0.62:.1f} Z", "#7a5a3a"), 0.8)
        out += lk.line(f"M{-r * 0.68:.1f} {cy - r * 0.75:.1f} L{r * 0.68:.1f} {cy - r * 0.75:.1f}", "#3a2a1a", 1.0)
    elif hat == "gasmask":
        out += lk.ink(p(f"M{-r * 1.1:.1f} {cy - r * 0.5:.1f} L{r * 0.3:.1f} {cy - r * 0.55:.1f} L{r * 0.35:.1f} "
                        f"{cy + r * 0.6:.1f} Q{-r * 0.4:.1f} {cy + r * 1.0:.1f} {-r * 1.1:.1f} {cy + r * 0.5:.1f} Z",
                        "#4a4e44"))
        out += circle(-r * 0.62, cy - r * 0.15, r * 0.24, "#c8382e" if lk.chapter == 3 and lk.kind == "titan" else eye,
                      f' stroke="{INK}" stroke-width="{w * 0.8:.1f}"')
        out += circle(-r * 0.1, cy - r * 0.18, r * 0.18, eye, f' stroke="{INK}" stroke-width="{w * 0.7:.1f}"')
        out += lk.ink(circle(-r * 1.1, cy + r * 0.55, r * 0.3, "#6a6a5a") + circle(-r * 1.1, cy + r * 0.55, r * 0.12,
                                                                                  "#2a2a2a"), 0.7)
        out += lk.line(f"M{r * 0.3:.1f} {cy - r * 0.4:.1f} L{r * 0.9:.1f} {cy - r * 0.6:.1f}", "#2a2a2a", 1.2)
    R = r * 2.6 + 6
    return out, R


def e_arm(lk, front):
    b, c = lk.b, lk.c
    A, w = b["arm"], b["arm_w"]
    hand = b["hand"]
    skin = c["skin"] if front else c["skin_d"]
    sleeve_c = c["shirt"] if front else darker(c["shirt"])
    if "furcoat" in c["det"]:
        sleeve_c = "#7a5a3e" if front else "#5a4230"
    out = ""
    extra_R = 0
    if hand == "fist":
        out += lk.ink(p(limb(0, 0, 0, A * 0.82, w, w * 0.95), skin))
    else:
        out += lk.ink(p(limb(0, 0, 0, A * 0.86, w, w * 0.7), skin))
    sl = c["sleeve"]
    if sl > 0:
        sy = A * 0.85 * sl
        d = (f"M{-w / 2 - 1:.1f} {-w * 0.2:.1f} L{w / 2 + 1:.1f} {-w * 0.2:.1f} L{w * 0.46:.1f} {sy:.1f} "
             + jag(-w * 0.46, w * 0.46, sy, 3, w * 0.22) + " Z")
        out += lk.ink(p(d, sleeve_c), 0.9)
    if "bandage" in c["det"]:
        for i in range(5):
            y = A * (0.08 + i * 0.17)
            out += lk.line(f"M{-w * 0.48:.1f} {y:.1f} L{w * 0.48:.1f} {y + w * 0.3:.1f}", "#c8bb98", 0.8)
    if "ice" in c["det"] and front:
        out += p(f"M{-w * 0.5:.1f} {A * 0.1:.1f} L{w * 0.5:.1f} {A * 0.1:.1f} L{w * 0.3:.1f} {A * 0.3:.1f} L0 "
                 f"{A * 0.22:.1f} L{-w * 0.3:.1f} {A * 0.32:.1f} Z", "#c8f0ff", f' stroke="{INK}" stroke-width="1.2"')
    hy = A * 0.86
    if hand == "fist":
        fr = w * 0.85
        fy = A * 0.86
        # a clenched fist: the knuckles lead forward (left), the thumb wraps over them
        out += lk.ink(rect(-fr * 1.05, fy - fr * 0.7, fr * 1.9, fr * 1.6, skin, fr * 0.45))
        for i in range(4):
            y = fy - fr * 0.5 + i * fr * 0.38
            out += lk.ink(rect(-fr * 1.25, y, fr * 0.6, fr * 0.34, skin, fr * 0.16), 0.6)
        out += lk.ink(p(f"M{fr * 0.1:.1f} {fy - fr * 0.3:.1f} Q{-fr * 0.6:.1f} {fy - fr * 0.1:.1f} {-fr * 0.7:.1f} "
                        f"{fy + fr * 0.5:.1f}", "none"), 0.6)
        out += shade(f"M{fr * 0.3:.1f} {fy - fr * 0.6:.1f} L{fr * 0.85:.1f} {fy - fr * 0.6:.1f} L{fr * 0.85:.1f} "
                     f"{fy + fr * 0.8:.1f} L{fr * 0.3:.1f} {fy + fr * 0.8:.1f} Z", 0.15)
        if "chain" in c["det"] or "ice" in c["det"] or "scrap" in c["det"]:
            out += lk.ink(rect(-w * 0.55, A * 0.6, w * 1.1, w * 0.45, STEEL, 3), 0.7)
        extra_R = fr
    else:
        # three fingers curled forward (to the left) with claws
        n = 3
        fl = w * (1.6 if hand == "long" else 1.0)
        for i in range(n):
            ang = math.radians(-20 + i * 20)
            x1, y1 = -math.sin(ang) * fl * 0.4 - w * 0.1 * i, hy + math.cos(ang) * fl
            out += lk.ink(p(limb(-w * 0.15 + i * w * 0.15, hy, x1, y1, w * 0.34, w * 0.22), skin), 0.7)
            out += p(f"M{x1 - w * 0.1:.1f} {y1:.1f} L{x1 - w * 0.35:.1f} {y1 + w * 0.35:.1f} L{x1 + w * 0.1:.1f} "
                     f"{y1 + w * 0.05:.1f} Z", CREAM, f' stroke="{INK}" stroke-width="{lk.w * 0.5:.1f}"')
        out += lk.ink(circle(0, hy, w * 0.42, skin), 0.8)
        extra_R = fl + w * 0.4
    if front and hand == "blade":
        kind = c.get("blade", "cleaver")
        if kind == "cleaver":
            bl = p(f"M{-w * 0.3:.1f} {hy:.1f} L{-w * 0.3:.1f} {hy + A * 0.2:.1f} L{-w * 2.6:.1f} {hy + A * 0.22:.1f} "
                   f"L{-w * 2.6:.1f} {hy - A * 0.02:.1f} Z", STEEL_L)
            out += lk.ink(rect(-w * 0.3, hy - w * 0.3, w * 0.6, A * 0.16, BROWN, 2) + bl, 0.9)
            out += circle(-w * 2.2, hy + A * 0.04, w * 0.15, INK)
            out += p(f"M{-w * 2.6:.1f} {hy + A * 0.16:.1f} L{-w * 1.6:.1f} {hy + A * 0.18:.1f} L{-w * 1.7:.1f} "
                     f"{hy + A * 0.22:.1f} L{-w * 2.6:.1f} {hy + A * 0.22:.1f} Z", RED, ' fill-opacity="0.85"')
            extra_R = A * 0.3
        elif kind == "pickaxe":
            out += lk.ink(rect(-w * 0.25, hy - A * 0.5, w * 0.5, A * 0.7, BROWN, 3), 0.9)
            out += lk.ink(p(f"M{-w * 3.0:.1f} {hy - A * 0.42:.1f} Q{0:.1f} {hy - A * 0.62:.1f} {w * 2.4:.1f} "
                            f"{hy - A * 0.35:.1f} Q{0:.1f} {hy - A * 0.5:.1f} {-w * 3.0:.1f} {hy - A * 0.42:.1f} Z",
                            STEEL_L), 0.9)
            out += p(f"M{-w * 0.8:.1f} {hy - A * 0.54:.1f} L{w * 0.6:.1f} {hy - A * 0.52:.1f} L{0:.1f} "
                     f"{hy - A * 0.47:.1f} Z", "#ffffff", ' fill-opacity="0.7"')
            extra_R = A * 0.6
        else:  # machete
            out += lk.ink(rect(-w * 0.3, hy - w * 0.2, w * 0.6, A * 0.16, "#2a2c2e", 2), 0.9)
            out += lk.ink(p(f"M{-w * 0.35:.1f} {hy + A * 0.14:.1f} L{w * 0.35:.1f} {hy + A * 0.14:.1f} "
                            f"Q{w * 0.6:.1f} {hy + A * 0.6:.1f} {-w * 0.6:.1f} {hy + A * 0.72:.1f} "
                            f"Q{-w * 0.1:.1f} {hy + A * 0.45:.1f} {-w * 0.35:.1f} {hy + A * 0.14:.1f} Z", STEEL_L), 0.9)
            out += p(f"M{-w * 0.1:.1f} {hy + A * 0.3:.1f} L{w * 0.2:.1f} {hy + A * 0.3:.1f} L{-w * 0.2:.1f} "
                     f"{hy + A * 0.5:.1f} Z", RUST, ' fill-opacity="0.7"')
            extra_R = A * 0.75
    if front and hand == "club":
        kind = c.get("club")
        L2 = A * 1.2
        if kind == "stop":
            out += lk.ink(rect(-w * 0.18, hy - A * 0.15, w * 0.36, L2, STEEL, 2), 0.8)
            cx, cy2, rr = 0, hy + L2 - w * 0.6, w * 1.5
            pts = " L".join(f"{cx + rr * math.cos(math.radians(22.5 + k * 45)):.1f} "
                            f"{cy2 + rr * math.sin(math.radians(22.5 + k * 45)):.1f}" for k in range(8))
            out += lk.ink(p("M" + pts + " Z", RED), 0.9)
            out += p("M" + " L".join(f"{cx + rr * 0.8 * math.cos(math.radians(22.5 + k * 45)):.1f} "
                                      f"{cy2 + rr * 0.8 * math.sin(math.radians(22.5 + k * 45)):.1f}" for k in range(8))
                     + " Z", "none", f' stroke="#ffffff" stroke-width="{lk.w * 0.5:.1f}"')
            out += text(cx, cy2 + rr * 0.22, rr * 0.62, "STOP", "#ffffff", "none", 0)
            extra_R = L2 + rr
        elif kind == "wrench":
            out += lk.ink(rect(-w * 0.3, hy - A * 0.1, w * 0.6, L2, STEEL_D, 3), 0.8)
            out += lk.ink(p(f"M{-w * 1.1:.1f} {hy + L2 - w * 0.4:.1f} L{w * 1.1:.1f} {hy + L2 - w * 0.4:.1f} "
                            f"L{w * 1.1:.1f} {hy + L2 + w * 1.4:.1f} L{w * 0.35:.1f} {hy + L2 + w * 1.4:.1f} L{w * 0.35:.1f} "
                            f"{hy + L2 + w * 0.5:.1f} L{-w * 0.35:.1f} {hy + L2 + w * 0.5:.1f} L{-w * 0.35:.1f} "
                            f"{hy + L2 + w * 1.4:.1f} L{-w * 1.1:.1f} {hy + L2 + w * 1.4:.1f} Z", STEEL), 0.9)
            out += p(f"M{-w * 0.5:.1f} {hy + A * 0.3:.1f} L{w * 0.5:.1f} {hy + A * 0.3:.1f} L{w * 0.5:.1f} "
                     f"{hy + A * 0.36:.1f} L{-w * 0.5:.1f} {hy + A * 0.36:.1f} Z", "#c8f0ff")
            extra_R = L2 + w * 1.6
        else:  # girder
            out += lk.ink(rect(-w * 0.6, hy - A * 0.25, w * 1.2, L2 * 1.1, RUST, 2), 0.9)
            out += rect(-w * 0.2, hy - A * 0.2, w * 0.4, L2 * 1.05, RUST_D)
            out += rivets([(0, hy + k * L2 * 0.22) for k in range(5)], max(2.0, w * 0.12))
            extra_R = L2 * 1.1
        out += lk.ink(circle(0, hy, w * 0.5, skin), 0.8)
    out += shine(f"M{-w * 0.32:.1f} {w * 0.3:.1f} L{-w * 0.3:.1f} {A * 0.6:.1f}", lk.w * 0.8, 0.25)
    return out, A + extra_R + 6


def e_shadow(lk):
    W = lk.b["torso_w"]
    return f'<ellipse cx="0" cy="0" rx="{W * 0.6:.1f}" ry="{W * 0.2:.1f}" fill="#000000" fill-opacity="0.22"/>', W


def e_dirt(lk):
    """The mound and clods a zombie claws out of."""
    c = lk.c
    W = max(0.35 / lk.u, lk.b["torso_w"] * 0.7)  # half its width
    rnd = Rand(len(lk.kind) * 13 + lk.chapter)
    b = lk.ink(p(f"M{-W:.1f} 4 Q{-W * 0.7:.1f} {-W * 0.5:.1f} {-W * 0.2:.1f} {-W * 0.35:.1f} Q0 {-W * 0.6:.1f} "
                 f"{W * 0.35:.1f} {-W * 0.38:.1f} Q{W * 0.8:.1f} {-W * 0.45:.1f} {W:.1f} 4 Q0 {W * 0.22:.1f} {-W:.1f} 4 Z",
                 c["dirt"]))
    b += p(f"M{-W * 0.6:.1f} {-W * 0.1:.1f} Q{-W * 0.3:.1f} {-W * 0.4:.1f} 0 {-W * 0.3:.1f}", "none",
           f' stroke="{c["dirt_l"]}" stroke-width="{lk.w * 1.2:.1f}" stroke-linecap="round"')
    for _ in range(6):
        x, y = rnd.range(-W * 1.0, W * 1.0), rnd.range(-W * 0.5, -W * 0.05)
        b += lk.ink(circle(x, y, rnd.range(W * 0.03, W * 0.06), c["dirt"]), 0.5)
    return b, W * 1.3


def part_svg(lk, body, R, defs=""):
    size = int(math.ceil(2 * R * lk.s)) + 4
    half = size / 2
    return svg(size, size, g(body, f"translate({half:.1f},{half:.1f}) scale({lk.s:.4f})"), defs)


def enemy_parts(eid, lk):
    base = f"enemy/{eid}/"
    for name, (body, R) in (("leg_back", e_leg(lk, False)), ("leg_front", e_leg(lk, True)),
                            ("arm_back", e_arm(lk, False)), ("arm_front", e_arm(lk, True)),
                            ("head", e_head(lk)), ("shadow", e_shadow(lk)), ("dirt", e_dirt(lk))):
        write(base + name + ".svg", part_svg(lk, body, R))
    body, R, defs = e_torso(lk)
    write(base + "torso.svg", part_svg(lk, body, R, defs))


def col_keys(*pairs):
    return [{"time": t, "color": c} for t, c in pairs]


def enemy_skeleton(eid, lk):
    b, u = lk.b, lk.u
    art = f"art/enemy/{eid}/"
    T, W = b["torso"], b["torso_w"]
    lean, arm_rot, head_rot = b["lean"], b["arm_rot"], b["head_rot"]
    r3 = lambda v: round(v, 3)
    hip_y = b["leg"] * u
    shoulder = (r3(-W * 0.06 * u), r3(T * 0.82 * u))
    broad = b["build"] in ("broad", "hulk")
    back_x = -0.16 if broad else 0.16  # a wide body would hide its far arm
    back_rot = arm_rot - (16 if broad else 8)
    data = {
        "defaultMix": 0.15,
        "bones": [
            {"name": "root"},
            {"name": "shadow", "parent": "root"},
            {"name": "body", "parent": "root"},
            {"name": "hips", "parent": "body", "y": r3(hip_y)},
            {"name": "leg_back", "parent": "hips", "x": r3(W * 0.14 * u), "y": r3(W * 0.04 * u)},
            {"name": "leg_front", "parent": "hips", "x": r3(-W * 0.12 * u)},
            {"name": "torso", "parent": "hips", "rotation": lean},
            {"name": "aim", "parent": "torso", "x": r3(-W * 0.08 * u), "y": r3(T * 0.55 * u)},
            {"name": "head", "parent": "torso", "x": r3(-W * 0.06 * u), "y": r3(T * 0.96 * u), "rotation": head_rot},
            {"name": "arm_back", "parent": "torso", "x": r3(shoulder[0] + W * back_x * u), "y": shoulder[1],
             "rotation": back_rot},
            {"name": "arm_front", "parent": "torso", "x": shoulder[0], "y": r3(shoulder[1] - T * 0.04 * u),
             "rotation": arm_rot},
            {"name": "dirt", "parent": "root"},
        ],
        "slots": [
            {"name": "shadow", "bone": "shadow", "attachment": art + "shadow"},
            {"name": "arm_back", "bone": "arm_back", "attachment": art + "arm_back"},
            {"name": "leg_back", "bone": "leg_back", "attachment": art + "leg_back"},
            {"name": "leg_front", "bone": "leg_front", "attachment": art + "leg_front"},
            {"name": "torso", "bone": "torso", "attachment": art + "torso"},
            {"name": "head", "bone": "head", "attachment": art + "head"},
            {"name": "arm_front", "bone": "arm_front", "attachment": art + "arm_front"},
            {"name": "dirt", "bone": "dirt"},
        ],
        "animations": {},
    }
    H = b["H"]
    heavy = b["H"] > 1.5
    # idle: breathing sway, head lolling, arms swaying
    d = 2.0 if not heavy else 2.4
    data["animations"]["idle"] = {"duration": d, "bones": {
        "torso": {"rotate": k_rot((0, 0), (d * 0.5, 3), (d, 0))},
        "hips": {"translate": k_xy((0, 0, 0), (d * 0.5, 0, r3(-0.015 * H)), (d, 0, 0))},
        "head": {"rotate": k_rot((0, 0), (d * 0.3, -6), (d * 0.7, 5), (d, 0))},
        "arm_front": {"rotate": k_rot((0, 0), (d * 0.5, 6), (d, 0))},
        "arm_back": {"rotate": k_rot((0, 0), (d * 0.5, -5), (d, 0))}}}
    # walk: a limping shamble, legs swinging opposite, the body lurching on the lame step
    cy = b["cycle"]
    sw = 30 if lk.kind == "runner" else 22
    bob = r3(-0.03 * H)
    data["animations"]["walk"] = {"duration": cy, "bones": {
        "leg_front": {"rotate": k_rot((0, -sw * 0.7), (cy * 0.5, sw * 0.8), (cy, -sw * 0.7))},  # the lame leg
        "leg_back": {"rotate": k_rot((0, sw), (cy * 0.5, -sw), (cy, sw))},
        "hips": {"translate": k_xy((0, 0, 0), (cy * 0.25, 0, bob), (cy * 0.5, 0, 0), (cy * 0.75, 0, r3(bob * 1.6)),
                                   (cy, 0, 0))},
        "torso": {"rotate": k_rot((0, 2), (cy * 0.25, 6), (cy * 0.5, 1), (cy * 0.75, 9), (cy, 2))},
        "head": {"rotate": k_rot((0, 4), (cy * 0.3, -6), (cy * 0.6, 6), (cy * 0.85, -8), (cy, 4))},
        "arm_front": {"rotate": k_rot((0, -6), (cy * 0.5, 8), (cy, -6))},
        "arm_back": {"rotate": k_rot((0, 8), (cy * 0.5, -6), (cy, 8))}}}
    # atk: wind up (lean back, arms raised), strike forward-left at 0.35 s, back to the idle pose
    lunge = r3(-0.12 * H)
    if b["hand"] in ("club", "blade"):
        up_f, hit_f, up_b, hit_b = -150, 40, -40, 20  # one-handed overhead chop
    elif b["hand"] == "fist":
        up_f, hit_f, up_b, hit_b = -120, 10, -120, 10  # a double-fist hammer
    else:
        up_f, hit_f, up_b, hit_b = -95, 25, -90, 30  # a two-handed claw swipe
    data["animations"]["atk"] = {"duration": 1.0, "bones": {
        "body": {"translate": k_xy((0, 0, 0), (0.25, r3(-lunge * 0.3), 0), (0.35, lunge, 0), (0.55, lunge, 0),
                                   (1.0, 0, 0))},
        "torso": {"rotate": k_rot((0, 0), (0.25, -12), (0.35, 20), (0.55, 16), (1.0, 0))},
        "head": {"rotate": k_rot((0, 0), (0.25, -10), (0.35, 10), (0.55, 8), (1.0, 0))},
        "arm_front": {"rotate": k_rot((0, 0), (0.25, up_f), (0.35, hit_f), (0.55, hit_f), (1.0, 0))},
        "arm_back": {"rotate": k_rot((0, 0), (0.28, up_b), (0.38, hit_b), (0.55, hit_b), (1.0, 0))},
        "leg_front": {"rotate": k_rot((0, 0), (0.35, -14), (0.55, -14), (1.0, 0))},
        "leg_back": {"rotate": k_rot((0, 0), (0.35, 12), (0.55, 12), (1.0, 0))}}}
    # hit: head and torso recoil only (it overlays the other tracks), with a short red flash
    data["animations"]["hit"] = {"duration": 0.333, "bones": {
        "torso": {"rotate": k_rot((0, -10), (0.12, -6), (0.333, 0))},
        "head": {"rotate": k_rot((0, -20), (0.15, -8), (0.333, 0))}},
        "slots": {"torso": {"color": col_keys((0, "ff8a80ff"), (0.15, "ffffffff"))},
                  "head": {"color": col_keys((0, "ff8a80ff"), (0.15, "ffffffff"))}}}
    # die: recoil, knees buckle, topple backward and lie on the ground, fading at the end
    fall = -84
    # the arms end lying on the ground: the near one along the body toward the feet, the far one flung
    # past the head (world angles -100 and 95 with the torso lying at lean - 92)
    wrap = lambda a: (a + 180) % 360 - 180
    flop_f = wrap(-100 - (lean - 92) - arm_rot)
    flop_b = wrap(95 - (lean - 92) - back_rot)
    slots_fade = {s["name"]: {"color": col_keys((0, "ffffffff"), (0.72, "ffffffff"), (0.98, "ffffff00"))}
                  for s in data["slots"] if s["name"] != "dirt"}
    data["animations"]["die"] = {"duration": 1.0, "bones": {
        "body": {"rotate": k_rot((0, 0), (0.15, 6), (0.55, fall), (0.65, fall + 7), (0.75, fall)),
                 "translate": k_xy((0, 0, 0), (0.55, r3(0.12 * H), r3(-0.05 * H)), (1.0, r3(0.12 * H), r3(-0.05 * H)))},
        "torso": {"rotate": k_rot((0, 0), (0.15, -14), (0.55, -4), (0.7, -8), (1.0, -8))},
        "head": {"rotate": k_rot((0, 0), (0.15, -22), (0.55, 10), (0.7, -12), (1.0, -12))},
        "arm_front": {"rotate": k_rot((0, 0), (0.15, -60), (0.55, flop_f - 20), (0.7, flop_f + 6), (1.0, flop_f))},
        "arm_back": {"rotate": k_rot((0, 0), (0.15, -50), (0.55, flop_b - 30), (0.7, flop_b), (1.0, flop_b))},
        "leg_front": {"rotate": k_rot((0, 0), (0.3, -20), (0.55, -30), (1.0, -26))},
        "leg_back": {"rotate": k_rot((0, 0), (0.3, 14), (0.55, 6), (1.0, 8))},
        "shadow": {"scale": k_xy((0, 1, 1), (0.55, 1.6, 1.1), (1.0, 1.6, 1.1)),
                   "translate": k_xy((0, 0, 0), (0.55, r3(0.45 * H), 0), (1.0, r3(0.45 * H), 0))}},
        "slots": slots_fade}
    # appear: the zombie claws up out of the dirt, arms first, and settles into the idle pose
    data["animations"]["appear"] = {"duration": 1.0, "bones": {
        "body": {"scale": k_xy((0, 0.15, 0.15), (0.35, 0.6, 0.6), (0.62, 1.06, 1.06), (0.8, 0.98, 0.98), (1.0, 1, 1)),
                 "translate": k_xy((0, 0, r3(-0.05 * H)), (0.62, 0, 0), (1.0, 0, 0))},
        "torso": {"rotate": k_rot((0, 12), (0.3, -8), (0.55, 8), (0.8, -2), (1.0, 0))},
        "head": {"rotate": k_rot((0, -20), (0.35, 12), (0.7, -6), (1.0, 0))},
        "arm_front": {"rotate": k_rot((0, -100), (0.2, -80), (0.35, -110), (0.5, -70), (0.85, 0), (1.0, 0))},
        "arm_back": {"rotate": k_rot((0, -95), (0.25, -120), (0.4, -80), (0.55, -100), (0.9, 0), (1.0, 0))},
        "shadow": {"scale": k_xy((0, 0.3, 0.3), (0.62, 1, 1), (1.0, 1, 1))},
        "dirt": {"scale": k_xy((0, 0.4, 0.4), (0.25, 1.1, 1.1), (0.5, 1.0, 1.0), (1.0, 1.15, 1.15))}},
        "slots": {"dirt": {"attachment": [att(0, art + "dirt"), att(0.98, None)],
                           "color": col_keys((0, "ffffffff"), (0.55, "ffffffff"), (0.95, "ffffff00"))}}}
    return data


def enemy_ids():
    ids = []
    for ch in (1, 2, 3):
        z0, e0, b0 = (ch - 1) * 5, (ch - 1) * 3, (ch - 1) * 2
        ids += [(f"Zombie{z0 + i + 1}", KINDS[i], ch) for i in range(5)]
        ids += [(f"Elite{e0 + i + 1}", KINDS[5 + i], ch) for i in range(3)]
        ids += [(f"Boss{b0 + i + 1}", KINDS[8 + i], ch) for i in range(2)]
    return ids


def main_enemies():
    for eid, kind, ch in enemy_ids():
        lk = Look(kind, ch)
        enemy_parts(eid, lk)
        write_json(f"enemy_{eid}", enemy_skeleton(eid, lk))


# ---------------------------------------------------------------------------------------------------------
# Shelter looks (assets/art/shelter/chapter<N>/stage<S>_back.svg and _front.svg): per chapter four wall
# sets, whole to ruined. Both sprites of a set share one 480 x 440 canvas, 100 px a unit, the shelter's
# origin at (240, 240): "back" holds the building, the far wall and the side walls, "front" the near wall
# and the side walls' near ends, so units at the near wall can stand between the two. Walls: outer faces
# at x = -2.1 and +2.1, the near wall's face at y = -1.6, the far wall's foot at y = +1.3, each 0.45 high
# as seen from the front. The roof keeps a clear circle of radius 0.8 around (0, 0.2) for the main tower.
# ---------------------------------------------------------------------------------------------------------

SW, SH = 480, 440
S_OX, S_OY = 240, 240
S_XL, S_XR = 30, 450  # outer faces of the side walls
S_T = 20  # wall thickness
S_H = 45  # wall height on screen
S_FAR = 110  # the far wall's foot
S_NEAR = 400  # the near wall's foot
S_ROOF = (92, 116, 388, 306)  # the building's roof (x0, y0, x1, y1); its front face hangs below
S_FACE = 38
TOWER = (240, 220, 80)  # the clear circle for the main tower

# wall colours per chapter: face, face dark, cap, accent, accent dark, ground, rubble
SHELTER_PAL = {
    1: dict(face="#a27a52", face_d="#7a5638", cap="#c49a6a", post="#5a3b27", acc="#3f6a8a", acc2="#b5542d",
            ground="#4a3a2c", rubble="#8a7a6a", roof="#4a4440", roof_l="#5e5650", bface="#8a6a4e"),
    2: dict(face="#8e9aa2", face_d="#62707a", cap="#f0f6fa", post="#4a545c", acc="#b99561", acc2="#c8382e",
            ground="#6e7880", rubble="#a8b2ba", roof="#6a747c", roof_l="#7e8890", bface="#5e6a72"),
    3: dict(face="#c8945e", face_d="#9a6a40", cap="#dcae78", post="#6a4a30", acc="#b5542d", acc2="#8e9293",
            ground="#8a6440", rubble="#b88e5a", roof="#b07e4e", roof_l="#c4925e", bface="#a87848"),
}


def crack(rnd, x, y, size, width=2.2):
    d = f"M{x:.0f} {y:.0f}"
    for _ in range(3):
        x += rnd.range(-size, size) * 0.6
        y += rnd.range(size * 0.3, size)
        d += f" L{x:.0f} {y:.0f}"
    return line(d, INK, width)


def smoke(x, y, s=1.0):
    b = ""
    for dx, dy, r, a in ((0, 0, 14, 0.5), (8, -16, 12, 0.42), (-4, -30, 10, 0.34), (6, -42, 8, 0.25)):
        b += circle(x + dx * s, y + dy * s, r * s, "#3a3634", f' fill-opacity="{a}"')
    return b


def wall_fire(x, y, s=1.0):
    d = (f"M{x - 9 * s:.1f} {y:.1f} Q{x - 12 * s:.1f} {y - 14 * s:.1f} {x - 3 * s:.1f} {y - 26 * s:.1f} "
         f"Q{x:.1f} {y - 14 * s:.1f} {x + 4 * s:.1f} {y - 20 * s:.1f} Q{x + 12 * s:.1f} {y - 10 * s:.1f} "
         f"{x + 9 * s:.1f} {y:.1f} Z")
    inner = (f"M{x - 4 * s:.1f} {y:.1f} Q{x - 5 * s:.1f} {y - 8 * s:.1f} {x:.1f} {y - 14 * s:.1f} "
             f"Q{x + 5 * s:.1f} {y - 6 * s:.1f} {x + 4 * s:.1f} {y:.1f} Z")
    return (circle(x, y - 8 * s, 18 * s, "#ffb347", ' fill-opacity="0.25"') + ink(p(d, "#f27a2a"), 2.5)
            + p(inner, "#ffe08a"))


def scorch_mark(x, y, rx, ry):
    return (f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rx:.0f}" ry="{ry:.0f}" fill="#1e1410" fill-opacity="0.45"/>'
            f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rx * 0.5:.0f}" ry="{ry * 0.5:.0f}" fill="#120c0a" '
            'fill-opacity="0.4"/>')


def rubble_pile(rnd, x0, x1, y, pal, n=9):
    b = ""
    for _ in range(n):
        x = rnd.range(x0, x1)
        yy = y + rnd.range(-6, 8)
        w, h = rnd.range(6, 14), rnd.range(4, 9)
        col = [pal["rubble"], pal["face_d"], pal["face"]][int(rnd.range(0, 3)) % 3]
        b += ink(rect(x - w / 2, yy - h / 2, w, h, col, 2, f' transform="rotate({rnd.range(-30, 30):.0f} {x:.0f} {yy:.0f})"'),
                 2)
    return b


def segments(x0, x1, n):
    w = (x1 - x0) / n
    return [(x0 + i * w, x0 + (i + 1) * w) for i in range(n)]


def wall_face_segment(ch, pal, x0, x1, top, foot, rnd, variant):
    """One bay of a wall's face between two posts, whole (variant 0) or with a look of its own."""
    b = ""
    h = foot - top
    if ch == 1:  # planks on posts, now and then a car door nailed over them
        if variant == 1:
            door = ["#3f6a8a", "#b5542d", "#c9b089", "#5a7a4a"][int(x0 * 7 + top) % 4]
            b += ink(rect(x0 + 2, top + 2, x1 - x0 - 4, h - 4, door, 5), 3)
            b += ink(p(f"M{x0 + 8:.0f} {top + 6:.0f} L{x1 - 14:.0f} {top + 6:.0f} L{x1 - 8:.0f} {top + h * 0.45:.0f} "
                       f"L{x0 + 8:.0f} {top + h * 0.45:.0f} Z", "#8fb8c8"), 2.5)
            b += rect(x1 - 16, top + h * 0.55, 8, 3, STEEL_L)
            b += shine(f"M{x0 + 12:.0f} {top + 9:.0f} L{x0 + 22:.0f} {top + 9:.0f}", 2.5, 0.6)
        else:
            rows = 3
            for r in range(rows):
                y = top + r * h / rows
                col = pal["face"] if (r + int(x0)) % 2 else lighter(pal["face"], 0.12)
                b += ink(rect(x0 + 1, y + 1, x1 - x0 - 2, h / rows - 2, col, 2), 2.5)
                b += line(f"M{x0 + 6:.0f} {y + h / rows / 2:.0f} L{x0 + 14:.0f} {y + h / rows / 2:.0f}",
                          pal["face_d"], 2)
                b += circle(x0 + 5, y + 5, 1.5, INK) + circle(x1 - 5, y + 5, 1.5, INK)
    elif ch == 2:  # corrugated steel sheets, a sandbag row at the foot
        col = pal["face"] if variant != 1 else "#6e8a6e"
        b += ink(rect(x0 + 1, top, x1 - x0 - 2, h, col, 2), 3)
        for x in range(int(x0) + 6, int(x1) - 2, 7):
            b += line(f"M{x} {top + 2:.0f} L{x} {foot - 2:.0f}", darker(col, 0.8), 2)
        b += rivets([(x0 + 5, top + 5), (x1 - 5, top + 5), (x0 + 5, foot - 14), (x1 - 5, foot - 14)], 2.2)
        if variant == 2:
            b += rect(x0 + 1, top + h * 0.3, x1 - x0 - 2, 8, YELLOW, 0, ' fill-opacity="0.85"')
            for x in range(int(x0) + 4, int(x1) - 6, 14):
                b += p(f"M{x} {top + h * 0.3 + 8:.0f} L{x + 6} {top + h * 0.3:.0f} L{x + 10} {top + h * 0.3:.0f} "
                       f"L{x + 4} {top + h * 0.3 + 8:.0f} Z", INK)
    else:  # adobe with a scrap sheet over a bay now and then
        b += ink(rect(x0, top, x1 - x0, h, pal["face"], 3), 3)
        for r in range(3):
            y = top + 6 + r * (h - 8) / 3
            off = 0 if r % 2 else 12
            for x in range(int(x0) + off, int(x1) - 4, 24):
                b += rect(x + 2, y, 20, (h - 8) / 3 - 3, pal["face_d"], 2, ' fill-opacity="0.25"')
        if variant == 1:
            b += ink(p(f"M{x0 + 6:.0f} {top + 4:.0f} L{x1 - 4:.0f} {top + 8:.0f} L{x1 - 8:.0f} {foot - 4:.0f} "
                       f"L{x0 + 4:.0f} {foot - 6:.0f} Z", RUST), 3)
            b += line(f"M{x0 + 14:.0f} {top + 10:.0f} L{x0 + 18:.0f} {foot - 10:.0f}", RUST_D, 2)
            b += rivets([(x0 + 10, top + 9), (x1 - 10, top + 12), (x0 + 9, foot - 10), (x1 - 12, foot - 9)], 2.2)
    return b


def wall_h(ch, pal, x0, x1, foot, seed, stage, inner_face):
    """A wall along x: its face (foot at `foot`, S_H high) and its cap. `inner_face`: the far wall shows its
    inner side; the near wall its outer side. Damage and a breach follow the stage; every bay draws its
    chances from its own seed, so each stage keeps the damage of the one before and adds to it."""
    top = foot - S_H
    cap0 = top - S_T
    b = ""
    n = max(3, int((x1 - x0) / 56))
    segs = segments(x0, x1, n)
    breach = n // 2 if stage >= 3 else -1
    for i, (a, c) in enumerate(segs):
        if i == breach:
            continue
        variant = 1 if (i % 3 == 1) else (2 if i % 4 == 3 else 0)
        b += wall_face_segment(ch, pal, a, c, top, foot, None, variant)
        rnd = Rand(seed * 31 + i)
        u_missing, u_crack, u_scorch = rnd.next(), rnd.next(), rnd.next()
        missing = u_missing < (0, 0.15 if ch == 1 else 0, 0.45, 0.55)[stage]  # stage 1 only splits planks
        if missing and ch == 1:  # knocked-out planks show the dark gap behind
            y = top + S_H / 3 * int(rnd.range(0, 3))
            b += p(f"M{a + 4:.0f} {y + 2:.0f} L{c - 4:.0f} {y + 4:.0f} L{c - 8:.0f} {y + S_H / 3 - 1:.0f} "
                   f"L{a + 8:.0f} {y + S_H / 3 - 3:.0f} Z", "#1e1612", f' stroke="{INK}" stroke-width="2"')
        elif missing:  # a hole punched through
            cx, cy = rnd.range(a + 12, c - 12), rnd.range(top + 12, foot - 12)
            r = rnd.range(7, 11)
            pts = " L".join(f"{cx + r * rnd.range(0.6, 1.2) * math.cos(k * 0.9):.0f} "
                            f"{cy + r * rnd.range(0.6, 1.2) * math.sin(k * 0.9):.0f}" for k in range(7))
            b += p("M" + pts + " Z", "#1e1612", f' stroke="{INK}" stroke-width="2"')
        sx, sy = rnd.range(a + 10, c - 10), rnd.range(top + 14, foot - 10)
        if u_scorch < (0, 0.12, 0.35, 0.5)[stage]:
            b += scorch_mark(sx, sy, 14, 11)
        if u_crack < (0, 0.75, 0.95, 1.0)[stage]:
            b += crack(rnd, rnd.range(a + 6, c - 6), top + 3, 10 + 3 * stage, 2.6)
    # the cap, with breaks where the breach is
    for i, (a, c) in enumerate(segs):
        if i == breach:
            continue
        capc = pal["cap"]
        b += ink(rect(a - 1, cap0, c - a + 2, S_T, capc, 2), 3)
        if ch == 2:  # snow on the steel, sandbags in front
            b += p(f"M{a:.0f} {cap0 + 4:.0f} Q{(a + c) / 2:.0f} {cap0 - 6:.0f} {c:.0f} {cap0 + 4:.0f} Z", "#ffffff")
        elif ch == 1:
            b += line(f"M{a + 4:.0f} {cap0 + S_T / 2:.0f} L{c - 4:.0f} {cap0 + S_T / 2:.0f}", pal["face_d"], 2)
        else:
            b += shine(f"M{a + 4:.0f} {cap0 + 5:.0f} L{c - 4:.0f} {cap0 + 5:.0f}", 3, 0.35)
    if ch == 2 and not inner_face:
        for i, (a, c) in enumerate(segs):
            if i == breach:
                continue
            for k in range(3):
                x = a + 10 + k * (c - a - 12) / 3
                b += ink(f'<ellipse cx="{x:.0f}" cy="{foot - 5:.0f}" rx="11" ry="7" fill="{SAND_D}"/>', 2.5)
    # posts between the bays
    for i in range(n + 1):
        x = x0 + i * (x1 - x0) / n
        if breach >= 0 and i in (breach, breach + 1):
            continue
        if ch == 1:
            b += ink(rect(x - 5, cap0 - 6, 10, foot - cap0 + 6, pal["post"], 2), 3)
        elif ch == 2:
            b += ink(rect(x - 4, cap0 - 2, 8, foot - cap0 + 2, pal["post"], 1), 3)
        elif i % 2 == 0:
            b += ink(rect(x - 7, cap0 - 8, 14, foot - cap0 + 8, pal["face_d"], 5), 3)
    if stage >= 1:  # splinters and chips at the wall's foot
        b += rubble_pile(Rand(seed * 7 + 3), x0 + 10, x1 - 10, foot + 2, pal, (0, 4, 8, 12)[stage])
    if breach >= 0:  # the breach: a gap with broken ends and rubble spilling out
        a, c = segs[breach]
        b += p(f"M{a - 2:.0f} {foot:.0f} L{a - 2:.0f} {cap0 + 6:.0f} L{a + 8:.0f} {top + 10:.0f} L{a + 4:.0f} "
               f"{foot:.0f} Z", pal["face_d"], f' stroke="{INK}" stroke-width="2.5"')
        b += p(f"M{c + 2:.0f} {foot:.0f} L{c + 2:.0f} {cap0 + 10:.0f} L{c - 10:.0f} {top + 16:.0f} L{c - 5:.0f} "
               f"{foot:.0f} Z", pal["face_d"], f' stroke="{INK}" stroke-width="2.5"')
        b += rubble_pile(Rand(seed * 5 + 1), a, c, foot - 4, pal, 10)
    return b


def wall_v(ch, pal, x_out, y0, y1, seed, stage, left):
    """A side wall seen from above: its cap from y0 to y1 (raised), with its inner face as a thin strip."""
    x0 = x_out if left else x_out - S_T
    b = ""
    inner_x = x0 + S_T if left else x0 - 6
    n = max(3, int((y1 - y0) / 52))
    segs = segments(y0, y1, n)
    breach = n // 2 if stage >= 3 else -1
    for i, (a, c) in enumerate(segs):
        if i == breach:
            b += rubble_pile(Rand(seed * 5 + 2), x0 - 4, x0 + S_T + 4, (a + c) / 2, pal, 7)
            continue
        b += rect(inner_x, a, 6, c - a, pal["face_d"], 0, f' stroke="{INK}" stroke-width="2"')
        b += ink(rect(x0, a, S_T, c - a, pal["cap"], 2), 3)
        if ch == 1:
            b += line(f"M{x0 + S_T / 2:.0f} {a + 4:.0f} L{x0 + S_T / 2:.0f} {c - 4:.0f}", pal["face_d"], 2)
            b += circle(x0 + S_T / 2, a + 6, 2, INK)
        elif ch == 2:
            b += p(f"M{x0 + 3:.0f} {a + 3:.0f} L{x0 + S_T - 3:.0f} {a + 8:.0f} L{x0 + S_T - 4:.0f} {c - 6:.0f} "
                   f"L{x0 + 4:.0f} {c - 3:.0f} Z", "#ffffff", ' fill-opacity="0.9"')
        else:
            b += shine(f"M{x0 + 5:.0f} {a + 4:.0f} L{x0 + 5:.0f} {c - 4:.0f}", 3, 0.3)
        rnd = Rand(seed * 31 + i)
        u_crack, u_hole, yc, yh = rnd.next(), rnd.next(), rnd.range(a + 6, c - 14), rnd.range(a + 6, c - 10)
        if u_crack < (0, 0.5, 0.75, 0.9)[stage]:
            b += line(f"M{x0 + 3:.0f} {yc:.0f} L{x0 + 10:.0f} {yc + 6:.0f} L{x0 + S_T - 3:.0f} {yc + 4:.0f}", INK, 2.4)
        if u_hole < (0, 0.1, 0.4, 0.6)[stage]:
            b += rect(x0 + 3, yh, S_T - 6, 8, "#1e1612", 1)
    if breach >= 0:
        a, c = segs[breach]
        b += rect(x0 - 1, a - 4, S_T + 2, 6, pal["face_d"], 1, f' stroke="{INK}" stroke-width="2"')
        b += rect(x0 - 1, c - 2, S_T + 2, 6, pal["face_d"], 1, f' stroke="{INK}" stroke-width="2"')
    return b


def corner(ch, pal, x, y):
    if ch == 1:
        return ink(rect(x - 8, y - 8, 16, 16, pal["post"], 3), 3) + circle(x, y, 3, pal["face_d"])
    if ch == 2:
        return ink(rect(x - 9, y - 9, 18, 18, STEEL_D, 2), 3) + rivets([(x, y)], 3)
    return ink(circle(x, y, 11, pal["face_d"]), 3) + shine(f"M{x - 5} {y - 3} L{x - 1} {y - 7}", 3, 0.4)


def building(ch, pal, stage):
    x0, y0, x1, y1 = S_ROOF
    b = ""
    # the front face under the roof's near edge
    face = rect(x0 + 4, y1, x1 - x0 - 8, S_FACE, pal["bface"], 3)
    b += ink(face, 4)
    for k in range(5):  # windows along the front, boarded, shuttered or slit
        wx = x0 + 30 + k * (x1 - x0 - 60) / 4
        if ch == 1:
            b += ink(rect(wx - 14, y1 + 8, 28, 20, "#2b1b12", 2), 2.5)
            b += line(f"M{wx - 16:.0f} {y1 + 12:.0f} L{wx + 16:.0f} {y1 + 24:.0f}", "#a27a52", 6)
            b += line(f"M{wx - 16:.0f} {y1 + 24:.0f} L{wx + 16:.0f} {y1 + 12:.0f}", "#a27a52", 6)
        elif ch == 2:
            b += ink(rect(wx - 12, y1 + 10, 24, 16, "#ffb347" if k == 2 else "#2a3640", 1), 2.5)
            b += line(f"M{wx - 12:.0f} {y1 + 18:.0f} L{wx + 12:.0f} {y1 + 18:.0f}", INK, 2)
        else:
            b += ink(rect(wx - 10, y1 + 10, 20, 14, "#2b1b12", 4), 2.5)
            b += circle(wx + 24, y1 + 6, 4, "#6a4a30", f' stroke="{INK}" stroke-width="2"')  # a beam end
    # the roof, flat, with a parapet
    b += ink(rect(x0, y0, x1 - x0, y1 - y0, pal["roof"], 6), 5)
    b += rect(x0 + 10, y0 + 10, x1 - x0 - 20, y1 - y0 - 20, pal["roof_l"], 4)
    if ch == 1:  # tar paper strips
        for y in range(y0 + 24, y1 - 10, 26):
            b += line(f"M{x0 + 12} {y} L{x1 - 12} {y}", pal["roof"], 2, ' stroke-opacity="0.6"')
    elif ch == 2:  # corrugated roof under snow
        for x in range(x0 + 18, x1 - 10, 14):
            b += line(f"M{x} {y0 + 12} L{x} {y1 - 12}", pal["roof"], 3, ' stroke-opacity="0.6"')
        for cx, cy, r in ((x0 + 40, y0 + 30, 30), (x1 - 40, y1 - 30, 28), (x1 - 40, y0 + 26, 22)):
            b += f'<ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 0.6:.0f}" fill="#ffffff" fill-opacity="0.9"/>'
    else:  # packed clay with a tarp corner
        for y in range(y0 + 22, y1 - 10, 22):
            b += line(f"M{x0 + 12} {y} q40 -4 80 0 q40 4 80 0 q40 -4 80 0", pal["roof"], 2, ' stroke-opacity="0.5"')
        b += ink(p(f"M{x1 - 86} {y0 + 10} L{x1 - 10} {y0 + 10} L{x1 - 10} {y0 + 70} Z", "#5e6a3a"), 3)
    b += ink(rect(x0, y0, x1 - x0, y1 - y0, "none", 6), 5)
    b += rect(x0 + 6, y0 + 6, x1 - x0 - 12, 8, "#ffffff", 3, ' fill-opacity="0.18"')
    # clutter in the roof's corners, clear of the tower's circle
    cx, cy, cr = TOWER
    if ch == 1:
        b += ink(rect(x0 + 18, y0 + 18, 40, 30, STEEL_D, 3) + circle(x0 + 38, y0 + 33, 10, STEEL), 3)  # vent
        b += ink(rect(x1 - 58, y1 - 50, 38, 34, BROWN, 3), 3) + line(f"M{x1 - 58} {y1 - 50} L{x1 - 20} {y1 - 16}", INK, 2)
        b += line(f"M{x1 - 30} {y0 + 40} L{x1 - 30} {y0 + 4}", INK, 4) + circle(x1 - 30, y0 + 4, 4, RED)
    elif ch == 2:
        b += ink(circle(x0 + 40, y1 - 40, 22, STEEL) + circle(x0 + 40, y1 - 40, 12, STEEL_D), 3)  # a tank
        b += ink(rect(x1 - 62, y0 + 20, 44, 26, YELLOW_D, 3), 3) + rivets([(x1 - 56, y0 + 26), (x1 - 24, y0 + 26)], 2)
    else:
        b += ink(circle(x0 + 36, y0 + 34, 18, "#3f6a8a") + circle(x0 + 36, y0 + 34, 8, "#2a4a62"), 3)  # water drum
        b += ink(rect(x1 - 60, y1 - 48, 40, 30, "#8a6a3a", 3), 3)
        for k in range(3):
            b += ink(f'<ellipse cx="{x0 + 30 + k * 24}" cy="{y1 - 22}" rx="13" ry="8" fill="{SAND_D}"/>', 2.5)
    # the tower's place: a flat pad, kept clear
    b += circle(cx, cy, cr, "none", f' stroke="#000000" stroke-opacity="0.18" stroke-width="3" stroke-dasharray="10 8"')
    if stage >= 1:  # damage on the roof's rim and front, never inside the tower's circle
        spots = [(x0 + 30, y1 - 24), (x1 - 30, y0 + 60), (x0 + 70, y0 + 24), (x1 - 80, y1 - 14)]
        for k in range(min(len(spots), stage + 1)):
            sx, sy = spots[k]
            b += crack(Rand(ch * 10 + k), sx, sy - 10, 10, 2.6)
        if stage >= 2:
            b += scorch_mark(x0 + 40, y1 - 30, 22, 14) + scorch_mark(x1 - 40, y0 + 50, 18, 12)
            b += p(f"M{x1 - 120} {y1} L{x1 - 100} {y1 + 16} L{x1 - 84} {y1 + 4} L{x1 - 70} {y1 + 20} L{x1 - 60} {y1} Z",
                   "#1e1612")  # a broken bit of the front
        if stage >= 3:
            b += p(f"M{x0} {y0 + 60} L{x0 + 16} {y0 + 70} L{x0 + 8} {y0 + 92} L{x0 + 20} {y0 + 110} L{x0} {y0 + 120} Z",
                   pal["ground"], f' stroke="{INK}" stroke-width="3"')
            b += p(f"M{x1} {y0 + 30} L{x1 - 18} {y0 + 44} L{x1 - 10} {y0 + 62} L{x1} {y0 + 70} Z", pal["ground"],
                   f' stroke="{INK}" stroke-width="3"')
    return b


def shelter_stage(ch, stage):
    pal = SHELTER_PAL[ch]
    far_cap = S_FAR - S_H - S_T
    near_top = S_NEAR - S_H
    near_cap = near_top - S_T
    side_split = 300  # where the side walls' near ends begin (drawn in front)
    # back: the ground shadow ring, the far wall, the side walls, the building
    back = ""
    back += rect(S_XL + 6, S_FAR - 4, S_XR - S_XL - 12, S_NEAR - S_FAR - 30, "#000000", 8, ' fill-opacity="0.12"')
    back += building(ch, pal, stage)
    back += wall_h(ch, pal, S_XL, S_XR, S_FAR, ch * 10 + 1, stage, True)
    back += wall_v(ch, pal, S_XL, far_cap + S_T, side_split, ch * 10 + 2, stage, True)
    back += wall_v(ch, pal, S_XR, far_cap + S_T, side_split, ch * 10 + 3, stage, False)
    back += corner(ch, pal, S_XL + S_T / 2, far_cap + S_T / 2) + corner(ch, pal, S_XR - S_T / 2, far_cap + S_T / 2)
    # front: the side walls' near ends, the near wall and its shadow on the ground
    front = ""
    front += (f'<ellipse cx="{SW / 2}" cy="{S_NEAR + 6}" rx="{(S_XR - S_XL) / 2 + 6}" ry="12" fill="#000000" '
              'fill-opacity="0.22"/>')
    front += wall_v(ch, pal, S_XL, side_split, near_cap, ch * 10 + 4, min(stage, 2), True)
    front += wall_v(ch, pal, S_XR, side_split, near_cap, ch * 10 + 5, min(stage, 2), False)
    front += wall_h(ch, pal, S_XL, S_XR, S_NEAR, ch * 10 + 6, stage, False)
    front += corner(ch, pal, S_XL + S_T / 2, near_cap + S_T / 2) + corner(ch, pal, S_XR - S_T / 2, near_cap + S_T / 2)
    # fire and smoke grow with the damage
    if stage >= 1:
        back += smoke(S_ROOF[0] + 40, S_ROOF[3] - 46, 0.6 + 0.3 * stage)
    if stage >= 2:
        back += wall_fire(S_ROOF[0] + 40, S_ROOF[3] - 26, 1.2)
        front += smoke(S_XL + 90, near_top - 12, 1.0) + wall_fire(S_XL + 90, near_top + 6, 0.9)
        back += smoke(S_XR - 60, S_FAR - 40, 1.0)
    if stage >= 3:
        back += smoke(S_ROOF[2] - 40, S_ROOF[1] + 34, 1.6) + wall_fire(S_ROOF[2] - 40, S_ROOF[1] + 64, 1.5)
        back += wall_fire(S_XL + 12, 190, 1.1) + smoke(S_XR - 10, 160, 1.2) + wall_fire(S_XR - 10, 176, 1.0)
        front += smoke(S_XR - 100, S_NEAR - 36, 1.4) + wall_fire(S_XR - 100, S_NEAR - 4, 1.4)
        front += wall_fire(S_XL + 150, S_NEAR - 2, 1.1)
    return svg(SW, SH, back), svg(SW, SH, front)


def main_shelters():
    # Loaded by path, a sprite pivots on its centre, (240, 220) of the canvas: 0.2 above the shelter's
    # origin. Each chapter folder's atlas gives the same pictures pivoting on the origin itself.
    pivot = [round(S_OX / SW, 6), round((SH - S_OY) / SH, 6)]
    for ch in (1, 2, 3):
        entries = []
        for stage in range(4):
            back, front = shelter_stage(ch, stage)
            for part, text_ in (("back", back), ("front", front)):
                write(f"shelter/chapter{ch}/stage{stage}_{part}.svg", text_)
                entries.append({"name": f"stage{stage}_{part}", "file": f"stage{stage}_{part}.png", "pivot": pivot})
        with open(os.path.join(ART, "shelter", f"chapter{ch}", "atlas.json"), "w") as f:
            f.write('{\n  "pixelsPerUnit": 100,\n  "sprites": [\n')
            f.write(",\n".join("    " + json.dumps(e) for e in entries))
            f.write("\n  ]\n}\n")


# ---------------------------------------------------------------------------------------------------------
# Defenders (battle hero, survivors, towers, main tower), projectiles, explosions and their icons. Parts are
# drawn at 100 px a unit on square canvases centred on the bone they hang on (a sprite loaded by path pivots
# on its centre); looks face left. An aiming bone's +x runs along its barrel: the rest pose turns it 180
# degrees, so its sprite is drawn pointing right and upside down (the grip above the barrel).
# ---------------------------------------------------------------------------------------------------------

DW = 2.4  # outline width of battle-size parts


def dk(body, w=DW):
    return ink(body, w)


def dpart(rel, body, R, defs=""):
    size = int(math.ceil(2 * R)) + 4
    h = size / 2
    write(rel + ".svg", svg(size, size, g(body, f"translate({h:.1f},{h:.1f})"), defs))


def r3(v):
    return round(v, 3)


def ell(cx, cy, rx, ry, fill, extra=""):
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}"{extra}/>'


def poly(pts, fill, extra=""):
    return p("M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z", fill, extra)


# One character a battle defender: colours, headwear, outfit extras and weapon.
HUMANS = {
    "hero": dict(s=1.2, skin=SKIN, shirt=JACKET, pants=PANTS, boots=BROWN, hat="cap", hat_c=OLIVE, hair=BROWN,
                 beard=BROWN, extra=["pack"], gun="carbine"),
    "Man": dict(s=1.1, skin="#c98e62", shirt="#3b5a85", pants="#2f4466", boots=BROWN_D, hat="beanie",
                hat_c="#c8382e", hair=BROWN_D, beard=BROWN_D, extra=["hivis"], gun="shotgun"),
    "Woman": dict(s=1.05, skin="#edc29a", shirt=TEAL, pants=NAVY, boots="#e8e4da", hat="ponytail", hat_c="#7a3b1f",
                  hair="#7a3b1f", beard=None, extra=["bag"], gun="pistol"),
    "Doctor": dict(s=1.1, skin=SKIN, shirt="#f4f6f2", pants="#4a5a6a", boots=NAVY_D, hat="grey", hat_c="#b8b8b0",
                   hair="#b8b8b0", beard=None, extra=["coat", "glasses"], gun="cryo"),
    "Engineer": dict(s=1.1, skin="#a8744c", shirt="#e07a2a", pants="#e07a2a", boots=BROWN_D, hat="hardhat",
                     hat_c=YELLOW, hair=INK, beard=None, extra=["overalls"], gun="stun"),
    "Scavenger": dict(s=1.1, skin=SKIN, shirt="#5e6a3e", pants="#5a4a3a", boots=BROWN_D, hat="hood",
                      hat_c="#6a5a44", hair=BROWN, beard=None, extra=["bigpack", "scarf"], gun="hunting"),
    "Veteran": dict(s=1.12, skin="#d6a27a", shirt="#6b7248", pants="#4f5636", boots=INK, hat="helmet",
                    hat_c="#55603a", hair="#9a9a92", beard="#9a9a92", extra=["camo", "pouches"], gun="assault"),
}

# Design sizes in px at scale 1 (100 px a unit): hips height, torso height, torso width, head radius.
HIP, TOR, TW, HR = 27, 35, 26, 12.5


def h_leg(c, front):
    col = c["pants"] if front else darker(c["pants"], 0.8)
    boot = c["boots"] if front else darker(c["boots"], 0.8)
    b = dk(p(limb(0, -2, 0, HIP - 5, 11, 9), col))
    b += dk(p(f"M5 {HIP - 7} L5 {HIP} L-10 {HIP} Q-11 {HIP - 6} -5 {HIP - 7} Z", boot))
    if "overalls" in c["extra"]:
        b += line(f"M-4 {HIP * 0.45} L4 {HIP * 0.45}", darker(col), 1.6)
    return b


def h_torso(c):
    ex = c["extra"]
    W, T = TW, TOR
    b = ""
    if "pack" in ex:
        b += dk(rect(W / 2 - 6, -T + 3, 12, 24, "#8a6a3a", 4) + rect(W / 2 - 3, -T - 1, 9, 8, "#6d5530", 3))
    if "bigpack" in ex:
        b += dk(rect(W / 2 - 8, -T + 1, 18, 32, "#6a5a3a", 5) + rect(W / 2 - 10, -T - 6, 22, 9, "#8e3b2a", 4.5))
        b += line(f"M{W / 2 - 5} {-T + 14} L{W / 2 + 8} {-T + 14}", "#4a3d27", 2)
    coat = "coat" in ex
    bottom = 12 if coat else 2
    body = (f"M{-W / 2 + 1} {bottom} L{-W / 2} {-T + 8} Q{-W / 2} {-T - 1} 0 {-T - 1} Q{W / 2} {-T - 1} {W / 2} "
            f"{-T + 8} L{W / 2 - 1} {bottom} Q0 {bottom + 3} {-W / 2 + 1} {bottom} Z")
    b += dk(p(body, c["shirt"]))
    if coat:
        b += line(f"M-3 {-T + 2} L-4 {bottom}", "#c8ccc4", 1.8) + rect(-10, -16, 6, 6, "#dde2dc", 1,
                                                                      f' stroke="{INK}" stroke-width="1.2"')
        b += circle(-6, -T + 9, 2.2, "#d13a3a")  # a red cross pin
        b += line(f"M-6 {-T + 7.4} L-6 {-T + 10.6} M-7.6 {-T + 9} L-4.4 {-T + 9}", "#ffffff", 1.0)
    if "hivis" in ex:
        b += p(f"M{-W / 2 + 1} 0 L{-W / 2 + 1} {-T + 7} L-4 {-T + 1} L-2 0 Z", "#f29a2e")
        b += p(f"M{W / 2 - 1} 0 L{W / 2 - 1} {-T + 7} L6 {-T + 1} L4 0 Z", "#f29a2e")
        b += line(f"M{-W / 2 + 1} -9 L-2 -9 M4 -9 L{W / 2 - 1} -9", "#f4f6f2", 2.2)
    if "bag" in ex:
        b += line(f"M-6 {-T + 1} L{W / 2 - 2} -6", BROWN_D, 3)
        b += dk(rect(W / 2 - 8, -10, 14, 11, "#d9b34a", 3), 1.8)
    if "overalls" in ex:
        b += dk(rect(-W / 2 + 3, -T * 0.55, W - 6, T * 0.55 + 1, darker(c["pants"], 0.9), 2), 1.6)
        b += line(f"M{-W / 2 + 4} {-T * 0.55} L{-W / 2 + 5} {-T + 3} M{W / 2 - 4} {-T * 0.55} L{W / 2 - 5} {-T + 3}",
                  darker(c["pants"], 0.7), 2.2)
        b += rect(-3, -T * 0.4, 6, 4, "#f4f6f2")
    if "camo" in ex:
        for x, y, r in ((-6, -24, 4), (5, -14, 5), (-3, -7, 3.5), (8, -28, 3)):
            b += ell(x, y, r, r * 0.7, "#4a5030")
    if "pouches" in ex:
        b += dk(rect(-W / 2 + 2, -12, 7, 7, "#4a5030", 1.5) + rect(-W / 2 + 10, -12, 7, 7, "#4a5030", 1.5), 1.4)
    if "scarf" in ex:
        b += dk(p(f"M{-W / 2 + 2} {-T + 2} Q0 {-T + 7} {W / 2 - 2} {-T + 2} L{W / 2 - 4} {-T - 2} Q0 {-T + 2} "
                  f"{-W / 2 + 4} {-T - 2} Z", "#a8452e"), 1.6)
    if not coat and "overalls" not in ex:
        b += line(f"M{-W / 2 + 1.5} -2 L{W / 2 - 1.5} -2", BROWN_D, 3)
    b += shine(f"M{-W / 2 + 4} {-T + 8} L{-W / 2 + 4} -6", 2, 0.25)
    b += shade(f"M{W / 2 - 6} {-T + 2} L{W / 2} {-T + 8} L{W / 2 - 1} {bottom} L{W / 2 - 6} {bottom} Z", 0.15)
    return b


def h_head(c):
    r = HR
    cy = -r - 1
    hat, hc, hair = c["hat"], c["hat_c"], c["hair"]
    skin = c["skin"]
    b = dk(rect(-4, -5, 8, 7, darker(skin, 0.85), 2), 2)
    if hat == "hood":
        b += dk(p(f"M{-r * 0.6} {cy + r * 1.3} Q{r * 1.8} {cy + r * 1.5} {r * 1.25} {cy - r * 0.2} "
                  f"Q{r * 0.9} {cy - r * 1.45} {-r * 0.3} {cy - r * 1.3} Z", hc))
    if hat == "ponytail":
        b += dk(p(f"M{r * 0.6} {cy - r * 0.5} Q{r * 1.9} {cy - r * 0.2} {r * 1.6} {cy + r * 1.1} "
                  f"Q{r * 1.2} {cy + r * 0.4} {r * 0.5} {cy + r * 0.2} Z", hair))
    b += dk(circle(0, cy, r, skin))
    b += p(f"M{-r * 0.95} {cy + r * 0.05} Q{-r * 1.3} {cy + r * 0.25} {-r * 0.92} {cy + r * 0.38}", skin,
           f' stroke="{INK}" stroke-width="1.6"')  # nose
    if c["beard"]:
        b += dk(p(f"M{-r * 0.9} {cy + r * 0.35} Q{-r * 0.7} {cy + r * 1.15} {0} {cy + r * 1.05} "
                  f"Q{r * 0.55} {cy + r * 0.9} {r * 0.5} {cy + r * 0.35} Q{0} {cy + r * 0.6} {-r * 0.9} "
                  f"{cy + r * 0.35} Z", c["beard"]), 1.6)
    # hair under the headwear
    if hat in ("cap", "beanie", "grey", "ponytail", "hardhat"):
        b += p(f"M{r * 0.95} {cy + r * 0.1} Q{r * 1.05} {cy - r * 0.9} {-r * 0.2} {cy - r * 1.02} "
               f"Q{r * 0.3} {cy - r * 0.4} {r * 0.35} {cy + r * 0.25} Z", hair,
               f' stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"')
    b += circle(-r * 0.5, cy - r * 0.05, 1.9, INK) + circle(-r * 0.55, cy - r * 0.15, 0.6, "#ffffff")
    b += dk(circle(r * 0.3, cy + r * 0.05, r * 0.22, darker(skin, 0.85)), 1.4)  # ear
    if "glasses" in c["extra"]:
        b += circle(-r * 0.5, cy - r * 0.05, 3.3, "none", f' stroke="{INK}" stroke-width="1.3"')
        b += line(f"M{-r * 0.25} {cy - r * 0.1} L{r * 0.2} {cy - r * 0.05}", INK, 1.2)
    if hat == "cap":
        b += dk(p(f"M{-r * 0.95} {cy - r * 0.25} Q{-r * 0.9} {cy - r * 1.2} 0 {cy - r * 1.15} "
                  f"Q{r * 1.0} {cy - r * 1.1} {r * 0.98} {cy - r * 0.2} Z", hc)
                + p(f"M{-r * 0.7} {cy - r * 0.3} L{-r * 1.75} {cy - r * 0.12} Q{-r * 1.8} {cy + r * 0.05} "
                    f"{-r * 1.5} {cy + r * 0.05} L{-r * 0.7} {cy - r * 0.02} Z", darker(hc)), 1.8)
    elif hat == "beanie":
        b += dk(p(f"M{-r * 1.02} {cy - r * 0.15} Q{-r * 1.0} {cy - r * 1.35} 0 {cy - r * 1.3} "
                  f"Q{r * 1.1} {cy - r * 1.3} {r * 1.02} {cy - r * 0.15} Z", hc), 1.8)
        b += dk(rect(-r * 1.08, cy - r * 0.42, r * 2.16, r * 0.38, darker(hc), 1.5), 1.6)
    elif hat == "hardhat":
        b += dk(p(f"M{-r * 0.95} {cy - r * 0.3} Q{-r * 0.95} {cy - r * 1.45} 0 {cy - r * 1.4} "
                  f"Q{r * 0.95} {cy - r * 1.45} {r * 0.95} {cy - r * 0.3} Z", hc), 1.8)
        b += dk(rect(-r * 1.45, cy - r * 0.42, r * 2.7, r * 0.26, darker(hc, 0.85), 1.2), 1.6)
        b += line(f"M0 {cy - r * 1.35} L0 {cy - r * 0.5}", darker(hc, 0.8), 2.2)
    elif hat == "helmet":
        b += dk(p(f"M{-r * 1.2} {cy - r * 0.05} Q{-r * 1.15} {cy - r * 1.5} 0 {cy - r * 1.45} "
                  f"Q{r * 1.25} {cy - r * 1.5} {r * 1.25} {cy + r * 0.05} Z", hc), 1.8)
        b += line(f"M{r * 0.55} {cy} Q{0} {cy + r * 1.05} {-r * 0.6} {cy + r * 0.45}", INK, 1.2)
        b += line(f"M{-r * 0.8} {cy - r * 0.9} Q0 {cy - r * 1.3} {r * 0.8} {cy - r * 0.9}", "#6e7a4c", 1.6)
    elif hat == "hood":
        b += dk(p(f"M{-r * 0.75} {cy - r * 0.75} Q{-r * 0.2} {cy - r * 1.45} {r * 0.9} {cy - r * 1.1} "
                  f"Q{r * 1.3} {cy - r * 0.3} {r * 1.0} {cy + r * 0.8} Q{r * 0.45} {cy + r * 0.1} {r * 0.3} "
                  f"{cy - r * 0.55} Q{-r * 0.1} {cy - r * 0.85} {-r * 0.75} {cy - r * 0.75} Z", hc), 1.8)
    elif hat == "ponytail":
        b += line(f"M{r * 0.75} {cy - r * 0.45} L{r * 0.9} {cy - r * 0.05}", "#e04a8a", 2.4)
    b += shine(f"M{-r * 0.6} {cy - r * 0.55} Q{-r * 0.3} {cy - r * 0.85} {r * 0.1} {cy - r * 0.9}", 1.6, 0.3)
    return b


def h_arm_back(c):
    col = darker(c["shirt"], 0.78)
    b = dk(p(limb(0, 0, -4, 17, 8, 7), col))
    b += dk(circle(-4.5, 19, 3.6, darker(c["skin"], 0.85)), 1.8)
    return b


# Weapons in design coordinates (y down, +x toward the muzzle, the shoulder at the origin): body, muzzle,
# far-hand point (None: one-handed), near-hand point, the magazine (rect) drawn apart, the flash colours.
def w_body(kind):
    if kind == "carbine":
        b = dk(p("M-9 1 L4 0 L4 9 L-7 10 Q-10 7 -9 1 Z", "#7a4a2a") + rect(3, -1, 22, 8, "#3a3d3f", 2)
               + rect(24, 1.5, 20, 3.4, "#2a2c2e", 1) + rect(22, 3, 14, 5, "#7a4a2a", 2) + rect(7, -4, 10, 3.4, "#2a2c2e", 1)
               + p("M9 6 L13 6 L12 13 L8.5 12.5 Z", "#2a2c2e"), 1.8)
        return b, (45, 3.2), (30, 7), (11, 10), (15, 6, 5.5, 10), "carbine"
    if kind == "shotgun":
        b = dk(p("M-10 0 L5 1 L5 8 L-9 10 Q-12 6 -10 0 Z", "#8a5a32") + rect(4, 0, 16, 7, "#3a3d3f", 2)
               + rect(18, 0.8, 32, 3.6, "#2a2c2e", 1) + rect(18, 4.2, 28, 2.8, "#4a4d4f", 1)
               + rect(26, 3, 11, 6, "#8a5a32", 2.5), 1.8)
        return b, (51, 2.6), (31, 7.5), (9, 9), None, "shotgun"
    if kind == "pistol":
        b = dk(rect(17, -2, 15, 6, "#3a3d3f", 1.5) + p("M18 3 L23 3 L22 11 L17.5 10.5 Z", "#2a2c2e"), 1.6)
        return b, (33, 1), None, (20, 5), None, "pistol"
    if kind == "cryo":
        b = dk(rect(4, 5, 16, 8, ICE_D, 4) + rect(2, -1, 24, 7, "#e4e8ec", 2.5) + rect(25, 0.5, 9, 4.4, STEEL, 1)
               + p("M33 -1.5 L39 -3.5 L39 7.5 L33 5.5 Z", STEEL_D), 1.7)
        b += rect(7, 7, 10, 2.5, ICE_L) + circle(10, 2.5, 1.5, "#5ad6f5")
        return b, (40, 2), (28, 6), (8, 8), None, "cryo"
    if kind == "stun":
        b = dk(rect(2, -1, 20, 9, "#2a2c2e", 2) + rect(5, 7, 10, 6, YELLOW, 1.5) + rect(21, 1, 10, 4, "#c0701a", 1)
               + line("M31 0 L38 -2 M31 6 L38 8", STEEL_L, 2), 1.7)
        b += "".join(line(f"M{x} 0.5 L{x} 5.5", "#e8a050", 1.3) for x in (23, 25.5, 28))
        b += circle(36.5, 3, 2.2, "#b8ff8a") + line("M6 9 L8 11 L10 9 L12 11", INK, 1.0)
        return b, (39, 3), (26, 7), (9, 10), None, "stun"
    if kind == "hunting":
        b = dk(p("M-10 1 L6 1 L6 7 L-9 10 Q-12 6 -10 1 Z", "#7a5030") + rect(5, 0, 14, 6, "#3a3d3f", 2)
               + rect(18, 1.2, 36, 3, "#2a2c2e", 1) + rect(14, 2.5, 22, 5, "#7a5030", 2)
               + rect(6, -6, 16, 4.5, "#2a2c2e", 2) + rect(4, -6.6, 3, 5.6, "#2a2c2e", 1)
               + rect(21, -6.6, 3, 5.6, "#2a2c2e", 1), 1.7)
        b += circle(5.5, -3.8, 1.2, "#8fd6ff")
        return b, (55, 2.7), (30, 6.5), (10, 9), None, "hunting"
    # assault
    b = dk(p("M-10 0 L4 0 L4 9 L-9 9 Z", "#2f3234") + rect(3, -1, 22, 8, "#3a3d3f", 2)
           + rect(24, 1.5, 22, 3.2, "#2a2c2e", 1) + rect(22, 2, 14, 6, "#2f3234", 2)
           + p("M14 6 L19 6 Q21 12 19 17 L15 16 Q16 12 14 6 Z", "#2a2c2e") + rect(6, -4.5, 12, 3.6, "#2a2c2e", 1)
           + p("M8 6 L11.5 6 L10.5 12.5 L7.5 12 Z", "#2a2c2e"), 1.8)
    return b, (47, 3), (31, 7), (9.5, 10), None, "assault"


FLASH = {"carbine": ("#fff3b0", "#ffb84a"), "shotgun": ("#fff3b0", "#ff9a3a"), "pistol": ("#fff3b0", "#ffb84a"),
         "hunting": ("#fff3b0", "#ffb84a"), "assault": ("#fff3b0", "#ffb84a"), "cryo": ("#f0feff", "#7fe6ff"),
         "stun": ("#f4ffe0", "#8cff5a")}


def h_gun(c):
    body, muzzle, far, near, mag, _ = w_body(c["gun"])
    sleeve = c["shirt"] if "hivis" not in c["extra"] else "#3b5a85"
    if "coat" in c["extra"]:
        sleeve = "#f4f6f2"
    # the near arm: shoulder, elbow, the hand on the grip; the far hand under the fore-end
    if far:
        b = line(f"M0 0 L1 9 L{near[0]} {near[1]}", INK, 9.4) + line(f"M0 0 L1 9 L{near[0]} {near[1]}", sleeve, 5.6)
        b += body + dk(circle(far[0], far[1], 3.4, darker(c["skin"], 0.85)), 1.6)
    else:  # one hand, arm held straight out
        b = body + line(f"M0 0 L{near[0]} {near[1]}", INK, 9.4) + line(f"M0 0 L{near[0]} {near[1]}", sleeve, 5.6)
    b += dk(circle(near[0], near[1], 3.6, c["skin"]), 1.6)
    return g(b, "scale(1,-1)"), muzzle, mag


def h_mag():
    return g(dk(p("M-3 -5 L3 -5 L4 5 L-2 5.5 Z", "#2a2c2e"), 1.6), "scale(1,-1)")


def h_flash(kind):
    hot, glow = FLASH[kind]
    if kind == "cryo":
        b = "".join(circle(x, y, r, glow, ' fill-opacity="0.75"') for x, y, r in ((-4, 0, 5), (2, -3, 5.5), (3, 3, 5),
                                                                                  (8, 0, 6)))
        b += circle(0, 0, 3.5, hot)
        return b, 15
    if kind == "stun":
        zig = "M-8 0 L-3 -4 L0 2 L4 -3 L8 1 L12 -2"
        b = line(zig, glow, 4) + line(zig, hot, 1.6) + line("M-4 1 L0 6 L3 3 L7 8", glow, 2.4)
        return b, 14
    L = 13 if kind == "shotgun" else 10
    b = p(f"M-8 0 L-2 {-L * 0.5} L{L * 0.3} -2 L{L} 0 L{L * 0.3} 2 L-2 {L * 0.5} Z", glow)
    b += p(f"M-6 0 L-1 {-L * 0.25} L{L * 0.6} 0 L-1 {L * 0.25} Z", hot) + circle(-4, 0, 3, hot)
    return b, L + 3


def human(name, c):
    """Writes the parts of one defender and returns its skeleton."""
    folder = "hero_battle" if name == "hero" else f"survivor/{name}"
    art = f"art/{folder}/"
    s = c["s"]
    sc = lambda body: g(body, f"scale({s})")
    dpart(folder + "/shadow", ell(0, 0, 17 * s, 5 * s, "#000000", ' fill-opacity="0.25"'), 18 * s)
    dpart(folder + "/leg_back", sc(h_leg(c, False)), (HIP + 6) * s)
    dpart(folder + "/leg_front", sc(h_leg(c, True)), (HIP + 6) * s)
    dpart(folder + "/torso", sc(h_torso(c)), (TOR + 10) * s)
    dpart(folder + "/head", sc(h_head(c)), (HR * 3 + 2) * s)
    dpart(folder + "/arm_back", sc(h_arm_back(c)), 25 * s)
    gun, muzzle, _ = h_gun(c)
    dpart(folder + "/gun", sc(gun), 58 * s)
    fl, fr = h_flash(c["gun"])
    dpart(folder + "/flash", sc(fl), fr * s)
    hero = name == "hero"
    if hero:
        dpart(folder + "/mag", sc(h_mag()), 8 * s)
    u = s / 100
    sh = (-1 * u, (TOR - 4) * u)
    bones = [
        {"name": "root"},
        {"name": "shadow", "parent": "root"},
        {"name": "body", "parent": "root"},
        {"name": "hips", "parent": "body", "y": r3(HIP * u)},
        {"name": "leg_back", "parent": "hips", "x": r3(4 * u), "y": r3(1 * u)},
        {"name": "leg_front", "parent": "hips", "x": r3(-4 * u)},
        {"name": "torso", "parent": "hips"},
        {"name": "head", "parent": "torso", "x": r3(-1 * u), "y": r3((TOR + 1) * u)},
        {"name": "arm_back", "parent": "torso", "x": r3(5 * u), "y": r3((TOR - 4) * u), "rotation": 10},
        {"name": "arm", "parent": "torso", "x": r3(sh[0]), "y": r3(sh[1]), "rotation": 180},
        {"name": "gun", "parent": "arm"},
        {"name": "flash", "parent": "gun", "x": r3((muzzle[0] + 6) * u), "y": r3(muzzle[1] * u)},
        {"name": "aim", "parent": "torso", "x": r3(sh[0]), "y": r3(sh[1])},
        {"name": "Aim_bone", "parent": "aim", "x": -1000 if hero else -1, "y": 0},
    ]
    slots = [
        {"name": "shadow", "bone": "shadow", "attachment": art + "shadow"},
        {"name": "arm_back", "bone": "arm_back", "attachment": art + "arm_back"},
        {"name": "leg_back", "bone": "leg_back", "attachment": art + "leg_back"},
        {"name": "leg_front", "bone": "leg_front", "attachment": art + "leg_front"},
        {"name": "torso", "bone": "torso", "attachment": art + "torso"},
        {"name": "head", "bone": "head", "attachment": art + "head"},
    ]
    if hero:
        bones.insert(11, {"name": "mag", "parent": "gun", "x": r3(15 * u), "y": r3(11 * u)})
        slots.append({"name": "mag", "bone": "mag", "attachment": art + "mag"})
    slots += [{"name": "gun", "bone": "gun", "attachment": art + "gun"}, {"name": "flash", "bone": "flash"}]
    if hero:  # the hero's renderer aims from 0.4 above its root: the shoulder sits there, the feet below
        drop = r3(0.4 - (HIP + TOR - 4) * u)
        bones[1]["y"] = bones[2]["y"] = drop
    data = {"defaultMix": 0.1, "bones": bones, "slots": slots,
            "ik": [{"name": "aim", "bones": ["arm"], "target": "Aim_bone"}], "animations": {}}
    A = data["animations"]
    d = 2.4 if hero else 2.0
    A["idle"] = {"duration": d, "bones": {
        "torso": {"scale": k_xy((0, 1, 1), (d / 2, 1, 1.03), (d, 1, 1))},
        "head": {"translate": k_xy((0, 0, 0), (d / 2, 0, r3(0.8 * u)), (d, 0, 0)),
                 "rotate": k_rot((0, 0), (d / 2, 2), (d, 0))},
        "arm_back": {"rotate": k_rot((0, 0), (d / 2, 3), (d, 0))},
        "gun": {"rotate": k_rot((0, 0), (d / 2, -1.5), (d, 0))}}}
    T = 0.333 if hero else 0.5
    kick = {"shotgun": 6, "hunting": 5, "pistol": 3, "cryo": 1.5, "stun": 2}.get(c["gun"], 3.5)
    flash = art + "flash"
    A["atk"] = {"duration": T, "bones": {
        "gun": {"translate": k_xy((0, 0, 0), (0.03, r3(-kick * u), 0), (T * 0.6, 0, 0), (T, 0, 0)),
                "rotate": k_rot((0, 0), (0.03, -kick * 1.2), (T * 0.6, 0), (T, 0))},
        "torso": {"rotate": k_rot((0, 0), (0.04, -kick * 0.6), (T * 0.7, 0), (T, 0))},
        "flash": {"scale": k_xy((0, 0.7, 0.7), (0.04, 1.25, 1.25), (0.09, 0.9, 0.9))}},
        "slots": {"flash": {"attachment": [att(0, flash), att(0.09 if hero else 0.12, None)]}}}
    if c["gun"] in ("cryo", "stun"):  # a longer spray or arc
        A["atk"]["slots"]["flash"]["attachment"] = [att(0, flash), att(T * 0.55, None)]
        A["atk"]["bones"]["flash"]["scale"] = k_xy((0, 0.6, 0.6), (0.08, 1.2, 1.2), (T * 0.3, 0.95, 1.1),
                                                  (T * 0.55, 1.25, 0.9))
    if not hero:
        w = 0.7
        A["walk"] = {"duration": w, "bones": {
            "leg_front": {"rotate": k_rot((0, -24), (w / 2, 24), (w, -24))},
            "leg_back": {"rotate": k_rot((0, 24), (w / 2, -24), (w, 24))},
            "body": {"translate": k_xy((0, 0, 0), (w / 4, 0, r3(2 * u)), (w / 2, 0, 0), (w * 0.75, 0, r3(2 * u)),
                                       (w, 0, 0))},
            "torso": {"rotate": k_rot((0, 3), (w / 2, 1), (w, 3))},
            "arm_back": {"rotate": k_rot((0, 20), (w / 2, -10), (w, 20))},
            "head": {"rotate": k_rot((0, 1), (w / 4, -2), (w / 2, 1), (w * 0.75, -2), (w, 1))}}}
        return data
    # hero: reload and three rest loops
    R = 1.0
    A["reload"] = {"duration": R, "bones": {
        "gun": {"rotate": k_rot((0, 0), (0.15, -28), (0.8, -28), (R, 0))},
        "mag": {"translate": k_xy((0, 0, 0), (0.25, 0, r3(14 * u)), (0.55, 0, r3(14 * u)), (0.72, 0, 0), (R, 0, 0))},
        "head": {"rotate": k_rot((0, 0), (0.2, -10), (0.8, -10), (R, 0))},
        "arm_back": {"rotate": k_rot((0, 0), (0.22, -25), (0.4, 20), (0.6, -30), (0.75, 0), (R, 0))},
        "torso": {"rotate": k_rot((0, 0), (0.5, 3), (R, 0))}},
        "slots": {"mag": {"attachment": [att(0, art + "mag"), att(0.3, None), att(0.5, art + "mag")],
                          "color": col_keys((0, "ffffffff"), (0.26, "ffffff40"), (0.5, "ffffff40"),
                                            (0.6, "ffffffff"))}}}
    L = 3.0
    A["rest1"] = {"duration": L, "bones": {  # looking around
        "head": {"rotate": k_rot((0, 0), (0.5, 8), (1.0, 8), (1.6, -6), (2.4, -6), (L, 0)),
                 "scale": k_xy((0, 1, 1), (1.0, 1, 1), (1.12, -1, 1), (2.0, -1, 1), (2.12, 1, 1), (L, 1, 1))},
        "torso": {"rotate": k_rot((0, 0), (1.5, 3), (L, 0))},
        "gun": {"rotate": k_rot((0, 0), (0.6, -12), (2.4, -12), (L, 0))}}}
    L = 2.8
    A["rest2"] = {"duration": L, "bones": {  # stretching
        "torso": {"rotate": k_rot((0, 0), (0.8, 8), (1.6, 8), (2.4, 0), (L, 0)),
                  "scale": k_xy((0, 1, 1), (0.8, 1, 1.06), (1.6, 1, 1.06), (2.4, 1, 1), (L, 1, 1))},
        "head": {"rotate": k_rot((0, 0), (0.8, -14), (1.6, -14), (2.4, 0), (L, 0))},
        "arm_back": {"rotate": k_rot((0, 0), (0.8, -150), (1.6, -150), (2.4, 0), (L, 0))},
        "gun": {"rotate": k_rot((0, 0), (0.8, -55), (1.6, -55), (2.4, 0), (L, 0))}}}
    L = 2.6
    A["rest3"] = {"duration": L, "bones": {  # checking the rifle
        "gun": {"rotate": k_rot((0, 0), (0.4, -70), (2.0, -70), (2.4, 0), (L, 0)),
                "translate": k_xy((0, 0, 0), (0.4, r3(6 * u), r3(4 * u)), (2.0, r3(6 * u), r3(4 * u)), (2.4, 0, 0),
                                  (L, 0, 0))},
        "head": {"rotate": k_rot((0, 0), (0.4, -12), (2.0, -12), (2.4, 0), (L, 0))},
        "mag": {"translate": k_xy((0, 0, 0), (0.8, 0, 0), (1.0, 0, r3(6 * u)), (1.3, 0, r3(6 * u)), (1.45, 0, 0),
                                  (L, 0, 0))},
        "arm_back": {"rotate": k_rot((0, 0), (0.8, -30), (1.0, -60), (1.45, -30), (2.0, 0), (L, 0))}}}
    return data


def main_defenders():
    write_json("hero_battle", human("hero", HUMANS["hero"]))
    for sid in ("Man", "Woman", "Doctor", "Engineer", "Scavenger", "Veteran"):
        write_json(f"survivor_{sid}", human(sid, HUMANS[sid]))



# Towers: one structure sprite a level (pivot: the tower's foot), a glow on each level's muzzle bone, the fire
# tower's nozzle on an aiming bone. Level looks: 1 scrap and wood, 2 steel, 3 painted plating, 4 trimmed with
# lights. Parts on the same canvas pivot on the root.

TOWER_IDS = ("TowerLightning", "TowerFire", "TowerMortar", "TowerIce")
TOWER_SCALE = {"TowerLightning": 1.0, "TowerFire": 1.2, "TowerMortar": 1.25, "TowerIce": 1.15}
LV_METAL = {1: ("#8a7a64", "#5e5244"), 2: (STEEL, STEEL_D), 3: ("#6c7a86", "#47525c"), 4: ("#7d8a96", "#505b66")}
ELEMENT = {"TowerLightning": ("#a070e6", "#6a3aa8", "#e6d6ff"), "TowerFire": ("#d9493c", "#8e2219", "#ffb07a"),
           "TowerMortar": ("#6f7d3a", "#4f5a27", "#c8d68a"), "TowerIce": ("#3fb6d6", "#2a7a9a", "#c8f4ff")}


def beacon(x, y, c="#ff4a3a"):
    return dk(rect(x - 2.5, y - 1, 5, 4, STEEL_D, 1), 1.4) + circle(x, y - 2, 2.8, c, f' stroke="{INK}" stroke-width="1.3"')


def plinth(n, w, h, el):
    m, md = LV_METAL[n]
    if n == 1:  # sandbags
        b = ""
        for row in range(2):
            for i in range(4 - row):
                x = -w / 2 + row * w / 8 + i * w / 4 + w / 8
                b += dk(ell(x, -h * 0.25 - row * h * 0.42, w / 8 + 1, h * 0.26, "#b9a47a"), 1.8)
        return b
    b = dk(poly([(-w / 2, 0), (w / 2, 0), (w / 2 - 3, -h), (-w / 2 + 3, -h)], m))
    b += rect(-w / 2 + 4, -h + 3, w - 8, 3, md)
    b += rivets([(-w / 2 + 6, -5), (w / 2 - 6, -5), (-w / 2 + 7, -h + 5), (w / 2 - 7, -h + 5)], 1.3)
    if n >= 3:
        b += rect(-w / 2 + 3, -h * 0.55, w - 6, h * 0.22, el[0])
    if n == 4:
        b += rect(-w / 2 + 6, -4, w - 12, 3, YELLOW) + "".join(rect(-w / 2 + 8 + i * 8, -4, 4, 3, INK)
                                                            for i in range(int((w - 16) / 8)))
    b += shine(f"M{-w / 2 + 4} {-h + 2} L{w / 2 - 4} {-h + 2}", 1.6, 0.35)
    return b


def tw_lightning(n):
    el = ELEMENT["TowerLightning"]
    m, md = LV_METAL[n]
    bw, bh = 50 + 6 * n, 14 + 2 * n
    top = 66 + 10 * (n - 1)  # mast top
    b = ""
    # mast
    if n == 1:
        b += dk(rect(-4, -top, 8, top - bh + 2, "#7a5a3a", 1.5))
        b += line(f"M-3 {-top * 0.5} L3 {-top * 0.5 - 4}", "#5a3b27", 1.4)
        b += line(f"M-18 {-2} L-2 {-top * 0.6}", INK, 1.2) + line(f"M18 {-2} L2 {-top * 0.6}", INK, 1.2)  # guy wires
    else:
        w = 10 + 3 * n
        b += dk(poly([(-w / 2 - 2, -bh + 2), (w / 2 + 2, -bh + 2), (w / 2 - 2, -top), (-w / 2 + 2, -top)], "none"), 2)
        b += line(f"M{-w / 2 - 2} {-bh + 2} L{-w / 2 + 2} {-top} M{w / 2 + 2} {-bh + 2} L{w / 2 - 2} {-top}", md, 3.2)
        k = int((top - bh) / 12)
        for i in range(k):
            y0 = -bh - i * 12
            b += line(f"M{-w / 2} {y0} L{w / 2} {y0 - 12} M{w / 2} {y0} L{-w / 2} {y0 - 12}", m, 1.5)
        if n >= 3:
            b += dk(rect(-w / 2 - 3, -top * 0.55, w + 6, 9, el[0], 2), 1.6)
        if n == 4:
            b += beacon(-w / 2 - 4, -top * 0.55 + 1) + beacon(w / 2 + 4, -top * 0.55 + 1)
    b = plinth(n, bw, bh, el) + b
    # coil: copper windings, a ring, an orb
    cw = 16 + 4 * n
    turns = 3 + n
    cb = top + 2
    b += dk(rect(-cw / 2, -cb - turns * 4.2, cw, turns * 4.2, "#b86a32", 3), 1.8)
    for i in range(turns):
        y = -cb - i * 4.2 - 2
        b += line(f"M{-cw / 2 + 1} {y} L{cw / 2 - 1} {y - 1.2}", "#e8a050", 1.6)
    rt = cb + turns * 4.2
    rings = 1 if n < 3 else (2 if n == 3 else 3)
    for i in range(rings):
        rr = cw * (0.9 + 0.25 * (rings - i))
        b += dk(ell(0, -rt - 3 - i * 6, rr, 4 + i, m if n > 1 else STEEL, ), 1.8)
        b += ell(0, -rt - 4 - i * 6, rr * 0.6, 1.4, md)
    orb_y = -rt - 6 - (rings - 1) * 6 - 6 - n
    orb_r = 6 + n
    b += dk(circle(0, orb_y, orb_r, el[0]), 1.8) + circle(-orb_r * 0.3, orb_y - orb_r * 0.3, orb_r * 0.4, el[2])
    if n == 4:
        b += line(f"M0 {orb_y - orb_r} L0 {orb_y - orb_r - 8}", STEEL_D, 2) + circle(0, orb_y - orb_r - 9, 2.4, "#ff4a3a",
                                                                                f' stroke="{INK}" stroke-width="1"')
    return b, (0, -orb_y), max(bw / 2 + 10, -orb_y + 14)


FIRE_RISE = 8  # the fire turret rises by this much a level


def tw_fire(n):
    el = ELEMENT["TowerFire"]
    m, md = LV_METAL[n]
    bw, bh = 52 + 6 * n, 18 + 3 * n
    th = 80 + FIRE_RISE * (n - 1)  # turret centre height: the nozzle's pivot
    dr = 17 + 3 * n
    b = ""
    # fuel tanks behind the column
    tanks = {1: [(12, 20)], 2: [(-14, 22), (14, 22)], 3: [(-16, 26), (16, 26)], 4: [(-20, 28), (0, 34), (20, 28)]}[n]
    for x, hgt in tanks:
        tw = 13 + n
        b += dk(rect(x - tw / 2, -bh - hgt, tw, hgt + 2, el[0] if n > 1 else "#9a4a30", tw / 2.2), 1.8)
        b += shine(f"M{x - tw / 4} {-bh - hgt + 5} L{x - tw / 4} {-bh - 4}", 1.6, 0.4)
        if n >= 3:
            b += dk(circle(x, -bh - hgt * 0.55, 3, CREAM), 1.2) + line(f"M{x} {-bh - hgt * 0.55} L{x + 1.8} "
                                                                      f"{-bh - hgt * 0.55 - 1.5}", INK, 0.9)
    b = plinth(n, bw, bh, el) + b
    cwid = 12 + 2 * n
    b += dk(poly([(-cwid / 2 - 2, -bh + 1), (cwid / 2 + 2, -bh + 1), (cwid / 2, -th), (-cwid / 2, -th)], md))
    b += line(f"M{cwid / 2 - 3} {-bh - 2} Q{cwid / 2 + 6} {-th * 0.6} {cwid / 2 - 2} {-th + 6}", INK, 3.2)
    b += line(f"M{cwid / 2 - 3} {-bh - 2} Q{cwid / 2 + 6} {-th * 0.6} {cwid / 2 - 2} {-th + 6}", "#c06030", 1.6)
    # the turret housing (the nozzle is its own sprite, turning around the centre)
    b += dk(circle(0, -th, dr, m))
    b += dk(p(f"M{-dr * 0.8} {-th - dr * 0.2} Q0 {-th - dr * 1.25} {dr * 0.8} {-th - dr * 0.2} Z", el[0] if n >= 3
              else md), 1.6)
    b += circle(0, -th, dr * 0.38, INK) + circle(0, -th, dr * 0.25, md)
    b += shine(f"M{-dr * 0.6} {-th - dr * 0.4} Q{-dr * 0.2} {-th - dr * 0.8} {dr * 0.3} {-th - dr * 0.75}", 1.8, 0.4)
    if n == 4:
        b += beacon(-dr - 2, -th - 2) + beacon(dr + 2, -th - 2)
        b += dk(rect(-dr * 0.9, -th + dr * 0.55, dr * 1.8, 5, YELLOW, 1), 1.2)
    return b, th, dr, max(bw / 2 + 10, th + dr + 10)


def fire_nozzle(n):
    """The nozzle, drawn along +x from the turret centre, symmetric about its axis."""
    L = 30 + 6 * n
    w = 6 + n
    m, md = LV_METAL[n]
    b = dk(rect(4, -w / 2, L - 8, w, md, 1.5))
    b += dk(poly([(L - 6, -w / 2 - 1), (L + 2, -w / 2 - 3), (L + 2, w / 2 + 3), (L - 6, w / 2 + 1)], m), 1.6)
    for i in range(n):
        b += rect(10 + i * 6, -w / 2 - 1.5, 3, w + 3, "#c06030" if n >= 3 else STEEL_L, 0.8,
                  f' stroke="{INK}" stroke-width="1"')
    b += circle(0, 0, 5, INK)
    return b, L + 2


def tw_mortar(n):
    el = ELEMENT["TowerMortar"]
    m, md = LV_METAL[n]
    rx = 32 + 5 * n
    rows = 1 + (n + 1) // 2
    b = dk(ell(0, -10, rx, 10 + n, "#4a3a2a"), 1.8)  # the pit
    L = 72 + 12 * (n - 1)
    ang = math.radians(58)
    tw = 11 + 3 * n
    tubes = [(-4, 0)] if n < 4 else [(-12, 0), (10, -2)]
    muzzle = None
    # crates and shells beside the pit
    if n >= 2:
        b += dk(rect(rx - 16, -26, 18, 14, "#8a6a3a", 1.5), 1.6) + line(f"M{rx - 16} -19 L{rx + 2} -19", "#5a4428", 1.2)
    if n >= 3:
        for i in range(3):
            b += dk(rect(-rx + 2 + i * 5, -30, 4.2, 14, "#c8a040", 2), 1.2)
    body = ""
    for tx, ty in tubes:
        x0, y0 = tx, -16 + ty
        x1, y1 = x0 - L * math.cos(ang), y0 - L * math.sin(ang)
        body += dk(line(f"M{x0 + 4} {y0} L{x0 + 16} {y0 - 2}", INK, 2) + line(f"M{x0 - L * 0.45 * math.cos(ang)} "
                   f"{y0 - L * 0.45 * math.sin(ang)} L{x0 - 2} {y0 + 6} M{x0 - L * 0.45 * math.cos(ang)} "
                   f"{y0 - L * 0.45 * math.sin(ang)} L{x0 - L * 0.45} {y0 + 6}", md, 2.4), 1)  # bipod
        body += line(f"M{x0} {y0} L{x1} {y1}", INK, tw + 4.4) + line(f"M{x0} {y0} L{x1} {y1}", m if n < 3 else el[0], tw)
        body += line(f"M{x0 - 2} {y0 - 3} L{x1 - 2} {y1 - 3}", "#ffffff", 1.6, ' stroke-opacity="0.35"')
        body += dk(ell(x1, y1, tw / 2 + 2, 3.4, md), 1.6) + ell(x1, y1, tw / 2 - 0.5, 1.8, INK)
        body += dk(ell(x0 + 2, y0 + 1, 10 + n, 4, md), 1.6)  # base plate
        if n >= 3:
            body += dk(rect(x0 - L * 0.28 * math.cos(ang) - tw / 2 - 1, y0 - L * 0.28 * math.sin(ang) - 3, tw + 2, 6,
                            md, 1), 1.2)
        if muzzle is None:
            muzzle = (x1, y1)
    b += body
    # sandbag wall in front of the tube, rows by level
    for row in range(rows):
        k = 5 + row
        for i in range(k):
            x = -rx + (i + 0.5) * (2 * rx / k)
            y = -3 - row * 7 + (abs(x) / rx) * 3
            b += dk(ell(x, y, rx / k + 1.5, 4.6, "#b9a47a" if n < 3 else "#a8a070"), 1.6)
    if n == 4:
        b += line(f"M{rx - 4} -26 L{rx - 4} -52", STEEL_D, 1.8) + beacon(rx - 4, -52, "#8aff5a")
    return b, (muzzle[0], -muzzle[1]), max(rx + 10, -muzzle[1] + 14)


def tw_ice(n):
    el = ELEMENT["TowerIce"]
    m, md = LV_METAL[n]
    bw, bh = 52 + 6 * n, 16 + 2 * n
    hy = 58 + 8 * (n - 1)  # housing centre height
    hs = 30 + 4 * n
    b = ""
    tanks = {1: [(14, 1.0)], 2: [(-16, 1.0), (16, 1.0)], 3: [(-18, 1.1), (18, 1.1)],
             4: [(-22, 1.1), (0, 1.3), (22, 1.1)]}[n]
    for x, k in tanks:
        th_ = (52 + 8 * n) * k
        tw = 12 + n
        b += dk(rect(x - tw / 2, -bh - th_, tw, th_ + 2, "#a8dcea", tw / 2.2), 1.8)
        b += rect(x - tw / 2 + 1, -bh - th_ * 0.6, tw - 2, 4, el[0]) + rect(x - tw / 2 + 1, -bh - th_ * 0.3, tw - 2, 4,
                                                                            el[0])
        b += shine(f"M{x - tw / 4} {-bh - th_ + 5} L{x - tw / 4} {-bh - 4}", 1.6, 0.6)
        b += dk(rect(x - 3, -bh - th_ - 4, 6, 5, STEEL_D, 1), 1.2)
    b = plinth(n, bw, bh, el) + b
    b += dk(rect(-7, -hy, 14, hy - bh + 2, md, 2))
    # housing and barrel (up-left)
    ang = math.radians(18)
    L = 34 + 8 * n
    x0, y0 = -hs * 0.2, -hy
    x1, y1 = x0 - L * math.cos(ang), y0 - L * math.sin(ang)
    bwid = 9 + 2 * n
    b += line(f"M{x0} {y0} L{x1} {y1}", INK, bwid + 4.4) + line(f"M{x0} {y0} L{x1} {y1}", m, bwid)
    for i in range(1 + n // 2):
        f = 0.45 + i * 0.18
        cx, cy = x0 + (x1 - x0) * f, y0 + (y1 - y0) * f
        b += dk(ell(cx, cy, 2.6, bwid / 2 + 2, el[0]), 1.2)
    b += dk(ell(x1, y1, 3.4, bwid / 2 + 2.5, md), 1.4) + ell(x1 - 0.5, y1, 1.6, bwid / 2, "#1a3a4a")
    b += dk(rect(-hs / 2, -hy - hs * 0.45, hs, hs * 0.8, m if n < 3 else "#e4eef2", 5))
    b += rect(-hs / 2 + 3, -hy - hs * 0.05, hs - 6, 4, el[0])
    b += rect(hs * 0.02, -hy - hs * 0.34, hs * 0.38, 6, INK, 1.5)  # a gauge panel with three lights
    b += "".join(circle(hs * 0.08 + i * hs * 0.12, -hy - hs * 0.34 + 3, 1.3, c_)
                 for i, c_ in enumerate(("#8aff5a", el[2], "#ff6a5a")))
    b += shine(f"M{-hs / 2 + 4} {-hy - hs * 0.35} L{hs / 2 - 6} {-hy - hs * 0.35}", 1.8, 0.45)
    if n >= 3:  # frost crust
        yb = -hy + hs * 0.35  # icicles under the housing
        for i in range(4 + (n - 3) * 2):
            cx = -hs / 2 + 4 + i * (hs - 8) / (3 + (n - 3) * 2)
            b += dk(poly([(cx - 2.6, yb - 1), (cx + 2.6, yb - 1), (cx, yb + 5 + (i % 2) * 3)], "#e4fbff"), 1.0)
    if n == 4:
        b += beacon(hs / 2 - 4, -hy - hs * 0.45 - 2, "#5ad6f5")
    return b, (x1 - 2, -y1), max(bw / 2 + 10, hy + hs + 20, -y1 + 14)


def tower_glow(tid, n):
    el = ELEMENT[tid]
    r = 9 + 2 * n
    gid = f"tg{tid}{n}"
    defs = rad_grad(gid, [(0, "#ffffff", 0.95), (0.35, el[2], 0.7), (1, el[0], 0)])
    b = circle(0, 0, r, f"url(#{gid})")
    if tid == "TowerLightning":
        for k in range(3 + n // 2):
            a = math.radians(30 + k * 360 / (3 + n // 2))
            x, y = math.cos(a) * r, math.sin(a) * r
            zz = f"M{x * 0.35:.1f} {y * 0.35:.1f} L{x * 0.7 + 2:.1f} {y * 0.6:.1f} L{x:.1f} {y:.1f}"
            b += line(zz, el[2], 1.6) + line(zz, "#ffffff", 0.7)
    elif tid == "TowerFire":
        b = circle(0, 0, r * 0.8, f"url(#{gid})") + p(f"M-2 3 Q-5 -2 0 -{4 + n} Q3 -2 2 3 Z", "#ffb84a",
                                                       f' stroke="{ORANGE_D}" stroke-width="0.8"')
        return b, r, defs
    elif tid == "TowerIce":
        for k in range(4):
            b += circle(math.cos(k * 1.6) * r * 0.5, math.sin(k * 1.6) * r * 0.5 - 2, 2.4 + k * 0.4, "#ffffff",
                        ' fill-opacity="0.55"')
    elif tid == "TowerMortar":
        b = circle(0, 0, r * 0.6, f"url(#{gid})")
    return b, r + 2, defs


def upgrade_flash():
    gid = "upfl"
    defs = rad_grad(gid, [(0, "#ffffff", 1), (0.45, "#fff3b0", 0.75), (1, "#ffd17a", 0)])
    b = circle(0, 0, 60, f"url(#{gid})")
    for k in range(10):
        a = math.radians(k * 36 + 8)
        b += line(f"M{math.cos(a) * 24:.1f} {math.sin(a) * 24:.1f} L{math.cos(a) * 58:.1f} {math.sin(a) * 58:.1f}",
                  "#fff8d8", 3.2, ' stroke-opacity="0.8"')
    return b, 62, defs


def shake_keys(t0, t1, amp, step=0.05):
    ks, t, i = [(0, 0, 0), (t0, 0, 0)], t0 + step, 0
    while t < t1:
        f = (t - t0) / (t1 - t0)
        a = amp * (0.3 + 0.7 * f)
        ks.append((r3(t), r3(a if i % 2 == 0 else -a), r3(a * 0.4 if i % 3 == 0 else -a * 0.3)))
        t += step
        i += 1
    ks.append((r3(t1), 0, 0))
    return k_xy(*ks)


def leveled_skeleton(folder, n_levels, durs, muzzles, extra_bones=(), extra_slots=(), aim=None, glow=True,
                     scale=1.0, offsets=None):
    """A four-level structure: slot "tower" shows the level's look, "glow_lvN" its muzzle glow; idle_lvN and
    upgrade_lvN (N to N + 1, the new look from 60% of it on) pick them by attachment timelines. `scale` sizes
    the whole look; `offsets` (bone -> one (x, y) a level) moves a part with the level's look."""
    art = f"art/{folder}/"
    offsets = offsets or {}
    bones = [{"name": "root"}, {"name": "shake", "parent": "root"},
             {"name": "body", "parent": "shake", "scaleX": scale, "scaleY": scale}]
    bones += list(extra_bones)
    for i in range(n_levels):
        par, (mx, my) = muzzles[i]
        bones.append({"name": f"muzzle_lv{i + 1}", "parent": par, "x": r3(mx / 100), "y": r3(my / 100)})
    bones.append({"name": "fx", "parent": "root", "y": 0.6})
    if aim:
        bones += aim
    slots = [{"name": "shadow", "bone": "root", "attachment": art + "shadow"},
             {"name": "tower", "bone": "body", "attachment": art + "lv1"}]
    slots += list(extra_slots)
    if glow:
        slots += [{"name": f"glow_lv{i + 1}", "bone": f"muzzle_lv{i + 1}"} for i in range(n_levels)]
    slots.append({"name": "fx", "bone": "fx"})
    data = {"defaultMix": 0, "bones": bones, "slots": slots, "animations": {}}
    if aim:
        data["ik"] = [{"name": "aim", "bones": ["barrel"], "target": "Aim_bone"}]
    A = data["animations"]

    def level_atts(n, t=0):
        s = {"tower": {"attachment": [att(t, art + f"lv{n}")]}}
        for xs in extra_slots:
            s[xs["name"]] = {"attachment": [att(t, art + f"{xs['name']}_lv{n}")]}
        if glow:
            for i in range(n_levels):
                s[f"glow_lv{i + 1}"] = {"attachment": [att(t, art + f"glow_lv{n}" if i + 1 == n else None)]}
        return s

    for n in range(1, n_levels + 1):
        d = 2.0
        slots_ = level_atts(n)
        if glow:
            slots_[f"glow_lv{n}"]["color"] = col_keys((0, "ffffffc0"), (d * 0.5, "ffffffff"), (d, "ffffffc0"))
        A[f"idle_lv{n}"] = {"duration": d, "bones": {
            "body": {"scale": k_xy((0, 1, 1), (d * 0.5, 1.0, 1.012), (d, 1, 1))},
            f"muzzle_lv{n}": {"scale": k_xy((0, 0.9, 0.9), (d * 0.25, 1.1, 1.1), (d * 0.5, 0.95, 0.95),
                                            (d * 0.75, 1.12, 1.12), (d, 0.9, 0.9))}},
            "slots": slots_}
        for bone, per in offsets.items():
            x, y = per[n - 1]
            A[f"idle_lv{n}"]["bones"][bone] = {"translate": k_xy((0, x, y), (d, x, y))}
    for n in range(1, n_levels):
        D = durs[n - 1]
        sw = r3(D * 0.6)
        s = level_atts(n)
        s2 = level_atts(n + 1, sw)
        for k, v in s2.items():
            s[k]["attachment"] += v["attachment"]
        s["fx"] = {"attachment": [att(0, art + "flash")],
                   "color": col_keys((0, "ffffff00"), (D * 0.5, "ffffff70"), (sw, "ffffffff"), (D * 0.9, "ffffff00"),
                                     (D, "ffffff00"))}
        s["tower"]["color"] = col_keys((0, "ffffffff"), (D * 0.5, "fff0c0ff"), (sw, "ffffffff"), (D, "ffffffff"))
        A[f"upgrade_lv{n}"] = {"duration": D, "bones": {
            "shake": {"translate": shake_keys(D * 0.1, D * 0.58, 0.03)},
            "body": {"scale": k_xy((0, 1, 1), (D * 0.5, 1.03, 0.96), (sw, 0.94, 1.08), (D * 0.75, 1.04, 0.97),
                                   (D * 0.88, 0.99, 1.01), (D, 1, 1))},
            "fx": {"scale": k_xy((0, 0.4, 0.4), (D * 0.5, 0.7, 0.7), (sw, 1.1, 1.1), (D * 0.9, 1.3, 1.3),
                                 (D, 1.3, 1.3))}},
            "slots": s}
        for bone, per in offsets.items():
            (x0, y0), (x1, y1) = per[n - 1], per[n]
            A[f"upgrade_lv{n}"]["bones"][bone] = {"translate": [dict(k, curve="stepped") for k in k_xy(
                (0, x0, y0), (sw, x1, y1))] + k_xy((D, x1, y1))}
    return data


def shadow_part(folder, rx):
    dpart(folder + "/shadow", ell(0, 0, rx, rx * 0.3, "#000000", ' fill-opacity="0.25"'), rx + 1)


def main_towers():
    durs = [1.667, 2.167, 2.167]
    for tid in TOWER_IDS:
        folder = f"tower/{tid}"
        muzzles, extra_bones, extra_slots, aim = [], [], [], None
        if tid == "TowerFire":
            for n in range(1, 5):
                b, _, _, R = tw_fire(n)
                dpart(f"{folder}/lv{n}", b, R)
                nb, L = fire_nozzle(n)
                dpart(f"{folder}/barrel_lv{n}", nb, L + 2)
                muzzles.append(("barrel", (L, 0)))
            extra_bones = [{"name": "turret", "parent": "body", "y": 0.8},
                           {"name": "barrel", "parent": "turret", "rotation": 180}]
            extra_slots = [{"name": "barrel", "bone": "barrel", "attachment": f"art/{folder}/barrel_lv1"}]
            aim = [{"name": "aim", "parent": "turret"}, {"name": "Aim_bone", "parent": "aim", "x": -1, "y": -0.3}]
        else:
            fn = {"TowerLightning": tw_lightning, "TowerMortar": tw_mortar, "TowerIce": tw_ice}[tid]
            for n in range(1, 5):
                b, m, R = fn(n)
                dpart(f"{folder}/lv{n}", b, R)
                muzzles.append(("body", m))
        for n in range(1, 5):
            gb, gr, gd = tower_glow(tid, n)
            dpart(f"{folder}/glow_lv{n}", gb, gr, gd)
        fb, fr, fd = upgrade_flash()
        dpart(f"{folder}/flash", fb, fr, fd)
        shadow_part(folder, 40)
        offsets = {"turret": [(0, r3(FIRE_RISE * i / 100)) for i in range(4)]} if tid == "TowerFire" else None
        write_json(f"tower_{tid}", leveled_skeleton(folder, 4, durs, muzzles, extra_bones, extra_slots, aim,
                                                    scale=TOWER_SCALE[tid], offsets=offsets))


# The main tower: a lookout on the shelter roof whose look fits a circle of radius 0.8 around its root; the
# foot is 0.72 below the root. Levels: 1 wooden lookout with a lantern, 2 steel scaffold with a searchlight,
# 3 braced mast with a radar dish, 4 a big dish, an aerial and beacons. The "dish" slot turns in the idle loop.
MT_FOOT, MT_DECK, MT_DISH = 72, 100, 124


def mt_body(n):
    m, md = LV_METAL[n]
    wood = n == 1
    leg_c, brace_c = ("#8a6a44", "#6a4e30") if wood else (md, m)
    fw, tw = 40 + 3 * n, 24 + 2 * n
    D = MT_DECK
    b = ""
    for sgn in (-1, 1):
        b += dk(line(f"M{sgn * fw} 0 L{sgn * tw} {-D}", INK, 7.6) + line(f"M{sgn * fw} 0 L{sgn * tw} {-D}", leg_c, 4.4), 1)
    for i in range(3):
        y0, y1 = -i * D / 3 - 4, -(i + 1) * D / 3 + 2
        x0, x1 = fw - (fw - tw) * (-y0 / D), fw - (fw - tw) * (-y1 / D)
        b += line(f"M{-x0} {y0} L{x1} {y1} M{x0} {y0} L{-x1} {y1}", brace_c, 2.2)
    if n >= 3:
        b += dk(rect(-tw - 2, -D * 0.5, 2 * tw + 4, 6, "#c8382e" if n == 3 else TEAL, 1.5), 1.4)
    # deck and rail
    b += dk(rect(-tw - 10, -D - 7, 2 * tw + 20, 8, "#9a7a50" if wood else m, 2))
    if wood:
        b += "".join(line(f"M{x} {-D - 6} L{x} {-D}", "#6a4e30", 1.1) for x in range(-tw - 4, tw + 10, 7))
    else:
        b += line(f"M{-tw - 9} {-D - 7} L{-tw - 9} {-D - 20} L{tw + 9} {-D - 20} L{tw + 9} {-D - 7}", md, 2.4)
        b += line(f"M{-tw - 9} {-D - 13} L{tw + 9} {-D - 13}", m, 1.4)
    if n >= 2:  # the mast to the dish
        b += dk(rect(-3, -MT_DISH, 6, MT_DISH - D + 8, md, 1), 1.6)
    else:
        b += dk(rect(-2.5, -MT_DISH, 5, MT_DISH - D + 8, "#6a4e30", 1), 1.6)
    if n == 4:
        b += dk(ell(-tw + 2, -D - 10, 8, 5, "#b9a47a") + ell(tw - 2, -D - 10, 8, 5, "#b9a47a"), 1.4)  # sandbags
        b += line(f"M{tw + 4} {-D - 20} L{tw + 4} {-D - 44}", STEEL_D, 1.8)  # the aerial
    b += shine(f"M{-tw - 8} {-D - 6} L{tw + 8} {-D - 6}", 1.4, 0.35)
    return g(b, f"translate(0,{MT_FOOT})"), 82


def mt_dish(n):
    if n == 1:  # a hanging lantern
        b = dk(rect(-6, -7, 12, 14, "#c07f1c", 2), 1.6) + rect(-3.5, -4, 7, 8, "#fff0a0") + line("M-6 -7 L0 -12 L6 -7",
                                                                                             INK, 1.4)
        return b, 14
    if n == 2:  # a searchlight facing left
        b = dk(rect(-8, -7, 18, 14, STEEL, 3) + ell(-9, 0, 3.6, 8, "#fff6c8"), 1.6) + rect(-2, 7, 4, 5, STEEL_D)
        return b, 14
    r = 21 if n == 3 else 27
    b = dk(p(f"M{-r * 0.3} {-r} Q{-r * 1.05} 0 {-r * 0.3} {r} Q{r * 0.12} 0 {-r * 0.3} {-r} Z", "#e4e8ec"), 1.8)
    b += line(f"M{-r * 0.25} 0 L{-r * 0.95} 0", INK, 1.6) + circle(-r * 0.95, 0, 2.2, "#c8382e" if n == 3 else TEAL)
    b += dk(rect(-r * 0.2, -3, r * 0.5, 6, STEEL_D, 1), 1.4)
    return b, r + 4


def main_main_tower():
    folder = "main_tower"
    for n in range(1, 5):
        b, R = mt_body(n)
        dpart(f"{folder}/lv{n}", b, R)
        db, dr = mt_dish(n)
        dpart(f"{folder}/dish_lv{n}", db, dr)
        gid = f"mtg{n}"
        c = ("#ffd17a", "#ffe08a", "#ff6a5a", "#7fffe6")[n - 1]
        dpart(f"{folder}/glow_lv{n}", circle(0, 0, 10 + 2 * n, f"url(#{gid})"), 12 + 2 * n,
              rad_grad(gid, [(0, "#ffffff", 0.95), (0.4, c, 0.6), (1, c, 0)]))
    fb, fr, fd = upgrade_flash()
    dpart(f"{folder}/flash", fb, fr, fd)
    shadow_part(folder, 50)
    # beacons: the lantern, the searchlight lens, the dish horn, the aerial tip (foot coordinates, y up)
    foot = MT_FOOT
    tips = [(0, MT_DISH - foot), (-9, MT_DISH - foot), (-16, MT_DISH - foot), (36, MT_DECK + 44 - foot)]
    muzzles = [("body", (x, y)) for x, y in tips]
    data = leveled_skeleton(folder, 4, [1.4, 1.6, 1.6], muzzles,
                            extra_bones=[{"name": "dish", "parent": "body", "y": r3((MT_DISH - foot) / 100)},
                                         {"name": "foot", "parent": "body", "y": r3(-foot / 100)}],
                            extra_slots=[{"name": "dish", "bone": "dish", "attachment": f"art/{folder}/dish_lv1"}])
    data["slots"][0]["bone"] = "foot"
    data["bones"] = [b_ if b_["name"] != "fx" else dict(b_, y=0) for b_ in data["bones"]]
    for n in range(1, 5):
        d = data["animations"][f"idle_lv{n}"]["duration"]
        if n <= 2:
            data["animations"][f"idle_lv{n}"]["bones"]["dish"] = {"rotate": k_rot((0, -6), (d / 2, 6), (d, -6))}
        else:
            data["animations"][f"idle_lv{n}"]["bones"]["dish"] = {
                "scale": k_xy((0, 1, 1), (d * 0.25, 0.15, 1), (d * 0.5, -1, 1), (d * 0.75, 0.15, 1), (d, 1, 1))}
    return data



# Projectiles (assets/art/projectile): drawn pointing +x (right) for rotating movers, 100 px a unit. The atlas
# folder's manifest names every sprite; the flame and the sky bolt keep their pictures under other file names
# so that a sprite name finds the manifest and its pivot: the flame's base at the left edge centre (0, 0.5),
# the strike's foot at the bottom centre (0.5, 0); the others pivot on their centre.

def glow_defs(gid, c, a=0.9):
    return rad_grad(gid, [(0, "#ffffff", a), (0.35, c, a * 0.75), (1, c, 0)])


def zigzag(x0, y0, x1, y1, n, amp, rnd):
    pts = [(x0, y0)]
    for i in range(1, n):
        f = i / n
        x, y = x0 + (x1 - x0) * f, y0 + (y1 - y0) * f
        dx, dy = y1 - y0, -(x1 - x0)
        L = math.hypot(dx, dy) or 1
        o = rnd.range(-amp, amp)
        pts.append((x + dx / L * o, y + dy / L * o))
    pts.append((x1, y1))
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts)


def bolt(d, core="#ffffff", glow="#b98aff", w=3.0):
    return (line(d, glow, w * 3.2, ' stroke-opacity="0.35"') + line(d, glow, w * 1.8) + line(d, core, w * 0.8))


def tracer_grad(gid, tail, head):
    """Left to right: the tail colour from clear to the head colour."""
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{tail}" '
            f'stop-opacity="0"/><stop offset="1" stop-color="{head}"/></linearGradient>')


def projectile_pictures():
    """name -> (width, height, body, defs, pivot); body coordinates have the origin at the top left."""
    out = {}
    # rifle bullet: a bright slug with an orange tracer
    defs = tracer_grad("trB", "#ff9a3a", "#ffd27a")
    b = rect(2, 4.5, 30, 5, "url(#trB)", 2.5) + ell(34, 7, 6, 3.4, "#fff6c8", f' stroke="{ORANGE_D}" stroke-width="1"')
    out["Bullet"] = (44, 14, b, defs, None)
    defs = tracer_grad("trI", "#5ad6f5", "#e4fbff")
    b = rect(2, 5, 30, 5, "url(#trI)", 2.5) + poly([(28, 3), (44, 7.5), (28, 12), (31, 7.5)], ICE_L,
                                                     f' stroke="{ICE_D}" stroke-width="1.3" stroke-linejoin="round"')
    out["IceBullet"] = (48, 15, b, defs, None)
    # EM particle: a green orb in a crackling ring
    rnd = Rand(13)
    b = circle(20, 20, 19, "url(#emG)") + circle(20, 20, 7, "#eaffd8", f' stroke="#4fd64a" stroke-width="2"')
    for k in range(5):
        a = k * 1.256 + 0.3
        d = zigzag(20 + math.cos(a) * 7, 20 + math.sin(a) * 7, 20 + math.cos(a) * 16, 20 + math.sin(a) * 16, 3, 2.5, rnd)
        b += line(d, "#b8ff8a", 1.6)
    out["EMParticle"] = (40, 40, b, glow_defs("emG", "#5aff6a", 0.8), None)
    # mortar shell
    b = dk(p("M6 8 L12 2 L12 16 Z", STEEL_D) + p("M10 4 L30 4 Q42 4 44 9 Q42 14 30 14 L10 14 Z", "#6f7d3a"), 1.6)
    b += rect(24, 4.6, 3, 8.8, YELLOW) + shine("M14 6 L32 6", 1.4, 0.4)
    out["Mortar"] = (48, 18, b, "", None)
    # thermo bomb: a red canister leaking heat
    b = circle(20, 15, 15, "url(#tbG)") + dk(rect(8, 8, 22, 14, "#d9493c", 5) + rect(29, 10.5, 5, 9, STEEL_D, 1.5)
                                            + rect(12, 8, 3, 14, YELLOW_D), 1.6)
    b += p("M10 12 Q14 9 22 10", "none", ' stroke="#ffffff" stroke-opacity="0.45" stroke-width="1.4"')
    out["ThermoBomb"] = (40, 30, b, glow_defs("tbG", ORANGE, 0.7), None)
    # dry ice bomb: a white canister breathing frost
    b = "".join(circle(x, y, r, "#e4fbff", ' fill-opacity="0.5"') for x, y, r in ((8, 10, 5), (6, 19, 4), (11, 23, 3.5)))
    b += dk(rect(8, 8, 22, 14, "#e8f2f6", 5) + rect(29, 10.5, 5, 9, STEEL, 1.5) + rect(13, 8, 4, 14, ICE_D)
            + rect(20, 8, 2, 14, ICE), 1.6)
    out["DryIceBomb"] = (40, 30, b, "", None)
    # ice ball: a frosted sphere
    b = circle(20, 20, 19, "url(#ibG)") + dk(circle(20, 20, 13, "#bff0fb"), 1.8)
    b += poly([(14, 12), (20, 9), (26, 13), (22, 17), (16, 17)], "#ffffff", ' fill-opacity="0.8"')
    b += line("M12 24 L18 20 L24 27 M20 20 L27 19", ICE_D, 1.2) + circle(28, 26, 1.6, "#ffffff")
    out["IceBall"] = (40, 40, b, glow_defs("ibG", "#7fe6ff", 0.7), None)
    # cyclone: a grey-teal whirl seen from above, its tail trailing
    b = ""
    for i, (r, c, w) in enumerate(((26, "#cfe8e4", 5), (19, "#9fd6cc", 4.4), (12, "#e8f8f4", 3.6), (6, "#ffffff", 3))):
        a0 = i * 1.1
        d = " ".join(f"{'M' if k == 0 else 'L'}{32 + math.cos(a0 + k * 0.3) * r * (0.55 + 0.45 * k / 16):.1f} "
                     f"{32 + math.sin(a0 + k * 0.3) * r * (0.55 + 0.45 * k / 16):.1f}" for k in range(17))
        b += line(d, INK, w + 2.2, ' stroke-opacity="0.5"') + line(d, c, w)
    out["Cyclone"] = (64, 64, b, "", None)
    # lightning discharge: one unit of bolt, end to end on the centre line, stretched between two points
    rnd = Rand(7)
    d = zigzag(0, 12, 100, 12, 7, 6, rnd)
    out["LightningDischarge"] = (100, 24, bolt(d, w=2.6), "", None)
    # lightning strike: a bolt from the sky, its foot at the bottom centre with a flare
    rnd = Rand(21)
    d = zigzag(40, 0, 40, 492, 18, 14, rnd)
    b = bolt(d, w=5)
    for y0, sgn in ((140, -1), (260, 1), (360, -1)):
        b += bolt(zigzag(40 + rnd.range(-8, 8), y0, 40 + sgn * 34, y0 + 60, 4, 5, rnd), w=2.2)
    b += ell(40, 494, 36, 10, "url(#lsG)") + circle(40, 492, 9, "#ffffff")
    out["LightningStrike"] = (80, 504, b, glow_defs("lsG", "#b98aff"), (0.5, 0))  # pivot bottom centre (y up)
    # flame cone: base at the left edge centre, 2.5 units long, widening to 0.8 and fading at the tip
    defs = (lin_grad("flO", [(0, "#fff3b0"), (0.25, "#ffb84a"), (0.7, "#f06a2a"), (1, "#c0301a")], 1, 0)
            + '<linearGradient id="flA" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#fff" '
              'stop-opacity="1"/><stop offset="0.55" stop-color="#fff" stop-opacity="0.9"/><stop offset="1" '
              'stop-color="#fff" stop-opacity="0"/></linearGradient><mask id="flM"><rect width="250" height="90" '
              'fill="url(#flA)"/></mask>')
    rnd = Rand(5)
    top = " ".join(f"Q{x - 9:.1f} {45 - (6 + x * 0.15) - rnd.range(2, 8):.1f} {x:.1f} {45 - (6 + x * 0.15):.1f}"
                   for x in range(20, 260, 20))
    bot = " ".join(f"Q{x + 9:.1f} {45 + (6 + x * 0.15) + rnd.range(2, 8):.1f} {x:.1f} {45 + (6 + x * 0.15):.1f}"
                   for x in range(220, -20, -20))
    outer = f"M0 45 L0 40 {top} L250 45 L250 {45 + 6 + 37.5} {bot} L0 50 Z"
    inner = "M0 45 Q40 34 120 38 Q170 42 200 45 Q170 48 120 52 Q40 56 0 45 Z"
    b = '<g mask="url(#flM)">' + p(outer, "url(#flO)") + p(inner, "#fff6c8", ' fill-opacity="0.85"') + "</g>"
    out["Flamethrower"] = (250, 90, b, defs, (0, 0.5))
    return out


def main_projectiles():
    entries = []
    for name, (w, h, body, defs, pivot) in projectile_pictures().items():
        file = name if pivot is None else name + "_img"
        write(f"projectile/{file}.svg", svg(w, h, body, defs))
        e = {"name": name, "file": file + ".png"}
        if pivot:
            e["pivot"] = list(pivot)
        entries.append(e)
    with open(os.path.join(ART, "projectile", "atlas.json"), "w") as f:
        f.write('{\n  "pixelsPerUnit": 100,\n  "sprites": [\n')
        f.write(",\n".join("    " + json.dumps(e) for e in entries))
        f.write("\n  ]\n}\n")


# Explosions: skeletons whose "explode" plays once for the explosion's life (table LifeTime), filling a circle
# of radius 1 at scale 1: a shock ring, a core, six flying bits and a smoke puff, each fading by colour.
EXPLOSIONS = {  # life, core colours (hot, mid, edge), ring, bit colour, smoke
    "MortarExplosion": (0.5, ("#fff0c0", "#c8904a", "#5a4030"), "#d8b888", "#5a3b27", "#7a6a5a"),
    "ThermoBombExplosion": (0.6, ("#ffffff", "#ffb84a", "#d9302a"), "#ffb07a", "#ff7a2a", "#5a3a30"),
    "LightningStrikeExplosion": (0.4, ("#ffffff", "#d6b8ff", "#7a3ad6"), "#e6d6ff", "#ffffff", None),
    "BulletExplosion": (0.4, ("#ffffff", "#ffd27a", "#f06a2a"), "#fff3b0", "#ffe08a", None),
    "IceBallExplosion": (0.5, ("#ffffff", "#c8f4ff", "#3fb6d6"), "#e4fbff", "#bff0fb", None),
}


def explosion_parts(eid):
    life, (hot, mid, edge), ring, bit, smoke = EXPLOSIONS[eid]
    folder = f"explosion/{eid}"
    gid = "c" + eid[:6]
    core_defs = rad_grad(gid, [(0, hot, 1), (0.45, mid, 0.95), (0.8, edge, 0.7), (1, edge, 0)])
    core = circle(0, 0, 88, f"url(#{gid})")
    rnd = Rand(len(eid) * 17)
    if eid == "LightningStrikeExplosion":
        for k in range(8):
            a = k * 0.785 + rnd.range(-0.2, 0.2)
            core += bolt(zigzag(math.cos(a) * 12, math.sin(a) * 12, math.cos(a) * 92, math.sin(a) * 92, 5, 7, rnd),
                         glow="#b98aff", w=2.4)
    elif eid == "IceBallExplosion":
        for k in range(7):
            a = k * 0.9 + 0.2
            x, y = math.cos(a) * 52, math.sin(a) * 52
            core += dk(poly([(x * 0.3, y * 0.3), (x + math.sin(a) * 9, y - math.cos(a) * 9), (x * 1.6, y * 1.6),
                             (x - math.sin(a) * 9, y + math.cos(a) * 9)], "#e4fbff"), 1.6)
    elif eid in ("MortarExplosion", "ThermoBombExplosion"):
        for k in range(9):
            a = k * 0.7 + rnd.range(-0.2, 0.2)
            r = rnd.range(40, 62)
            core += circle(math.cos(a) * r, math.sin(a) * r, rnd.range(16, 24), mid, ' fill-opacity="0.75"')
        core += circle(0, 0, 34, hot, ' fill-opacity="0.9"')
    dpart(folder + "/core", core, 92, core_defs)
    dpart(folder + "/ring", circle(0, 0, 96, "none", f' stroke="{ring}" stroke-width="7" stroke-opacity="0.85"')
          + circle(0, 0, 91, "none", ' stroke="#ffffff" stroke-width="2" stroke-opacity="0.6"'), 101)
    if eid == "MortarExplosion":
        bit_b = dk(poly([(-10, -5), (4, -10), (11, 3), (-3, 10)], bit), 1.8)
    elif eid == "IceBallExplosion":
        bit_b = dk(poly([(-8, 0), (0, -4), (8, 0), (0, 4)], bit), 1.4)
    elif eid == "ThermoBombExplosion":
        bit_b = p("M-4 6 Q-8 -2 0 -10 Q8 -2 4 6 Z", bit, f' stroke="{ORANGE_D}" stroke-width="1.2"')
    else:
        bit_b = p("M-8 0 L0 -2.4 L8 0 L0 2.4 Z", bit)
    dpart(folder + "/bit", bit_b, 11)
    if smoke:
        sm = "".join(circle(x, y, r, smoke, ' fill-opacity="0.55"') for x, y, r in
                     ((-30, 6, 34), (24, 0, 36), (0, -22, 38), (4, 22, 32)))
        dpart(folder + "/smoke", sm, 72)
    return life, smoke is not None


def explosion_skeleton(eid):
    life, has_smoke = explosion_parts(eid)
    art = f"art/explosion/{eid}/"
    L = life
    end = r3(L * 0.98)
    bones = [{"name": "root"}, {"name": "ring", "parent": "root"}, {"name": "core", "parent": "root"},
             {"name": "smoke", "parent": "root"}]
    slots = [{"name": "smoke", "bone": "smoke"}, {"name": "ring", "bone": "ring"}, {"name": "core", "bone": "core"}]
    abones = {
        "ring": {"scale": k_xy((0, 0.35, 0.35), (L * 0.45, 1.0, 1.0), (L, 1.06, 1.06))},
        "core": {"scale": k_xy((0, 0.25, 0.25), (L * 0.25, 1.0, 1.0), (L * 0.6, 1.05, 1.05), (L, 0.9, 0.9)),
                 "rotate": k_rot((0, 0), (L, 14))},
        "smoke": {"scale": k_xy((0, 0.4, 0.4), (L, 1.25, 1.25)), "translate": k_xy((0, 0, 0), (L, 0, 0.15))},
    }
    aslots = {
        "ring": {"attachment": [att(0, art + "ring"), att(end, None)],
                 "color": col_keys((0, "ffffffff"), (L * 0.5, "ffffffa0"), (end, "ffffff00"))},
        "core": {"attachment": [att(0, art + "core"), att(end, None)],
                 "color": col_keys((0, "ffffffff"), (L * 0.35, "ffffffff"), (L * 0.7, "ffd0a0a0"), (end, "ff806000"))},
    }
    if eid in ("LightningStrikeExplosion", "IceBallExplosion", "BulletExplosion"):
        aslots["core"]["color"] = col_keys((0, "ffffffff"), (L * 0.4, "ffffffff"), (end, "ffffff00"))
    if has_smoke:
        aslots["smoke"] = {"attachment": [att(0, None), att(r3(L * 0.15), art + "smoke"), att(end, None)],
                           "color": col_keys((0, "ffffff00"), (L * 0.35, "ffffffd0"), (end, "ffffff00"))}
    rnd = Rand(len(eid) * 5)
    for i in range(6):
        a = i * math.pi / 3 + rnd.range(-0.3, 0.3)
        n = f"bit{i + 1}"
        bones.append({"name": n, "parent": "root", "rotation": round(math.degrees(a), 1)})
        slots.append({"name": n, "bone": n})
        dist = rnd.range(0.85, 1.15)
        abones[n] = {"translate": k_xy((0, r3(math.cos(a) * 0.15), r3(math.sin(a) * 0.15)),
                                       (L, r3(math.cos(a) * dist), r3(math.sin(a) * dist))),
                     "rotate": k_rot((0, 0), (L, rnd.range(-200, 200)))}
        aslots[n] = {"attachment": [att(0, art + "bit"), att(end, None)],
                     "color": col_keys((0, "ffffffff"), (L * 0.6, "ffffffff"), (end, "ffffff00"))}
    return {"defaultMix": 0, "bones": bones, "slots": slots,
            "animations": {"explode": {"duration": L, "bones": abones, "slots": aslots}}}


def main_explosions():
    for eid in EXPLOSIONS:
        write_json(f"explosion_{eid}", explosion_skeleton(eid))



# Icons of the common atlas: the hero skills (the skill-buff disc with its gold rim, the emblem centred) and
# the towers (the level-3 look on a disc of the tower's colour), 160 px like the talent icons.
def skill_icon(fam):
    base, dark, emblem = FAMILY[fam]
    gid = "sk" + fam
    defs = lin_grad(gid, [(0, base), (1, dark)])
    b = circle(80, 80, 74, INK) + circle(80, 80, 68, dark) + circle(80, 78, 64, f"url(#{gid})")
    b += line("M36 44 Q52 22 90 18", "#ffffff", 5, ' stroke-opacity="0.3"')
    b += circle(80, 80, 68, "none", f' stroke="{YELLOW}" stroke-width="6"')
    k = 0.8 if fam == "CC" else 1.12
    b += g(emblem(), f"translate(80,80) scale({k}) translate(-75,-80)")
    return svg(160, 160, b, defs)


def tower_icon(tid):
    el = ELEMENT[tid] if tid != "TowerMortar" else ("#b9955a", "#7a5a30")  # olive tubes on sand
    gid = "ti" + tid
    defs = lin_grad(gid, [(0, el[0]), (1, el[1])]) + f'<clipPath id="cl{tid}"><circle cx="80" cy="80" r="66"/></clipPath>'
    look = {"TowerLightning": tw_lightning, "TowerFire": tw_fire, "TowerMortar": tw_mortar, "TowerIce": tw_ice}[tid](3)
    b = circle(80, 80, 74, INK) + circle(80, 80, 68, el[1]) + circle(80, 78, 64, f"url(#{gid})")
    b += line("M36 44 Q52 22 90 18", "#ffffff", 5, ' stroke-opacity="0.3"')
    b += ell(80, 128, 40, 9, "#000000", ' fill-opacity="0.3"')
    top = {"TowerLightning": 140, "TowerFire": 112, "TowerMortar": 112, "TowerIce": 125}[tid]
    s = 100 / top
    dx = {"TowerMortar": 16, "TowerIce": 14, "TowerFire": 6}.get(tid, 0)
    body = look[0]
    if tid == "TowerFire":  # the nozzle, pointing left
        nb, _ = fire_nozzle(3)
        body += g(nb, f"translate(0,{-look[1]}) rotate(180)")
    b += g(g(body, f"translate({80 + dx},{128}) scale({s:.3f})"), "", f' clip-path="url(#cl{tid})"')
    b += circle(80, 80, 68, "none", f' stroke="{el[1]}" stroke-width="4"')
    return svg(160, 160, b, defs)


def main_battle_icons():
    for fam in ("Gun", "TB", "DIB", "EMS", "CC"):
        write(f"common/Skill{fam}.svg", skill_icon(fam))
    for tid in TOWER_IDS:
        write(f"common/{tid}.svg", tower_icon(tid))


# ---------------------------------------------------------------------------------------------------------
# Lucky wheel popup (assets/art/wheel): the turning disk, the rim and its bulbs, the pointer and the hub
# ---------------------------------------------------------------------------------------------------------

# Slot i is centred at i x 60 degrees clockwise from the top, so a counter-clockwise turn of i x 60 brings
# it under the pointer.
WHEEL_SLOTS = [("#2f7f86", "#1f5a5f"), ("#c0621a", "#8a3b1f"), ("#7a3f8f", "#52285f"),
               ("#5f8a2a", "#3f5e1a"), ("#2c5f9e", "#1c3e6a"), ("#a3202a", "#6e141b")]


def wheel_point(cx, cy, r, deg):
    """The point at `deg` degrees clockwise from the top."""
    a = math.radians(deg)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def wheel_sector(cx, cy, r0, r1, d0, d1, fill, extra=""):
    x0, y0 = wheel_point(cx, cy, r1, d0)
    x1, y1 = wheel_point(cx, cy, r1, d1)
    x2, y2 = wheel_point(cx, cy, r0, d1)
    x3, y3 = wheel_point(cx, cy, r0, d0)
    return p(f"M{x0:.1f} {y0:.1f} A{r1} {r1} 0 0 1 {x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f} "
             f"A{r0} {r0} 0 0 0 {x3:.1f} {y3:.1f} Z", fill, extra)


def wheel_disk():
    size, c, r = 800, 400, 392
    defs = rad_grad("wdg", [(0, "#ffffff", 0.0), (0.62, "#ffffff", 0.0), (1, "#000000", 0.28)])
    b = circle(c, c, r, INK)
    for i, (base, dark) in enumerate(WHEEL_SLOTS):
        d0, d1 = i * 60 - 30, i * 60 + 30
        b += wheel_sector(c, c, 0.1, r - 8, d0, d1, base)
        b += wheel_sector(c, c, r - 70, r - 8, d0, d1, dark)  # the outer band, darker
        b += wheel_sector(c, c, 90, 150, d0 + 4, d1 - 4, "#ffffff", ' fill-opacity="0.10"')
    b += circle(c, c, r - 8, "url(#wdg)")
    for i in range(6):  # dividers with a brass pin on the rim
        x, y = wheel_point(c, c, r - 8, i * 60 + 30)
        b += line(f"M{c} {c} L{x:.1f} {y:.1f}", INK, 7)
        px, py = wheel_point(c, c, r - 36, i * 60 + 30)
        b += circle(px, py, 11, YELLOW, f' stroke="{INK}" stroke-width="4"')
        b += circle(px - 3, py - 3, 3.5, "#fff2c0")
    b += circle(c, c, r - 70, "none", f' stroke="{INK}" stroke-width="4" stroke-opacity="0.6"')
    b += circle(c, c, r - 6, "none", f' stroke="{INK}" stroke-width="8"')
    return svg(size, size, b, defs)


def wheel_rim():
    size, c = 900, 450
    defs = lin_grad("wrg", [(0, "#7a5640"), (0.5, "#5a3b27"), (1, "#3b2619")])
    b = circle(c, c, 446, INK) + circle(c, c, 438, "url(#wrg)")
    b += circle(c, c, 430, "none", f' stroke="{SAND_D}" stroke-width="3" stroke-opacity="0.5"')
    b += circle(c, c, 404, "#1e140e")
    for i in range(24):  # the bulbs, every other one lit
        x, y = wheel_point(c, c, 424, i * 15 + 7.5)
        lit = i % 2 == 0
        b += circle(x, y, 11, "#fff2b0" if lit else "#c07f1c", f' stroke="{INK}" stroke-width="3"')
        if lit:
            b += circle(x - 3, y - 3, 3.5, "#ffffff")
    return svg(size, size, b, defs)


def wheel_pointer():
    w, h = 140, 180
    body = p("M70 172 L22 70 A52 52 0 1 1 118 70 Z", RED)
    b = drop_shadow(body, 0, 6)
    b += ink(body, 6)
    b += p("M70 150 L40 78 A34 34 0 0 1 64 30 L70 150 Z", "#ffffff", ' fill-opacity="0.18"')
    b += circle(70, 56, 22, YELLOW, f' stroke="{INK}" stroke-width="5"')
    b += circle(64, 50, 6, "#fff2c0")
    return svg(w, h, b)


def wheel_hub():
    size, c = 200, 100
    defs = rad_grad("whg", [(0, "#ffe08a", 1), (0.7, YELLOW, 1), (1, YELLOW_D, 1)])
    b = drop_shadow(circle(c, c, 84, INK), 0, 6)
    b += circle(c, c, 84, INK) + circle(c, c, 77, "url(#whg)")
    b += circle(c, c, 60, "none", f' stroke="{YELLOW_D}" stroke-width="5"')
    b += p(star(c, c + 2, 44, 19), "#fff6dc", f' stroke="{INK}" stroke-width="5" stroke-linejoin="round"')
    b += line("M52 58 Q100 24 148 58", "#ffffff", 6, ' stroke-opacity="0.45"')
    return svg(size, size, b, defs)


def main_lucky_wheel():
    write("wheel/wheel_disk.svg", wheel_disk())
    write("wheel/wheel_rim.svg", wheel_rim())
    write("wheel/wheel_pointer.svg", wheel_pointer())
    write("wheel/wheel_hub.svg", wheel_hub())
# Visitors of the shelter (one human skeleton with a skin per visitor, drawn facing left, about 1.1 units
# tall; the car seen from the front and from behind) and the survivors' large portrait for the recruit
# popup (one skeleton with a skin per survivor, the defenders' looks at popup size).
# ---------------------------------------------------------------------------------------------------------

VISITORS = {
    "Agent": dict(skin="#d6a27a", shirt="#2f3542", pants="#262b36", boots=INK, hat="grey", hat_c=INK, hair=INK,
                  beard=None, extra=["tie", "shades"], prop="clipboard"),
    "Builder": dict(skin="#c98e62", shirt="#d9822b", pants="#3f5f8a", boots=BROWN_D, hat="hardhat", hat_c=YELLOW,
                    hair=BROWN_D, beard=BROWN_D, extra=["toolbelt", "hivis"], prop="hammer"),
    "LuckLady": dict(skin="#edc29a", shirt="#e0407a", pants="#e0407a", boots=YELLOW, hat="ponytail", hat_c="#f2c14a",
                     hair="#f2c14a", beard=None, extra=["dress", "necklace"], prop="coin"),
    "MysteryLady": dict(skin="#e6c0a0", shirt="#4a2a5e", pants="#3a2048", boots=INK, hat="hood", hat_c="#5e3676",
                        hair=INK, beard=None, extra=["dress", "veil"], prop="orb"),
    "HandyMan": dict(skin="#a8744c", shirt="#e8e4da", pants="#3a66a8", boots=BROWN_D, hat="cap", hat_c=RED,
                     hair=INK, beard=None, extra=["overalls"], prop="wrench"),
    "WanderMechant": dict(skin=SKIN, shirt="#7a5a3e", pants="#5a4a3a", boots=BROWN_D, hat="beanie", hat_c="#3f9a93",
                          hair=BROWN, beard="#8a6a4a", extra=["wares", "scarf"], prop="lantern"),
    "WeaponDealer": dict(skin="#c98e62", shirt="#3b2f2a", pants="#2a2c2e", boots=INK, hat="cap", hat_c="#2a2c2e",
                         hair=INK, beard=INK, extra=["longcoat"], prop="case"),
}
V_SCALE = 1.2


def v_torso(c):
    """The defenders' torso with the visitors' outfit pieces over (or behind) it."""
    ex = c["extra"]
    W, T = TW, TOR
    b = ""
    if "wares" in ex:  # a tall frame pack hung with pots and bundles
        b += dk(rect(W / 2 - 9, -T - 10, 20, 40, "#6a4a2a", 4) + rect(W / 2 - 11, -T - 16, 24, 9, "#8e6a3a", 3)
                + rect(W / 2 + 8, -T + 4, 8, 12, "#3f6a8a", 2) + circle(W / 2 + 12, -T + 24, 4.5, STEEL_L)
                + rect(W / 2 - 6, -T - 24, 12, 9, "#a8452e", 3))
        b += line(f"M{W / 2 - 7} {-T - 2} L{W / 2 + 9} {-T - 2} M{W / 2 - 7} {-T + 12} L{W / 2 + 9} {-T + 12}",
                  "#3b2619", 1.6)
    if "longcoat" in ex:  # the coat's tail hangs behind the legs
        b += dk(p(f"M{-W / 2 - 1} -4 L{-W / 2 - 4} {HIP - 8} L{W / 2 + 3} {HIP - 8} L{W / 2 + 1} -4 Z", "#4a3a30"))
    b += h_torso(c)
    if "tie" in ex:
        b += p(f"M-3 {-T + 1} L3 {-T + 1} L1.6 {-T + 4} L3 -8 L0 -4 L-3 -8 L-1.6 {-T + 4} Z", "#c8382e",
               f' stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"')
        b += p(f"M-6 {-T} L0 {-T + 6} L6 {-T} Z", "#f4f6f2", f' stroke="{INK}" stroke-width="1.2"')
    if "toolbelt" in ex:
        b += dk(rect(-W / 2, -6, W, 5, BROWN, 1.5) + rect(-W / 2 + 2, -4, 7, 8, "#8a6a3a", 1.5)
                + rect(W / 2 - 8, -4, 6, 9, "#8a6a3a", 1.5), 1.4)
        b += line("M-8 -2 L-8 9", STEEL, 2.4)
    if "dress" in ex:  # a flared skirt over the hips
        b += dk(p(f"M{-W / 2 + 1} -6 L{-W / 2 - 5} {HIP - 10} Q0 {HIP - 6} {W / 2 + 5} {HIP - 10} L{W / 2 - 1} -6 Z",
                  darker(c["shirt"], 0.92)))
        b += line(f"M{-W / 2 - 3} {HIP - 13} Q0 {HIP - 9} {W / 2 + 3} {HIP - 13}", lighter(c["shirt"], 0.4), 1.8)
    if "necklace" in ex:
        b += line(f"M-7 {-T + 1} Q0 {-T + 8} 7 {-T + 1}", YELLOW, 1.6) + circle(0, -T + 7, 2.2, "#4ad6c8",
                                                                               f' stroke="{INK}" stroke-width="1"')
    if "longcoat" in ex:
        b += dk(p(f"M{-W / 2} {-T + 8} L{-W / 2 - 2} 2 L-2 2 L-3 {-T + 1} Z", "#5a463a"), 1.6)
        b += line(f"M-3 {-T + 1} L-2 2", INK, 1.2) + circle(-5, -14, 1.3, YELLOW) + circle(-5, -7, 1.3, YELLOW)
    return b


def v_head(c):
    b = h_head(c)
    r = HR
    cy = -r - 1
    if "shades" in c["extra"]:
        b += dk(rect(-r * 1.0, cy - r * 0.3, r * 0.9, r * 0.45, "#1a1c20", 1.5), 1.2)
        b += line(f"M{-r * 0.1} {cy - r * 0.15} L{r * 0.45} {cy - r * 0.2}", INK, 1.2)
        b += line(f"M{-r * 0.85} {cy - r * 0.2} L{-r * 0.55} {cy - r * 0.2}", "#8fa6c8", 1.0)
    if "veil" in c["extra"]:  # a sheer veil over the mouth and a glint of the eyes
        b += p(f"M{-r * 1.05} {cy + r * 0.1} Q{-r * 0.2} {cy + r * 0.25} {r * 0.55} {cy + r * 0.05} "
               f"L{r * 0.35} {cy + r * 1.2} Q{-r * 0.4} {cy + r * 1.45} {-r * 0.95} {cy + r * 0.9} Z", "#c8a0e0",
               f' fill-opacity="0.85" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"')
        b += circle(-r * 0.5, cy - r * 0.05, 1.2, "#e8d0ff")
    return b


def v_arm(c):
    """The near arm hanging from the shoulder, the hand at (-4.5, 19)."""
    col = c["shirt"]
    if "hivis" in c["extra"]:
        col = "#f29a2e"
    if "longcoat" in c["extra"]:
        col = "#5a463a"
    b = dk(p(limb(0, 0, -4, 17, 8.5, 7.5), col))
    b += dk(circle(-4.5, 19, 3.8, c["skin"]), 1.8)
    return b


def v_prop(kind):
    """What the visitor carries, drawn around the hand at the origin."""
    if kind == "clipboard":
        return dk(rect(-8, -2, 13, 17, "#a8743a", 1.5) + rect(-6.5, 0, 10, 13, "#f4f6f2", 1)
                  + rect(-4, -3.5, 5, 3, STEEL, 1), 1.4) + line("M-5 4 L2 4 M-5 7 L2 7 M-5 10 L0 10", "#8e9293", 1)
    if kind == "hammer":
        return dk(rect(-1.5, -2, 3, 16, "#a8743a", 1) + rect(-6, 12, 12, 5, STEEL_D, 1.2), 1.4)
    if kind == "coin":  # a big gold coin held up
        return dk(circle(-1, -6, 6.5, YELLOW), 1.6) + circle(-1, -6, 4.2, "none",
                                                                f' stroke="{YELLOW_D}" stroke-width="1.2"') \
            + p("M-2.2 -8.5 L0.2 -8.5 L0.2 -3.5", "none", f' stroke="{YELLOW_D}" stroke-width="1.4"') \
            + shine("M-5 -8 Q-4 -10.5 -1.5 -11", 1.4, 0.7)
    if kind == "orb":
        return dk(circle(-1, -6, 6, "#8a5ad6"), 1.6) + circle(-3, -8.5, 2, "#e0ccff") \
            + circle(-1, -6, 9, "#b98aff", ' fill-opacity="0.25"')
    if kind == "wrench":
        return dk(p("M-1.5 -2 L1.5 -2 L1.8 13 L-1.8 13 Z", STEEL) + p("M-5 12 Q0 10 5 12 L4 18 L1.6 15 L-1.6 15 "
                                                                        "L-4 18 Z", STEEL), 1.4)
    if kind == "lantern":
        return dk(rect(-4.5, 3, 9, 11, "#3b2f2a", 2) + rect(-3, 4.5, 6, 8, "#ffd17a", 1), 1.4) \
            + line("M-3 3 Q0 -2 3 3", INK, 1.4) + circle(0, 8.5, 7, "#ffd17a", ' fill-opacity="0.3"')
    # case: a long rifle case carried by its handle
    return dk(rect(-24, 2, 34, 9, "#3f4a3a", 3) + rect(-6, -1, 8, 4, INK, 1.5), 1.5) \
        + line("M-21 6.5 L6 6.5", "#56644f", 1.6) + circle(-19, 4.5, 1, STEEL_L) + circle(7, 4.5, 1, STEEL_L)


def v_parts(name, c, s, folder):
    """Writes one visitor's parts and returns their attachment paths by slot."""
    sc = lambda body: g(body, f"scale({s})")
    art = f"art/{folder}/"
    dpart(folder + "/shadow", ell(0, 0, 17 * s, 5 * s, "#000000", ' fill-opacity="0.25"'), 18 * s)
    dpart(folder + "/leg_back", sc(h_leg(c, False)), (HIP + 6) * s)
    dpart(folder + "/leg_front", sc(h_leg(c, True)), (HIP + 6) * s)
    dpart(folder + "/torso", sc(v_torso(c)), (TOR + 26) * s)
    dpart(folder + "/head", sc(v_head(c)), (HR * 3 + 2) * s)
    dpart(folder + "/arm_back", sc(h_arm_back(c)), 25 * s)
    dpart(folder + "/arm", sc(v_arm(c)), 25 * s)
    dpart(folder + "/prop", sc(v_prop(c["prop"])), 26 * s)
    return {k: art + k for k in ("shadow", "leg_back", "leg_front", "torso", "head", "arm_back", "arm", "prop")}


def skinned_figure(skins, s, slots_order, prop_bone, extra_bones=()):
    """A figure skeleton with generic slot names, a skin per entry of `skins` (slot -> sprite) and the first
    skin also as the default."""
    u = s / 100
    bones = [
        {"name": "root"},
        {"name": "shadow", "parent": "root"},
        {"name": "body", "parent": "root"},
        {"name": "hips", "parent": "body", "y": r3(HIP * u)},
        {"name": "leg_back", "parent": "hips", "x": r3(4 * u), "y": r3(1 * u)},
        {"name": "leg_front", "parent": "hips", "x": r3(-4 * u)},
        {"name": "torso", "parent": "hips"},
        {"name": "head", "parent": "torso", "x": r3(-1 * u), "y": r3((TOR + 1) * u)},
        {"name": "arm_back", "parent": "torso", "x": r3(5 * u), "y": r3((TOR - 4) * u), "rotation": 10},
        {"name": "arm", "parent": "torso", "x": r3(-1 * u), "y": r3((TOR - 4) * u)},
    ] + list(extra_bones)
    if prop_bone:
        bones.append(prop_bone)
    slots = [{"name": n, "bone": n, "attachment": n} for n in slots_order]
    first = next(iter(skins.values()))
    data = {"defaultMix": 0.15, "bones": bones, "slots": slots,
            "skins": {"default": {n: {n: first[n]} for n in slots_order}}, "animations": {}}
    for skin, parts in skins.items():
        data["skins"][skin] = {n: {n: parts[n]} for n in slots_order}
    return data, u


def npc_human_skeleton():
    skins = {}
    for name, c in VISITORS.items():
        skins[f"NPC_{name}"] = v_parts(name, c, V_SCALE, f"npc/{name}")
    order = ("shadow", "arm_back", "leg_back", "leg_front", "torso", "head", "prop", "arm")
    s = V_SCALE
    prop = {"name": "prop", "parent": "arm", "x": r3(-4.5 * s / 100), "y": r3(-19 * s / 100)}
    data, u = skinned_figure(skins, s, order, prop)
    A = data["animations"]
    d = 2.0
    A["idle"] = {"duration": d, "bones": {
        "torso": {"scale": k_xy((0, 1, 1), (d / 2, 1, 1.03), (d, 1, 1))},
        "head": {"translate": k_xy((0, 0, 0), (d / 2, 0, r3(0.8 * u)), (d, 0, 0)),
                 "rotate": k_rot((0, 0), (d / 2, 3), (d, 0))},
        "arm_back": {"rotate": k_rot((0, 0), (d / 2, 3), (d, 0))},
        "arm": {"rotate": k_rot((0, 0), (d / 2, -4), (d, 0))}}}
    w = 0.6
    A["run"] = {"duration": w, "bones": {
        "leg_front": {"rotate": k_rot((0, -30), (w / 2, 30), (w, -30))},
        "leg_back": {"rotate": k_rot((0, 30), (w / 2, -30), (w, 30))},
        "body": {"translate": k_xy((0, 0, 0), (w / 4, 0, r3(2.5 * u)), (w / 2, 0, 0), (w * 0.75, 0, r3(2.5 * u)),
                                   (w, 0, 0))},
        "torso": {"rotate": k_rot((0, 6), (w / 2, 3), (w, 6))},
        "arm_back": {"rotate": k_rot((0, 30), (w / 2, -20), (w, 30))},
        "arm": {"rotate": k_rot((0, -25), (w / 2, 25), (w, -25))},
        "head": {"rotate": k_rot((0, 1), (w / 4, -2), (w / 2, 1), (w * 0.75, -2), (w, 1))}}}
    return data


# The car: a battered pickup in the battlefield's top-down 3/4 view, about 1.7 units wide and 2.2 long; "front"
# is seen driving down the screen toward the viewer, "back" driving up, its tailgate and load in view.
CAR_W, CAR_H = 170, 230


def car_body(back):
    body, dark, light = "#6f8a9a", "#4a5e6a", "#a8c0cc"
    W, H = CAR_W, CAR_H
    cx = W / 2 + 6
    b = ell(cx, H - 16, W / 2 - 4, 14, "#000000", ' fill-opacity="0.28"')
    for x in (cx - W / 2 + 14, cx + W / 2 - 26):  # wheels under the body
        b += dk(rect(x, H - 52, 12, 34, "#1e1f21", 4))
        b += dk(rect(x, 40, 12, 30, "#1e1f21", 4))
    hull = f"M{cx - W / 2 + 10} 34 Q{cx} 22 {cx + W / 2 - 10} 34 L{cx + W / 2 - 4} {H - 40} Q{cx} {H - 30} " \
           f"{cx - W / 2 + 4} {H - 40} Z"
    b += dk(p(hull, body))
    b += shade(f"M{cx + W / 2 - 26} 36 L{cx + W / 2 - 10} 34 L{cx + W / 2 - 4} {H - 40} L{cx + W / 2 - 22} {H - 36} Z",
               0.2)
    if not back:
        # the hood toward the viewer, the windscreen and roof behind it, the grille and lights at the bottom
        b += dk(rect(cx - 46, 44, 92, 56, dark, 10))  # roof
        b += p(f"M{cx - 44} 100 L{cx + 44} 100 L{cx + 52} 128 L{cx - 52} 128 Z", "#a8d2e6",
               f' stroke="{INK}" stroke-width="{DW}" stroke-linejoin="round"')  # windscreen
        b += line(f"M{cx - 30} 106 L{cx - 38} 124", "#ffffff", 3, ' stroke-opacity="0.6"')
        b += p(f"M{cx - 56} 130 L{cx + 56} 130 L{cx + 60} {H - 66} L{cx - 60} {H - 66} Z", lighter(body, 0.12),
               f' stroke="{INK}" stroke-width="{DW}" stroke-linejoin="round"')  # hood
        b += line(f"M{cx - 20} 140 L{cx - 24} {H - 76} M{cx + 20} 140 L{cx + 24} {H - 76}", dark, 2)
        b += dk(rect(cx - 62, H - 66, 124, 26, "#3a3d3f", 6))  # grille and bumper
        b += "".join(line(f"M{cx - 40 + i * 16} {H - 60} L{cx - 40 + i * 16} {H - 46}", "#6e7274", 3) for i in range(6))
        b += dk(circle(cx - 50, H - 53, 8, "#fff3b0") + circle(cx + 50, H - 53, 8, "#fff3b0"), 2)
        b += rect(cx - 16, H - 38, 32, 10, "#f4e6c8", 2, f' stroke="{INK}" stroke-width="1.6"')  # plate
        b += p(f"M{cx + 22} 150 l14 -4 l-4 12 Z", RUST)  # a rust patch on the hood
        b += p(f"M{cx - 44} {H - 90} l10 -2 l-2 8 Z", RUST)
    else:
        # the load bed toward the viewer with crates, the cab's rear window beyond it
        b += dk(rect(cx - 46, 36, 92, 42, dark, 10))  # cab roof
        b += p(f"M{cx - 40} 78 L{cx + 40} 78 L{cx + 44} 94 L{cx - 44} 94 Z", "#7aa6ba",
               f' stroke="{INK}" stroke-width="{DW}" stroke-linejoin="round"')  # rear window
        b += dk(rect(cx - 62, 96, 124, H - 148, "#3b3f42", 6))  # bed
        b += dk(rect(cx - 52, 104, 44, 36, "#a8743a", 3) + rect(cx + 2, 108, 48, 30, "#8a5a32", 3)
                + rect(cx - 30, 142, 58, 26, "#6f7d3a", 3), 1.8)
        b += line(f"M{cx - 52} 122 L{cx - 8} 122 M{cx + 2} 123 L{cx + 50} 123", "#5a3b27", 1.6)
        b += dk(rect(cx - 64, H - 54, 128, 20, body, 4))  # tailgate
        b += dk(rect(cx - 60, H - 50, 14, 12, "#d9493c", 2) + rect(cx + 46, H - 50, 14, 12, "#d9493c", 2), 1.6)
        b += rect(cx - 16, H - 48, 32, 9, "#f4e6c8", 2, f' stroke="{INK}" stroke-width="1.6"')
        b += p(f"M{cx - 30} {H - 52} l12 -2 l-3 8 Z", RUST)
    b += shine(f"M{cx - W / 2 + 14} 44 L{cx - W / 2 + 10} {H - 50}", 3, 0.3)
    return svg(W + 12, H, b)


def car_dust():
    b = "".join(circle(x, y, r, "#c8b89a", f' fill-opacity="{a}"') for x, y, r, a in
                ((20, 30, 16, 0.55), (42, 22, 12, 0.45), (32, 44, 11, 0.4), (52, 38, 9, 0.35)))
    return svg(72, 64, b)


def npc_car_skeleton():
    write("npc/car/front.svg", car_body(False))
    write("npc/car/back.svg", car_body(True))
    write("npc/car/dust.svg", car_dust())
    art = "art/npc/car/"
    # the picture's foot (its shadow) on the root; the car's middle at about 1.1 units
    data = {"defaultMix": 0.1,
            "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 1.0},
                      {"name": "dust_l", "parent": "root", "x": -0.62, "y": 0.2},
                      {"name": "dust_r", "parent": "root", "x": 0.62, "y": 0.2}],
            "slots": [{"name": "dust_l", "bone": "dust_l"}, {"name": "dust_r", "bone": "dust_r"},
                      {"name": "body", "bone": "body", "attachment": art + "front"}],
            "animations": {}}
    A = data["animations"]

    def drive(view, dust):
        t = 0.3
        anim = {"duration": t, "bones": {
            "body": {"translate": k_xy((0, 0, 0), (t / 2, 0, 0.025), (t, 0, 0)),
                     "rotate": k_rot((0, 0), (t / 4, 0.8), (t * 0.75, -0.8), (t, 0))}},
            "slots": {"body": {"attachment": [att(0, art + view)]}}}
        if dust:
            for side in ("dust_l", "dust_r"):
                anim["slots"][side] = {"attachment": [att(0, art + "dust")],
                                       "color": col_keys((0, "ffffffc0"), (t, "ffffff60"))}
                anim["bones"][side] = {"scale": k_xy((0, 0.7, 0.7), (t, 1.2, 1.2)),
                                       "translate": k_xy((0, 0, 0), (t, 0, -0.12 if view == "back" else 0.12))}
        return anim

    def rest(view):
        t = 1.2
        return {"duration": t, "bones": {"body": {"translate": k_xy((0, 0, 0), (t / 2, 0, 0.006), (t, 0, 0))}},
                "slots": {"body": {"attachment": [att(0, art + view)]},
                          "dust_l": {"attachment": [att(0, None)]}, "dust_r": {"attachment": [att(0, None)]}}}

    A["run"] = drive("front", True)
    A["idle"] = rest("front")
    A["run_back"] = drive("back", True)
    A["idle_back"] = rest("back")
    return data


P_SCALE = 4.4  # the portrait: the defenders' parts at popup size (about 4 units at 100 px a unit)


def survivor_portrait_skeleton():
    s = P_SCALE
    skins = {}
    for sid in ("Man", "Woman", "Doctor", "Engineer", "Scavenger", "Veteran"):
        c = dict(HUMANS[sid], s=s)
        folder = f"portrait/{sid}"
        sc = lambda body: g(body, f"scale({s})")
        dpart(folder + "/shadow", ell(0, 0, 17 * s, 5 * s, "#000000", ' fill-opacity="0.25"'), 18 * s)
        dpart(folder + "/leg_back", sc(h_leg(c, False)), (HIP + 6) * s)
        dpart(folder + "/leg_front", sc(h_leg(c, True)), (HIP + 6) * s)
        dpart(folder + "/torso", sc(h_torso(c)), (TOR + 10) * s)
        dpart(folder + "/head", sc(h_head(c)), (HR * 3 + 2) * s)
        dpart(folder + "/arm_back", sc(h_arm_back(c)), 25 * s)
        gun, _, _ = h_gun(c)
        dpart(folder + "/gun", sc(gun), 58 * s)
        art = f"art/{folder}/"
        skins[sid] = {k: art + k for k in ("shadow", "leg_back", "leg_front", "torso", "head", "arm_back", "gun")}
    order = ("shadow", "arm_back", "leg_back", "leg_front", "torso", "head", "gun")
    # the gun held at rest, angled down toward the left
    data, u = skinned_figure(skins, s, order, None,
                             extra_bones=({"name": "gun", "parent": "arm", "rotation": 0},))
    for bone in data["bones"]:
        if bone["name"] == "arm":
            bone["rotation"] = 160
    d = 2.4
    data["animations"]["idle"] = {"duration": d, "bones": {
        "torso": {"scale": k_xy((0, 1, 1), (d / 2, 1, 1.025), (d, 1, 1))},
        "head": {"translate": k_xy((0, 0, 0), (d / 2, 0, r3(0.8 * u)), (d, 0, 0)),
                 "rotate": k_rot((0, 0), (d * 0.3, 4), (d * 0.6, -3), (d, 0))},
        "arm_back": {"rotate": k_rot((0, 0), (d / 2, 4), (d, 0))},
        "arm": {"rotate": k_rot((0, 0), (d / 2, -3), (d, 0))}}}
    return data


def main_visitors():
    write_json("npc_human", npc_human_skeleton())
    write_json("npc_car", npc_car_skeleton())
    write_json("survivor_portrait", survivor_portrait_skeleton())


# Status effects on a unit (its feet at the origin, about 1.3 units tall): flames licking the body, an ice
# crust over it, sparks crackling around it. Each loops its "animation".
def effect_flame_part(rel, s, outer, inner):
    d = (f"M0 {24 * s} Q{-20 * s} {22 * s} {-18 * s} {2 * s} Q{-16 * s} {-14 * s} {-6 * s} {-24 * s} "
         f"Q{-8 * s} {-10 * s} 0 {-6 * s} Q{-2 * s} {-30 * s} {8 * s} {-44 * s} Q{8 * s} {-22 * s} {16 * s} {-8 * s} "
         f"Q{24 * s} {6 * s} {18 * s} {16 * s} Q{12 * s} {24 * s} 0 {24 * s} Z")
    di = (f"M0 {22 * s} Q{-11 * s} {21 * s} {-10 * s} {10 * s} Q{-9 * s} {0} {-2 * s} {-6 * s} Q0 {4 * s} "
          f"{5 * s} {2 * s} Q{12 * s} {10 * s} {9 * s} {17 * s} Q{6 * s} {22 * s} 0 {22 * s} Z")
    dpart(rel, dk(p(d, outer), 2) + p(di, inner, ' fill-opacity="0.95"'), 46 * s)


def effect_burning():
    art = "art/effect/Burning/"
    glow_defs = rad_grad("efBurnGlow", [(0, "#ffd27a", 0.75), (0.6, ORANGE, 0.35), (1, ORANGE_D, 0)])
    dpart("effect/Burning/glow", ell(0, 0, 52, 70, "url(#efBurnGlow)"), 72, glow_defs)
    effect_flame_part("effect/Burning/flame", 0.62, ORANGE, YELLOW)
    effect_flame_part("effect/Burning/flame_red", 0.5, RED, ORANGE)
    dpart("effect/Burning/ember", circle(0, 0, 4, YELLOW, f' stroke="{ORANGE_D}" stroke-width="1.2"'), 6)
    L = 0.6
    bones = [{"name": "root"}, {"name": "glow", "parent": "root", "y": 0.62}]
    slots = [{"name": "glow", "bone": "glow", "attachment": art + "glow", "color": "ffffffb0"}]
    abones = {"glow": {"scale": k_xy((0, 1, 1), (L / 2, 1.06, 1.1), (L, 1, 1))}}
    aslots = {"glow": {"color": col_keys((0, "ffffffb0"), (L / 2, "ffffffe0"), (L, "ffffffb0"))}}
    # Tongues of flame along the unit's edges (its outline stays readable between them), each flickering
    # out of step.
    places = [(-0.24, 0.22, "flame_red"), (0.22, 0.4, "flame"), (-0.2, 0.78, "flame"), (0.18, 0.98, "flame_red"),
              (0.0, 1.18, "flame_red")]
    for i, (x, y, part) in enumerate(places):
        n = f"flame{i + 1}"
        bones.append({"name": n, "parent": "root", "x": x, "y": y})
        slots.append({"name": n, "bone": n, "attachment": art + part, "color": "ffffffe0"})
        o = (i * 0.37) % 1.0
        t1, t2 = r3(L * ((o + 0.33) % 1.0)), r3(L * ((o + 0.66) % 1.0))
        k1, k2 = sorted([(t1, 1.25), (t2, 0.8)])
        abones[n] = {"scale": k_xy((0, 1.0, 1.0), (k1[0], 0.9, k1[1]), (k2[0], 1.1, k2[1]), (L, 1.0, 1.0)),
                     "rotate": k_rot((0, 0), (r3(L / 2), 8 if i % 2 else -8), (L, 0))}
    for i, x in enumerate((-0.12, 0.1, 0.0)):
        n = f"ember{i + 1}"
        bones.append({"name": n, "parent": "root", "x": x, "y": 0.9})
        slots.append({"name": n, "bone": n, "attachment": art + "ember"})
        start = r3(L * i / 3)
        abones[n] = {"translate": k_xy((0, 0, 0), (L, r3(0.08 * (1 if i % 2 else -1)), 0.5))}
        aslots[n] = {"color": col_keys((0, "ffffffff"), (r3(L * 0.8), "ffffff60"), (L, "ffffff00"))}
        if start > 0:
            abones[n]["translate"] = k_xy((0, 0, 0.25 * i / 3), (L, r3(0.08 * (1 if i % 2 else -1)), 0.5))
    return {"defaultMix": 0, "bones": bones, "slots": slots,
            "animations": {"animation": {"duration": L, "bones": abones, "slots": aslots}}}


def effect_freeze():
    art = "art/effect/Freeze/"
    crust_defs = lin_grad("efIce", [(0, ICE_L), (1, ICE)])
    # A block of ice over the body: translucent, with facets and a bright edge.
    crust = (p("M-38 62 L-46 10 L-34 -40 L-8 -66 L22 -60 L42 -30 L46 18 L36 62 Z", "url(#efIce)",
               f' fill-opacity="0.45" stroke="{ICE_D}" stroke-width="3" stroke-linejoin="round"')
             + line("M-34 -40 L-10 -20 L22 -60 M-10 -20 L-4 30 L36 62 M-4 30 L-38 62 M-10 -20 L42 -30",
                    "#ffffff", 2, ' stroke-opacity="0.55"')
             + line("M-30 -30 L-14 -54", "#ffffff", 4, ' stroke-opacity="0.8"'))
    dpart("effect/Freeze/crust", crust, 70, crust_defs)
    shard = dk(poly([(-9, 16), (-4, -18), (2, -30), (8, -14), (10, 16)], ICE), 2) + \
        poly([(-3, 12), (0, -20), (3, 12)], ICE_L, ' fill-opacity="0.9"')
    dpart("effect/Freeze/shard", shard, 32)
    dpart("effect/Freeze/flake", snowflake(0, 0, 9), 12)
    L = 1.6
    bones = [{"name": "root"}, {"name": "crust", "parent": "root", "y": 0.62}]
    slots = [{"name": "crust", "bone": "crust", "attachment": art + "crust"}]
    abones = {"crust": {"scale": k_xy((0, 1, 1), (L / 2, 1.02, 1.01), (L, 1, 1))}}
    aslots = {}
    # Spikes of ice around the feet, leaning outwards.
    for i, (x, y, a, sc) in enumerate(((-0.34, 0.12, 22, 1.0), (-0.14, 0.04, 8, 0.8), (0.1, 0.05, -10, 0.9),
                                       (0.32, 0.12, -24, 1.1))):
        n = f"shard{i + 1}"
        bones.append({"name": n, "parent": "root", "x": x, "y": y, "rotation": a, "scaleX": sc, "scaleY": sc})
        slots.append({"name": n, "bone": n, "attachment": art + "shard"})
    for i, (x, y) in enumerate(((-0.3, 1.1), (0.28, 0.8), (0.05, 1.3))):
        n = f"flake{i + 1}"
        bones.append({"name": n, "parent": "root", "x": x, "y": y})
        slots.append({"name": n, "bone": n, "attachment": art + "flake"})
        t = r3(L * (i + 1) / 4)
        abones[n] = {"scale": k_xy((0, 0.4, 0.4), (t, 1.1, 1.1), (L, 0.4, 0.4)), "rotate": k_rot((0, 0), (L, 90))}
        aslots[n] = {"color": col_keys((0, "ffffff20"), (t, "ffffffff"), (L, "ffffff20"))}
    return {"defaultMix": 0, "bones": bones, "slots": slots,
            "animations": {"animation": {"duration": L, "bones": abones, "slots": aslots}}}


def effect_paralyze():
    art = "art/effect/Paralyze/"
    glow_defs = rad_grad("efZap", [(0, "#fff6c0", 0.55), (0.6, "#b98aff", 0.25), (1, "#6e35a6", 0)])
    dpart("effect/Paralyze/glow", ell(0, 0, 50, 68, "url(#efZap)"), 70, glow_defs)
    for k in range(3):
        rnd = Rand(41 + k * 13)
        d = zigzag(-40, rnd.range(-20, 20), 40, rnd.range(-20, 20), 7, 12, rnd)
        d2 = zigzag(rnd.range(-20, 0), -30, rnd.range(0, 24), 34, 5, 10, rnd)
        dpart(f"effect/Paralyze/arc{k + 1}", bolt(d, glow="#f2d04a", w=2.4) + bolt(d2, glow="#b98aff", w=1.8), 46)
    dpart("effect/Paralyze/spark", burst(0, 0, 9, 4, 8, "#fff3b0", YELLOW), 11)
    L = 0.45
    bones = [{"name": "root"}, {"name": "glow", "parent": "root", "y": 0.62}]
    slots = [{"name": "glow", "bone": "glow", "attachment": art + "glow"}]
    abones = {}
    aslots = {"glow": {"color": col_keys((0, "ffffffc0"), (r3(L * 0.3), "ffffff50"), (r3(L * 0.6), "ffffffe0"),
                                         (L, "ffffffc0"))}}
    # Arcs jump between three shapes at three places; sparks blink at the ends.
    for i, (x, y, a) in enumerate(((-0.05, 0.35, 20), (0.08, 0.75, -30), (-0.12, 1.05, 70))):
        n = f"arc{i + 1}"
        bones.append({"name": n, "parent": "root", "x": x, "y": y, "rotation": a})
        slots.append({"name": n, "bone": n})
        seq = [art + f"arc{(i + j) % 3 + 1}" for j in range(3)]
        keys = [att(0, seq[0]), att(r3(L * 0.25), None), att(r3(L * 0.35), seq[1]), att(r3(L * 0.6), None),
                att(r3(L * 0.68), seq[2]), att(r3(L * 0.92), None)]
        aslots[n] = {"attachment": keys}
        abones[n] = {"rotate": k_rot((0, 0), (r3(L / 2), 25), (L, 0))}
    for i, (x, y) in enumerate(((-0.32, 0.5), (0.3, 0.95), (0.25, 0.25), (-0.28, 1.2))):
        n = f"spark{i + 1}"
        bones.append({"name": n, "parent": "root", "x": x, "y": y})
        slots.append({"name": n, "bone": n, "attachment": art + "spark"})
        t = r3(L * ((i * 0.3) % 1.0))
        keys = [(0, 0.3, 0.3), (t, 1.2, 1.2), (L, 0.3, 0.3)] if t > 0 else [(0, 1.2, 1.2), (L / 2, 0.3, 0.3), (L, 1.2, 1.2)]
        abones[n] = {"scale": k_xy(*keys)}
    return {"defaultMix": 0, "bones": bones, "slots": slots,
            "animations": {"animation": {"duration": L, "bones": abones, "slots": aslots}}}


def main_effects():
    write_json("effect_Burning", effect_burning())
    write_json("effect_Freeze", effect_freeze())
    write_json("effect_Paralyze", effect_paralyze())


# The tutorial dialogue's two talking figures (one skeleton, a skin per figure, drawn facing left at
# the portrait's size): Mara the shelter's guide and Bram the scout. A mouth slot opens and closes while
# talking and an emote slot shows a mark for each emotion. States: idle, talk, happy, worried, angry.
SPEAKERS = {
    "Mara": dict(skin="#e6b48e", shirt=RUST, pants=NAVY, boots=BROWN_D, hat="ponytail", hat_c="#3b2619",
                 hair="#3b2619", beard=None, extra=["scarf"], prop=None),
    "Bram": dict(skin="#a8744c", shirt=OLIVE, pants="#4f5636", boots=INK, hat="beanie", hat_c=TEAL,
                 hair=INK, beard=None, extra=["toolbelt"], prop=None),
}


def speaker_emotes(s):
    """The shared mouth and emote sprites of the speakers (drawn at the portrait's size)."""
    sc = lambda body: g(body, f"scale({s})")
    dpart("speaker/mouth_closed", sc(line("M-2.6 0 Q0 1.2 2.6 0", INK, 1.3)), 4 * s)
    dpart("speaker/mouth_open", sc(dk(ell(0, 0.6, 2.4, 1.9, "#7a2a22"), 1.1) + ell(0, 1.6, 1.4, 0.7, "#e0706a")),
          4 * s)
    dpart("speaker/mouth_smile", sc(dk(p("M-3.2 -0.4 Q0 4 3.2 -0.4 Z", "#7a2a22"), 1.1)), 4.5 * s)
    dpart("speaker/emote_happy", sc(dk(p(star_d(0, 0, 7.5, 3, 4), YELLOW), 1.4)
                                    + dk(p(star_d(8, 7, 4, 1.6, 4), "#fff3b0"), 1.2)), 13 * s)
    drop = "M0 -8 Q6 1 4.5 4.5 Q2.5 8 0 8 Q-2.5 8 -4.5 4.5 Q-6 1 0 -8 Z"
    dpart("speaker/emote_worried", sc(dk(p(drop, "#8fd0f0"), 1.4) + shine("M-2 2 Q-2.4 4.6 0 5.6", 1.2, 0.8)),
          10 * s)
    vein = ("M-7 -2 Q-2 -2 -2 -7 M2 -7 Q2 -2 7 -2 M7 2 Q2 2 2 7 M-2 7 Q-2 2 -7 2")
    dpart("speaker/emote_angry", sc(line(vein, INK, 4.6) + line(vein, RED, 2.6)), 9 * s)


def speaker_parts(c, s, folder):
    """Writes one speaker's body parts (the visitors' looks with a hanging arm) and returns them by slot."""
    sc = lambda body: g(body, f"scale({s})")
    dpart(folder + "/shadow", ell(0, 0, 17 * s, 5 * s, "#000000", ' fill-opacity="0.25"'), 18 * s)
    dpart(folder + "/leg_back", sc(h_leg(c, False)), (HIP + 6) * s)
    dpart(folder + "/leg_front", sc(h_leg(c, True)), (HIP + 6) * s)
    dpart(folder + "/torso", sc(v_torso(c)), (TOR + 26) * s)
    dpart(folder + "/head", sc(v_head(c)), (HR * 3 + 2) * s)
    dpart(folder + "/arm_back", sc(h_arm_back(c)), 25 * s)
    dpart(folder + "/arm", sc(v_arm(c)), 25 * s)
    art = f"art/{folder}/"
    return {k: art + k for k in ("shadow", "leg_back", "leg_front", "torso", "head", "arm_back", "arm")}


def star_d(cx, cy, r_out, r_in, n):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def tutorial_speaker_skeleton():
    s = P_SCALE
    speaker_emotes(s)
    skins = {}
    for name, c in SPEAKERS.items():
        skins[name] = speaker_parts(c, s, f"speaker/{name}")
    order = ("shadow", "arm_back", "leg_back", "leg_front", "torso", "head", "arm")
    u = s / 100
    data, u = skinned_figure(skins, s, order, None, extra_bones=(
        {"name": "mouth", "parent": "head", "x": r3(-0.55 * HR * u), "y": r3((HR + 1 - 0.62 * HR) * u)},
        {"name": "emote", "parent": "head", "x": r3(-1.3 * HR * u), "y": r3((2.4 * HR + 1) * u)}))
    data["slots"] += [{"name": "mouth", "bone": "mouth", "attachment": "art/speaker/mouth_closed"},
                      {"name": "emote", "bone": "emote"}]
    art = "art/speaker/"

    def face(mouth_keys, emote=None):
        slots = {"mouth": {"attachment": [att(t, art + m) for t, m in mouth_keys]},
                 "emote": {"attachment": [att(0, art + emote if emote else None)]}}
        return slots

    d = 2.4
    idle = {"torso": {"scale": k_xy((0, 1, 1), (d / 2, 1, 1.025), (d, 1, 1))},
            "head": {"rotate": k_rot((0, 0), (d * 0.3, 3), (d * 0.6, -2), (d, 0))},
            "arm_back": {"rotate": k_rot((0, 0), (d / 2, 4), (d, 0))},
            "arm": {"rotate": k_rot((0, 0), (d / 2, -3), (d, 0))}}
    data["animations"]["idle"] = {"duration": d, "bones": idle, "slots": face([(0, "mouth_closed")])}
    t = 0.9
    data["animations"]["talk"] = {"duration": t, "bones": {
        "torso": {"scale": k_xy((0, 1, 1), (t / 2, 1, 1.02), (t, 1, 1))},
        "head": {"rotate": k_rot((0, 0), (t * 0.25, -4), (t * 0.5, 2), (t * 0.75, -3), (t, 0))},
        "arm": {"rotate": k_rot((0, 0), (t * 0.3, -35), (t * 0.6, -25), (t, 0))}},
        "slots": face([(0, "mouth_open"), (0.15, "mouth_closed"), (0.3, "mouth_open"), (0.48, "mouth_closed"),
                       (0.6, "mouth_open"), (0.75, "mouth_closed")])}
    h = 1.0
    data["animations"]["happy"] = {"duration": h, "bones": {
        "body": {"translate": k_xy((0, 0, 0), (h * 0.25, 0, r3(6 * u)), (h * 0.5, 0, 0), (h * 0.75, 0, r3(4 * u)),
                                   (h, 0, 0))},
        "arm": {"rotate": k_rot((0, -90), (h / 2, -110), (h, -90))},
        "arm_back": {"rotate": k_rot((0, 140), (h / 2, 155), (h, 140))},
        "emote": {"scale": k_xy((0, 0.8, 0.8), (h / 2, 1.15, 1.15), (h, 0.8, 0.8)),
                  "rotate": k_rot((0, 0), (h / 2, -20), (h, 0))}},
        "slots": face([(0, "mouth_smile")], "emote_happy")}
    w = 2.0
    data["animations"]["worried"] = {"duration": w, "bones": {
        "head": {"rotate": k_rot((0, -8), (w / 2, -11), (w, -8)), "translate": k_xy((0, 0, r3(-1 * u)), (w, 0, r3(-1 * u)))},
        "torso": {"scale": k_xy((0, 1, 0.98), (w / 2, 1, 0.965), (w, 1, 0.98))},
        "arm": {"rotate": k_rot((0, -70), (w / 2, -78), (w, -70))},
        "emote": {"translate": k_xy((0, 0, 0), (w / 2, 0, r3(-5 * u)), (w, 0, 0))}},
        "slots": face([(0, "mouth_closed")], "emote_worried")}
    a = 0.6
    data["animations"]["angry"] = {"duration": a, "bones": {
        "body": {"translate": k_xy((0, 0, 0), (a * 0.25, r3(-1.5 * u), 0), (a * 0.5, r3(1.5 * u), 0),
                                   (a * 0.75, r3(-1.5 * u), 0), (a, 0, 0))},
        "head": {"rotate": k_rot((0, 4), (a / 2, -4), (a, 4))},
        "arm": {"rotate": k_rot((0, -100), (a / 2, -115), (a, -100))},
        "emote": {"scale": k_xy((0, 0.9, 0.9), (a / 2, 1.2, 1.2), (a, 0.9, 0.9))}},
        "slots": face([(0, "mouth_open"), (a / 2, "mouth_closed")], "emote_angry")}
    return data


def main_tutorial_speakers():
    write_json("tutorial_speaker", tutorial_speaker_skeleton())


if __name__ == "__main__":
    main_common()
    main_ui()
    main_banners()
    main_skeletons()
    main_icons()
    main_battle()
    main_battle_skeletons()
    main_enemies()
    main_shelters()
    main_defenders()
    main_towers()
    write_json("main_tower", main_main_tower())
    main_projectiles()
    main_explosions()
    main_battle_icons()
    main_lucky_wheel()
    main_visitors()
    main_effects()
    main_tutorial_speakers()
