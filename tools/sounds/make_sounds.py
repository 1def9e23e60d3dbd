#!/usr/bin/python3
"""Builds every clip of the game under content/Sounds/ and the sound table of the main scene.

Effects come from the short recipes in recipes.py, the five music loops from the songs in
songs.py; both are rendered by synth.py and encoded with oggenc (Debian's vorbis-tools).
The same inputs give the same files: all noise is seeded per clip.

  tools/sounds/make_sounds.py            # everything
  tools/sounds/make_sounds.py PlayerPay  # only the clips of these sound types (and the table)
  tools/sounds/make_sounds.py --wav DIR  # also keep the rendered WAV files in DIR, to listen
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import wave
import zlib

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import recipes  # noqa: E402
import songs  # noqa: E402
import synth  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
CONTENT = os.path.join(ROOT, 'content')
SCENE = os.path.join(CONTENT, 'Scenes', 'MainScene.json')
TABLE_LINE = '        {"name": "SoundsOptions", "components": '


def write_wav(path, samples):
    data = (np.clip(samples, -1.0, 1.0) * 32767.0).astype('<i2').tobytes()
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(synth.RATE)
        w.writeframes(data)


def encode(samples, resource, quality, keep_wav):
    """Writes content/<resource>.ogg from float samples."""
    target = os.path.join(CONTENT, resource + '.ogg')
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, 'clip.wav')
        write_wav(wav, samples)
        # A fixed serial number keeps the output the same from run to run.
        serial = zlib.crc32(resource.encode()) & 0x7FFFFFFF
        subprocess.run(['oggenc', '-Q', '-q', str(quality), '--serial', str(serial), '-o', target, wav], check=True)
        if keep_wav:
            out = os.path.join(keep_wav, resource.replace('/', '_') + '.wav')
            os.makedirs(keep_wav, exist_ok=True)
            write_wav(out, samples)


def table_entry(sound_type, spec, paths):
    entry = {'Type': recipes.SOUND_TYPES[sound_type], 'Paths': paths}
    entry.update(spec.get('table', {}))
    return entry


def write_table(entries):
    """Replaces the one line of the main scene that holds the sound table."""
    with open(SCENE, encoding='utf-8') as f:
        lines = f.read().split('\n')
    index = [i for i, line in enumerate(lines) if line.startswith(TABLE_LINE)]
    if len(index) != 1:
        sys.exit('make_sounds: the main scene has no single SoundsOptions line')
    options = {'type': 'SoundsOptions'}
    options.update(recipes.TABLE_DEFAULTS)
    options['Sounds'] = entries
    lines[index[0]] = TABLE_LINE + json.dumps([options], separators=(', ', ': ')) + '},'
    with open(SCENE, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('only', nargs='*', help='sound types to rebuild (default: all)')
    parser.add_argument('--wav', help='also write the rendered WAV files to this folder')
    args = parser.parse_args()
    unknown = [t for t in args.only if t not in recipes.SOUND_TYPES]
    if unknown:
        sys.exit('make_sounds: unknown sound types: ' + ', '.join(unknown))

    entries = []
    for sound_type, spec in recipes.SOUNDS.items():
        paths = []
        for k, clip in enumerate(spec['clips']):
            resource = 'Sounds/' + spec['folder'] + '/' + clip['name']
            paths.append(resource)
            if args.only and sound_type not in args.only:
                continue
            rng = np.random.default_rng(zlib.crc32(resource.encode()))
            if 'song' in clip:
                samples = synth.render_song(songs.SONGS[clip['song']], rng)
                quality = 1
            else:
                samples = synth.sfx(clip['recipe'], rng)
                quality = 2
            encode(samples, resource, quality, args.wav)
            print(f'{resource}: {len(samples) / synth.RATE:.2f} s')
        entries.append(table_entry(sound_type, spec, paths))
    missing = [t for t in recipes.SOUND_TYPES if t not in recipes.SOUNDS]
    if missing:
        sys.exit('make_sounds: no recipe for ' + ', '.join(missing))
    write_table(entries)


if __name__ == '__main__':
    main()
