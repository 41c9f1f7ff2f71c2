#!/usr/bin/env python3
"""Makes every sound of the app and writes it to assets/sounds/NAME.ogg.

Usage: tools/make_sounds.py [NAME...]    (all sounds when none is named)

Needs Python 3.9, flite with its voice slt, and sox with Ogg Vorbis (Debian: python3 flite sox).
The sounds are committed, so building the app needs none of these. With the same versions of
them, every run writes the same bytes.

A signal is a list of samples. Times are in seconds, pitches in hertz and levels in decibels.
"""

import math
import random
import subprocess
import sys
import tempfile
from array import array
from functools import partial
from itertools import accumulate
from pathlib import Path
from typing import Callable, NamedTuple

OUTPUT_FOLDER = Path(__file__).resolve().parent.parent / "assets" / "sounds"
RATE = 48000
FRAME = 1 / 30  # of the display, by which the wheels move
RAW_FORMAT = ["-t", "f32", "-r", str(RATE), "-c", "1"]
VORBIS_QUALITY = "4"

# Signals


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return (index / RATE for index in range(samples(seconds)))


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(signal):
    return max(map(abs, signal))


def mix(*parts):
    """Sums parts, each given as (start, gain, signal)."""
    total = [0.0] * max(samples(start) + len(signal) for start, _, signal in parts)
    for start, gain, signal in parts:
        for index, sample in enumerate(signal, samples(start)):
            total[index] += gain * sample
    return total


def shaped(signal, gain_at):
    return [sample * gain_at(index / RATE) for index, sample in enumerate(signal)]


def faded(signal, rise, fall):
    def ease(progress):
        return math.sin(min(progress, 1) * math.pi / 2) ** 2

    end = (len(signal) - 1) / RATE
    return shaped(signal, lambda t: ease(t / rise) * ease((end - t) / fall))


def trimmed(signal, floor):
    """Drops both ends for as long as they stay `floor` decibels under the peak."""
    threshold = peak(signal) * amplitude(-floor)
    audible = [index for index, sample in enumerate(signal) if abs(sample) > threshold]
    return signal[audible[0] : audible[-1] + 1]


def sox(*arguments, signal=()):
    command = ["sox", "-R", "--no-dither", *map(str, arguments)]
    return subprocess.run(command, input=array("f", signal).tobytes(), stdout=subprocess.PIPE, check=True).stdout


def filtered(signal, effects):
    """Runs sox effects on a signal, scaled down meanwhile because sox clips at full scale."""
    scale = 8 * peak(signal)
    output = sox(*RAW_FORMAT, "-", *RAW_FORMAT, "-", *effects.split(), signal=[sample / scale for sample in signal])
    return [sample * scale for sample in array("f", output)]


def noise(seconds, effects):
    return filtered([random.uniform(-1, 1) for _ in times(seconds)], effects)


def in_room(signal):
    return filtered(signal, "pad 0 1 reverb 45 60 55 0 12 -5")


# Things that are struck. Each rings in modes: (multiple of its pitch, gain, seconds to fall to 1/e).

CLAY = [(0.31, 0.5, 0.007), (1, 1, 0.010), (1.68, 0.75, 0.008), (2.31, 0.5, 0.006), (3.77, 0.25, 0.003)]
BALL = [(0.23, 0.7, 0.014), (0.52, 0.5, 0.009), (1, 1, 0.007), (1.47, 0.6, 0.011), (2.36, 0.3, 0.004)]
WOOD = [(1, 1, 0.016), (1.83, 0.45, 0.009), (2.92, 0.25, 0.005), (4.6, 0.1, 0.003)]
DRUM = [(1, 1, 0.07), (1.59, 0.7, 0.05), (2.14, 0.55, 0.035), (2.65, 0.35, 0.025), (3.5, 0.2, 0.015)]
COIN = [(1, 1, 0.06), (1.012, 0.5, 0.08), (1.73, 0.5, 0.045), (2.33, 0.3, 0.03)]
MARIMBA = [(1, 1, 0.16), (2, 0.12, 0.09), (3.99, 0.3, 0.04), (9.2, 0.05, 0.012)]
CHIME = [(1, 1, 0.34), (1.003, 0.3, 0.4), (2, 0.35, 0.22), (3.01, 0.14, 0.13), (4.2, 0.07, 0.06)]


def strike(modes, pitch, grit=0.0, attack=0.0003):
    """One blow. `grit` is the burst of noise that hard surfaces make as they meet."""
    grit_decay = 0.0015
    decays_to_silence = 7
    rings = []
    for multiple, gain, decay in modes:
        turn = math.tau * pitch * multiple
        rings.append((0, gain, [math.sin(turn * t) * math.exp(-t / decay) for t in times(decays_to_silence * decay)]))
    burst = [random.uniform(-1, 1) * math.exp(-t / grit_decay) for t in times(decays_to_silence * grit_decay)]
    return faded(mix(*rings, (0, grit, burst)), attack, 0.005)


def knocks(modes, pitch, blows, grit=0.8):
    """Blows given as (start, gain), no two quite alike in pitch."""
    return mix(*((start, gain, strike(modes, pitch * random.uniform(0.94, 1.06), grit)) for start, gain in blows))


def bounces(start, gap, count):
    """The blows of something dropped: each comes sooner and softer than the one before."""
    for bounce in range(count):
        yield start, 0.8**bounce * random.uniform(0.8, 1)
        start += gap * 0.76**bounce * random.uniform(0.85, 1.15)


def tune(modes, notes, step=0.0):
    """Notes such as "C5 E5 G5+C6", `step` apart, where + joins those of a chord."""

    def pitch(note):
        semitones_from_a4 = "C_D_EF_G_A_B".index(note[0]) - 9 + 12 * (int(note[1]) - 4)
        return 440 * 2 ** (semitones_from_a4 / 12)

    strum = 0.008
    parts = []
    for beat, chord in enumerate(notes.split()):
        for place, note in enumerate(chord.split("+")):
            parts.append((beat * step + place * strum, 0.75**place, strike(modes, pitch(note), attack=0.002)))
    return in_room(mix(*parts))


# Chips and controls


def chip(pitch):
    """A chip meets the stack, rocks on it and lies flat, over the dull thud of the table."""
    clack = knocks(CLAY, pitch, [(0, 1), (0.026, 0.9), (0.045, 0.55), (0.058, 0.25)])
    return mix((0, 1, clack), (0, 0.45, strike(WOOD, 230)))


def button():
    return mix((0, 1, strike(WOOD, 880, grit=0.5)), (0.045, 0.7, strike(WOOD, 1320, grit=0.3)))


def switch():
    return mix((0, 1, strike(BALL, 1900, grit=1)), (0.035, 0.5, strike(BALL, 2400, grit=1)))


def tick(pitch):
    return strike(WOOD, pitch, attack=0.002)


def take():
    """Winnings pour into the balance."""
    pour = [(0.045 * coin + random.uniform(0, 0.025), random.uniform(0.5, 1) * 0.93**coin) for coin in range(13)]
    coins, chips = knocks(COIN, 3500, pour), knocks(CLAY, 2300, pour[::2])
    return mix((0, 0.6, in_room(coins)), (0.012, 0.7, chips), (0.3, 0.55, tune(CHIME, "G5 C6", 0.11)))


# Wheels


def slowing(first, last, seconds):
    """A speed that falls evenly from time 0 to `seconds` and holds outside them, as a function of time."""
    return lambda t: first + (last - first) * min(max(t / seconds, 0), 1)


def passes(rate_at, seconds):
    """The blows of pegs or frets that go by at `rate_at(t)` a second."""
    t = 0.0
    while t < seconds:
        yield t, random.uniform(0.7, 1)
        t += 1 / rate_at(t)


def rolling(orbits_at, seconds):
    """A ball in a wooden bowl: it swells each time it comes round, and dulls as it slows."""
    bowl = noise(seconds, "highpass 140 lowpass 900 equalizer 310 5q 11 equalizer 540 6q 9")
    track = noise(seconds, "bandpass 1500 1.4q lowpass 3500 equalizer 1250 9q 9 equalizer 2350 10q 8")
    speeds = [orbits_at(t) / orbits_at(0) for t in times(seconds)]
    angles = accumulate(math.tau * orbits_at(t) / RATE for t in times(seconds))
    roll = [
        (low * speed**0.5 + high * speed) * (1 + 0.4 * math.sin(angle))
        for low, high, speed, angle in zip(bowl, track, speeds, angles)
    ]
    return faded(roll, 0.15, 0.3)


def fun_roulette_spin():
    seconds = 118 * FRAME
    frets = knocks(WOOD, 1050, passes(slowing(24, 5, seconds), seconds - 0.15))
    ball = knocks(BALL, 2700, [*bounces(2.2, 0.2, 4), *bounces(2.95, 0.22, 8)])
    return mix((0, 0.4, rolling(slowing(2.2, 0.4, seconds), seconds)), (0.05, 0.15, frets), (0, 0.42, ball))


def table_spin():
    """The result cuts this off 96 to 122 frames into a landing, which may follow 45 or 90 frames of waiting.

    So the ball never comes to rest here: it skips over the frets ahead of each possible end.
    """
    landing, longest_wait, spare = 122 * FRAME, 90 * FRAME, 10 * FRAME
    seconds = longest_wait + landing + spare
    skips = [(45, 0.17, 3), (68, 0.21, 6), (92, 0.23, 8)]  # frame, first gap, bounces
    skips += [(frame + wait, gap, count) for wait in (45, 90) for frame, gap, count in skips[1:]]
    ball = knocks(BALL, 2700, [blow for frame, gap, count in skips for blow in bounces(frame * FRAME, gap, count)])
    speed_at = slowing(2, 0.8, landing)
    frets = knocks(WOOD, 1050, passes(lambda t: 10 * speed_at(t), seconds - 0.3))
    # The roulette spin starts playing 10 ms in, where there must be no step.
    return mix((0.01, 0.4, rolling(speed_at, seconds)), (0.1, 0.1, frets), (0, 0.42, ball))


def ball_drop():
    """Short and bright, so that it is out of the way of the number spoken over it."""
    return knocks(BALL, 3100, bounces(0, 0.075, 6))


def ball_at_rest():
    return mix((0, 1, knocks(BALL, 2700, bounces(0, 0.11, 7))), (0, 1, strike(WOOD, 260)))


def latch(pitch):
    """A wheel is caught and held."""
    return mix((0, 1, knocks(WOOD, pitch, [(0, 1), (0.05, 0.45)])), (0, 0.7, strike(DRUM, pitch / 4)))


def target_spin():
    """Restarted on frame 50 of 121, so it keeps an even pace that far and slows only in its second run."""
    seconds, steady = (121 - 50) * FRAME, 50 * FRAME
    pace = slowing(15, 5, seconds - steady)
    pegs = list(passes(lambda t: pace(t - steady), seconds - 0.05))
    drum = knocks(DRUM, 175, [(t, gain * (0.6 if beat % 5 else 1)) for beat, (t, gain) in enumerate(pegs)])
    return mix((0, 1, knocks(WOOD, 1250, pegs)), (0, 0.55, drum))


def target_stop():
    return mix((0, 1, latch(620)), (0.02, 0.35, tune(CHIME, "C6")))


def triple_spin():
    """Three ratchets that drop out one by one, each with a note higher than the last."""
    seconds, at_full_speed = 167 * FRAME, 36 * FRAME
    # The last wheel's stop silences everything, so its note is struck early enough to be heard.
    wheels = [(87 * FRAME, 760, "C5"), (142 * FRAME, 1010, "E5"), (seconds - 0.23, 1350, "G5")]
    pace = slowing(15, 3, seconds - at_full_speed)
    parts = [(0, 0.22, rolling(slowing(1.25, 0.15, seconds), seconds))]
    for place, (stop, pitch, note) in enumerate(wheels):
        pegs = knocks(WOOD, pitch, passes(lambda t: pace(t - at_full_speed), stop - 0.1))
        parts += [(0.022 * place, 0.4, pegs), (stop, 0.5, latch(pitch / 2)), (stop, 0.35, tune(MARIMBA, note))]
    return faded(mix(*parts)[: samples(seconds)], 0.001, 0.1)


# Speech

FLITE = ["flite", "-voice", "slt", "--setf", "duration_stretch=1.1"]
NUMBERS = [*map(str, range(37)), "double zero"]


def spoken(words, delay=0.0):
    """The voice, a little slower than it talks, freed of rumble and of its noisy pauses, and brightened."""
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder) / "speech.wav"
        subprocess.run([*FLITE, "-t", words, "-o", wave], check=True)
        voice = array("f", sox(wave, *RAW_FORMAT, "-", "gain", "-6"))
    voice = filtered(voice, "highpass 110 highpass 110 equalizer 300 1q -3 equalizer 3200 0.8q 5 treble 4 5000")
    return mix((delay, 1, faded(trimmed(voice, floor=46), 0.005, 0.03)))


# The library


class Level(NamedTuple):
    """A sound is raised until it meets either limit."""

    loudness: float  # of its loudest moment, in LUFS
    peak: float


VOICE = Level(-19, -6)
MELODY = Level(-21, -8)
CONSOLATION = Level(-24, -8)
WHEEL = Level(-24, -8)
ACCENT = Level(-27, -11)  # heard together with a voice or a melody
CHIP = Level(-27, -14.8)  # five at once stay under full scale
TICK = Level(-36, -20)


class Sound(NamedTuple):
    level: Level
    make: Callable[[], list]


BALL_DROP_LEAD = 0.15  # a number is started with the ball's drop, and lets its first bounces pass

LIBRARY = {
    "secondsleft": Sound(VOICE, partial(spoken, "thirty seconds left")),
    "playplease": Sound(VOICE, partial(spoken, "place your bets please")),
    "nobets_pls": Sound(VOICE, partial(spoken, "no more bets")),
    **{f"sound_{n}": Sound(VOICE, partial(spoken, words, BALL_DROP_LEAD)) for n, words in enumerate(NUMBERS)},
    "bet_sound": Sound(CHIP, partial(chip, 2150)),
    "snd_roul_bet": Sound(CHIP, partial(chip, 2500)),
    "Button_sound": Sound(CHIP, button),
    "click1": Sound(CHIP, switch),
    "tripple_sound": Sound(TICK, partial(tick, 740)),
    "tic_sound": Sound(TICK, partial(tick, 990)),
    "take_sound": Sound(MELODY, take),
    "exit_sound": Sound(MELODY, partial(tune, MARIMBA, "G5 E5 C5", 0.085)),
    "win_sound": Sound(MELODY, partial(tune, CHIME, "C5 E5 G5 C6+G5+E6+C4", 0.11)),
    "lose_sound": Sound(CONSOLATION, partial(tune, MARIMBA, "E4+G4 C4+E4+A3", 0.22)),
    "for_win_sound": Sound(MELODY, partial(tune, CHIME, "G4 C5 E5 G5 E5 G5 C6+E6+G6+C5", 0.09)),
    "for_lose_sound": Sound(CONSOLATION, partial(tune, MARIMBA, "A4 F4 D4+A3", 0.17)),
    "roulettesound_new": Sound(WHEEL, table_spin),
    "roul_ending": Sound(ACCENT, ball_drop),
    "roul_wheel_start": Sound(WHEEL, fun_roulette_spin),
    "roul_wheel_end": Sound(ACCENT, ball_at_rest),
    "spin_win_sound": Sound(WHEEL, target_spin),
    "for_wheel_end": Sound(ACCENT, target_stop),
    "tripple_wheel": Sound(WHEEL, triple_spin),
}


def loudness(signal):
    """The loudest fifth of a second, weighted for the ear as in ITU-R BS.1770."""
    window = samples(0.2)
    weighted = filtered(signal, "highpass 38 0.5q treble 4 1500 0.707q") + [0.0] * window
    energy = [0.0, *accumulate(sample * sample for sample in weighted)]
    return 10 * math.log10(max(end - start for start, end in zip(energy, energy[window:])) / window) - 0.691


def mastered(signal, level):
    """Levels a signal and puts silence at both ends, where the encoder would smear a blow into a click."""
    signal = filtered(signal, "pad 0 0.02 highpass 40 lowpass 12000")
    threshold = peak(signal) * amplitude(-60)
    while abs(signal[-1]) < threshold:
        signal.pop()
    gain = min(amplitude(level.loudness - loudness(signal)), amplitude(level.peak) / peak(signal))
    margin = [0.0] * samples(0.008)
    return margin + [gain * sample for sample in faded(signal, 0.0001, 0.01)] + margin


def write(name):
    random.seed(name)  # so that changing one sound leaves the others as they are
    level, make = LIBRARY[name]
    path = OUTPUT_FOLDER / f"{name}.ogg"
    sox(*RAW_FORMAT, "-", "-C", VORBIS_QUALITY, "--comment", "", path, signal=mastered(make(), level))


def main():
    names = sys.argv[1:] or LIBRARY
    if unknown := [name for name in names if name not in LIBRARY]:
        sys.exit(f"No such sound: {', '.join(unknown)}")
    OUTPUT_FOLDER.mkdir(parents=True, exist_ok=True)
    for name in names:
        write(name)


if __name__ == "__main__":
    main()
