#!/usr/bin/env python3
"""Writes the bulk files of the play world from its layout.

Reads the hand-made layout in content/world (Areas.tsv, Roads.tsv, Water.tsv, Places.tsv,
SpawnBoxes.tsv) and writes, next to it: Heightmap.pgm, Splatmap.ppm, Buildings.tsv,
SpawnPoints.tsv, TerrainTrees.tsv and Nodes.tsv. The game reads only the written files, so run this
after changing the layout and commit its output; files edited by hand afterwards are overwritten by
the next run. The same seed always gives the same world.

    tools/worldgen/worldgen.py [content/world]
"""

import math
import os
import random
import struct
import sys

ORIGIN = -500.0
SIZE = 1000.0
HEIGHT = 100.0  # world height of the heightmap's brightest value
RESOLUTION = 257  # heightmap samples per side
SPLAT = 256  # splat cells per side
WATER_LINE = 12.0
BANK = 13.0  # dry ground at the water's edge
INNER = 350.0  # within this square the dry ground stays between 12.5 and 40
SEED = 17

HILLS = [(-120, -230, 15, 60), (220, 30, 13, 55), (20, 160, 12, 50), (-330, -60, 12, 60), (380, -200, 20, 70)]


def read_tsv(folder, name):
    with open(os.path.join(folder, name), encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f if line.strip()]
    header = lines[0].split("\t")
    rows = []
    for line in lines[1:]:
        cells = line.split("\t")
        cells += [""] * (len(header) - len(cells))
        rows.append(dict(zip(header, cells)))
    return rows


def write_tsv(folder, name, header, rows):
    with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
        f.write("\t".join(header) + "\n")
        for row in rows:
            f.write("\t".join(fmt(v) for v in row) + "\n")


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


class Rect:
    """A rectangle on the ground, turned by yaw degrees (+z toward +x)."""

    def __init__(self, x, z, sx, sz, yaw=0.0):
        self.x, self.z, self.hx, self.hz = x, z, sx / 2, sz / 2
        a = math.radians(yaw)
        self.c, self.s = math.cos(a), math.sin(a)

    def local(self, x, z):
        dx, dz = x - self.x, z - self.z
        return dx * self.c - dz * self.s, dx * self.s + dz * self.c

    def inside_depth(self, x, z):
        """Distance to the edge, positive inside, negative outside (approximately outside)."""
        u, v = self.local(x, z)
        du, dv = self.hx - abs(u), self.hz - abs(v)
        if du >= 0 and dv >= 0:
            return min(du, dv)
        return -math.hypot(min(du, 0), min(dv, 0))


def seg_dist(px, pz, x1, z1, x2, z2):
    dx, dz = x2 - x1, z2 - z1
    t = max(0.0, min(1.0, ((px - x1) * dx + (pz - z1) * dz) / (dx * dx + dz * dz)))
    return math.hypot(px - (x1 + t * dx), pz - (z1 + t * dz))


class Layout:
    def __init__(self, folder):
        self.areas = read_tsv(folder, "Areas.tsv")
        self.towns = [a for a in self.areas if a["Height"]]
        self.roads = read_tsv(folder, "Roads.tsv")
        self.water = read_tsv(folder, "Water.tsv")
        self.places = read_tsv(folder, "Places.tsv")
        self.boxes = read_tsv(folder, "SpawnBoxes.tsv")
        for t in self.towns:
            t["rect"] = Rect(float(t["X"]), float(t["Z"]), float(t["SizeX"]), float(t["SizeZ"]))
        for w in self.water:
            w["rect"] = Rect(float(w["X"]), float(w["Z"]), float(w["SizeX"]), float(w["SizeZ"]), float(w["Yaw"]))
        start = next(p for p in self.places if p["Kind"] == "Start")
        self.start = (float(start["X"]), float(start["Z"]))

    def land(self, x, z):
        h = 20 + 5 * math.sin(x / 83) * math.cos(z / 97) + 3 * math.sin((x - z) / 51) + 2 * math.cos((x + 2 * z) / 67)
        for hx, hz, peak, r in HILLS:
            h += peak * math.exp(-((x - hx) ** 2 + (z - hz) ** 2) / (r * r))
        if h > 34:
            h = 34 + (h - 34) * 0.4
        h = max(h, 14.5)
        edge = max(abs(x), abs(z))
        if edge > 380:
            h += ((edge - 380) / 120) ** 2 * 55
        for t in self.towns:
            d = -t["rect"].inside_depth(x, z)
            h = h + (float(t["Height"]) - h) * (1 - smooth(d / 25))
        return h

    def height(self, x, z):
        h = self.land(x, z)
        for w in self.water:
            d = w["rect"].inside_depth(x, z)
            if d >= 6:
                carve = BANK + (float(w["Bottom"]) - BANK) * smooth((d - 6) / 10)
            elif d >= 0:
                carve = BANK
            elif d > -20:
                carve = BANK + (max(h, BANK) - BANK) * smooth(-d / 20)
            else:
                continue
            h = min(h, carve)
        return h

    def near_road(self, x, z, margin):
        return any(
            seg_dist(x, z, float(r["X1"]), float(r["Z1"]), float(r["X2"]), float(r["Z2"])) < float(r["Width"]) / 2 + margin
            for r in self.roads
        )

    def near_water(self, x, z, margin):
        return any(w["rect"].inside_depth(x, z) > -margin for w in self.water)

    def in_town(self, x, z, margin):
        return any(t["rect"].inside_depth(x, z) > -margin for t in self.towns)


def write_heightmap(folder, lay):
    data = bytearray()
    for row in range(RESOLUTION):
        zi = RESOLUTION - 1 - row  # the picture's top row is the north edge
        z = ORIGIN + zi * SIZE / (RESOLUTION - 1)
        for xi in range(RESOLUTION):
            x = ORIGIN + xi * SIZE / (RESOLUTION - 1)
            v = round(max(0.0, min(HEIGHT, lay.height(x, z))) / HEIGHT * 65535)
            data += struct.pack(">H", v)
    with open(os.path.join(folder, "Heightmap.pgm"), "wb") as f:
        f.write(b"P5\n# 1000 x 1000 m from (-500, -500); top row north; 65535 = 100 m\n")
        f.write(f"{RESOLUTION} {RESOLUTION}\n65535\n".encode())
        f.write(data)


def write_splatmap(folder, lay):
    data = bytearray()
    for row in range(SPLAT):
        zi = SPLAT - 1 - row
        z = ORIGIN + (zi + 0.5) * SIZE / SPLAT
        for xi in range(SPLAT):
            x = ORIGIN + (xi + 0.5) * SIZE / SPLAT
            h = lay.height(x, z)
            if lay.near_road(x, z, 1):
                w = (0, 0, 255)
            elif lay.near_water(x, z, 10):
                w = (0, 255, 0)
            elif lay.in_town(x, z, 0):
                w = (80, 0, 175)
            elif h > 45:
                w = (100, 0, 155)
            else:
                w = (255, 0, 0)
            data += bytes(w)
    with open(os.path.join(folder, "Splatmap.ppm"), "wb") as f:
        f.write(b"P6\n# ground layers: red grass, green sand, blue dirt; top row north\n")
        f.write(f"{SPLAT} {SPLAT}\n255\n".encode())
        f.write(data)


KINDS = ["Drug", "Food", "Weapon", "Armor", "Tool", "Staff"]


def town_buildings(lay, town, rng, taken):
    """Houses in a grid over the town, clear of the places and boxes that stand there."""
    r = town["rect"]
    name = town["Name"]
    cell = 24.0
    cols = max(1, int((r.hx * 2 - 8) // cell))
    rows = max(1, int((r.hz * 2 - 8) // cell))
    out = []
    n = 0
    for i in range(cols):
        for j in range(rows):
            cx = r.x - (cols - 1) * cell / 2 + i * cell
            cz = r.z - (rows - 1) * cell / 2 + j * cell
            sx, sz = rng.choice([10, 11, 12]), rng.choice([8, 9, 10])
            yaw = rng.choice([0, 90, 180, 270])
            wx, wz = (sz, sx) if yaw in (90, 270) else (sx, sz)
            if any(abs(px - cx) < wx / 2 + 3 and abs(pz - cz) < wz / 2 + 3 for px, pz in taken):
                continue
            kind = "Box" if name in ("Military", "GasStation") and (i + j) % 3 == 2 else "House"
            height = 3.0 if kind == "Box" else rng.choice([3.5, 4.0])
            if kind == "Box":
                sx, sz, wx, wz = 6.0, 3.0, 6.0, 3.0
                yaw = 0
            ladder = 1 if n % 3 == 0 else 0
            out.append([name, kind, cx, cz, float(sx), float(sz), height, yaw, ladder, wx, wz])
            n += 1
    if name == "Military":
        # a fence with a gate toward the road from the south-west
        hx, hz = r.hx - 2, r.hz - 2
        for side, (x, z, sx, sz) in enumerate(
            [(r.x, r.z + hz, hx * 2, 0.5), (r.x + hx, r.z, 0.5, hz * 2), (r.x - hx, r.z + hz / 2 + 4, 0.5, hz - 8),
             (r.x + hx / 2 + 4, r.z - hz, hx - 8, 0.5)]
        ):
            out.append([name, "Wall", x, z, sx, sz, 2.5, 0, 0, sx, sz])
        out.append([name, "Box", r.x - hx + 6, r.z + hz - 6, 4.0, 4.0, 10.0, 0, 1, 4.0, 4.0])
    return out


def expected_items(tp, ap, nmin, nmax):
    chance = lambda p: min(100, math.floor(p * 100 + 1e-6) + 1) / 100
    n = nmin if nmax <= nmin else (nmin + nmax - 1) / 2
    return chance(tp) * chance(ap) * n


def spawn_points(lay, buildings, rng):
    points = []
    sx0, sz0 = lay.start
    for town in lay.towns:
        name = town["Name"]
        pairs = [(k, a) for k in KINDS for a in town[k].split(";") if a]
        rng.shuffle(pairs)
        pad = float(town["Height"])
        spots = []
        for b in buildings:
            if b[0] != name or b[1] == "Wall":
                continue
            top = pad + b[6]
            if b[1] == "House":
                spots.append((b[2], pad + 1.2, b[3], b[9] - 2, b[10] - 2))
                spots.append((b[2], pad + 1.2, b[3], b[9] - 3, b[10] - 3))
            if b[8] or b[1] == "Box":
                spots.append((b[2], top + 1.0, b[3], b[9] - 1, b[10] - 1))
        r = town["rect"]
        for _ in range(max(4, len(pairs) * 2 + 6 - len(spots))):
            spots.append((r.x + rng.uniform(-r.hx + 3, r.hx - 3), None, r.z + rng.uniform(-r.hz + 3, r.hz - 3), 4, 4))
        far = min(1.0, math.hypot(r.x - sx0, r.z - sz0) / 900)
        tp = round(0.5 + 0.4 * far, 2)
        nmax = 3 + round(3 * far)
        for i, (x, y, z, bx, bz) in enumerate(spots):
            kind, area = pairs[i % len(pairs)]
            points.append([name, kind.lower(), area, x, y, z, bx, bz, tp, 0.9, 1, nmax])
    wild = next(a for a in lay.areas if not a["Height"])
    pairs = [(k, a) for k in KINDS for a in wild[k].split(";") if a]
    placed = 0
    while placed < 100:
        x, z = rng.uniform(-420, 420), rng.uniform(-420, 420)
        if lay.in_town(x, z, 5) or lay.near_water(x, z, 8) or lay.near_road(x, z, 3):
            continue
        kind, area = pairs[placed % len(pairs)]
        points.append([wild["Name"], kind.lower(), area, x, None, z, 6, 6, 0.5, 0.5, 1, 3])
        placed += 1
    cars = ["01", "02", "05"]
    n = 0
    for road in lay.roads:
        x1, z1, x2, z2 = (float(road[k]) for k in ("X1", "Z1", "X2", "Z2"))
        length = math.hypot(x2 - x1, z2 - z1)
        for t in [0.25, 0.5, 0.75]:
            x, z = x1 + (x2 - x1) * t, z1 + (z2 - z1) * t
            if lay.in_town(x, z, 2) or length < 150:
                continue
            points.append([wild["Name"], "car", cars[n % 3], x, None, z, 2, 2, 0.35, 1, 1, 1])
            n += 1
    return points


def scatter(lay, rng, count, taken, spacing, forest):
    out = []
    tries = 0
    while len(out) < count and tries < count * 200:
        tries += 1
        x, z = rng.uniform(-470, 470), rng.uniform(-470, 470)
        if forest:
            density = 0.15 + 0.85 * max(0.0, math.sin(x / 70) * math.cos(z / 60))
            if rng.random() > density:
                continue
        if lay.in_town(x, z, 10) or lay.near_water(x, z, 8) or lay.near_road(x, z, 4):
            continue
        if lay.height(x, z) > 60:
            continue
        key = (int((x + 500) // spacing), int((z + 500) // spacing))
        if key in taken:
            continue
        taken.add(key)
        out.append((x, z))
    return out


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../content/world")
    lay = Layout(folder)
    rng = random.Random(SEED)
    write_heightmap(folder, lay)
    write_splatmap(folder, lay)

    taken = [(float(p["X"]), float(p["Z"])) for p in lay.places if p["Kind"] in ("Start", "Npc", "Letter", "Campfire")]
    taken += [(float(b["X"]), float(b["Z"])) for b in lay.boxes]
    buildings = []
    for town in lay.towns:
        buildings += town_buildings(lay, town, rng, taken)
    write_tsv(folder, "Buildings.tsv", ["Area", "Kind", "X", "Z", "SizeX", "SizeZ", "Height", "Yaw", "Ladder"],
              [b[:9] for b in buildings])

    points = spawn_points(lay, buildings, rng)
    write_tsv(folder, "SpawnPoints.tsv",
              ["Area", "Type", "ItemArea", "X", "Y", "Z", "SizeX", "SizeZ", "TypeProbability", "AreaProbability",
               "NumberMin", "NumberMax"],
              [[("" if v is None else v) for v in p] for p in points])

    cells = set()
    nodes = [("Tree", x, z) for x, z in scatter(lay, rng, 420, cells, 6.0, True)]
    nodes += [("Stone", x, z) for x, z in scatter(lay, rng, 140, cells, 6.0, False)]
    write_tsv(folder, "Nodes.tsv", ["Kind", "X", "Z", "Scale", "Yaw"],
              [[k, x, z, round(rng.uniform(0.8, 1.3), 2), float(rng.randrange(360))] for k, x, z in nodes])
    trees = scatter(lay, rng, 1000, cells, 6.0, True)
    write_tsv(folder, "TerrainTrees.tsv", ["X", "Z", "Prototype", "Scale", "Rotation"],
              [[x, z, (2 if i % 5 == 4 else i % 2), round(rng.uniform(0.8, 1.2), 2), round(rng.uniform(0, 6.28), 2)]
               for i, (x, z) in enumerate(trees)])

    total = sum(expected_items(p[8], p[9], p[10], p[11]) for p in points)
    print(f"{len(buildings)} buildings, {len(points)} spawn points, about {total:.0f} items in a new game, "
          f"{len(nodes)} tree and rock nodes, {len(trees)} terrain trees")


if __name__ == "__main__":
    main()
