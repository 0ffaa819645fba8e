#!/usr/bin/env python3
"""Writes the menu's SVG art (icons, UI sprites, banners, skeleton parts) and the skeleton JSON files.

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


def main_ui():
    ui_panels()
    ui_buttons()
    ui_round()
    ui_tabs()
    ui_misc()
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


if __name__ == "__main__":
    main_common()
    main_ui()
    main_banners()
    main_skeletons()
