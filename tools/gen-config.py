#!/usr/bin/env python3
"""Builds the 47 balance tables of Vantor as assets/config/Config<Name>.txt.

The tables come from a few balance curves and hand-written lists (names, dialog lines). Each file is
tab-separated text with LF line ends: a header line naming the record's fields in column order, then
one row per line. Run from anywhere: python3 tools/gen-config.py [output folder]. The script checks
its own output (ids that rows name exist, stat and reward strings parse, dialog placeholders match
their callers) and exits with an error before writing anything when a check fails.
"""

import os
import re
import sys

# ---------------------------------------------------------------------------------------------------
# Enumeration members the tables write by name (values only where an id is built from them).

SURVIVORS = ["Man", "Woman", "Doctor", "Engineer", "Scavenger", "Veteran"]
EQUIP_TYPES = ["Helmet", "Armor", "Pant", "Glove", "Cuff", "Shoes"]
RARITIES = ["Common", "Rare", "Epic", "Legendary", "Mythical"]
TOWERS = ["TowerLightning", "TowerFire", "TowerMortar", "TowerIce"]
TALENTS = ["Hp", "Atk", "Food"]
STATS = ["EXP", "MaxHpRate", "MaxHpRecover", "HpRate", "HpFlat", "AtkRate", "Food", "Gold",
         "SurvivorLimit", "SelectedSkill", "RandomSkill", "RandomSurvivor", "AllTowerLevelUp"]
INT_STATS = {"EXP", "Food", "Gold", "SurvivorLimit", "SelectedSkill", "AllTowerLevelUp"}
PLAN_EVENT_TYPES = ["Start", "RandomEvent", "ChoiceEvent", "RepairShelter", "Battle", "EliteBattle",
                    "BossBattle", "Recruit", "UpgradeBunker", "SacrificeRecruit", "UpgradeShelter"]
CATALOGS = ["Recruit", "SacrificeRecruit", "Spin", "RiskySpin", "TradeResources", "Discover",
            "EncounterBattle", "RiskyEncounter", "SacrificeLearnSkill"]
NPCS = ["Agent", "Builder", "LuckLady", "MysteryLady", "HandyMan", "WanderMechant", "WeaponDealer", "Car"]
HERO_SKILL_BUFFS = [
    "GunDmgBonus", "GunExplosion", "GunExplosionBonus", "GunExplosionRangeBonus", "GunProjectileBonus",
    "GunPenetrationBonus", "TBDmgBonus", "TBExplosionBonus", "TBExplosionRangeBonus", "TBProjectileBonus",
    "TBPenetrationBonus", "TBIgnite", "TBIgniteBonus", "TBImpactKnockbackBonus", "DIBDmgBonus",
    "DIBProjectileBonus", "DIBPenetrationBonus", "DIBKnockbackPenBonus", "DIBSplit", "DIBChildDmgBonus",
    "DIBFrostbite", "DIBFrostbiteBonus", "DIBFreeze", "EMSDmgBonus", "EMSProjectileBonus",
    "EMSDmgParalysisBonus", "EMSDmgParalysisBonus2", "EMSSplit", "EMSChildDmgBonus", "EMSExplosion",
    "EMSExplosionBonus", "EMSExplosionRangeBonus", "CCDmgBonus", "CCProjectileBonus", "CCDmgDurationBonus",
    "CCDmgBuffBonus"]
DMG_BUFFS = ["AllSurvivorDmgBonus", "AllTowerDmgBonus", "PhysDmgBonus", "FireDmgBonus", "IceDmgBonus",
             "LightningDmgBonus", "AllSurvivorDmgBonus2", "AllSurvivorDmgBonus3", "AllTowerDmgBonus2",
             "AllTowerDmgBonus3", "PhysDmgBonus2", "PhysDmgBonus3", "FireDmgBonus2", "FireDmgBonus3",
             "IceDmgBonus2", "IceDmgBonus3", "LightningDmgBonus2", "LightningDmgBonus3"]
EVENT_BUFFS = HERO_SKILL_BUFFS + ["SkillTB", "SkillDIB", "SkillEMS", "SkillCC"] + DMG_BUFFS
PROJECTILES = ["LightningDischarge", "Flamethrower", "Mortar", "Bullet", "ThermoBomb", "DryIceBomb",
               "LightningStrike", "Cyclone", "IceBullet", "EMParticle", "IceBall"]
EXPLOSIONS = ["MortarExplosion", "ThermoBombExplosion", "LightningStrikeExplosion", "BulletExplosion",
              "IceBallExplosion"]

CHAPTERS = [1, 2, 3]

# ---------------------------------------------------------------------------------------------------
# Cell text


def cell(v):
    """Text of one cell: booleans as true/false, whole floats without a decimal point."""
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, float):
        if v == int(v):
            return str(int(v))
        return repr(round(v, 4))
    return str(v)


def r5(x):
    return int(round(x / 5.0) * 5)


def r10(x):
    return int(round(x / 10.0) * 10)


def r2(x):
    return round(x, 2)


def r05(x):
    """Rounded to a multiple of 0.05."""
    return round(round(x / 0.05) * 0.05, 2)


def stat(name, value):
    if name in INT_STATS:
        return "%s:%d" % (name, value)
    return "%s:%s" % (name, cell(float(value)))


TABLES = []  # (name, header, rows) in load order


def table(name, header, rows):
    TABLES.append((name, header.split(), rows))


# ---------------------------------------------------------------------------------------------------
# Enemies: per chapter five zombies, three elites, two bosses. Within a chapter every value rises
# with the id (zombies, then elites, then bosses), and each slot is stronger in the next chapter.

CH_HP = {1: 1.0, 2: 3.0, 3: 7.0}
CH_DMG = {1: 1.0, 2: 2.2, 3: 3.8}
CH_SPD = {1: 1.0, 2: 1.1, 3: 1.2}
CH_EXP = {1: 1.0, 2: 2.0, 3: 3.5}
CH_GOLD = {1: 1.0, 2: 2.0, 3: 4.0}

ENEMY_BASE = {
    # class: [(hp, speed, damage, exp, gold)] for slot 1..n
    "Zombie": [(30, 36, 2, 2, 1), (40, 38, 3, 3, 2), (50, 40, 4, 4, 3), (60, 42, 5, 5, 4), (80, 44, 6, 6, 5)],
    "Elite": [(220, 45, 7, 20, 8), (300, 46, 8, 25, 10), (400, 47, 10, 30, 12)],
    "Boss": [(1500, 48, 15, 100, 40), (2500, 50, 20, 150, 60)],
}


def enemy_name(kind, chapter, slot):
    per = len(ENEMY_BASE[kind])
    return "%s%d" % (kind, per * (chapter - 1) + slot)


def chapter_enemies(chapter, kind):
    return [enemy_name(kind, chapter, s) for s in range(1, len(ENEMY_BASE[kind]) + 1)]


enemy_rows = []
for c in CHAPTERS:
    for kind in ["Zombie", "Elite", "Boss"]:
        for s, (hp, spd, dmg, xp, gold) in enumerate(ENEMY_BASE[kind], start=1):
            hp_c = hp * CH_HP[c]
            enemy_rows.append([enemy_name(kind, c, s), float(r5(hp_c) if hp_c < 1000 else r10(hp_c)),
                               float(round(spd * CH_SPD[c])), float(round(dmg * CH_DMG[c])),
                               int(round(xp * CH_EXP[c])), int(round(gold * CH_GOLD[c]))])
ENEMY_IDS = [r[0] for r in enemy_rows]
table("Enemy", "Id MaxHp Speed Damage Exp Gold", enemy_rows)

# ---------------------------------------------------------------------------------------------------
# Day plans. Single-day rows pin the elite and boss days (their battle pools hold that battle only);
# days between rows are random events. Every chapter ends on a boss battle.

PLANS = {
    1: [(1, 1, ["Start"], True, True, False),
        (2, 3, ["Battle"], True, True, False),
        (4, 4, ["Recruit"], True, True, False),
        (6, 6, ["EliteBattle"], True, True, True),
        (7, 8, ["ChoiceEvent", "Battle"], False, True, False),
        (9, 9, ["RepairShelter"], True, True, False),
        (11, 12, ["Battle", "ChoiceEvent"], False, True, False),
        (13, 13, ["EliteBattle"], True, True, True),
        (14, 14, ["UpgradeShelter"], True, True, False),
        (16, 16, ["BossBattle"], True, True, True),
        (17, 18, ["SacrificeRecruit", "ChoiceEvent"], False, True, False),
        (19, 19, ["Battle"], True, True, False),
        (21, 21, ["EliteBattle"], True, True, True),
        (22, 22, ["UpgradeBunker"], True, True, False),
        (23, 23, ["RepairShelter"], True, True, False),
        (24, 24, ["BossBattle"], True, True, True)],
    2: [(1, 1, ["Start"], True, True, False),
        (2, 3, ["Battle"], True, True, False),
        (4, 5, ["Recruit", "ChoiceEvent"], True, True, False),
        (7, 7, ["EliteBattle"], True, True, True),
        (8, 9, ["UpgradeShelter", "Battle"], True, True, False),
        (11, 12, ["ChoiceEvent", "Battle"], False, True, False),
        (13, 13, ["RepairShelter"], True, True, False),
        (14, 14, ["EliteBattle"], True, True, True),
        (15, 16, ["SacrificeRecruit", "ChoiceEvent"], False, True, False),
        (18, 18, ["BossBattle"], True, True, True),
        (19, 20, ["UpgradeShelter", "Battle"], True, True, False),
        (22, 22, ["EliteBattle"], True, True, True),
        (23, 24, ["UpgradeBunker", "ChoiceEvent"], True, True, False),
        (25, 25, ["Battle"], True, True, False),
        (26, 26, ["RepairShelter"], True, True, False),
        (27, 27, ["BossBattle"], True, True, True)],
    3: [(1, 1, ["Start"], True, True, False),
        (2, 3, ["Battle", "Recruit"], True, True, False),
        (5, 5, ["UpgradeShelter"], True, True, False),
        (6, 7, ["ChoiceEvent", "Battle"], False, True, False),
        (8, 8, ["EliteBattle"], True, True, True),
        (9, 10, ["RepairShelter", "ChoiceEvent"], True, True, False),
        (12, 13, ["Battle", "SacrificeRecruit"], True, True, False),
        (14, 14, ["UpgradeShelter"], True, True, False),
        (15, 15, ["EliteBattle"], True, True, True),
        (16, 17, ["ChoiceEvent", "Battle"], False, True, False),
        (19, 19, ["BossBattle"], True, True, True),
        (20, 21, ["UpgradeBunker", "ChoiceEvent"], True, True, False),
        (22, 22, ["UpgradeShelter"], True, True, False),
        (23, 23, ["Battle"], True, True, False),
        (25, 25, ["EliteBattle"], True, True, True),
        (26, 27, ["ChoiceEvent", "Battle"], False, True, False),
        (28, 28, ["RepairShelter"], True, True, False),
        (29, 29, ["Recruit"], True, True, False),
        (30, 30, ["BossBattle"], True, True, True)],
}
LENGTH = {c: PLANS[c][-1][1] for c in CHAPTERS}

chapter_day_rows = []
for c in CHAPTERS:
    for dmin, dmax, events, srt, show, nail in PLANS[c]:
        chapter_day_rows.append([dmin, dmax, c, ";".join(events), srt, show, nail])


def pinned_days(chapter, event_type):
    return [dmin for dmin, dmax, ev, _, _, _ in PLANS[chapter] if dmin == dmax and ev[0] == event_type]


# ---------------------------------------------------------------------------------------------------
# Battles: six normal battles per chapter in three tiers, three elite battles, two boss battles.
# A battle's last wave decides its kind, so normal battles keep their elites out of the last wave.

CH_QTY = {1: 1.0, 2: 1.2, 3: 1.4}
NORMAL_POOLS = [[1, 2], [1, 2, 3], [2, 3, 4], [2, 3, 4, 5], [3, 4, 5], [1, 2, 3, 4, 5]]


def battle_name(c, kind, n):
    return "C%d_%s%d" % (c, kind, n)


def q(c, n):
    return int(round(n * CH_QTY[c]))


battle_rows = []
for c in CHAPTERS:
    zs = chapter_enemies(c, "Zombie")
    es = chapter_enemies(c, "Elite")
    bs = chapter_enemies(c, "Boss")
    for k in range(1, 7):
        ids = ";".join(zs[i - 1] for i in NORMAL_POOLS[k - 1])
        base = 6 + 2 * k
        for w in range(3):
            elite = 1 if (k >= 5 and w == 1) else 0
            battle_rows.append([battle_name(c, "Battle", k), w + 1, q(c, base + 2 * w), ids,
                                elite, es[0] if elite else "", 0, ""])
    for e in range(1, 4):
        ids = ";".join(zs[max(0, e - 2):e + 3])
        waves = [(10 + 2 * e, 0), (12 + 2 * e, 1 if e > 1 else 0), (12 + 2 * e, e)]
        for w, (n, ne) in enumerate(waves):
            battle_rows.append([battle_name(c, "Elite", e), w + 1, q(c, n), ids, ne,
                                ";".join(es[:e]) if ne else "", 0, ""])
    boss_waves = {1: [(14, 0), (16, 1), (10, 2)], 2: [(16, 0), (18, 1), (20, 2), (12, 3)]}
    for b in (1, 2):
        waves = boss_waves[b]
        for w, (n, ne) in enumerate(waves):
            last = w == len(waves) - 1
            battle_rows.append([battle_name(c, "Boss", b), w + 1, q(c, n), ";".join(zs), ne,
                                ";".join(es) if ne else "", 1 if last else 0, bs[b - 1] if last else ""])
table("Battle", "Battle Wave NormalQuantity NormalIds EliteQuantity EliteIds BossQuantity BossIds", battle_rows)
BATTLE_NAMES = list(dict.fromkeys(r[0] for r in battle_rows))

# Battle pool and enemy scaling of every day. Scaling rises linearly over the chapter up to the
# chapter's top rates (hit points, damage, speed); hard battles (encounters) add a fixed step on top.
DAY_SCALE_TOP = {1: (0.8, 0.4, 0.1), 2: (1.2, 0.6, 0.15), 3: (1.5, 0.8, 0.2)}
by_day_rows = []
for c in CHAPTERS:
    L = LENGTH[c]
    elites = pinned_days(c, "EliteBattle")
    bosses = pinned_days(c, "BossBattle")
    for d in range(1, L + 1):
        p = (d - 1) / (L - 1)
        if d in elites:
            pool = battle_name(c, "Elite", elites.index(d) + 1)
        elif d in bosses:
            pool = battle_name(c, "Boss", bosses.index(d) + 1)
        else:
            tier = min(2, int(3 * (d - 1) / L))
            pool = ";".join(battle_name(c, "Battle", 2 * tier + i) for i in (1, 2))
        top_hp, top_atk, top_spd = DAY_SCALE_TOP[c]
        hp, atk, spd, xp, gold = r05(top_hp * p), r05(top_atk * p), r05(top_spd * p), r05(0.5 * p), r05(0.5 * p)
        by_day_rows.append([d, c, pool, hp, atk, spd, xp, gold,
                            r05(hp + 0.3), r05(atk + 0.2), r05(spd + 0.05), r05(xp + 0.25), r05(gold + 0.25)])
table("BattleByDay", "Day Chapter BattlePool HPBonusNormalRate AtkBonusNormalRate SpdBonusNormalRate "
      "ExpBonusNormalRate GoldBonusNormalRate HPBonusHardRate AtkBonusHardRate SpdBonusHardRate "
      "ExpBonusHardRate GoldBonusHardRate", by_day_rows)

table("ChapterDay", "DayMin DayMax Chapter Events IsSort IsShow IsNail", chapter_day_rows)

# ---------------------------------------------------------------------------------------------------
# Odds tables, one row per chapter: later chapters are harsher.

table("RandomEventRate", "Chapter FortuneRate BadLuckRate BadLuckPlus",
      [[1, 70.0, 30.0, 10.0], [2, 65.0, 35.0, 10.0], [3, 60.0, 40.0, 10.0]])
table("FortuneRate", "Chapter NormalFortune MinorFortune BigFortuneResources BigFortuneSkill "
      "BigFortuneResourcesPlus",
      [[1, 50.0, 30.0, 10.0, 10.0, 5.0], [2, 50.0, 30.0, 10.0, 10.0, 5.0], [3, 45.0, 30.0, 12.0, 13.0, 5.0]])
table("BadLuckRate", "Chapter BadLuck ModerateBadLuck SevereBadLuck",
      [[1, 60.0, 30.0, 10.0], [2, 50.0, 35.0, 15.0], [3, 40.0, 40.0, 20.0]])

# ---------------------------------------------------------------------------------------------------
# Random events: two per luck grade per chapter. Columns Exp MaxHPRate HPRate HPFlat ATKRate Food Gold
# SelectedSkill; amounts grow with the chapter.

RE_FOOD = {1: 1, 2: 1.5, 3: 2}
RE_GOLD = {1: 1, 2: 2, 3: 4}
RE_EXP = {1: 1, 2: 2, 3: 3.5}
RE_HP = {1: 1, 2: 2.5, 3: 5}

RANDOM_EVENTS = [
    # (suffix, grade, {column: base value}, [text ch1, ch2, ch3])
    ("Cans", "NormalFortune", {"Food": 10},
     ["Behind a loose board in the garage you find a box of canned beans.",
      "A vending machine in the subway tunnel still holds a few snacks.",
      "A crashed ration drone lies in the mud, half its cargo intact."]),
    ("Radio", "NormalFortune", {"Exp": 15},
     ["A crackling radio broadcast teaches you where the dead like to gather.",
      "You study the scorch marks on the walls. Someone fought well here, and you learn from it.",
      "An old field manual explains how the infected move. You read it twice."]),
    ("Pharmacy", "MinorFortune", {"HPRate": 0.15, "Food": 5},
     ["The corner pharmacy was picked clean, but not the staff room.",
      "A hospital supply closet, locked from the inside. Bandages and a lunch box.",
      "A field hospital tent still has clean dressings and sealed meals."]),
    ("Wallet", "MinorFortune", {"Gold": 30},
     ["A fallen mail carrier still clutches a bag of coins.",
      "The bank vault door hangs open. Somebody left in a hurry.",
      "A dead smuggler's belt is heavy with gold."]),
    ("Manual", "BigFortuneSkill", {"SelectedSkill": 1},
     ["In the police station you find a locker of training tapes. You learn a new trick.",
      "A gun shop owner's notebook is full of handy modifications.",
      "A soldier's tablet holds a combat routine you have never seen."]),
    ("Armory", "BigFortuneSkill", {"ATKRate": 0.1, "SelectedSkill": 1},
     ["A hunter's cabin with a rack of oiled rifles. Jackpot.",
      "The SWAT van is empty of people but full of gear.",
      "An untouched armory crate, stamped with the quarantine seal."]),
    ("Truck", "BigFortuneResources", {"Food": 30, "Gold": 60},
     ["A grocery truck stuck in a ditch, its trailer still sealed.",
      "A cargo container on the docks is packed with supplies and cash.",
      "A supply convoy stopped dead at a roadblock. Nobody is left to claim it."]),
    ("Cellar", "BigFortuneResources", {"MaxHPRate": 0.1, "Food": 20},
     ["Under the church lies a root cellar, dry and full.",
      "A prepper's basement: steel doors, shelves of food and spare plating.",
      "An abandoned bunker with reinforced walls and a stocked pantry."]),
    ("Rats", "BadLuck", {"Food": -5},
     ["Rats got into the pantry overnight.",
      "Mold creeps through the bread sacks. Half of it goes in the fire.",
      "A crow flock tears open the food sacks on the roof."]),
    ("Leak", "BadLuck", {"HPFlat": -50},
     ["A storm rips shingles off the roof and floods the hall.",
      "A burst water main undermines the east wall.",
      "Acid rain eats through the patchwork roof."]),
    ("Raid", "ModerateBadLuck", {"Food": -10, "HPRate": -0.1},
     ["Looters hit the shelter at dawn and run off with food.",
      "A gang from the next block smashes the gate and grabs what they can.",
      "Deserters raid the shelter while you sleep."]),
    ("Fever", "ModerateBadLuck", {"ATKRate": -0.05},
     ["A fever spreads through the shelter. Hands shake on the triggers.",
      "Bad water. Everyone is sick and slow today.",
      "Something in the air makes your eyes burn. Your aim suffers."]),
    ("Collapse", "SevereBadLuck", {"MaxHPRate": -0.1},
     ["The north wall caves in under its own weight.",
      "A tremor cracks the foundations. The shelter will never be the same.",
      "An artillery shell from nowhere tears a hole in the shelter."]),
    ("Horde", "SevereBadLuck", {"HPRate": -0.25, "Food": -10},
     ["A horde claws at the walls all night. By morning, the pantry is trampled.",
      "Hundreds of them pour through the streets and batter the shelter.",
      "The infected swarm the fences at midnight. You barely hold them back."]),
]

RE_COLUMNS = ["Exp", "MaxHPRate", "HPRate", "HPFlat", "ATKRate", "Food", "Gold", "SelectedSkill"]
random_event_rows = []
DIALOG_EVENT_LINES = []  # (id, content, type, accept, decline)
for c in CHAPTERS:
    for suffix, grade, values, texts in RANDOM_EVENTS:
        ev_id = "C%d_Event%s" % (c, suffix)
        row = [ev_id, c, grade]
        for col in RE_COLUMNS:
            v = values.get(col, 0)
            if col == "Exp":
                v = int(round(v * RE_EXP[c]))
            elif col == "Food":
                v = float(int(round(v * RE_FOOD[c])))
            elif col == "Gold":
                v = int(round(v * RE_GOLD[c]))
            elif col == "HPFlat":
                v = float(round(v * RE_HP[c]))
            elif col == "SelectedSkill":
                v = int(v)
            else:
                v = float(v)
            row.append(v)
        random_event_rows.append(row)
        label = "Carry on" if "BadLuck" in grade else "Take it"
        DIALOG_EVENT_LINES.append((ev_id, texts[c - 1], "Confirm", label, "Decline"))
table("RandomEvent", "Id Chapter Type Exp MaxHPRate HPRate HPFlat ATKRate Food Gold SelectedSkill",
      random_event_rows)

table("ChoiceEventRate", "Chapter NormalRate BigFortuneRate BadLuckRate BigFortuneRatePlus",
      [[1, 60.0, 15.0, 25.0, 5.0], [2, 55.0, 15.0, 30.0, 5.0], [3, 50.0, 15.0, 35.0, 5.0]])

# Choice-event catalogue. Each luck class keeps a looping entry open from day 1, so a choice day
# always has a candidate.
CHOICE_CATALOG = [
    # (catalog, luck, npc, required day, required survivors, loop)
    ("Discover", "Normal", "", 1, 0, True),
    ("TradeResources", "Normal", "WanderMechant", 3, 0, True),
    ("EncounterBattle", "Normal", "Agent", 4, 0, True),
    ("Recruit", "Normal", "Car", 2, 0, False),
    ("Spin", "BigFortuneLuck", "LuckLady", 1, 0, True),
    ("SacrificeLearnSkill", "BigFortuneLuck", "WeaponDealer", 5, 0, False),
    ("RiskyEncounter", "BadLuck", "", 1, 0, True),
    ("RiskySpin", "BadLuck", "MysteryLady", 3, 0, True),
    ("SacrificeRecruit", "BadLuck", "Car", 6, 1, False),
]
choice_rows = []
for c in CHAPTERS:
    for cat, luck, npc, day, surv, loop in CHOICE_CATALOG:
        choice_rows.append([cat, c, luck, npc, day, surv, 0, loop])
table("ChoiceEvent", "Catalog Chapter Type NPC RequiredDay RequiredSuvivor RequiredSkill Loop", choice_rows)

# ---------------------------------------------------------------------------------------------------
# Event rows, one per chapter.


def eid(c, kind):
    return "C%d_%s" % (c, kind)


FOOD_STEP = {1: 10, 2: 15, 3: 20}

table("Recruit", "Id Chapter Cost Rewards AlterReward",
      [[eid(c, "Recruit"), c, stat("Food", -FOOD_STEP[c]), "RandomSurvivor:1", stat("Food", FOOD_STEP[c] + 5)]
       for c in CHAPTERS])
table("SacrificeRecruit", "Id Chapter Cost1 Cost2 Rewards AlterReward",
      [[eid(c, "SacrificeRecruit"), c, stat("Food", -FOOD_STEP[c] - 5), stat("MaxHpRate", -0.1),
        "RandomSurvivor:1", stat("Gold", 50 * RE_GOLD[c])] for c in CHAPTERS])
table("SacrificeLearnSkill", "Id Chapter Cost1 Cost2 Rewards",
      [[eid(c, "LearnSkill"), c, stat("MaxHpRate", -0.1), stat("Food", -FOOD_STEP[c]),
        stat("SelectedSkill", 1 if c < 3 else 2)] for c in CHAPTERS])

# ---------------------------------------------------------------------------------------------------
# Towers: four levels each. Damage is a share of the hero's damage.

TOWER_LEVELS = {
    "TowerLightning": [(0.55, 0.8, 1), (0.75, 0.9, 1), (0.95, 1.0, 2), (1.2, 1.1, 2)],
    "TowerFire": [(0.3, 0.5, 1), (0.4, 0.55, 1), (0.5, 0.6, 1), (0.62, 0.65, 2)],
    "TowerMortar": [(0.85, 0.4, 1), (1.1, 0.45, 1), (1.4, 0.5, 2), (1.8, 0.55, 2)],
    "TowerIce": [(0.42, 0.7, 1), (0.56, 0.8, 1), (0.7, 0.9, 2), (0.9, 1.0, 2)],
}
table("TowerLevel", "Id Level DamagePercent AttackSpeed ProjectileNumber",
      [[t, lv, dp, sp, n] for t in TOWERS for lv, (dp, sp, n) in enumerate(TOWER_LEVELS[t], start=1)])

# ---------------------------------------------------------------------------------------------------
# Equipment: four items per slot, themed perks per slot.

EQUIP_NAMES = {
    "Helmet": ["Scrap Helmet", "Riot Helmet", "Firefighter Helmet", "Hazmat Hood"],
    "Armor": ["Padded Jacket", "Kevlar Vest", "Tactical Plate", "Exo-Frame"],
    "Pant": ["Cargo Pants", "Padded Trousers", "Riot Greaves", "Combat Leggings"],
    "Glove": ["Work Gloves", "Chainmail Gloves", "Tactical Gloves", "Shock Knuckles"],
    "Cuff": ["Duct-tape Bracer", "Leather Cuff", "Riot Bracer", "Servo Bracer"],
    "Shoes": ["Sneakers", "Steel-toe Boots", "Combat Boots", "Jump Boots"],
}
SLOT_PERKS = {"Helmet": "CritRate", "Armor": "AtkRate", "Pant": "AtkSpd", "Glove": "CritDmg",
              "Cuff": "CritRate", "Shoes": "AtkSpd"}
PERK_STEP = {"AtkRate": 0.02, "CritRate": 0.01, "CritDmg": 0.05, "AtkSpd": 0.02}
TIER_ATK = [4.0, 5.0, 6.0, 8.0]

equipment_rows = []
for t in EQUIP_TYPES:
    main = SLOT_PERKS[t]
    for i, name in enumerate(EQUIP_NAMES[t]):
        step = PERK_STEP[main] * (1 + 0.5 * i)

        def perk(k, v):
            return "%s:%s" % (k, cell(r2(v)))
        perks = [perk(main, 1 * step), perk(main, 2 * step),
                 perk(main, 3 * step) + ";" + perk("AtkRate", 0.05),
                 perk(main, 4 * step) + ";" + perk("AtkRate", 0.1)]
        equipment_rows.append(["%s_%02d" % (t, i + 1), t, name, TIER_ATK[i] + (1 if t == "Armor" else 0)] + perks)
EQUIP_IDS = [r[0] for r in equipment_rows]
table("Equipment", "Id Type Name BaseAtk RarePerk EpicPerk LegendaryPerk MythicalPerk", equipment_rows)

EQUIP_MAX_LEVEL = 25
table("EquipmentLevel", "Level Cost AtkBonus",
      [[lv, 0 if lv == 1 else 2 * (lv - 1), r2(0.05 * (lv - 1))] for lv in range(1, EQUIP_MAX_LEVEL + 1)])
table("EquipmentRarity", "Rarity AtkBonus",
      [["Common", 0.0], ["Rare", 0.2], ["Epic", 0.5], ["Legendary", 1.0], ["Mythical", 1.6]])

# Talents: level 1 is what a new player has; each raise costs gold and an apprentice rank.
TALENT_LEVELS = 15
TALENT_BONUS = {"Hp": lambda lv: 1000.0 + 150 * (lv - 1), "Atk": lambda lv: 3.0 * (lv - 1),
                "Food": lambda lv: 20.0 + 5 * (lv - 1)}
TALENT_COST_FACTOR = {"Hp": 1.0, "Atk": 1.2, "Food": 0.8}


def talent_rank(lv):
    return 1 if lv <= 4 else (lv - 2) // 3 + 1


talent_rows = []
for t in TALENTS:
    for lv in range(1, TALENT_LEVELS + 1):
        cost = 0 if lv == 1 else r10(150 * 1.3 ** (lv - 2) * TALENT_COST_FACTOR[t])
        talent_rows.append(["%s_%d" % (t, lv), t, lv, talent_rank(lv), TALENT_BONUS[t](lv), cost])
table("Talent", "Id Type Level Apprentice Bonus Cost", talent_rows)
APPRENTICE = [(0, 1, 0), (6, 2, 200), (15, 3, 500), (24, 4, 1000), (33, 5, 2000), (40, 6, 3000)]
table("Apprentice", "Point Apprentice GoldReward", [list(a) for a in APPRENTICE])

# Food eaten at the end of a day by 0..6 recruited survivors (the survivor limit can pass 6, but only
# six survivors exist). Fed survivors scavenge a little gold; starving costs maximum hit points.
food_rows = []
for c in CHAPTERS:
    for n in range(0, len(SURVIVORS) + 1):
        food_rows.append([n, c, -c * n, r2(-(0.02 + 0.01 * n)) if n else 0.0, 5 * c * n])
table("FoodConsume", "SurvivorCount Chapter Food MaxHPRate Gold", food_rows)

# ---------------------------------------------------------------------------------------------------
# More event rows.

DISCOVER_OPTIONS = {1: ("Food:20", "HpRate:0.2"), 2: ("Food:30", "AtkRate:0.08"), 3: ("Food:40", "MaxHpRate:0.1")}
table("Discover", "Id Chapter Option1 Option2",
      [[eid(c, "Discover"), c, DISCOVER_OPTIONS[c][0], DISCOVER_OPTIONS[c][1]] for c in CHAPTERS])
table("RepairShelter", "Id Chapter MaxHpRecover",
      [[eid(c, "RepairShelter"), c, v] for c, v in zip(CHAPTERS, [0.3, 0.3, 0.35])])
table("UpgradeBunker", "Id Chapter SurvivorLimit", [[eid(c, "UpgradeBunker"), c, 1] for c in CHAPTERS])
table("TradeResource", "Id Chapter Reward1 Cost1 Reward2 Cost2",
      [[eid(c, "Trade"), c, stat("AtkRate", 0.05 + 0.02 * c), stat("Food", -FOOD_STEP[c]),
        stat("Food", 2 * FOOD_STEP[c]), stat("MaxHpRate", -0.08)] for c in CHAPTERS])
table("EncounterBattle", "Id Chapter Reward", [[eid(c, "Encounter"), c, ""] for c in CHAPTERS])
table("RiskyEncounterBattle", "Id Chapter BattleRate Reward1 Reward2 Reward3",
      [[eid(c, "RiskyEncounter"), c, r2(0.25 + 0.05 * c), stat("Gold", 40 * RE_GOLD[c]),
        stat("Food", FOOD_STEP[c] + 5), stat("SelectedSkill", 1)] for c in CHAPTERS])

# ---------------------------------------------------------------------------------------------------
# Hero skills, skill upgrades, buffs, projectiles and explosions.

table("HeroSkill", "Id ProjectileId DamageElement ProjectileNumber Cooldown BulletLimit Name", [
    ["SkillGun", "Bullet", "Phys", 1, 1.2, 6, "Rifle"],
    ["SkillTB", "ThermoBomb", "Fire", 1, 6.0, 0, "Thermo Bomb"],
    ["SkillDIB", "DryIceBomb", "Ice", 1, 7.0, 0, "Dry Ice Bomb"],
    ["SkillEMS", "EMParticle", "Lightning", 3, 8.0, 0, "EM Storm"],
    ["SkillCC", "Cyclone", "Wind", 1, 12.0, 0, "Cyclone Cannon"],
])

# Lucky and risky wheels: six slots each. Rate is the chance of landing on the slot's luck (slots are
# drawn uniformly), so the risky wheel's bad-luck Rate is the risk the dialog shows.
LUCKY_SLOTS = [("Normal", "Food", 10), ("MinorFortune", "Gold", 50), ("Normal", "EXP", 20),
               ("MinorFortune", "HpRate", 0.2), ("BigFortune", "SelectedSkill", 1), ("BigFortune", "AtkRate", 0.1)]
RISKY_SLOTS = [("BigFortune", "SelectedSkill", 2), ("MinorFortune", "Gold", 150), ("BadLuck", "MaxHpRate", -0.15),
               ("BigFortune", "AtkRate", 0.15), ("MinorFortune", "Food", 30), ("BadLuck", "Food", -20)]


def scale_stat(c, name, v):
    if name == "Food":
        return int(round(v * RE_FOOD[c]))
    if name == "Gold":
        return int(round(v * RE_GOLD[c]))
    if name == "EXP":
        return int(round(v * RE_EXP[c]))
    return v


def wheel_rows(kind, slots):
    rows = []
    for c in CHAPTERS:
        for i, (luck, name, v) in enumerate(slots):
            share = sum(1 for s in slots if s[0] == luck) / len(slots)
            rows.append([eid(c, kind), c, i, luck, stat(name, scale_stat(c, name, v)), "", r2(share)])
    return rows


table("LuckyWheel", "Id Chapter IndexSlot LuckType Reward AlterReward Rate", wheel_rows("LuckyWheel", LUCKY_SLOTS))
table("RiskyWheel", "Id Chapter IndexSlot LuckType Reward AlterReward Rate", wheel_rows("RiskyWheel", RISKY_SLOTS))

# Stat buffs: run-wide damage bonuses (no time limit) and the timed crowd-control effects.
BUFF_STAT_COLS = "Id Target Stackable Duration DmgBonus PhysDmgBonus FireDmgBonus IceDmgBonus LightningDmgBonus " \
                 "SpeedBonus EffectId"
buff_stat_rows = []
# Tiers 1 to 3: (stack limit, survivor bonus, tower and element bonus).
for tier, (stack, surv, other) in enumerate([(3, 0.15, 0.1), (2, 0.25, 0.2), (1, 0.4, 0.3)], start=1):
    sfx = "" if tier == 1 else str(tier)
    buff_stat_rows.append(["AllSurvivorDmgBonus" + sfx, "Survivor", stack, 0.0, surv, 0.0, 0.0, 0.0,
                           0.0, 0.0, "None"])
    buff_stat_rows.append(["AllTowerDmgBonus" + sfx, "Tower", stack, 0.0, other, 0.0, 0.0, 0.0, 0.0,
                           0.0, "None"])
    for i, el in enumerate(["Phys", "Fire", "Ice", "Lightning"]):
        bonus = [0.0, 0.0, 0.0, 0.0]
        bonus[i] = other
        buff_stat_rows.append([el + "DmgBonus" + sfx, "All", stack, 0.0, 0.0] + bonus + [0.0, "None"])
buff_stat_rows += [
    ["Paralyze", "None", 1, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, -0.9, "Paralyze"],
    ["Slow", "None", 1, 2.0, 0.0, 0.0, 0.0, 0.0, 0.0, -0.3, "None"],
    ["Freeze", "None", 1, 1.5, 0.0, 0.0, 0.0, 0.0, 0.0, -1.0, "Freeze"],
]
BUFF_STAT_IDS = [r[0] for r in buff_stat_rows]

HSB_COLS = ["Id", "SkillId", "Stackable", "ProjectileDmgBonus", "ProjectileDuration", "ExplosionAdd",
            "ExplosionDmgBonus", "ExplosionRangeBonus", "ProjectileCountBonus", "Penetration", "ExplosionBuffAdd",
            "ProjectileBuffAdd", "KnockbackBonus", "ProjectileChildId", "ProjectileChildAdd",
            "ProjectileChildDmgBonus", "DmgBuffId", "DmgBuffBonus", "DmgBuffDurAdd"]
HSB_DEFAULT = {"ProjectileDmgBonus": 0.0, "ProjectileDuration": 0.0, "ExplosionAdd": "None",
               "ExplosionDmgBonus": 0.0, "ExplosionRangeBonus": 0.0, "ProjectileCountBonus": 0, "Penetration": 0,
               "ExplosionBuffAdd": "None", "ProjectileBuffAdd": "None", "KnockbackBonus": 0.0,
               "ProjectileChildId": "None", "ProjectileChildAdd": 0, "ProjectileChildDmgBonus": 0.0,
               "DmgBuffId": "None", "DmgBuffBonus": 0.0, "DmgBuffDurAdd": 0.0}
SKILL_OF_PREFIX = {"Gun": "SkillGun", "TB": "SkillTB", "DIB": "SkillDIB", "EMS": "SkillEMS", "CC": "SkillCC"}
HSB = {
    # id: (stackable, {column: value})
    "GunDmgBonus": (5, {"ProjectileDmgBonus": 0.1}),
    "GunExplosion": (1, {"ExplosionAdd": "BulletExplosion"}),
    "GunExplosionBonus": (3, {"ExplosionDmgBonus": 0.1}),
    "GunExplosionRangeBonus": (3, {"ExplosionRangeBonus": 0.25}),
    "GunProjectileBonus": (2, {"ProjectileCountBonus": 1}),
    "GunPenetrationBonus": (2, {"Penetration": 1}),
    "TBDmgBonus": (5, {"ProjectileDmgBonus": 0.1}),
    "TBExplosionBonus": (3, {"ExplosionDmgBonus": 0.1}),
    "TBExplosionRangeBonus": (3, {"ExplosionRangeBonus": 0.25}),
    "TBProjectileBonus": (2, {"ProjectileCountBonus": 1}),
    "TBPenetrationBonus": (2, {"Penetration": 1}),
    "TBIgnite": (1, {"ExplosionBuffAdd": "Burn"}),
    "TBIgniteBonus": (3, {"DmgBuffId": "Burn", "DmgBuffBonus": 0.5, "DmgBuffDurAdd": 1.0}),
    "TBImpactKnockbackBonus": (2, {"KnockbackBonus": 1.0}),
    "DIBDmgBonus": (5, {"ProjectileDmgBonus": 0.05}),
    "DIBProjectileBonus": (2, {"ProjectileCountBonus": 1}),
    "DIBPenetrationBonus": (2, {"Penetration": 1}),
    "DIBKnockbackPenBonus": (2, {"KnockbackBonus": 0.5, "Penetration": 1}),
    "DIBSplit": (1, {"ProjectileChildId": "IceBullet", "ProjectileChildAdd": 4}),
    "DIBChildDmgBonus": (3, {"ProjectileChildDmgBonus": 0.2}),
    "DIBFrostbite": (1, {"ProjectileBuffAdd": "Frostbite"}),
    "DIBFrostbiteBonus": (3, {"DmgBuffId": "Frostbite", "DmgBuffBonus": 0.5, "DmgBuffDurAdd": 1.0}),
    "DIBFreeze": (1, {"ProjectileBuffAdd": "Freeze"}),
    "EMSDmgBonus": (5, {"ProjectileDmgBonus": 0.1}),
    "EMSProjectileBonus": (2, {"ProjectileCountBonus": 1}),
    "EMSDmgParalysisBonus": (2, {"ProjectileDmgBonus": 0.1, "DmgBuffId": "Paralyze", "DmgBuffDurAdd": 0.5}),
    "EMSDmgParalysisBonus2": (1, {"ProjectileDmgBonus": 0.2, "DmgBuffId": "Paralyze", "DmgBuffDurAdd": 0.75}),
    "EMSSplit": (1, {"ProjectileChildId": "LightningStrike", "ProjectileChildAdd": 3}),
    "EMSChildDmgBonus": (3, {"ProjectileChildDmgBonus": 0.2}),
    "EMSExplosion": (1, {"ExplosionAdd": "LightningStrikeExplosion"}),
    "EMSExplosionBonus": (3, {"ExplosionDmgBonus": 0.1}),
    "EMSExplosionRangeBonus": (3, {"ExplosionRangeBonus": 0.25}),
    "CCDmgBonus": (5, {"ProjectileDuration": 0.15}),
    "CCProjectileBonus": (2, {"ProjectileCountBonus": 1}),
    "CCDmgDurationBonus": (3, {"ProjectileDuration": 0.25}),
    "CCDmgBuffBonus": (1, {"ProjectileBuffAdd": "Slow"}),
}
hsb_rows = []
for name in HERO_SKILL_BUFFS:
    stack, vals = HSB[name]
    prefix = next(p for p in ("Gun", "TB", "DIB", "EMS", "CC") if name.startswith(p))
    row = {"Id": name, "SkillId": SKILL_OF_PREFIX[prefix], "Stackable": stack}
    row.update(HSB_DEFAULT)
    row.update(vals)
    hsb_rows.append([row[k] for k in HSB_COLS])
table("BuffStat", BUFF_STAT_COLS, buff_stat_rows)
table("HeroSkillBuff", " ".join(HSB_COLS), hsb_rows)

PROJ_COLS = "Id ExplosionId TimeLife Penetration ChildId ChildCount KnockBack InstantDmg InstantBuffId " \
            "InstantEffectId DPSDmg DPSBuffId DPSEffectId DPS DealDPS DealCol DealEnd"


def proj(pid, expl="None", life=0.0, pen=0, child="None", nchild=0, kb=0.0, inst=1.0, ibuff="None",
         ieff="None", dps_dmg=0.0, dbuff="None", deff="None", dps=1.0, deal_dps=False, deal_col=False,
         deal_end=False):
    return [pid, expl, life, pen, child, nchild, kb, inst, ibuff, ieff, dps_dmg, dbuff, deff, dps, deal_dps,
            deal_col, deal_end]


table("Projectile", PROJ_COLS, [
    proj("LightningDischarge", life=0.3, ieff="Paralyze", deal_end=True),
    proj("Flamethrower", life=1.5, dps_dmg=1.0, dbuff="Burn", deff="Burning", dps=4.0, deal_dps=True),
    proj("Mortar", expl="MortarExplosion"),
    proj("Bullet", life=2.0, pen=1, kb=0.5, inst=1.6, deal_col=True),
    proj("ThermoBomb", expl="ThermoBombExplosion", pen=1, kb=1.0, deal_col=True),
    proj("DryIceBomb", life=1.5, pen=3, kb=1.5, inst=0.9, ibuff="Slow", deal_col=True),
    proj("LightningStrike", expl="LightningStrikeExplosion", life=0.2, ibuff="Paralyze", ieff="Paralyze",
         deal_end=True),
    proj("Cyclone", life=4.0, kb=0.3, dps_dmg=1.0, dps=2.0, deal_dps=True),
    proj("IceBullet", life=1.5, pen=1, kb=0.3, inst=0.6, ibuff="Slow", deal_col=True),
    proj("EMParticle", life=2.0, pen=2, ibuff="Paralyze", ieff="Paralyze", deal_col=True),
    proj("IceBall", expl="IceBallExplosion"),
])
table("Explosion", "Id LifeTime InstantDmg InstantBuffId InstantEffectId DPSDmg DPSBuffId DPSEffectId DPS "
      "DealInstant DealDPS", [
          ["MortarExplosion", 0.5, 1.0, "None", "None", 0.0, "None", "None", 1.0, True, False],
          ["ThermoBombExplosion", 0.6, 0.7, "None", "Burning", 0.0, "None", "None", 1.0, True, False],
          ["LightningStrikeExplosion", 0.4, 0.6, "Paralyze", "Paralyze", 0.0, "None", "None", 1.0, True, False],
          ["BulletExplosion", 0.4, 0.5, "None", "None", 0.0, "None", "None", 1.0, True, False],
          ["IceBallExplosion", 0.5, 1.0, "Slow", "None", 0.0, "None", "None", 1.0, True, False],
      ])
table("BuffDPS", "Id Stackable Duration DamageFactor DPS Element Effect", [
    ["Burn", 1, 3.0, 0.15, 2.0, "Fire", "Burning"],
    ["Frostbite", 1, 3.0, 0.1, 2.0, "Ice", "None"],
])
BUFF_DPS_IDS = ["Burn", "Frostbite"]

SURVIVOR_DATA = [
    # id, rarity, damage factor, attack speed, projectile, count, (food, hp after battle, exp), description
    ("Man", "Common", 0.6, 1.0, "Bullet", 1, (0.0, 0.03, 0.0),
     "A dock worker with a shotgun and a steady nerve. Patches the walls after every fight."),
    ("Woman", "Common", 0.6, 1.2, "Bullet", 1, (0.0, 0.0, 0.05),
     "A quick-eyed courier who knows every back alley. Helps everyone learn faster."),
    ("Doctor", "Rare", 0.5, 1.0, "IceBullet", 1, (0.0, 0.08, 0.0),
     "A surgeon who still keeps her kit clean. Heals the shelter after each battle."),
    ("Engineer", "Rare", 0.7, 0.8, "LightningStrike", 1, (0.05, 0.02, 0.0),
     "Rigs stun traps from car batteries and makes the rations stretch."),
    ("Scavenger", "Rare", 0.6, 1.1, "Bullet", 1, (0.15, 0.0, 0.0),
     "Finds food where no one else looks. The shelter eats less with him around."),
    ("Veteran", "Epic", 1.0, 1.4, "Bullet", 2, (0.05, 0.03, 0.1),
     "Three tours and one apocalypse. Fires two rounds for every one of yours."),
]
table("Survivor", "Id Rarity DamageFactor AttackSpeed ProjectileId ProjectileNumber PassiveId Description",
      [[s, rar, df, sp, pj, n, "Passive" + s, desc] for s, rar, df, sp, pj, n, _, desc in SURVIVOR_DATA])

EVENT_BUFF_INFO = {
    # id: (name, rarity, required event buff, required chapter, required survivors, description)
    "GunDmgBonus": ("Hollow Points", "Common", "None", 1, 0, "Rifle damage +10%."),
    "GunExplosion": ("Explosive Rounds", "Legendary", "None", 1, 0, "Rifle bullets burst on impact."),
    "GunExplosionBonus": ("Bigger Bang", "Legendary", "GunExplosion", 1, 0, "Bullet bursts hit harder."),
    "GunExplosionRangeBonus": ("Wide Burst", "Common", "GunExplosion", 1, 0, "Bullet bursts are 25% wider."),
    "GunProjectileBonus": ("Double Tap", "Legendary", "None", 1, 0, "The rifle shoots one more target."),
    "GunPenetrationBonus": ("Armor Piercer", "Common", "None", 1, 0, "Bullets pass through one more zombie."),
    "TBDmgBonus": ("Hotter Mix", "Common", "SkillTB", 1, 0, "Thermo Bomb impact damage +10%."),
    "TBExplosionBonus": ("Napalm Core", "Legendary", "SkillTB", 1, 0, "Thermo Bomb blasts hit harder."),
    "TBExplosionRangeBonus": ("Wide Blast", "Common", "SkillTB", 1, 0, "Thermo Bomb blasts are 25% wider."),
    "TBProjectileBonus": ("Cluster Toss", "Legendary", "SkillTB", 1, 0, "Throw one more Thermo Bomb."),
    "TBPenetrationBonus": ("Skipping Bomb", "Legendary", "SkillTB", 1, 0,
                           "Thermo Bombs bounce through one more zombie."),
    "TBIgnite": ("Ignite", "Legendary", "SkillTB", 1, 0, "Thermo Bomb blasts set zombies on fire."),
    "TBIgniteBonus": ("Wildfire", "Legendary", "TBIgnite", 1, 0, "Burning lasts longer and hurts more."),
    "TBImpactKnockbackBonus": ("Shockwave", "Common", "SkillTB", 1, 0, "Thermo Bombs knock zombies back."),
    "DIBDmgBonus": ("Colder Ice", "Common", "SkillDIB", 1, 0, "Dry Ice Bomb damage +5%."),
    "DIBProjectileBonus": ("Ice Pair", "Legendary", "SkillDIB", 1, 0, "Throw one more Dry Ice Bomb."),
    "DIBPenetrationBonus": ("Ice Lance", "Legendary", "SkillDIB", 1, 0,
                            "Dry Ice Bombs pass through one more zombie."),
    "DIBKnockbackPenBonus": ("Glacier Push", "Common", "SkillDIB", 1, 0,
                             "Dry Ice Bombs push harder and pierce one more."),
    "DIBSplit": ("Shatter", "Legendary", "SkillDIB", 1, 0, "Dry Ice Bombs burst into four ice shards."),
    "DIBChildDmgBonus": ("Sharp Shards", "Common", "DIBSplit", 1, 0, "Ice shards deal +20% damage."),
    "DIBFrostbite": ("Frostbite", "Legendary", "SkillDIB", 1, 0, "Dry Ice Bombs give frostbite."),
    "DIBFrostbiteBonus": ("Deep Freeze", "Legendary", "DIBFrostbite", 1, 0,
                          "Frostbite lasts longer and hurts more."),
    "DIBFreeze": ("Flash Freeze", "Mythical", "DIBFrostbite", 1, 0, "Dry Ice Bombs freeze zombies solid."),
    "EMSDmgBonus": ("Overcharge", "Common", "SkillEMS", 1, 0, "EM Storm damage +10%."),
    "EMSProjectileBonus": ("Chain Arc", "Legendary", "SkillEMS", 1, 0, "EM Storm hits one more target."),
    "EMSDmgParalysisBonus": ("Static Lock", "Legendary", "SkillEMS", 1, 0,
                             "EM Storm hits harder and paralysis lasts longer."),
    "EMSDmgParalysisBonus2": ("Total Blackout", "Mythical", "EMSDmgParalysisBonus", 1, 0,
                              "Even stronger hits and longer paralysis."),
    "EMSSplit": ("Forked Lightning", "Legendary", "SkillEMS", 1, 0, "EM particles split into three strikes."),
    "EMSChildDmgBonus": ("Storm Fork", "Common", "EMSSplit", 1, 0, "Forked strikes deal +20% damage."),
    "EMSExplosion": ("Thunderclap", "Legendary", "SkillEMS", 1, 0, "EM particles explode on impact."),
    "EMSExplosionBonus": ("Thunderhead", "Legendary", "EMSExplosion", 1, 0, "EM explosions hit harder."),
    "EMSExplosionRangeBonus": ("Wide Arc", "Common", "EMSExplosion", 1, 0, "EM explosions are 25% wider."),
    "CCDmgBonus": ("Sharper Winds", "Common", "SkillCC", 1, 0, "Cyclones grind 15% longer."),
    "CCProjectileBonus": ("Twin Cyclone", "Legendary", "SkillCC", 1, 0, "Fire one more cyclone."),
    "CCDmgDurationBonus": ("Long Storm", "Common", "SkillCC", 1, 0, "Cyclones last 25% longer."),
    "CCDmgBuffBonus": ("Dragging Winds", "Legendary", "SkillCC", 1, 0, "Cyclones slow the zombies they catch."),
    "SkillTB": ("Thermo Bomb", "Legendary", "None", 1, 0, "Unlock the Thermo Bomb: a fire blast on a cooldown."),
    "SkillDIB": ("Dry Ice Bomb", "Legendary", "None", 1, 0, "Unlock the Dry Ice Bomb: a piercing, slowing throw."),
    "SkillEMS": ("EM Storm", "Mythical", "None", 1, 0, "Unlock the EM Storm: paralysing bolts at three targets."),
    "SkillCC": ("Cyclone Cannon", "Mythical", "None", 2, 0, "Unlock the Cyclone Cannon: a grinding whirlwind."),
    "AllSurvivorDmgBonus": ("Team Drill", "Common", "None", 1, 1, "Survivor damage up."),
    "AllTowerDmgBonus": ("Tower Tune-up", "Common", "None", 1, 0, "Tower damage up."),
    "PhysDmgBonus": ("Gun Oil", "Common", "None", 1, 0, "Physical damage up."),
    "FireDmgBonus": ("Accelerant", "Common", "None", 1, 0, "Fire damage up."),
    "IceDmgBonus": ("Liquid Nitrogen", "Common", "None", 1, 0, "Ice damage up."),
    "LightningDmgBonus": ("Capacitors", "Common", "None", 1, 0, "Lightning damage up."),
    "AllSurvivorDmgBonus2": ("Squad Tactics", "Legendary", "AllSurvivorDmgBonus", 1, 2,
                             "Survivor damage up a lot."),
    "AllSurvivorDmgBonus3": ("Last Stand", "Mythical", "AllSurvivorDmgBonus2", 1, 3, "Survivor damage up hugely."),
    "AllTowerDmgBonus2": ("Tower Overhaul", "Legendary", "AllTowerDmgBonus", 1, 0, "Tower damage up a lot."),
    "AllTowerDmgBonus3": ("Fortress Protocol", "Mythical", "None", 1, 0, "Tower damage up hugely."),
    "PhysDmgBonus2": ("Match Grade Ammo", "Legendary", "PhysDmgBonus", 1, 0, "Physical damage up a lot."),
    "PhysDmgBonus3": ("Sniper's Eye", "Mythical", "None", 1, 0, "Physical damage up hugely."),
    "FireDmgBonus2": ("White Phosphorus", "Legendary", "FireDmgBonus", 1, 0, "Fire damage up a lot."),
    "FireDmgBonus3": ("Inferno", "Mythical", "FireDmgBonus2", 1, 0, "Fire damage up hugely."),
    "IceDmgBonus2": ("Cryo Cells", "Legendary", "IceDmgBonus", 1, 0, "Ice damage up a lot."),
    "IceDmgBonus3": ("Absolute Zero", "Mythical", "IceDmgBonus2", 1, 0, "Ice damage up hugely."),
    "LightningDmgBonus2": ("High Voltage", "Legendary", "LightningDmgBonus", 1, 0, "Lightning damage up a lot."),
    "LightningDmgBonus3": ("Storm Caller", "Mythical", "LightningDmgBonus2", 1, 0, "Lightning damage up hugely."),
}
esb_rows = []
for name in EVENT_BUFFS:
    title, rar, req, ch, surv, desc = EVENT_BUFF_INFO[name]
    kind = "Skill" if name.startswith("Skill") else ("HeroSkillBuff" if name in HERO_SKILL_BUFFS else "Buff")
    esb_rows.append([name, title, rar, kind, desc, req, ch, surv])
table("EventSkillBuff", "Id Name Rarity Type Description RequiredSkillBuff RequiredChapter RequiredSurvivor",
      esb_rows)

HERO_LEVELS = 60
table("HeroLevel", "Level cumEXP Reward",
      [[lv, 0 if lv == 1 else max(10, r5(12 * (lv - 1) ** 1.7)), ""] for lv in range(1, HERO_LEVELS + 1)])
table("RandomSkillRate", "Chapter Common Legendary Mythical LegendaryPlus",
      [[1, 75.0, 20.0, 5.0, 5.0], [2, 70.0, 23.0, 7.0, 5.0], [3, 65.0, 25.0, 10.0, 5.0]])
table("RecruitRate", "Chapter Common Rare Epic", [[1, 60.0, 30.0, 10.0], [2, 50.0, 35.0, 15.0], [3, 40.0, 40.0, 20.0]])
table("SurvivorPassive", "Id FoodConsume HpAfterBattle EXPBonus",
      [["Passive" + s, f, h, e] for s, _, _, _, _, _, (f, h, e), _ in SURVIVOR_DATA])

# Item kinds, tested in file order: the four currencies by name, random equipment by its "equipR"
# prefix, then any other id holding "_" is an equipment id.
table("ItemType", "ItemType SubCategory Category Equal RangeMin RangeMax Contain", [
    ["Gold", "Gold", "Currency", "Gold", 0, 0, ""],
    ["Gem", "Gem", "Currency", "Gem", 0, 0, ""],
    ["EnhanceMat", "EnhanceMat", "Currency", "EnhanceMat", 0, 0, ""],
    ["Energy", "Energy", "Resource", "Energy", 0, 0, ""],
    ["EquipRan", "RandomEquipment", "Equipment", "", 0, 0, "equipR"],
    ["Equipment", "Equipment", "Equipment", "", 0, 0, "_"],
])
table("RandomSurvivorRate", "Chapter Common Rare Epic",
      [[1, 60.0, 30.0, 10.0], [2, 50.0, 35.0, 15.0], [3, 40.0, 40.0, 20.0]])
RARITY_RATES = {"BattleChapter1": [70.0, 25.0, 5.0, 0.0, 0.0], "BattleChapter2": [50.0, 35.0, 13.0, 2.0, 0.0],
                "BattleChapter3": [30.0, 40.0, 22.0, 7.0, 1.0], "Milestone": [0.0, 50.0, 35.0, 13.0, 2.0]}
table("EquipmentRarityRate", "Id Common Rare Epic Legendary Mysthical", [[k] + v for k, v in RARITY_RATES.items()])

# Milestones: the elite and boss days of every chapter, rewards rising with the chapter.
milestone_rows = []
index = 1
for c in CHAPTERS:
    days = sorted(pinned_days(c, "EliteBattle") + pinned_days(c, "BossBattle"))
    for d in days:
        boss = d in pinned_days(c, "BossBattle")
        gold = r10((150 if boss else 80) * RE_GOLD[c] * (1 + d / LENGTH[c]))
        mat = (10 if boss else 5) * c
        reward = "Gold:%d;EnhanceMat:%d" % (gold, mat)
        if boss:
            reward += ";Gem:%d;equipR_None_Milestone:1" % (20 * c)
        if d == LENGTH[c]:
            reward += ";Energy:10"
        milestone_rows.append(["%d_%d" % (c, d), c, d, reward, index])
        index += 1
table("MilestoneReward", "Id Chapter Day Rewards Index", milestone_rows)

# Reward of a run that ends on day d: grows over the chapter; the last day adds energy.
END_REWARD = {1: (300, 400, 25, 35, 2), 2: (700, 900, 50, 70, 3), 3: (1400, 1800, 90, 120, 4)}
battle_reward_rows = []
for c in CHAPTERS:
    L = LENGTH[c]
    g0, g1, m0, m1, eq = END_REWARD[c]
    for d in range(1, L + 1):
        p = 0.05 + 0.95 * (d - 1) / (L - 1)
        battle_reward_rows.append([d, c, r10(g0 * p), r10(g1 * p), int(round(m0 * p)), int(round(m1 * p)),
                                   int(eq * d // L), 5 if d == L else 0])
table("BattleReward", "Day Chapter MinGold MaxGold MinMaterial MaxMaterial RandomEquipment Energy",
      battle_reward_rows)

table("UpgradeShelter", "Id Chapter Cost1 Cost2 Reward",
      [[eid(c, "UpgradeShelter"), c, stat("Food", -FOOD_STEP[c] - 10), stat("HpRate", -0.2), "AllTowerLevelUp:1"]
       for c in CHAPTERS])

# ---------------------------------------------------------------------------------------------------
# Dialog lines. Types: None (a line that does not wait), Battle, Confirm, AcceptDecline, RiskyAccept,
# StatOptions (first option labelled by DeclineText, second by AcceptText).

DIALOG = []


def say(did, content, dtype="None", accept="Accept", decline="Decline"):
    DIALOG.append([did, content, dtype, accept, decline])


# Fixed ids. Placeholders: LevelUp {0} = new level; SkillReward {0} = skill name; RecruitSuccess {0} =
# survivor name. The others get no arguments.
say("Day1", "Day one. The sirens stopped at dawn. Board up the windows and load the rifle: they come at dusk.",
    "Confirm", "Let's survive")
say("BattleReward", "The last of them drops. You pick the gold off the bodies.")
say("FoodConsumed", "The survivors share a quiet meal and bring back what they scavenged.")
say("Starving", "There is not enough food. Hungry hands cannot hold the walls.")
say("NotEnoughFood", "You can't pay that much. The deal is off.")
say("SurvivorReachLimit", "Every bunk is taken. The driver leaves you supplies instead.")
say("RecruitSuccess", "{0} steps inside. The shelter has a new defender.")
say("LevelUp", "Level {0}! Your hands are steadier now.")
say("SkillReward", "Skill gained: {0}.")

SURVIVOR_LINES = {
    "Man": "Man: \"The walls will hold. I checked every nail twice.\"",
    "Woman": "Woman: \"I saw a clear route north. Maybe someday.\"",
    "Doctor": "Doctor: \"Eat slowly. And nobody scratch those bites.\"",
    "Engineer": "Engineer: \"Give me a car battery and I'll give you a miracle.\"",
    "Scavenger": "Scavenger: \"Found a tin of peaches. Don't ask where.\"",
    "Veteran": "Veteran: \"Sleep in shifts. They always come at the worst hour.\"",
}
for s in SURVIVORS:
    say(s + "_dialog1", SURVIVOR_LINES[s])

BATTLE_LINES = {
    1: {"Battle1": "Shapes shuffle out of the fog on Elm Street. Here they come.",
        "Battle2": "Moans rise from the school yard. A pack is heading your way.",
        "Battle3": "The church bell clangs by itself. The dead answer the call.",
        "Battle4": "Car alarms wail down the block. Something big is coming.",
        "Battle5": "A whole neighborhood of them lurches over the hill.",
        "Battle6": "The mall doors burst open. Shoppers who never left pour out.",
        "Elite1": "Something heavier walks among them tonight. A brute in a butcher's apron.",
        "Elite2": "Two hulking shapes lead the pack. Elites. Aim for the head.",
        "Elite3": "The ground shakes. A whole squad of brutes marches on the shelter.",
        "Boss1": "The Mailman is back, swollen to twice his size. He always delivers.",
        "Boss2": "The Mayor of Maple Hollow rises one last time, dragging his whole town behind him."},
    2: {"Battle1": "Commuters stagger out of the subway, still clutching their briefcases.",
        "Battle2": "A tram rolls by with no driver. Its passengers are getting off.",
        "Battle3": "Sirens howl on the harbor road. The dead follow the noise.",
        "Battle4": "A flood of them spills from the stadium gates.",
        "Battle5": "Office towers empty out at rush hour. Every floor is coming.",
        "Battle6": "The fish market reeks. Then it starts to move.",
        "Elite1": "A riot cop, still armored, leads a mob down the avenue.",
        "Elite2": "Dock workers the size of cranes smash through the barricade.",
        "Elite3": "The city's worst march together, armor and teeth.",
        "Boss1": "The Harbor Master wades out of the bay, chains rattling.",
        "Boss2": "The Tower Titan climbs down the skyline. Harbor City's last nightmare is here."},
    3: {"Battle1": "Hazmat suits shamble between the tents. The quarantine failed.",
        "Battle2": "A patrol that never came back is coming back now.",
        "Battle3": "Floodlights flicker. Silhouettes crowd the fence.",
        "Battle4": "The decontamination showers run red. They are through.",
        "Battle5": "A column of infected soldiers marches in step.",
        "Battle6": "The lab doors hiss open. The test subjects are awake.",
        "Elite1": "A mutated guard dog handler leads the charge, leash still in hand.",
        "Elite2": "Armored test subjects break their restraints.",
        "Elite3": "The zone's elite guard turns on you in full gear.",
        "Boss1": "Subject Zero tears through the lab wall, bigger than a truck.",
        "Boss2": "The General and his undead battalion make their final assault. Hold the line."},
}
for c in CHAPTERS:
    for key, text in BATTLE_LINES[c].items():
        kind, n = re.match(r"([A-Za-z]+)(\d)", key).groups()
        say(battle_name(c, kind, int(n)), text, "Battle", "Fight", "Decline")

for ev_id, content, dtype, acc, dec in DIALOG_EVENT_LINES:
    say(ev_id, content, dtype, acc, dec)

EVENT_LINES = {
    1: {
        "Recruit": "Headlights cut through the dusk. A battered station wagon pulls up with a survivor in the back.",
        "Recruit_RefuseRecruit": "You wave them off. The wagon rattles away down the empty street.",
        "SacrificeRecruit": "A pickup idles at the fence. \"I've got a friend who needs a roof. It'll cost you.\"",
        "SacrificeRecruit_RecruitChoice1": "You hand over the rations. {0} climbs down from the truck and joins you.",
        "SacrificeRecruit_RecruitChoice2": "You tear planks from the walls to pay. {0} joins you.",
        "LearnSkill_Encounter": "Someone whistles from the rooftop across the road.",
        "LearnSkill": "A gun nut with a gas mask offers lessons. \"Tricks for a price.\"",
        "LearnSkill_LearnSkillCost1": "You pull boards from the shelter to pay him. The lesson begins.",
        "LearnSkill_LearnSkillCost2": "You hand over a sack of food. The lesson begins.",
        "Discover": "In a looted minimart you find two untouched crates. You can carry only one.",
        "Discover_Reward1": "You haul it home. Supplies logged: {0}.",
        "Discover_Reward2": "You haul it home. Supplies logged: {0}.",
        "Trade_Encounter": "A wandering merchant pushes a shopping cart of junk up to the gate.",
        "Trade": "\"Everything has a price, friend. What will it be?\"",
        "Trade_Reward1": "Deal done. You gave {0} and got {1}.",
        "Trade_Reward2": "Deal done. You gave {0} and got {1}.",
        "Encounter_Encounter": "A stranger in a hunting vest blocks the road.",
        "Encounter": "\"There is a nest in the school gym. Clear it and the loot is yours.\"",
        "Encounter_AvoidBattle": "You let the stranger walk on. Some fights are not worth it.",
        "RiskyEncounter": "Tracks in the mud lead to a crashed supply truck. Zombies could be anywhere.",
        "RiskyEncounter_Leave": "You turn back before the dark swallows you.",
        "RiskyEncounter_Battle": "A groan, then a hundred more. It was a trap!",
        "RiskyEncounter_Reward1": "You pry open the cab and find something useful. The wreck goes deeper.",
        "RiskyEncounter_Reward2": "More in the trailer. You hear scratching somewhere close.",
        "RiskyEncounter_Reward3": "You strip the wreck bare and slip away unseen.",
        "RepairShelter": "The builder shows up with a toolbox and a grin. \"Let's patch those walls.\"",
        "RepairShelter_Reward": "Fresh boards and barbed wire. The shelter holds strong again.",
        "UpgradeBunker": "The builder eyes the basement. \"I can fit one more bunk down there.\"",
        "UpgradeBunker_Reward": "A new bunk is ready. There is room for one more survivor.",
        "UpgradeShelter_Encounter": "Hammering echoes from the street. The builder is back with a wagon of scrap.",
        "UpgradeShelter": "\"I can rebuild your towers, but I need to be paid.\"",
        "UpgradeShelter_ShelterUpgradeCost1": "You hand over the food. The builder gets to work.",
        "UpgradeShelter_ShelterUpgradeCost2": "You sweat all night beside the builder.",
        "UpgradeShelter_Reward": "The towers stand taller and hit harder.",
        "LuckyWheel": "A lady in a sequined coat rolls in a carnival wheel. \"Spin it, darling. Everyone wins.\"",
        "RiskyWheel_Encounter": "A veiled woman sets a blackened wheel at your gate. Two slots are painted red.",
        "RiskyWheel": "\"Fortune favors the bold. Will you spin?\"",
        "RiskyWheel_RefuseRiskySpin": "She shrugs and wheels her cursed toy back into the fog.",
    },
    2: {
        "Recruit": "A delivery van honks twice at the gate. The driver has someone who needs shelter.",
        "Recruit_RefuseRecruit": "The van pulls away. Maybe someone else will take them in.",
        "SacrificeRecruit": "A taxi with bullet holes waits at the barricade. \"One passenger, one fare.\"",
        "SacrificeRecruit_RecruitChoice1": "You pay in food. {0} steps out of the taxi and joins you.",
        "SacrificeRecruit_RecruitChoice2": "You strip plating off the walls to pay. {0} joins you.",
        "LearnSkill_Encounter": "A man in a torn police uniform waves from the tram stop.",
        "LearnSkill": "\"I trained the SWAT team. I can train you too, if you make it worth my while.\"",
        "LearnSkill_LearnSkillCost1": "You pay him in shelter plating. He shows you the move.",
        "LearnSkill_LearnSkillCost2": "You pay him in food. He shows you the move.",
        "Discover": "A sealed police evidence room. Two lockers, time for one.",
        "Discover_Reward1": "You carry it back across the rooftops. Supplies logged: {0}.",
        "Discover_Reward2": "You carry it back across the rooftops. Supplies logged: {0}.",
        "Trade_Encounter": "A scrap dealer rolls up in a rusty ice-cream truck.",
        "Trade": "\"Cold drinks, hot guns. What are you buying?\"",
        "Trade_Reward1": "He counts it twice. You gave {0} and got {1}.",
        "Trade_Reward2": "He counts it twice. You gave {0} and got {1}.",
        "Encounter_Encounter": "A woman in a tailored suit steps out of an armored car.",
        "Encounter": "\"My company needs the parking garage cleared. Interested?\"",
        "Encounter_AvoidBattle": "She shrugs and drives off. Her problem now.",
        "RiskyEncounter": "An overturned armored truck blocks the avenue. The back is ajar.",
        "RiskyEncounter_Leave": "You back away from the truck. Not today.",
        "RiskyEncounter_Battle": "The truck rocks. Its dead guards were waiting inside!",
        "RiskyEncounter_Reward1": "A bag of coins under the seat. There is more in the back.",
        "RiskyEncounter_Reward2": "Crates of rations, still sealed. You hear footsteps.",
        "RiskyEncounter_Reward3": "You clear the truck out and vanish into the alleys.",
        "RepairShelter": "The builder climbs the fire escape with a welding kit.",
        "RepairShelter_Reward": "Steel patches over every crack. The shelter breathes again.",
        "UpgradeBunker": "\"The laundry room could sleep one more,\" says the builder.",
        "UpgradeBunker_Reward": "A cot fits between the washers. Room for one more survivor.",
        "UpgradeShelter_Encounter": "The builder arrives with a forklift full of girders.",
        "UpgradeShelter": "\"Give me materials and I'll make those towers sing.\"",
        "UpgradeShelter_ShelterUpgradeCost1": "You pay in food. The welding torches light up.",
        "UpgradeShelter_ShelterUpgradeCost2": "You haul girders until your arms give out.",
        "UpgradeShelter_Reward": "New barrels, new coils. The towers roar.",
        "LuckyWheel": "The Lucky Lady sets up her wheel in the plaza. \"Step right up, survivor.\"",
        "RiskyWheel_Encounter": "A masked figure drags a wheel of rusted blades up to the gate.",
        "RiskyWheel": "\"Big prizes, bigger risks. Spin?\"",
        "RiskyWheel_RefuseRiskySpin": "The figure laughs and rolls the wheel into the dark.",
    },
    3: {
        "Recruit": "An army jeep skids to a stop. The medic in the passenger seat wants in.",
        "Recruit_RefuseRecruit": "The jeep turns back toward the smoke. You hope they make it.",
        "SacrificeRecruit": "A helicopter pilot lands on the helipad. \"Fuel or blood. I'll take either.\"",
        "SacrificeRecruit_RecruitChoice1": "You pay in food. {0} jumps down from the chopper.",
        "SacrificeRecruit_RecruitChoice2": "You pay with your walls. {0} jumps down from the chopper.",
        "LearnSkill_Encounter": "A deserter with two rifles across his back calls out to you.",
        "LearnSkill": "\"I know what the brass never taught you. Pay up and listen.\"",
        "LearnSkill_LearnSkillCost1": "You strip armor off the shelter for him. He teaches well.",
        "LearnSkill_LearnSkillCost2": "You hand over rations. He teaches well.",
        "Discover": "A locked supply depot. The door gives way; two pallets inside.",
        "Discover_Reward1": "You drag it back under the searchlights. Supplies logged: {0}.",
        "Discover_Reward2": "You drag it back under the searchlights. Supplies logged: {0}.",
        "Trade_Encounter": "A masked trader in a stolen APC stops by the fence.",
        "Trade": "\"Military surplus. Only the best for you.\"",
        "Trade_Reward1": "The trader salutes. You gave {0} and got {1}.",
        "Trade_Reward2": "The trader salutes. You gave {0} and got {1}.",
        "Encounter_Encounter": "A field agent in a gas mask flags you down.",
        "Encounter": "\"The east lab is overrun. Clear it and the equipment is yours.\"",
        "Encounter_AvoidBattle": "The agent salutes and walks into the mist alone.",
        "RiskyEncounter": "A crashed helicopter smokes in the minefield. Cargo still strapped in.",
        "RiskyEncounter_Leave": "You mark the crash on your map and walk away.",
        "RiskyEncounter_Battle": "The crew is still aboard. They are hungry.",
        "RiskyEncounter_Reward1": "Gold bars in the cockpit. The cargo bay is still closed.",
        "RiskyEncounter_Reward2": "Field rations in the cargo bay. Something moves in the tail.",
        "RiskyEncounter_Reward3": "You take everything and run before the smoke draws them.",
        "RepairShelter": "The builder arrives in a bulldozer. \"Nothing a little concrete can't fix.\"",
        "RepairShelter_Reward": "Concrete and rebar fill the breaches. The shelter stands.",
        "UpgradeBunker": "The builder points at the old ammo store. \"Room for one more in there.\"",
        "UpgradeBunker_Reward": "The ammo store is now a bunk room. Room for one more survivor.",
        "UpgradeShelter_Encounter": "A convoy of scrap trucks rumbles in. The builder waves from the cab.",
        "UpgradeShelter": "\"Military-grade towers. I just need you to pay for them.\"",
        "UpgradeShelter_ShelterUpgradeCost1": "You pay in food. The cranes start lifting.",
        "UpgradeShelter_ShelterUpgradeCost2": "You work the cranes through the night.",
        "UpgradeShelter_Reward": "The towers bristle with new guns. Let them come.",
        "LuckyWheel": "The Lucky Lady has found you again, wheel polished and smiling.",
        "RiskyWheel_Encounter": "A woman in a hazmat veil wheels in a wheel that ticks like a bomb.",
        "RiskyWheel": "\"One spin. Heaven or hell. Your call.\"",
        "RiskyWheel_RefuseRiskySpin": "The ticking fades as she wheels it away.",
    },
}
# Button set and labels by dialog key (the same in every chapter). StatOptions: decline labels the
# first option, accept the second.
EVENT_BUTTONS = {
    "LearnSkill": ("StatOptions", "Pay in food", "Pay in walls"),
    "Discover": ("StatOptions", None, "Canned food"),
    "Trade": ("StatOptions", "Buy food", "Buy ammo"),
    "Encounter": ("AcceptDecline", "Fight", "Avoid"),
    "RiskyEncounter": ("RiskyAccept", "Search", "Leave"),
    "RiskyEncounter_Reward1": ("AcceptDecline", "Go deeper", "Head home"),
    "RiskyEncounter_Reward2": ("AcceptDecline", "Go deeper", "Head home"),
    "UpgradeShelter": ("StatOptions", "Work for it", "Pay in food"),
    "LuckyWheel": ("AcceptDecline", "Spin", "No thanks"),
    "RiskyWheel": ("RiskyAccept", "Spin", "Walk away"),
}
DISCOVER_SECOND = {1: "First-aid kit", 2: "Ammo crate", 3: "Steel plating"}
for c in CHAPTERS:
    for key, text in EVENT_LINES[c].items():
        did = "C%d_%s" % (c, key)
        dtype, acc, dec = EVENT_BUTTONS.get(key, ("None", "Accept", "Decline"))
        if key == "Discover":
            acc = DISCOVER_SECOND[c]
        say(did, text, dtype, acc, dec)

table("Dialog", "Id Content Type AcceptText DeclineText", DIALOG)

# ---------------------------------------------------------------------------------------------------
# Load order of the game's table manager.

LOAD_ORDER = ["Enemy", "Battle", "BattleByDay", "ChapterDay", "RandomEventRate", "FortuneRate", "BadLuckRate",
              "RandomEvent", "ChoiceEventRate", "ChoiceEvent", "Recruit", "SacrificeRecruit",
              "SacrificeLearnSkill", "TowerLevel", "Equipment", "EquipmentLevel", "EquipmentRarity", "Talent",
              "Apprentice", "FoodConsume", "Dialog", "Discover", "RepairShelter", "UpgradeBunker",
              "TradeResource", "EncounterBattle", "RiskyEncounterBattle", "HeroSkill", "LuckyWheel",
              "RiskyWheel", "BuffStat", "HeroSkillBuff", "Projectile", "Explosion", "BuffDPS", "Survivor",
              "EventSkillBuff", "HeroLevel", "RandomSkillRate", "RecruitRate", "SurvivorPassive", "ItemType",
              "RandomSurvivorRate", "EquipmentRarityRate", "MilestoneReward", "BattleReward", "UpgradeShelter"]

# ---------------------------------------------------------------------------------------------------
# Self-checks


class DataError(Exception):
    pass


def check(cond, msg):
    if not cond:
        raise DataError(msg)


def rows_of(name):
    return next(t for t in TABLES if t[0] == name)[2]


def col(name, column):
    header = next(t for t in TABLES if t[0] == name)[1]
    i = header.index(column)
    return [r[i] for r in rows_of(name)]


def check_stat_string(text, single, where):
    pieces = [p for p in text.split(";") if p]
    check(pieces, "%s: empty stat string" % where)
    check(not single or len(pieces) == 1, "%s: not one stat entry: %r" % (where, text))
    for p in pieces:
        parts = p.split(":")
        check(len(parts) == 2, "%s: bad stat entry %r" % (where, p))
        check(parts[0] in STATS, "%s: unknown stat %r" % (where, parts[0]))
        if parts[0] in INT_STATS:
            check(re.fullmatch(r"-?\d+", parts[1]) is not None, "%s: %s needs a whole number" % (where, p))
        else:
            float(parts[1])
        check(not (parts[0] == "Gold" and float(parts[1]) < 0), "%s: a gold cost is never charged" % where)


def reward_item_ok(item_id):
    if item_id in ("Gold", "Gem", "EnhanceMat", "Energy"):
        return True
    parts = item_id.split("_")
    if parts[0] == "equipR":
        return len(parts) == 3 and (parts[1] == "None" or parts[1] in EQUIP_TYPES) and parts[2] in RARITY_RATES
    return len(parts) >= 3 and "_".join(parts[:2]) in EQUIP_IDS


def check_reward_string(text, where):
    for p in [p for p in text.split(";") if p]:
        parts = [x for x in p.split(":") if x]
        check(len(parts) >= 2, "%s: bad reward entry %r" % (where, p))
        check(reward_item_ok(parts[0]), "%s: unknown item %r" % (where, parts[0]))
        for n in [x for x in parts[1].split("_") if x]:
            float(n)


def self_check():
    check([t[0] for t in TABLES] and sorted(t[0] for t in TABLES) == sorted(LOAD_ORDER), "table list")
    for name, header, rows in TABLES:
        for r in rows:
            check(len(r) == len(header), "%s: row %r has %d cells for %d columns" % (name, r, len(r), len(header)))
            for v in r:
                check("\t" not in cell(v) and "\n" not in cell(v) and "\r" not in cell(v),
                      "%s: cell with a separator" % name)
    # Enemies: all 30 kinds, and every battle names kinds that exist.
    check(len(ENEMY_IDS) == 30 and len(set(ENEMY_IDS)) == 30, "30 enemies")
    for c in CHAPTERS:
        block = enemy_rows[10 * (c - 1):10 * c]
        for a, b in zip(block, block[1:]):
            check(all(x < y for x, y in zip(a[1:], b[1:])), "%s to %s does not rise" % (a[0], b[0]))
        if c > 1:
            for a, b in zip(enemy_rows[10 * (c - 2):10 * (c - 1)], block):
                check(all(x < y for x, y in zip(a[1:], b[1:])), "%s to %s does not rise" % (a[0], b[0]))
    for r in rows_of("Battle"):
        for qty, ids in ((r[2], r[3]), (r[4], r[5]), (r[6], r[7])):
            names = [x for x in ids.split(";") if x]
            check(qty == 0 or names, "battle %s wave %d: quantity without ids" % (r[0], r[1]))
            for n in names:
                check(n in ENEMY_IDS, "battle %s names unknown enemy %s" % (r[0], n))
    # Plans: days unique and contiguous; the last day is a boss battle; every plan event type occurs.
    seen_types = set()
    for c in CHAPTERS:
        L = LENGTH[c]
        check(20 <= L <= 30, "chapter %d length %d" % (c, L))
        days = set()
        prev = 0
        for dmin, dmax, ev, _, _, _ in PLANS[c]:
            check(dmin > prev and dmax >= dmin and len(ev) <= dmax - dmin + 1, "chapter %d plan row %d" % (c, dmin))
            for e in ev:
                check(e in PLAN_EVENT_TYPES, "event type %s has no day event" % e)
                seen_types.add(e)
            days.update(range(prev + 1, dmax + 1))
            prev = dmax
        check(days == set(range(1, L + 1)), "chapter %d days" % c)
        check(PLANS[c][0][:3] == (1, 1, ["Start"]), "chapter %d starts with Start" % c)
        check(PLANS[c][-1][2] == ["BossBattle"] and PLANS[c][-1][0] == L, "chapter %d ends on a boss" % c)
        gaps = [d for d in range(1, L + 1) if not any(a <= d <= b for a, b, *_ in PLANS[c])]
        if gaps:
            seen_types.add("RandomEvent")
    check(seen_types == set(PLAN_EVENT_TYPES), "plan event types missing: %s" % (set(PLAN_EVENT_TYPES) - seen_types))
    # Positional tables.
    for name in ("BattleByDay", "BattleReward"):
        for c in CHAPTERS:
            check(len([r for r in rows_of(name) if r[1] == c]) == LENGTH[c], "%s rows of chapter %d" % (name, c))
    for r in rows_of("BattleByDay"):
        pool = [x for x in r[2].split(";") if x]
        check(pool and all(p in BATTLE_NAMES for p in pool), "battle pool %r" % r[2])
    for c in CHAPTERS:
        by_day = [r for r in rows_of("BattleByDay") if r[1] == c]
        for d in pinned_days(c, "EliteBattle") + pinned_days(c, "BossBattle"):
            kind = "Elite" if d in pinned_days(c, "EliteBattle") else "Boss"
            last = [w for w in rows_of("Battle") if w[0] == by_day[d - 1][2]][-1]
            check((last[6] > 0) == (kind == "Boss") and (kind == "Boss" or last[4] > 0),
                  "chapter %d day %d pool is not a %s battle" % (c, d, kind))
        for d in range(1, LENGTH[c] + 1):
            if d not in pinned_days(c, "EliteBattle") + pinned_days(c, "BossBattle"):
                for b in by_day[d - 1][2].split(";"):
                    last = [w for w in rows_of("Battle") if w[0] == b][-1]
                    check(last[4] == 0 and last[6] == 0, "normal battle %s ends with elites" % b)
        check(len([r for r in rows_of("FoodConsume") if r[1] == c]) == len(SURVIVORS) + 1, "food rows")
    # Odds tables: one row per chapter.
    for name in ("RandomEventRate", "FortuneRate", "BadLuckRate", "ChoiceEventRate", "RandomSkillRate",
                 "RecruitRate", "RandomSurvivorRate"):
        check(sorted(col(name, "Chapter")) == CHAPTERS, "%s chapters" % name)
    # Random events: every grade in every chapter.
    for c in CHAPTERS:
        grades = {r[2] for r in rows_of("RandomEvent") if r[1] == c}
        check(len(grades) == 7, "chapter %d random event grades" % c)
        cats = {r[0] for r in rows_of("ChoiceEvent") if r[1] == c}
        check(cats == set(CATALOGS), "chapter %d catalogs" % c)
        for luck in ("Normal", "BigFortuneLuck", "BadLuck"):
            check(any(r[1] == c and r[2] == luck and r[7] and r[4] <= 1 and r[5] == 0
                      for r in rows_of("ChoiceEvent")), "chapter %d luck %s always open" % (c, luck))
        for r in rows_of("ChoiceEvent"):
            check(r[3] == "" or r[3] in NPCS, "npc %r" % r[3])
    # Every event row has one row per chapter.
    for name in ("Recruit", "SacrificeRecruit", "SacrificeLearnSkill", "Discover", "RepairShelter", "UpgradeBunker",
                 "TradeResource", "EncounterBattle", "RiskyEncounterBattle", "UpgradeShelter"):
        check(sorted(col(name, "Chapter")) == CHAPTERS, "%s chapters" % name)
    for name, cols, single in (("Recruit", ["Cost", "AlterReward"], True),
                               ("SacrificeRecruit", ["Cost1", "Cost2", "AlterReward"], True),
                               ("SacrificeLearnSkill", ["Cost1", "Cost2", "Rewards"], True),
                               ("Discover", ["Option1", "Option2"], True),
                               ("TradeResource", ["Reward1", "Cost1", "Reward2", "Cost2"], True),
                               ("RiskyEncounterBattle", ["Reward1", "Reward2", "Reward3"], True),
                               ("UpgradeShelter", ["Cost1", "Cost2", "Reward"], True),
                               ("LuckyWheel", ["Reward"], True), ("RiskyWheel", ["Reward"], True)):
        for cname in cols:
            for v in col(name, cname):
                check_stat_string(v, single, "%s.%s" % (name, cname))
    for name in ("LuckyWheel", "RiskyWheel"):
        for c in CHAPTERS:
            check(len([r for r in rows_of(name) if r[1] == c]) == 6, "%s six slots" % name)
        check(any(r[3] == "BadLuck" for r in rows_of(name)) == (name == "RiskyWheel"), "%s bad luck" % name)
    # Tower levels stay within 1..4: AllTowerLevelUp is granted only by the planned shelter upgrades.
    for c in CHAPTERS:
        ups = sum(ev.count("UpgradeShelter") for _, _, ev, _, _, _ in PLANS[c])
        check(ups <= 3, "chapter %d lifts towers past level 4" % c)
    for name in ("LuckyWheel", "RiskyWheel", "Recruit", "Discover", "TradeResource", "RiskyEncounterBattle"):
        for r in rows_of(name):
            check("AllTowerLevelUp" not in " ".join(cell(v) for v in r), "%s grants tower levels" % name)
    check(len(rows_of("TowerLevel")) == 16, "16 tower rows")
    # Equipment, talents, apprentice ranks.
    for t in EQUIP_TYPES:
        check(len([r for r in rows_of("Equipment") if r[1] == t]) >= 4, "four items of %s" % t)
    for r in rows_of("Equipment"):
        check(r[0].count("_") == 1, "equipment id %s" % r[0])
        for perks in r[4:]:
            for p in perks.split(";"):
                k, v = p.split(":")
                check(k in ("AtkRate", "CritRate", "CritDmg", "AtkSpd"), "perk %s" % p)
                float(v)
    check(len(rows_of("EquipmentLevel")) >= 20, "20 enhancement levels")
    check(sorted(col("EquipmentRarity", "Rarity")) == sorted(RARITIES), "rarities")
    for t in TALENTS:
        check(len([r for r in rows_of("Talent") if r[1] == t]) >= 10, "talent %s levels" % t)
    check(rows_of("Apprentice")[0][0] == 0, "apprentice from point 0")
    lv = col("HeroLevel", "cumEXP")
    check(all(a < b for a, b in zip(lv, lv[1:])), "hero levels rise")
    # Ids that rows name.
    proj_ids = col("Projectile", "Id")
    check(sorted(proj_ids) == sorted(PROJECTILES), "every projectile")
    check(sorted(col("Explosion", "Id")) == sorted(EXPLOSIONS), "every explosion")
    for v in col("Projectile", "ExplosionId"):
        check(v == "None" or v in EXPLOSIONS, "explosion %s" % v)
    for v in (col("Projectile", "ChildId") + col("HeroSkillBuff", "ProjectileChildId")
              + col("HeroSkill", "ProjectileId") + col("Survivor", "ProjectileId")):
        check(v == "None" or v in proj_ids, "projectile %s" % v)
    buff_ids = BUFF_STAT_IDS + BUFF_DPS_IDS
    for name, cols in (("Projectile", ["InstantBuffId", "DPSBuffId"]), ("Explosion", ["InstantBuffId", "DPSBuffId"]),
                       ("HeroSkillBuff", ["ExplosionBuffAdd", "ProjectileBuffAdd", "DmgBuffId"])):
        for cname in cols:
            for v in col(name, cname):
                check(v == "None" or v in buff_ids, "%s.%s names %s" % (name, cname, v))
    for v in col("HeroSkillBuff", "ExplosionAdd"):
        check(v == "None" or v in EXPLOSIONS, "explosion %s" % v)
    check(col("HeroSkillBuff", "Id") == HERO_SKILL_BUFFS, "every hero skill buff")
    check(col("EventSkillBuff", "Id") == EVENT_BUFFS, "every event skill buff")
    for r in rows_of("EventSkillBuff"):
        check(r[5] == "None" or r[5] in EVENT_BUFFS, "required buff %s" % r[5])
        if r[3] == "Buff":
            check(r[0] in BUFF_STAT_IDS, "buff %s has a stat row" % r[0])
    for rar in ("Common", "Legendary", "Mythical"):
        check(any(r[2] == rar and r[5] == "None" and r[6] == 1 and r[7] == 0 for r in rows_of("EventSkillBuff")),
              "%s offers exist from the first level-up" % rar)
    # A projectile's hits and its explosion share one damage record that each hit multiplies again, so
    # factors above 1 on repeated hits snowball: skill explosions stay at or below 1 with every upgrade
    # taken, and projectiles that tick (Cyclone) get no damage-factor upgrades.
    expl_of_skill = {"SkillGun": "BulletExplosion", "SkillTB": "ThermoBombExplosion",
                     "SkillEMS": "LightningStrikeExplosion"}
    base = dict(zip(col("Explosion", "Id"), col("Explosion", "InstantDmg")))
    for skill, expl in expl_of_skill.items():
        top = base[expl] + sum(HSB[n][0] * HSB[n][1].get("ExplosionDmgBonus", 0.0)
                               for n in HERO_SKILL_BUFFS if SKILL_OF_PREFIX[next(
                                   p for p in ("Gun", "TB", "DIB", "EMS", "CC") if n.startswith(p))] == skill)
        check(top <= 1.0 + 1e-9, "%s reaches factor %.2f" % (expl, top))
    for n in HERO_SKILL_BUFFS:
        if n.startswith("CC"):
            check(HSB[n][1].get("ProjectileDmgBonus", 0.0) == 0.0, "%s raises a ticking factor" % n)
    passives = col("SurvivorPassive", "Id")
    check(col("Survivor", "Id") == SURVIVORS and all(p in passives for p in col("Survivor", "PassiveId")), "survivors")
    # Rewards.
    for r in rows_of("MilestoneReward"):
        check_reward_string(r[3], "milestone %s" % r[0])
    for r in rows_of("BattleReward"):
        check(r[2] <= r[3] and r[4] <= r[5], "battle reward ranges")
        check("BattleChapter%d" % r[1] in RARITY_RATES, "rarity set of chapter %d" % r[1])
    idx = col("MilestoneReward", "Index")
    check(idx == list(range(1, len(idx) + 1)), "milestone index")
    # Dialogs: every reachable id has one row, with exactly the placeholders its caller passes.
    ids = [r[0] for r in DIALOG]
    check(len(ids) == len(set(ids)), "duplicate dialog ids: %s" % [i for i in ids if ids.count(i) > 1])
    needed = {"Day1": 0, "BattleReward": 0, "FoodConsumed": 0, "Starving": 0, "NotEnoughFood": 0,
              "SurvivorReachLimit": 0, "RecruitSuccess": 1, "LevelUp": 1, "SkillReward": 1}
    for s in SURVIVORS:
        needed[s + "_dialog1"] = 0
    for b in BATTLE_NAMES:
        needed[b] = 0
    for r in rows_of("RandomEvent"):
        needed[r[0]] = 0
    for c in CHAPTERS:
        def one(name):
            return next(r[0] for r in rows_of(name) if r[1] == c)
        for base, suffixes in ((one("Recruit"), {"": 0, "_RefuseRecruit": 0}),
                               (one("SacrificeRecruit"), {"": 0, "_RecruitChoice1": 1, "_RecruitChoice2": 1}),
                               (one("SacrificeLearnSkill"), {"": 0, "_Encounter": 0, "_LearnSkillCost1": 0,
                                                             "_LearnSkillCost2": 0}),
                               (one("Discover"), {"": 0, "_Reward1": 1, "_Reward2": 1}),
                               (one("TradeResource"), {"": 0, "_Encounter": 0, "_Reward1": 2, "_Reward2": 2}),
                               (one("EncounterBattle"), {"": 0, "_Encounter": 0, "_AvoidBattle": 0}),
                               (one("RiskyEncounterBattle"), {"": 0, "_Leave": 0, "_Battle": 0, "_Reward1": 0,
                                                              "_Reward2": 0, "_Reward3": 0}),
                               (one("RepairShelter"), {"": 0, "_Reward": 0}),
                               (one("UpgradeBunker"), {"": 0, "_Reward": 0}),
                               (one("UpgradeShelter"), {"": 0, "_Encounter": 0, "_ShelterUpgradeCost1": 0,
                                                        "_ShelterUpgradeCost2": 0, "_Reward": 0}),
                               (one("LuckyWheel"), {"": 0}),
                               (one("RiskyWheel"), {"": 0, "_Encounter": 0, "_RefuseRiskySpin": 0})):
            for sfx, nargs in suffixes.items():
                needed[base + sfx] = nargs
    missing = [i for i in needed if i not in ids]
    check(not missing, "dialog rows missing: %s" % missing)
    extra = [i for i in ids if i not in needed]
    check(not extra, "dialog rows nobody asks for: %s" % extra)
    for did, content, dtype, acc, dec in DIALOG:
        marks = re.findall(r"\{[^}]*\}", content)
        check(all(re.fullmatch(r"\{\d\}", m) for m in marks), "%s: bad placeholder" % did)
        check(content.count("{") == len(marks) and content.count("}") == len(marks), "%s: stray brace" % did)
        used = {int(m[1]) for m in marks}
        check(used == set(range(needed[did])) or (needed[did] > 0 and used <= set(range(needed[did]))),
              "%s: placeholders %s for %d arguments" % (did, sorted(used), needed[did]))
        check(max(used, default=-1) < needed[did], "%s: placeholder beyond the arguments" % did)
        check(dtype in ("None", "Battle", "Confirm", "AcceptDecline", "RiskyAccept", "StatOptions"), did)
    # Lines that are not awaited during a battle must not wait for a button.
    for did in ("LevelUp", "SkillReward"):
        check(next(r for r in DIALOG if r[0] == did)[2] == "None", "%s must not wait" % did)


def write(folder):
    os.makedirs(folder, exist_ok=True)
    for name, header, rows in TABLES:
        lines = ["\t".join(header)] + ["\t".join(cell(v) for v in r) for r in rows]
        with open(os.path.join(folder, "Config%s.txt" % name), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(lines) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "config")
    try:
        self_check()
    except DataError as e:
        sys.exit("gen-config: %s" % e)
    write(folder)
    print("gen-config: wrote %d tables to %s" % (len(TABLES), os.path.normpath(folder)))


if __name__ == "__main__":
    main()
