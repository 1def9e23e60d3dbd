"""The five music loops as note data: a tempo, one chord per bar (4 beats), and parts.

Parts: pad (the chord held), bass (the root on the given beats), bass8 (eighth notes), arp
(the chord broken in steps of `step` beats), melody (lines of [beat, chord tone, beats] per
bar, chord tone 0 = root, 3 = root an octave up on a three-note chord), drums (hits per
instrument in beats). Calm loops are slow and soft; attack loops fast, driven and louder.
"""

_CALM_LINES = [
    [[0, 2, 1.5], [1.5, 1, 0.5], [2, 0, 2]],
    [[0, 1, 1], [1, 2, 1], [2, 3, 2]],
    [[0, 2, 2], [2, 1, 1], [3, 0, 1]],
    [[0, 0, 3], [3, None, 1]],
]

_ATTACK_LINES = [
    [[0, 0, 0.5], [0.5, 0, 0.5], [1, 2, 1], [2, 1, 0.5], [2.5, 0, 0.5], [3, 2, 1]],
    [[0, 3, 1], [1, 2, 0.5], [1.5, 1, 0.5], [2, 2, 2]],
    [[0, 1, 0.5], [0.5, 2, 0.5], [1, 3, 1], [2, 2, 0.5], [2.5, 1, 0.5], [3, 0, 1]],
    [[0, 0, 2], [2, None, 2]],
]

_ROCK = {'kick': [0, 1.5, 2, 3.5], 'snare': [1, 3], 'hat': [0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5]}
_MARCH = {'kick': [0, 2], 'snare': [1, 3, 3.75], 'hat': [0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5], 'tom': [3.5]}
_GALLOP = {'kick': [0, 0.75, 2, 2.75], 'snare': [1, 3], 'hat': [0, 0.25, 0.5, 1, 1.5, 2, 2.25, 2.5, 3, 3.5]}

SONGS = {
    'Calm1': {
        'tempo': 84, 'level': 0.55, 'drive': 0.9,
        'chords': ['C3 E3 G3', 'A2 C3 E3', 'F2 A2 C3', 'G2 B2 D3'] * 4,  # 16 bars: 45.7 s
        'parts': [
            {'kind': 'pad', 'gain': 0.10},
            {'kind': 'bass', 'gain': 0.35, 'pattern': [0, 2.5], 'length': 1.2},
            {'kind': 'arp', 'gain': 0.16, 'step': 0.5, 'up': 1},
            {'kind': 'melody', 'gain': 0.20, 'up': 2, 'voice': 'bell', 'lines': _CALM_LINES},
        ],
    },
    'Calm2': {
        'tempo': 76, 'level': 0.55, 'drive': 0.9,
        'chords': ['D3 F3 A3', 'Bb2 D3 F3', 'G2 Bb2 D3', 'A2 C#3 E3'] * 3 + ['F2 A2 C3', 'C3 E3 G3', 'G2 Bb2 D3',
                                                                             'A2 C#3 E3'],  # 16 bars: 50.5 s
        'parts': [
            {'kind': 'pad', 'gain': 0.12},
            {'kind': 'bass', 'gain': 0.30, 'pattern': [0], 'length': 3.0},
            {'kind': 'arp', 'gain': 0.14, 'step': 1.0, 'up': 1, 'voice': 'bell'},
            {'kind': 'melody', 'gain': 0.18, 'up': 1, 'voice': 'pluck', 'lines': _CALM_LINES[1:] + _CALM_LINES[:1]},
            {'kind': 'drums', 'gain': 0.12, 'pattern': {'hat': [1, 3]}},
        ],
    },
    'Attack1': {
        'tempo': 138, 'level': 0.9, 'drive': 1.6,
        'chords': ['E2 G2 B2', 'C2 E2 G2', 'D2 F#2 A2', 'B1 D#2 F#2'] * 6,  # 24 bars: 41.7 s
        'parts': [
            {'kind': 'bass8', 'gain': 0.45, 'length': 0.2},
            {'kind': 'pad', 'gain': 0.08},
            {'kind': 'melody', 'gain': 0.22, 'up': 2, 'voice': 'lead', 'lines': _ATTACK_LINES},
            {'kind': 'drums', 'gain': 0.55, 'pattern': _ROCK, 'mix': {'hat': 0.5}},
        ],
    },
    'Attack2': {
        'tempo': 128, 'level': 0.9, 'drive': 1.5,
        'chords': ['A2 C3 E3', 'F2 A2 C3', 'G2 B2 D3', 'E2 G#2 B2'] * 5,  # 20 bars: 37.5 s
        'parts': [
            {'kind': 'bass8', 'gain': 0.42, 'length': 0.22},
            {'kind': 'arp', 'gain': 0.12, 'step': 0.25, 'up': 1, 'voice': 'pluck'},
            {'kind': 'melody', 'gain': 0.2, 'up': 1, 'voice': 'brass', 'lines': _ATTACK_LINES[2:] + _ATTACK_LINES[:2]},
            {'kind': 'drums', 'gain': 0.55, 'pattern': _MARCH, 'mix': {'hat': 0.45}},
        ],
    },
    'Attack3': {
        'tempo': 150, 'level': 0.9, 'drive': 1.7,
        'chords': ['D2 F2 A2', 'D2 F2 A2', 'Bb1 D2 F2', 'C2 E2 G2', 'G1 Bb1 D2', 'A1 C#2 E2', 'D2 F2 A2',
                   'A1 C#2 E2'] * 3,  # 24 bars: 38.4 s
        'parts': [
            {'kind': 'bass8', 'gain': 0.45, 'length': 0.18},
            {'kind': 'pad', 'gain': 0.07},
            {'kind': 'melody', 'gain': 0.2, 'up': 2, 'voice': 'lead', 'lines': _ATTACK_LINES[1:] + _ATTACK_LINES[:1]},
            {'kind': 'drums', 'gain': 0.55, 'pattern': _GALLOP, 'mix': {'hat': 0.45}},
        ],
    },
}
