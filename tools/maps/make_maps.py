#!/usr/bin/env python3
"""Draws the maps under assets/ from Natural Earth outlines (public domain) and places.csv.

Run by hand when a map or a town changes; the result is committed:

    npm install --prefix DIR world-atlas
    tools/maps/make_maps.py DIR/node_modules/world-atlas
"""

import csv
import json
import math
import re
import sys
from pathlib import Path
from typing import NamedTuple

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets"
CREDIT = "<!-- Outlines: Natural Earth (public domain). Made by tools/maps. -->"

LAND = 'fill="#2f8f57" stroke="#8fdcab" stroke-width="1.4" stroke-linejoin="round"'
NEIGHBOUR = 'fill="#2c343d" stroke="#4a5563" stroke-width="1.4" stroke-linejoin="round"'
WORLD_LAND = 'fill="#46525f"'
HIGHLIGHT = 'fill="#fff" stroke="#fff" stroke-width="1" stroke-linejoin="round"'

# In units of the picture: finer detail and smaller islands cannot be seen on a phone.
TOLERANCE = 0.6
SMALLEST_ISLAND = 3


class Region(NamedTuple):
    countries: list
    bounds: tuple  # west, south, east, north; islands beyond them are left out
    neighbours: tuple = ()  # drawn dimmed, where one of the league's towns lies abroad


REGIONS = {
    "afghanistan": Region(["Afghanistan"], (60, 29, 75.2, 38.8)),
    "australia": Region(["Australia"], (112.5, -44, 154, -9.5)),
    "bangladesh": Region(["Bangladesh"], (87.9, 20.5, 92.8, 26.7)),
    "india": Region(["India"], (68, 6.5, 97.5, 36)),
    "new_zealand": Region(["New Zealand"], (166, -47.5, 179, -34.2)),
    "pakistan": Region(["Pakistan"], (60.7, 23.5, 77.3, 37.2)),
    "south_africa": Region(["South Africa"], (16.2, -35, 33, -17.6), ("Botswana", "Lesotho", "eSwatini")),
    "sri_lanka": Region(["Sri Lanka"], (79.5, 5.85, 82, 9.9)),
    "uk_ireland": Region(["United Kingdom", "Ireland", "Isle of Man"], (-10.8, 49.8, 1.9, 59.45)),
    "zimbabwe": Region(["Zimbabwe"], (25.1, -22.5, 33.2, -15.5)),
}
WORLD_BOUNDS = (-169, -56, 191, 83.7)
WITHOUT_LEAGUE = {"zimbabwe"}


def read_outlines(path):
    """Each country's rings of (longitude, latitude), from a TopoJSON file."""
    topology = json.loads(path.read_text())
    scale, origin = topology["transform"]["scale"], topology["transform"]["translate"]

    def arc(index):
        x = y = 0
        points = []
        for dx, dy in topology["arcs"][max(index, ~index)]:
            x, y = x + dx, y + dy
            points.append((x * scale[0] + origin[0], y * scale[1] + origin[1]))
        return points if index >= 0 else points[::-1]

    def ring(indices):
        points = [point for index in indices for point in arc(index)]
        # Land that reaches the date line stays in one piece, on the eastern edge.
        if any(lon < -179 for lon, _ in points):
            return [(lon + 360 if lon < 0 else lon, lat) for lon, lat in points]
        return points

    outlines = {}
    for country in topology["objects"]["countries"]["geometries"]:
        polygons = country["arcs"] if country["type"] == "MultiPolygon" else [country["arcs"]]
        rings = outlines.setdefault(country["properties"]["name"], [])
        rings.extend(ring(indices) for polygon in polygons for indices in polygon)
    return outlines


def mercator(lon, lat):
    return math.radians(lon), -math.asinh(math.tan(math.radians(lat)))


def simplify(points):
    """Douglas-Peucker."""
    if len(points) < 3:
        return points
    first, last = points[0], points[-1]
    length = math.dist(first, last)

    def distance(index):
        x, y = points[index]
        if length == 0:
            return math.dist(first, (x, y))
        return abs((last[0] - first[0]) * (first[1] - y) - (first[0] - x) * (last[1] - first[1])) / length

    farthest = max(range(1, len(points) - 1), key=distance)
    if distance(farthest) <= TOLERANCE:
        return [first, last]
    return simplify(points[: farthest + 1])[:-1] + simplify(points[farthest:])


class Canvas:
    """A picture with the given bounds centred in it."""

    def __init__(self, bounds, width, height, margin):
        self.bounds, self.width, self.height = bounds, width, height
        left, bottom = mercator(*bounds[:2])
        right, top = mercator(*bounds[2:])
        self.centre = ((left + right) / 2, (top + bottom) / 2)
        self.scale = min((width - 2 * margin) / (right - left), (height - 2 * margin) / (bottom - top))

    def project(self, lon, lat):
        x, y = mercator(lon, lat)
        return (self.width / 2 + (x - self.centre[0]) * self.scale, self.height / 2 + (y - self.centre[1]) * self.scale)

    def outlines(self, rings):
        west, south, east, north = self.bounds
        outlines = []
        for ring in rings:
            if not all(west <= lon <= east and south <= lat <= north for lon, lat in ring):
                continue
            points = simplify([self.project(*point) for point in ring])
            if len(points) > 3 and max(math.dist(points[0], point) for point in points) >= SMALLEST_ISLAND:
                outlines.append("M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points[:-1]) + "Z")
        return outlines

    def shape(self, rings, style):
        return path_of(self.outlines(rings), style)

    def square_around(self, place, side):
        x, y = self.project(float(place["longitude"]), float(place["latitude"]))
        return f"{x - side / 2:.1f} {y - side / 2:.1f} {side} {side}"

    def write_picture(self, name, shapes, view_box=None):
        view_box = view_box or f"0 0 {self.width} {self.height}"
        opening = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view_box}">'
        write(ASSETS / "art" / "maps" / f"{name}.svg", f"{opening}\n{CREDIT}\n{shapes}</svg>\n")

    def write_places(self, name, places):
        lines = []
        for place in places:
            if place["map"] == name:
                x, y = self.project(float(place["longitude"]), float(place["latitude"]))
                lines.append(f'  {json.dumps(place["place"])}: [{x / self.width:.4f}, {y / self.height:.4f}]')
        write(ASSETS / "maps" / f"{name}.json", "{\n" + ",\n".join(lines) + "\n}\n")


def path_of(outlines, style):
    return f'<path {style} fill-rule="evenodd" d="{"".join(outlines)}"/>\n' if outlines else ""


def landmasses(outlines):
    """Groups the outlines that touch. Many small paths are drawn much faster than one, but neighbours must share a
    path, or a seam shows between them."""
    masses = []
    for outline in outlines:
        numbers = outline[1:-1].split()
        corners, members = set(zip(numbers[::2], numbers[1::2])), [outline]
        for mass in [mass for mass in masses if mass[0] & corners]:
            masses.remove(mass)
            corners, members = corners | mass[0], mass[1] + members
        masses.append((corners, members))
    return [members for _, members in masses]


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def rings_of(outlines, countries):
    return [ring for country in countries for ring in outlines[country]]


def main(atlas):
    with open(HERE / "places.csv", newline="") as file:
        places = list(csv.DictReader(file))
    fine, coarse = read_outlines(atlas / "countries-10m.json"), read_outlines(atlas / "countries-50m.json")

    world = Canvas(WORLD_BOUNDS, 900, 600, margin=0)
    land = landmasses(world.outlines(rings_of(coarse, coarse)))
    world.write_picture("world", "".join(path_of(mass, WORLD_LAND) for mass in land))
    world.write_places("world", places)
    labels = {re.sub(r"\W+", "_", place["place"].lower()): place for place in places if place["map"] == "world"}

    for name, region in REGIONS.items():
        canvas = Canvas(region.bounds, 600, 600, margin=30)
        neighbours = canvas.shape(rings_of(fine, region.neighbours), NEIGHBOUR)
        canvas.write_picture(name, neighbours + canvas.shape(rings_of(fine, region.countries), LAND))
        canvas.write_places(name, places)
        if name not in WITHOUT_LEAGUE:
            highlight = world.shape(rings_of(coarse, region.countries), HIGHLIGHT)
            world.write_picture(f"world_{name}", highlight, world.square_around(labels[name], world.width // 6))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
