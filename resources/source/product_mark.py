"""The product mark: a crescent planet whose ring falls apart into grains."""

import math
import random

SEED = 5
WIDTH, HEIGHT = 1250, 694
CENTRE_X, CENTRE_Y = 560, 365
RADIUS = 158
TILT_DEGREES = -17
RING_RADII = (290, 345, 400)
RING_FLATNESS = 0.27
GAP = 20  # Between the planet and the ring where one passes the other.


def on_ring(radius, degrees):
    """0 degrees is at the right, 90 nearest to the viewer."""
    return radius * math.cos(math.radians(degrees)), radius * RING_FLATNESS * math.sin(math.radians(degrees))


def arc(radius, start, end):
    (x0, y0), (x1, y1) = on_ring(radius, start), on_ring(radius, end)
    return f"M{x0:.1f} {y0:.1f}A{radius} {radius * RING_FLATNESS:.1f} 0 0 1 {x1:.1f} {y1:.1f}"


def band(start, end):
    """The solid part of the ring, between two angles."""
    inner, outer = RING_RADII[0], RING_RADII[-1]
    (x0, y0), (x1, y1) = on_ring(inner, end), on_ring(inner, start)
    back = f"L{x0:.1f} {y0:.1f}A{inner} {inner * RING_FLATNESS:.1f} 0 0 0 {x1:.1f} {y1:.1f}Z"
    return arc(outer, start, end) + back


def grains():
    """They leave the ring in front of the planet, and spread and fade on their way round."""
    dice = random.Random(SEED)
    placed = []
    for _ in range(900):
        way = dice.random() ** 1.5
        spread = 1 + 1.5 * way
        radius = RING_RADII[1] + 60 * way + dice.uniform(-50, 50) * spread
        x, y = on_ring(radius, 76 - 128 * way)
        size = dice.uniform(7, 14) * (1 - 0.45 * way)
        room = 5 + 26 * way
        if all(math.hypot(x - px, y - py) > size + other + room for px, py, other, _ in placed):
            placed.append((x, y, size, 1 - 0.55 * way))
    return "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" opacity="{a:.2f}"/>' for x, y, r, a in placed)


def svg():
    everywhere = 'x="-700" y="-400" width="1400" height="800"'
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">
  <linearGradient id="day" x1="0" y1="0.2" x2="0.8" y2="0.8">
    <stop stop-color="#ffe6bd"/><stop offset="0.4" stop-color="#f9b864"/><stop offset="1" stop-color="#d9772c"/>
  </linearGradient>
  <mask id="crescent" maskUnits="userSpaceOnUse" {everywhere}>
    <circle r="{RADIUS}" fill="#fff"/>
    <circle cx="{RADIUS * 0.85}" r="{RADIUS * 1.22}" fill="#484848"/>
    <path d="{band(20, 160)}" stroke="#000" stroke-width="{GAP * 1.4}"/>
  </mask>
  <mask id="beside" maskUnits="userSpaceOnUse" {everywhere}>
    <rect {everywhere} fill="#fff"/>
    <path d="M{-RADIUS - GAP} 0a1 1 0 0 1 {2 * (RADIUS + GAP)} 0z"/>
  </mask>
  <g transform="translate({CENTRE_X} {CENTRE_Y}) rotate({TILT_DEGREES})">
    <circle r="{RADIUS}" fill="url(#day)" mask="url(#crescent)"/>
    <g fill="#ffe2b4" mask="url(#beside)"><path d="{band(80, 255)}"/>{grains()}</g>
  </g>
</svg>"""
