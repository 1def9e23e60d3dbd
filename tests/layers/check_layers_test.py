#!/usr/bin/env python3
"""The import-rule check on small trees of its own: a clean one passes; an include of a folder
above, an include of an unlisted folder, and a CMake list that is not true each fail, naming
the file and the include (or the library)."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts', 'check-layers')
README = """# Source map

## Import rule

1. platform/ — the engine
2. shared/ — the bottom of the game
3. data/ — records

## Something else

1. player/ — not part of the rule
"""


def tree(files):
    root = tempfile.mkdtemp()
    for path, text in {'README.md': README, **files}.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w') as f:
            f.write(text)
    return root


def run(root):
    result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return result.returncode, result.stdout


CLEAN = {
    'platform/core/World.h': '#pragma once\n',
    'shared/Signals.h': '#include "platform/core/World.h"\n',
    'data/Save.h': '#include "shared/Signals.h"\n#include "data/Other.h"\n',
    'data/Other.h': '#pragma once\n',
    'data/CMakeLists.txt': 'game_library(game_data DIR data DEPS game_shared)\n',
}
CASES = [
    # name, changed files, expected exit code, texts the report must hold
    ('clean tree passes', {}, 0, []),
    ('include of a folder above', {'shared/Bad.h': '#include <vector>\n#include "data/Save.h"\n'}, 1,
     ['shared/Bad.h:2', '"data/Save.h"']),
    ('folder outside the rule', {'player/Soldier.h': '#include "data/Save.h"\n'}, 1, ['player/Soldier.h', '"player"']),
    ('a library that is included but not linked',
     {'data/CMakeLists.txt': 'game_library(game_data DIR data DEPS)\n'}, 1, ['game_shared']),
    ('a game library linked but never included',
     {'data/CMakeLists.txt': 'game_library(game_data DIR data DEPS game_shared game_extra)\n'}, 1,
     ['game_extra']),
]

failures = 0
for name, changes, code, texts in CASES:
    got, out = run(tree({**CLEAN, **changes}))
    missing = [t for t in texts if t not in out]
    if got != code or missing:
        failures += 1
        print(f'FAIL {name}: exit {got} (want {code}), missing {missing} in:\n{out}')
    else:
        print(f'ok   {name}')
# The real tree keeps the rule.
got, out = run(os.path.join(os.path.dirname(CHECK), '..', 'src'))
if got != 0:
    failures += 1
    print('FAIL the source tree breaks the import rule:\n' + out)
sys.exit(1 if failures else 0)
