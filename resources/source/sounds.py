"""The embedded sounds, each as samples from -1 to 1."""

import numpy as np

SAMPLE_RATE = 44100
LENGTH = 2048


def wavetable():
    """One cycle of a band-limited saw."""
    phase = 2 * np.pi * np.arange(LENGTH) / LENGTH
    cycle = sum(np.sin(harmonic * phase) / harmonic for harmonic in range(1, 65))
    return 0.9 * cycle / np.abs(cycle).max()


def white_noise(seed):
    return np.random.default_rng(seed).uniform(-0.5, 0.5, LENGTH)


def render():
    """The samples by file name."""
    return {
        "DefaultWavetable.wav": wavetable(),
        "wn_short.wav": white_noise(1),
        "alternate/wn_short.wav": white_noise(2),
    }
