"""Our score format, and its rendering to a seamless stereo loop.

A score names voices (an instrument each, with gain, pan and reverb send), patterns (rhythms over the
bar's chord), sections (chords per bar plus, per voice, written notes or patterns) and the form (the
order of sections). Lines starting with '#' are comments. The piece is rendered on a circle: a note or a
reverb tail that runs past the end sounds on at the start, so the loop has no seam.

  title Starry Night
  tempo 84                                  quarter notes per minute
  meter 4                                   beats per bar
  voice lead bell gain=-4 pan=-0.2 reverb=0.3 low=60    also velocity=0..1, transpose=semitones
  pattern arp 2  0 1 2 3 2 1 . -            steps per beat, then one token per step
  section A
  chords | F | Dm7 | Bbmaj7 | C7sus4 C7 |
  lead   | a4 c5 f5:2 | e5:1.5 d5:0.5 c5:2 | ...     pitch[:beats][!|?]  r rest  - hold
  arp    arp*7 arpfill                       patterns, name*bars, the last one fills the section
  end
  form A B A

Pattern tokens: chord voices by index ("0" the lowest of the voicing above the voice's `low`), bass
degrees ("^1" the root or slash bass, "^3", "^5", "^7" the chord's own, "^8" octave, "^5-" fifth
below), "chord" (all voices held), a trailing "!" accents; for drum voices letters ("k" kick, "s" snare,
"r" rim, "h" hat, "o" open hat, "x" shaker; upper case accented, several at once). "." rests and "-"
holds the previous step.
"""
import math
import re

import numpy as np

import instruments

NOTE_NAMES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
CHORD_QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10),
    "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "sus2": (0, 2, 7), "sus4": (0, 5, 7), "7sus4": (0, 5, 7, 10),
    "add9": (0, 4, 7, 14), "madd9": (0, 3, 7, 14), "9": (0, 4, 7, 10, 14), "maj9": (0, 4, 7, 11, 14),
    "m9": (0, 3, 7, 10, 14), "dim": (0, 3, 6), "m7b5": (0, 3, 6, 10),
}
# Bass degrees from the chord's bass note: a tuple picks the chord's own third, fifth or seventh.
BASS_DEGREES = {"^1": 0, "^8": 12, "^5-": -5, "^3": (3, 4), "^5": (7, 6), "^7": (10, 11)}
DRUM_LETTERS = set("ksrhox")


class ScoreError(ValueError):
    pass


def _pitch_class(name):
    match = re.fullmatch(r"([a-gA-G])([#b]?)", name)
    if not match:
        raise ScoreError(f"not a note name: '{name}'")
    return (NOTE_NAMES[match.group(1).lower()] + {"#": 1, "b": -1, "": 0}[match.group(2)]) % 12


def midi_of(token):
    """MIDI number of a pitch like 'c5', 'f#4', 'bb3' (c4 = 60)."""
    match = re.fullmatch(r"([a-g][#b]?)(-?\d)", token)
    if not match:
        raise ScoreError(f"not a pitch: '{token}'")
    return _pitch_class(match.group(1)) + 12 * (int(match.group(2)) + 1)


def parse_chord(symbol):
    """(root pitch class, intervals, bass pitch class) of a chord symbol like 'Bbmaj7' or 'C/E'."""
    body, _, slash = symbol.partition("/")
    match = re.fullmatch(r"([A-G][#b]?)(.*)", body)
    if not match or match.group(2) not in CHORD_QUALITIES:
        raise ScoreError(f"unknown chord '{symbol}'")
    root = _pitch_class(match.group(1))
    return root, CHORD_QUALITIES[match.group(2)], _pitch_class(slash) if slash else root


def voicing(chord, low):
    """The chord's tones folded into the octave above `low`, ascending, then the same an octave up."""
    root, intervals, _ = chord
    tones = sorted({low + (root + i - low) % 12 for i in intervals})
    return tones + [t + 12 for t in tones]


class Score:
    def __init__(self, text, name="score"):
        self.name = name
        self.title = name
        self.tempo = 0.0
        self.meter = 4
        self.seed = 1
        self.voices = {}
        self.patterns = {}
        self.sections = {}
        self.form = []
        self._parse(text)

    def _error(self, number, message):
        raise ScoreError(f"{self.name}:{number}: {message}")

    def _parse(self, text):
        section = None
        for number, raw in enumerate(text.splitlines(), 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            word, _, rest = line.partition(" ")
            rest = rest.strip()
            try:
                if section is not None:
                    if word == "end":
                        self._finish_section(section, number)
                        section = None
                    elif word == "chords":
                        section["chords"] = self._bars(rest, parse_chord)
                    else:
                        if word not in self.voices:
                            self._error(number, f"no voice '{word}'")
                        section["parts"][word] = rest
                elif word == "title":
                    self.title = rest
                elif word == "tempo":
                    self.tempo = float(rest)
                elif word == "meter":
                    self.meter = int(rest)
                elif word == "seed":
                    self.seed = int(rest)
                elif word == "voice":
                    self._voice(rest)
                elif word == "pattern":
                    name, steps, *tokens = rest.split()
                    self.patterns[name] = (int(steps), tokens)
                elif word == "section":
                    section = {"name": rest, "chords": None, "parts": {}, "line": number}
                elif word == "form":
                    self.form = rest.split()
                else:
                    self._error(number, f"unknown line '{word}'")
            except ScoreError as error:
                if str(error).startswith(self.name + ":"):
                    raise
                self._error(number, str(error))
        if section is not None:
            self._error(section["line"], f"section '{section['name']}' has no end")
        for name in self.form:
            if name not in self.sections:
                raise ScoreError(f"{self.name}: form names an unknown section '{name}'")
        if not self.form or self.tempo <= 0:
            raise ScoreError(f"{self.name}: a score needs a tempo and a form")

    def _voice(self, rest):
        name, instrument, *options = rest.split()
        if instrument != "drums" and instrument not in instruments.MELODIC:
            raise ScoreError(f"unknown instrument '{instrument}'")
        settings = {"gain": 0.0, "pan": 0.0, "reverb": 0.2, "low": 55.0, "velocity": 0.8, "transpose": 0.0}
        for option in options:
            key, _, value = option.partition("=")
            if key not in settings:
                raise ScoreError(f"unknown voice option '{key}'")
            settings[key] = float(value)
        self.voices[name] = dict(settings, instrument=instrument)

    @staticmethod
    def _bars(text, parse):
        cells = [cell.split() for cell in text.strip().strip("|").split("|")]
        return [[parse(token) for token in cell] for cell in cells]

    def _finish_section(self, section, number):
        if not section["chords"]:
            self._error(number, f"section '{section['name']}' has no chords")
        bars = len(section["chords"])
        for voice, text in section["parts"].items():
            if text.startswith("|"):
                notes = self._bars(text, self._note)
                if len(notes) != bars:
                    self._error(number, f"{section['name']}/{voice}: {len(notes)} bars of notes, {bars} of chords")
                for index, bar in enumerate(notes, 1):
                    beats = sum(length for _, length, _ in bar)
                    if not math.isclose(beats, self.meter):
                        self._error(number, f"{section['name']}/{voice} bar {index} holds {beats} beats")
            else:
                for token in text.split():
                    if token.split("*")[0] not in self.patterns:
                        self._error(number, f"{section['name']}/{voice}: no pattern '{token}'")
        self.sections[section["name"]] = section

    @staticmethod
    def _note(token):
        accent = 1.0
        if token[-1] in "!?":
            accent = 1.2 if token[-1] == "!" else 0.75
            token = token[:-1]
        pitch, _, length = token.partition(":")
        beats = float(length) if length else 1.0
        if pitch in ("r", "-"):
            return pitch, beats, accent
        return midi_of(pitch), beats, accent

    def bars(self):
        return sum(len(self.sections[name]["chords"]) for name in self.form)

    def beat_samples(self, rate):
        samples = rate * 60.0 / self.tempo
        if not math.isclose(samples, round(samples)):
            raise ScoreError(f"{self.name}: tempo {self.tempo} is not a whole number of samples per beat")
        return int(round(samples))

    def events(self):
        """Every note as (voice, start beat, beats held, what, velocity); what is a MIDI number or drum letters."""
        events = []
        bar_start = 0.0
        for name in self.form:
            section = self.sections[name]
            chords = section["chords"]
            for voice, text in section["parts"].items():
                if text.startswith("|"):
                    events += self._written(voice, self._bars(text, self._note), bar_start)
                else:
                    events += self._patterned(voice, text.split(), chords, bar_start)
            bar_start += len(chords) * self.meter
        return events

    def _written(self, voice, bars, start):
        events = []
        position = start
        for bar in bars:
            for pitch, beats, accent in bar:
                if pitch == "-" and events:
                    events[-1][2] += beats
                elif pitch not in ("r", "-"):
                    events.append([voice, position, beats, pitch, accent])
                position += beats
        return events

    def _patterned(self, voice, tokens, chords, start):
        plan = []
        for token in tokens:
            name, _, count = token.partition("*")
            plan += [name] * int(count or 1)
        plan += [plan[-1]] * (len(chords) - len(plan))
        low = int(self.voices[voice]["low"])
        drums = self.voices[voice]["instrument"] == "drums"
        events = []
        for bar, (pattern_name, bar_chords) in enumerate(zip(plan, chords)):
            per_beat, steps = self.patterns[pattern_name]
            step_beats = 1.0 / per_beat
            for index, token in enumerate(steps):
                at = index * step_beats
                chord = bar_chords[min(int(at * len(bar_chords) / self.meter), len(bar_chords) - 1)]
                position = start + bar * self.meter + at
                if token == "-":
                    for event in events[-6:]:
                        if math.isclose(event[1] + event[2], position):
                            event[2] += step_beats
                    continue
                accent = 1.2 if token.endswith("!") else 1.0
                token = token.rstrip("!")
                for what in self._resolve(token, chord, low, drums):
                    length = step_beats
                    if token == "chord":
                        length = self.meter / len(bar_chords)
                        if index * step_beats % length:
                            continue
                    events.append([voice, position, length, what, accent])
        return events

    @staticmethod
    def _resolve(token, chord, low, drums):
        if token == ".":
            return []
        if drums:
            if not set(token.lower()) <= DRUM_LETTERS:
                raise ScoreError(f"unknown drum token '{token}'")
            return [token]
        root, intervals, bass = chord
        if token == "chord":
            return voicing(chord, low)[:len(intervals)]
        if token.isdigit():
            return [voicing(chord, low)[int(token)]]
        if token in BASS_DEGREES:
            base = low + (bass - low) % 12
            degree = BASS_DEGREES[token]
            if isinstance(degree, tuple):
                found = [i for i in intervals if i % 12 in degree]
                degree = (found[0] if found else degree[0]) + (root - bass) % 12
            return [base + degree]
        raise ScoreError(f"unknown pattern token '{token}'")


def _room(rate, seed, seconds=2.2):
    """A stereo room, one impulse response per channel: decaying, darkening noise after a short pre-delay."""
    rng = np.random.default_rng(seed)
    n = int(seconds * rate)
    t = np.arange(n) / rate
    freqs = np.fft.rfftfreq(n, 1.0 / rate)
    delay = np.zeros(int(0.018 * rate))
    tails = []
    for _ in range(2):
        tail = rng.standard_normal(n) * np.exp(-t * 6.9 / seconds)
        tails.append(np.concatenate((delay, np.fft.irfft(np.fft.rfft(tail) / (1.0 + (freqs / 3500.0) ** 2), n))))
    scale = 1.0 / np.sqrt(np.sum(tails[0] ** 2))
    return [tail * scale for tail in tails]


def render(score, rate=44100):
    """The score as a stereo loop (2 × samples), one cycle long; tails wrap round to the start."""
    beat = score.beat_samples(rate)
    total = score.bars() * score.meter * beat
    rng = np.random.default_rng(score.seed)
    dry = np.zeros((2, total))
    send = np.zeros(total)
    events = score.events()
    for voice_name, voice in score.voices.items():
        track = np.zeros(total)
        for name, start, beats, what, accent in (e for e in events if e[0] == voice_name):
            velocity = min(1.0, voice["velocity"] * accent * (1.0 + rng.uniform(-0.08, 0.08)))
            if voice["instrument"] == "drums":
                note = sum(instruments.drum(letter.lower(), velocity * (1.25 if letter.isupper() else 1.0), rate,
                                            int(rng.integers(1 << 30))) for letter in what)
            else:
                frequency = 440.0 * 2.0 ** ((what + voice["transpose"] - 69) / 12.0)
                note = instruments.MELODIC[voice["instrument"]](frequency, beats * beat / rate, velocity, rate)
            at = int(round(start * beat + rng.normal(0.0, 0.004) * rate)) % total
            _add_circular(track, note, at)
        track *= 10.0 ** (voice["gain"] / 20.0)
        angle = (voice["pan"] + 1.0) * math.pi / 4.0
        dry[0] += math.cos(angle) * track
        dry[1] += math.sin(angle) * track
        send += voice["reverb"] * track
    # The reverb is a circular convolution over the loop's length, so its tail too wraps to the start.
    send_spectrum = np.fft.rfft(send)
    for channel, room in enumerate(_room(rate, score.seed)):
        dry[channel] += np.fft.irfft(np.fft.rfft(room, total) * send_spectrum, total)
    return dry


def _add_circular(track, note, at):
    total = len(track)
    while len(note):
        piece = note[:total - at]
        track[at:at + len(piece)] += piece
        note = note[len(piece):]
        at = 0
