"""A small sfxr-style synthesiser: one voice with an envelope, an oscillator whose pitch
slides, noise, vibrato, and one-pole filters; plus the instruments the music uses.

Everything is deterministic: noise comes from a generator seeded by the caller.
"""
import numpy as np

RATE = 22050


def envelope(n_attack, n_sustain, n_decay, punch=0.0):
    a = np.linspace(0.0, 1.0, max(n_attack, 1), endpoint=False)
    s = np.ones(max(n_sustain, 0)) * (1.0 + punch)
    if punch and n_sustain:
        s = 1.0 + punch * np.linspace(1.0, 0.0, n_sustain)
    d = np.linspace(1.0, 0.0, max(n_decay, 1)) ** 2
    return np.concatenate([a, s, d])


def lowpass(x, cutoff):
    """One-pole low-pass; cutoff in Hz (None: none)."""
    if not cutoff:
        return x
    k = 1.0 - np.exp(-2.0 * np.pi * cutoff / RATE)
    y = np.empty_like(x)
    acc = 0.0
    for i, v in enumerate(x):
        acc += k * (v - acc)
        y[i] = acc
    return y


def lowpass_fast(x, cutoff):
    """The same filter, vectorised in blocks through scipy-free recursion by FFT-free trick:
    an exponential kernel convolution (good enough for music parts)."""
    if not cutoff:
        return x
    k = 1.0 - np.exp(-2.0 * np.pi * cutoff / RATE)
    length = int(min(RATE // 4, max(16, 6.0 / k)))
    kernel = k * (1.0 - k) ** np.arange(length)
    return np.convolve(x, kernel)[: len(x)]


def highpass(x, cutoff):
    if not cutoff:
        return x
    return x - lowpass_fast(x, cutoff)


def oscillator(wave, phase, rng, duty=0.5):
    frac = phase % 1.0
    if wave == 'square':
        return np.where(frac < duty, 1.0, -1.0)
    if wave == 'saw':
        return 2.0 * frac - 1.0
    if wave == 'triangle':
        return 4.0 * np.abs(frac - 0.5) - 1.0
    if wave == 'sine':
        return np.sin(2.0 * np.pi * phase)
    if wave == 'noise':
        # Noise that changes value once per oscillator period, as sfxr does: its pitch is heard.
        steps = np.floor(phase * 2.0).astype(np.int64)
        steps -= steps[0]
        values = rng.uniform(-1.0, 1.0, steps[-1] + 1)
        return values[steps]
    raise ValueError(f'unknown wave {wave}')


def sfx(r, rng):
    """Renders one effect from its recipe `r` (a dict); returns float samples in -1..1."""
    n_a = int(r.get('attack', 0.005) * RATE)
    n_s = int(r.get('sustain', 0.1) * RATE)
    n_d = int(r.get('decay', 0.2) * RATE)
    env = envelope(n_a, n_s, n_d, r.get('punch', 0.0))
    n = len(env)
    t = np.arange(n) / RATE
    freq = r.get('freq', 440.0) * np.exp(r.get('slide', 0.0) * t)  # slide in octaves*ln2 per second
    freq = np.maximum(freq, r.get('min_freq', 20.0))
    if r.get('vibrato'):
        depth, speed = r['vibrato']
        freq = freq * (1.0 + depth * np.sin(2.0 * np.pi * speed * t))
    if r.get('jump'):
        at, ratio = r['jump']
        freq = np.where(t >= at, freq * ratio, freq)
    phase = np.cumsum(freq) / RATE
    x = oscillator(r.get('wave', 'square'), phase, rng, r.get('duty', 0.5))
    if r.get('noise_mix'):
        noise = rng.uniform(-1.0, 1.0, n)
        x = (1.0 - r['noise_mix']) * x + r['noise_mix'] * noise
    for extra in r.get('layers', []):
        layer = sfx(extra, rng)[:n]
        x[: len(layer)] += layer
    x = lowpass(x, r.get('lowpass'))
    x = highpass(x, r.get('highpass'))
    if r.get('tremolo'):
        depth, speed = r['tremolo']
        x = x * (1.0 - depth * 0.5 * (1.0 + np.sin(2.0 * np.pi * speed * t)))
    y = x * env * r.get('gain', 0.8)
    if r.get('repeat'):
        count, gap = r['repeat']
        step = int(gap * RATE)
        out = np.zeros(step * (count - 1) + n)
        for i in range(count):
            out[i * step: i * step + n] += y * (0.85 ** i)
        y = out
    if r.get('loop'):
        # A seamless loop: cross-fade the last tenth onto the start.
        fade = max(1, len(y) // 10)
        head = y[:fade].copy()
        tail = y[-fade:].copy()
        y = y[:-fade].copy()
        w = np.linspace(0.0, 1.0, fade)
        y[:fade] = head * w + tail * (1.0 - w)
    peak = np.max(np.abs(y)) if len(y) else 0.0
    if peak > 0.99:
        y = y * (0.99 / peak)
    return y


# --- music ---------------------------------------------------------------------------------

NOTE_NAMES = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def midi(name):
    """'C4' -> 60, 'F#3' -> 54, 'Bb2' -> 46."""
    step = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in '#b':
        step += 1 if rest[0] == '#' else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + step


def hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def tone(note, seconds, kind, velocity=1.0):
    n = max(1, int(seconds * RATE))
    t = np.arange(n) / RATE
    f = hz(note)
    if kind == 'pad':
        x = sum(np.sin(2 * np.pi * f * d * t) for d in (1.0, 1.004, 0.996, 2.0 * 1.002)) / 3.0
        env = np.minimum(1.0, t / 0.4) * np.minimum(1.0, (seconds - t) / 0.5).clip(0, 1)
    elif kind == 'pluck':
        x = np.sin(2 * np.pi * f * t) + 0.4 * np.sin(4 * np.pi * f * t) + 0.15 * np.sin(6 * np.pi * f * t)
        env = np.exp(-t * 5.0) * np.minimum(1.0, t / 0.004)
    elif kind == 'bell':
        x = np.sin(2 * np.pi * f * t) + 0.5 * np.sin(2 * np.pi * f * 2.76 * t) * np.exp(-t * 4)
        env = np.exp(-t * 2.5) * np.minimum(1.0, t / 0.003)
    elif kind == 'bass':
        x = 2.0 * ((f * t) % 1.0) - 1.0
        x = lowpass_fast(x, 600.0)
        env = np.minimum(1.0, t / 0.01) * np.exp(-t * 2.0)
    elif kind == 'lead':
        ph = f * t + 0.003 * np.sin(2 * np.pi * 5.5 * t) * f / 5.5
        x = np.where(ph % 1.0 < 0.5, 1.0, -1.0) * 0.6 + 0.4 * (2.0 * (ph % 1.0) - 1.0)
        x = lowpass_fast(x, 2400.0)
        env = np.minimum(1.0, t / 0.01) * (0.7 + 0.3 * np.exp(-t * 6)) * np.minimum(1.0, (seconds - t) / 0.05).clip(0, 1)
    elif kind == 'brass':
        x = 2.0 * ((f * t) % 1.0) - 1.0
        x = lowpass_fast(x, 1500.0)
        env = np.minimum(1.0, t / 0.05) * np.minimum(1.0, (seconds - t) / 0.08).clip(0, 1)
    else:
        raise ValueError(kind)
    return x * env * velocity


def drum(kind, rng):
    if kind == 'kick':
        n = int(0.3 * RATE)
        t = np.arange(n) / RATE
        f = 50 + 120 * np.exp(-t * 30)
        return np.sin(2 * np.pi * np.cumsum(f) / RATE) * np.exp(-t * 9)
    if kind == 'snare':
        n = int(0.2 * RATE)
        t = np.arange(n) / RATE
        noise = highpass(rng.uniform(-1, 1, n), 1500.0)
        return (0.7 * noise + 0.4 * np.sin(2 * np.pi * 190 * t)) * np.exp(-t * 18)
    if kind == 'hat':
        n = int(0.05 * RATE)
        t = np.arange(n) / RATE
        return highpass(rng.uniform(-1, 1, n), 6000.0) * np.exp(-t * 70) * 0.5
    if kind == 'tom':
        n = int(0.35 * RATE)
        t = np.arange(n) / RATE
        f = 90 + 60 * np.exp(-t * 12)
        return np.sin(2 * np.pi * np.cumsum(f) / RATE) * np.exp(-t * 7)
    raise ValueError(kind)


def render_song(song, rng):
    """A song: tempo, bars of 4 beats, a chord per bar, and parts that turn chords into notes.
    Returns float samples of exactly bars * 4 beats, mixed so the tail rings into the start
    (a seamless loop)."""
    beat = 60.0 / song['tempo']
    bars = len(song['chords'])
    total = int(round(bars * 4 * beat * RATE))
    mix = np.zeros(total + RATE * 3)

    def put(x, at_beats, gain):
        i = int(round(at_beats * beat * RATE))
        mix[i: i + len(x)] += x * gain

    for b, chord in enumerate(song['chords']):
        notes = [midi(c) for c in chord.split()]
        root = notes[0]
        for part in song['parts']:
            kind, gain = part['kind'], part['gain']
            if kind == 'pad':
                for note in notes:
                    put(tone(note, 4 * beat, 'pad'), b * 4, gain)
            elif kind in ('bass', 'bass8'):
                pattern = part.get('pattern', [0, 2] if kind == 'bass' else [0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5])
                length = part.get('length', beat * 0.9)
                for at in pattern:
                    put(tone(root - 12 * part.get('down', 1), length, 'bass'), b * 4 + at, gain)
            elif kind == 'arp':
                step = part.get('step', 0.5)
                seq = notes + [notes[1] + 12] if len(notes) > 1 else notes
                for k in range(int(4 / step)):
                    note = seq[k % len(seq)] + 12 * part.get('up', 1)
                    put(tone(note, step * beat * 1.8, part.get('voice', 'pluck')), b * 4 + k * step, gain)
            elif kind == 'melody':
                line = part['lines'][b % len(part['lines'])]
                for at, rel, dur in line:
                    if rel is None:
                        continue
                    note = notes[rel % len(notes)] + 12 * (rel // len(notes)) + 12 * part.get('up', 1)
                    put(tone(note, dur * beat, part.get('voice', 'lead')), b * 4 + at, gain)
            elif kind == 'drums':
                for name, hits in part['pattern'].items():
                    d = drum(name, rng)
                    for at in hits:
                        put(d, b * 4 + at, gain * part.get('mix', {}).get(name, 1.0))
    # Wrap the tail (reverb of the last notes) onto the start, so the loop has no seam.
    tail = mix[total:]
    mix = mix[:total]
    mix[: len(tail)] += tail
    # A simple echo for space.
    delay = int(beat * 0.75 * RATE)
    echo = np.zeros_like(mix)
    echo[delay:] = mix[:-delay] * 0.22
    echo[:delay] += mix[-delay:] * 0.22
    mix = mix + echo
    mix = np.tanh(mix * song.get('drive', 1.0))
    peak = np.max(np.abs(mix))
    return mix * (song.get('level', 0.8) / peak)
