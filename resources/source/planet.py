"""The planet of the dry/wet dial: a gas giant whose cloud belts are stirred by jets, eddies and a few storms.

The weather lives on a square chart that wraps around both ways. A place on it is a complex number: longitude plus i
times latitude, each from -0.5 to 0.5 across the visible half of the globe, north up.
"""

import numpy as np
from PIL import Image

SEED = 11
SIZE = 800  # The dial shows it at 500 px in a 1600 px editor; more would only slow the editor's opening.
OVERSAMPLING = 1.5
CHART = 1024
TILT_DEGREES = 17  # Of the axis, within the picture.
LEAN_DEGREES = 13  # Of the axis, towards the viewer, which bends the belts.
FLOW_STEPS = 36

# Latitude and brightness of the belts, south to north.
BELTS = [
    (-0.50, 0.16), (-0.36, 0.24), (-0.31, 0.46), (-0.28, 0.22), (-0.245, 0.62), (-0.215, 0.80), (-0.19, 0.50),
    (-0.165, 0.20), (-0.125, 0.30), (-0.10, 0.56), (-0.075, 0.90), (-0.045, 0.70), (-0.025, 0.24), (0.0, 0.10),
    (0.02, 0.50), (0.04, 0.92), (0.06, 0.52), (0.075, 0.14), (0.10, 0.86), (0.135, 0.40), (0.165, 0.15),
    (0.19, 0.42), (0.215, 0.76), (0.245, 0.56), (0.27, 0.24), (0.30, 0.52), (0.335, 0.26), (0.37, 0.38), (0.50, 0.14),
]  # fmt: skip

# Place, radius, spin and brightness of the storms.
STORMS = [
    (-0.170 - 0.105j, 0.045, 1.15, 0.70),
    (0.185 + 0.160j, 0.022, -0.55, 0.80),
    (0.130 - 0.262j, 0.016, 0.7, 0.88),
    (-0.205 + 0.272j, 0.015, -0.5, 0.70),
]
STORM_WIDTH = 1.55  # Times its height.

CLOUD_COLOURS = [
    (0.00, (22, 10, 10)), (0.16, (62, 23, 14)), (0.32, (122, 48, 20)), (0.48, (184, 92, 34)), (0.63, (224, 146, 66)),
    (0.78, (243, 194, 124)), (0.90, (251, 226, 182)), (1.00, (255, 245, 224)),
]  # fmt: skip
POLAR_TINT = np.array([0.74, 0.92, 1.22])
HAZE_COLOUR = np.array([249, 170, 84]) / 255
LIGHT = np.array([-0.22, 0.16, 0.96])
REDDENING = np.array([0.86, 1.04, 1.08])  # Low light loses its green and blue first.


def noise(random, lowest, highest, slope, stretch=1.0):
    """A chart of noise with unit deviation, between two frequencies, drawn out along the belts by `stretch`."""
    cycles = np.fft.fftfreq(CHART, 1 / CHART)
    frequency = np.maximum(np.hypot(cycles[None, :] * stretch, cycles[:, None]), 1e-3)
    shape = frequency**-slope * np.exp(-((lowest / frequency) ** 2) - (frequency / highest) ** 2)
    chart = np.fft.ifft2(np.fft.fft2(random.standard_normal((CHART, CHART))) * shape).real
    return (chart / chart.std()).astype(np.float32)


def sample(chart, place):
    x, y = (place.real + 0.5) * CHART, (place.imag + 0.5) * CHART
    left, low = np.floor(x), np.floor(y)
    across, up = x - left, y - low
    left, low = left.astype(np.int32) % CHART, low.astype(np.int32) % CHART
    right, high = (left + 1) % CHART, (low + 1) % CHART
    below = chart[low, left] * (1 - across) + chart[low, right] * across
    above = chart[high, left] * (1 - across) + chart[high, right] * across
    return below * (1 - up) + above * up


def curl(stream):
    """The wind that blows along the contour lines of a chart, and so neither piles clouds up nor tears them."""
    slope_y, slope_x = np.gradient(stream, 1 / CHART)
    return slope_y - 1j * slope_x


def storm_distance(place, centre, radius):
    offset = place - centre
    return np.hypot(offset.real / STORM_WIDTH, offset.imag) / radius


def winds(random):
    """How far the clouds travel in all, for every place of the chart."""
    axis = np.arange(CHART) / CHART - 0.5
    place = axis[None, :] + 1j * axis[:, None]
    roughness = np.clip(0.75 + 0.42 * noise(random, 3, 9, 1.0, stretch=3.5), 0.12, 1.6)
    eddies = 1.25e-4 * noise(random, 13, 44, 1.9, stretch=1.35) + 0.9e-5 * noise(random, 50, 150, 2.0)
    stream = eddies * roughness + 2.2e-4 * np.sin(2 * np.pi * 11 * place.imag + 0.6)
    for centre, radius, spin, _ in STORMS:
        distance = storm_distance(place, centre, radius)
        stream = stream * (1 - 0.85 * np.exp(-(distance**4))) + spin * 5.5 * radius**2 * np.exp(-(distance**2))
    return curl(stream).astype(np.complex64)


def clouds(random, place):
    """The brightness of the clouds, found by following the wind back to the calm belts that they came from."""
    wind = winds(random) / FLOW_STEPS
    puffs = noise(random, 30, 300, 1.15)
    origin, wisps = place, 0
    for _ in range(FLOW_STEPS):
        origin = origin - sample(wind, origin - sample(wind, origin) / 2)
        wisps = wisps + sample(puffs, origin) / FLOW_STEPS

    brightness = np.interp(origin.imag, *zip(*BELTS))
    for centre, radius, _, glow in STORMS:
        distance = storm_distance(origin, centre, radius)
        brightness += (0.10 - brightness) * 0.55 * np.exp(-(((distance - 0.95) / 0.18) ** 2))
        brightness += (glow - brightness) * np.exp(-((distance / 0.76) ** 6))
    streaks = sample(noise(random, 8, 170, 1.1, stretch=7), origin)
    return brightness + 0.078 * streaks + 0.05 * wisps + 0.012 * sample(puffs, place)


def globe(size):
    """For each pixel its distance from the centre, the surface normal, and the place on the chart."""
    axis = (np.arange(size, dtype=np.float32) + 0.5) / size * 2 - 1
    disc = axis[None, :] - 1j * axis[:, None]
    distance = np.abs(disc)
    disc = disc / np.maximum(distance, 1)
    depth = np.sqrt(np.clip(1 - distance**2, 0, 1))

    upright = disc * np.exp(-1j * np.radians(TILT_DEGREES))
    side_view = (depth + 1j * upright.imag) * np.exp(1j * np.radians(LEAN_DEGREES))
    place = (np.arctan2(upright.real, side_view.real) + 1j * np.arcsin(np.clip(side_view.imag, -1, 1))) / np.pi
    return distance, np.dstack([disc.real, disc.imag, depth]), place.astype(np.complex64)


def shade(brightness, normal, latitude):
    """Lit from the front, all over: the dial draws the night side."""
    stops, colours = zip(*CLOUD_COLOURS)
    colour = np.dstack([np.interp(brightness, stops, channel) for channel in zip(*colours)]) / 255
    polar = np.clip((np.abs(latitude) - 0.22) / 0.16, 0, 1)[..., None]
    colour *= 1 + (POLAR_TINT - 1) * polar

    depth = normal[..., 2:]
    relief = 1 + 0.9 * np.clip(sum(np.gradient(brightness)), -0.2, 0.2)[..., None] * depth
    daylight = 0.08 + 0.94 * np.clip(normal @ LIGHT, 0, 1)[..., None] ** 1.25
    haze = 0.85 * (1 - depth) ** 5
    return colour * relief * daylight**REDDENING * (1 - haze) + HAZE_COLOUR * haze * (0.85 + 0.6 * daylight)


def render():
    size = int(SIZE * OVERSAMPLING)
    distance, normal, place = globe(size)
    colour = shade(clouds(np.random.default_rng(SEED), place), normal, place.imag)
    # A hair more than the circle, whose edge the dial smooths itself.
    coverage = np.clip((1 - distance) * size / 2 + 3, 0, 1)
    pixels = np.round(np.clip(np.dstack([colour, coverage]), 0, 1) * 255).astype(np.uint8)
    return Image.fromarray(pixels, "RGBA").resize((SIZE, SIZE), Image.LANCZOS)
