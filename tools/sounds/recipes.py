"""The recipe of every sound of the game, and how the sound table plays it.

Each entry of SOUNDS is a sound type: the folder its clips go to under content/Sounds/, its
clips (a name and an effect recipe, or a song of songs.py), and the table fields the game
reads (Volume, MinMaxPitch, Loopable, ...; fields left out keep the game's defaults).

Recipe fields (synth.sfx): wave (square, saw, triangle, sine, noise), freq (Hz), slide (pitch
change, e-folds per second: -3 falls fast, 2 rises), min_freq, duty, vibrato [depth, speed],
jump [at seconds, ratio], noise_mix (0..1), attack / sustain / decay (s), punch (extra
loudness at the start of the sustain), lowpass / highpass (Hz), tremolo [depth, speed],
repeat [count, gap s], layers (more recipes mixed in), loop (seamless), gain.
"""

SOUND_TYPES = {
    'WeaponPistol': 0, 'WeaponShotgun': 1, 'WeaponRifle': 2, 'WeaponMachineGun': 3, 'WeaponGrenadeGun': 4,
    'WeaponUnlock': 5, 'WeaponChange': 6, 'WeaponBuyUpgrade': 7, 'EnemyAttackStart': 8, 'EnemyDeath': 9,
    'EnemyExplode': 10, 'EnemySplashHit': 11, 'EnemyPlane': 12, 'EnemyHelicopter': 13, 'EnemyTank': 14,
    'TurretBuyUpgrade': 15, 'TurretBasicShoot': 16, 'TurretAdvancedShoot': 17, 'TurretTeslaShoot': 18,
    'TurretFlameThrower': 19, 'BaseUpgrade': 20, 'BaseLose': 21, 'PlayerLevelUp': 22, 'PlayerDeath': 23,
    'PlayerWin': 24, 'PlayerPay': 25, 'PlayerWalk': 26, 'BaseMove': 27, 'BaseFireworks': 28, 'PlayerUpgrade': 29,
    'UpgradePlayerPopupShow': 30, 'PopupClose': 31, 'LosePopupShow': 32, 'FlagChange': 33, 'BaseHeal': 34,
    'WinPopupShow': 35, 'WeaponMinigun': 36, 'WeaponBMG': 37, 'EnemyHummer': 38, 'LuckyShot': 39,
    'WeaponFirethrower': 40, 'BasicPopupShow': 41, 'MusicAttack1': 42, 'MusicAttack2': 43, 'MusicAttack3': 44,
    'MusicNoAttack1': 45, 'MusicNoAttack2': 46,
}

# The table's own fields. Sounds are mostly flat: the camera hangs about 17 m from the soldier,
# so fully positional sound would make the soldier's own shots faint.
TABLE_DEFAULTS = {'SpatialBlend': 0.35, 'MaxDistance': 45, 'TrackWinFadeOutTime': 2, 'TrackFadeOutTime': 4,
                  'TrackFadeInTime': 3}

HIGH, MID, LOW = 100, 128, 200

# Interface sounds go on while the game is paused (the pause popup itself clicks).
UI = {'IgnorePause': True, 'OverrideSpatialBlend': True, 'SpatialBlend': 0, 'Priority': HIGH}
LOOP = {'Loopable': True, 'TrackPosition': True}


def shot(freq, decay, noise=0.75, lowpass=3500, slide=-6.0, punch=0.6):
    return {'wave': 'noise', 'freq': freq, 'slide': slide, 'attack': 0.001, 'sustain': 0.02, 'decay': decay,
            'punch': punch, 'noise_mix': noise, 'lowpass': lowpass, 'gain': 0.9}


def chime(freq, steps, gap=0.07, wave='square', decay=0.18):
    return {'wave': wave, 'freq': freq, 'duty': 0.35, 'attack': 0.002, 'sustain': 0.03, 'decay': decay,
            'repeat': [steps, gap], 'jump': [gap, 1.26], 'lowpass': 5000, 'gain': 0.55}


def music(song):
    return {'name': song, 'song': song}


SOUNDS = {
    'WeaponPistol': {'folder': 'Weapons', 'table': {'Volume': 0.45, 'MinMaxPitch': [0.95, 1.08]},
                     'clips': [{'name': 'Pistol', 'recipe': shot(900, 0.12, lowpass=4500)}]},
    'WeaponShotgun': {'folder': 'Weapons', 'table': {'Volume': 0.55, 'MinMaxPitch': [0.92, 1.05]},
                      'clips': [{'name': 'Shotgun', 'recipe': shot(500, 0.32, noise=0.9, lowpass=2500, slide=-4)}]},
    'WeaponRifle': {'folder': 'Weapons', 'table': {'Volume': 0.42, 'MinMaxPitch': [0.95, 1.08]},
                    'clips': [{'name': 'Rifle1', 'recipe': shot(1200, 0.14, lowpass=4000)},
                              {'name': 'Rifle2', 'recipe': shot(1050, 0.15, lowpass=3600)}]},
    'WeaponMachineGun': {'folder': 'Weapons', 'table': {'Volume': 0.35, 'MinMaxPitch': [0.9, 1.1], 'Priority': LOW},
                         'clips': [{'name': 'MachineGun', 'recipe': shot(1400, 0.09, lowpass=5000)}]},
    'WeaponGrenadeGun': {'folder': 'Weapons', 'table': {'Volume': 0.5, 'MinMaxPitch': [0.95, 1.05]},
                         'clips': [{'name': 'GrenadeGun', 'recipe': {
                             'wave': 'sine', 'freq': 240, 'slide': -5, 'attack': 0.002, 'sustain': 0.05,
                             'decay': 0.22, 'punch': 0.5, 'noise_mix': 0.35, 'lowpass': 1800, 'gain': 0.9}}]},
    'WeaponMinigun': {'folder': 'Weapons', 'table': {'Volume': 0.3, 'MinMaxPitch': [0.92, 1.1], 'Priority': LOW},
                      'clips': [{'name': 'Minigun', 'recipe': shot(1700, 0.07, lowpass=5500)}]},
    'WeaponBMG': {'folder': 'Weapons', 'table': {'Volume': 0.55, 'MinMaxPitch': [0.95, 1.03]},
                  'clips': [{'name': 'BMG', 'recipe': shot(380, 0.4, noise=0.8, lowpass=2200, slide=-3, punch=1.0)}]},
    'WeaponFirethrower': {'folder': 'Weapons', 'table': dict(LOOP, Volume=0.4),
                          'clips': [{'name': 'Firethrower', 'recipe': {
                              'wave': 'noise', 'freq': 300, 'attack': 0.02, 'sustain': 1.4, 'decay': 0.05,
                              'noise_mix': 0.9, 'lowpass': 1400, 'tremolo': [0.3, 9], 'loop': True, 'gain': 0.7}}]},
    'WeaponUnlock': {'folder': 'UI', 'table': UI,
                     'clips': [{'name': 'WeaponUnlock', 'recipe': chime(523, 4, 0.08)}]},
    'WeaponChange': {'folder': 'UI', 'table': dict(UI, Volume=0.5),
                     'clips': [{'name': 'WeaponChange', 'recipe': {
                         'wave': 'square', 'freq': 220, 'duty': 0.2, 'attack': 0.001, 'sustain': 0.02,
                         'decay': 0.06, 'repeat': [2, 0.09], 'noise_mix': 0.4, 'lowpass': 3000, 'gain': 0.7}}]},
    'WeaponBuyUpgrade': {'folder': 'UI', 'table': UI,
                         'clips': [{'name': 'WeaponBuyUpgrade', 'recipe': chime(660, 3, 0.06)}]},
    'EnemyAttackStart': {'folder': 'Enemies', 'table': dict(UI, IgnorePause=False, Volume=0.6),
                         'clips': [{'name': 'AttackHorn', 'recipe': {
                             'wave': 'saw', 'freq': 196, 'attack': 0.05, 'sustain': 0.5, 'decay': 0.5,
                             'vibrato': [0.01, 6], 'jump': [0.3, 1.5], 'lowpass': 1800, 'gain': 0.7}}]},
    'EnemyDeath': {'folder': 'Enemies', 'table': {'Volume': 0.45, 'MinMaxPitch': [0.85, 1.15], 'Priority': LOW},
                   'clips': [{'name': 'EnemyDeath1', 'recipe': {
                       'wave': 'square', 'freq': 420, 'slide': -4, 'duty': 0.3, 'attack': 0.002,
                       'sustain': 0.05, 'decay': 0.25, 'noise_mix': 0.3, 'lowpass': 2500, 'gain': 0.6}},
                             {'name': 'EnemyDeath2', 'recipe': {
                       'wave': 'saw', 'freq': 360, 'slide': -3, 'attack': 0.002,
                       'sustain': 0.04, 'decay': 0.3, 'noise_mix': 0.3, 'lowpass': 2200, 'gain': 0.6}}]},
    'EnemyExplode': {'folder': 'Enemies', 'table': {'Volume': 0.6, 'MinMaxPitch': [0.9, 1.05]},
                     'clips': [{'name': 'Explosion', 'recipe': {
                         'wave': 'noise', 'freq': 160, 'slide': -1.5, 'attack': 0.003, 'sustain': 0.1,
                         'decay': 0.7, 'punch': 1.0, 'lowpass': 1200, 'gain': 1.0}}]},
    'EnemySplashHit': {'folder': 'Enemies', 'table': {'Volume': 0.5, 'MinMaxPitch': [0.9, 1.1]},
                       'clips': [{'name': 'SplashHit', 'recipe': {
                           'wave': 'noise', 'freq': 260, 'slide': -2, 'attack': 0.002, 'sustain': 0.05,
                           'decay': 0.4, 'punch': 0.8, 'lowpass': 1600, 'gain': 0.9}}]},
    'EnemyPlane': {'folder': 'Enemies', 'table': dict(LOOP, Volume=0.35, SpatialBlend=0.8, OverrideSpatialBlend=True),
                   'clips': [{'name': 'PlaneEngine', 'recipe': {
                       'wave': 'saw', 'freq': 110, 'vibrato': [0.02, 3], 'attack': 0.02, 'sustain': 2.0,
                       'decay': 0.05, 'noise_mix': 0.45, 'lowpass': 900, 'loop': True, 'gain': 0.7}}]},
    'EnemyHelicopter': {'folder': 'Enemies',
                        'table': dict(LOOP, Volume=0.4, SpatialBlend=0.8, OverrideSpatialBlend=True),
                        'clips': [{'name': 'Rotor', 'recipe': {
                            'wave': 'noise', 'freq': 180, 'attack': 0.02, 'sustain': 1.5, 'decay': 0.05,
                            'tremolo': [0.85, 12], 'lowpass': 700, 'loop': True, 'gain': 0.9}}]},
    'EnemyTank': {'folder': 'Enemies', 'table': dict(LOOP, Volume=0.35, SpatialBlend=0.8, OverrideSpatialBlend=True),
                  'clips': [{'name': 'TankEngine', 'recipe': {
                      'wave': 'square', 'freq': 48, 'duty': 0.3, 'attack': 0.02, 'sustain': 1.6, 'decay': 0.05,
                      'noise_mix': 0.3, 'tremolo': [0.4, 7], 'lowpass': 500, 'loop': True, 'gain': 0.8}}]},
    'EnemyHummer': {'folder': 'Enemies', 'table': dict(LOOP, Volume=0.35, SpatialBlend=0.8, OverrideSpatialBlend=True),
                    'clips': [{'name': 'HummerEngine', 'recipe': {
                        'wave': 'saw', 'freq': 70, 'attack': 0.02, 'sustain': 1.4, 'decay': 0.05,
                        'noise_mix': 0.25, 'tremolo': [0.3, 11], 'lowpass': 650, 'loop': True, 'gain': 0.8}}]},
    'TurretBuyUpgrade': {'folder': 'Towers', 'table': {'Volume': 0.55},
                         'clips': [{'name': 'TowerBuild', 'recipe': {
                             'wave': 'square', 'freq': 330, 'duty': 0.4, 'attack': 0.002, 'sustain': 0.05,
                             'decay': 0.2, 'repeat': [3, 0.08], 'jump': [0.08, 1.33], 'noise_mix': 0.2,
                             'lowpass': 3000, 'gain': 0.6}}]},
    'TurretBasicShoot': {'folder': 'Towers', 'table': {'Volume': 0.4, 'MinMaxPitch': [0.95, 1.05], 'Priority': LOW},
                         'clips': [{'name': 'CannonSmall', 'recipe': {
                             'wave': 'noise', 'freq': 420, 'slide': -4, 'attack': 0.001, 'sustain': 0.03,
                             'decay': 0.25, 'punch': 0.8, 'lowpass': 2000, 'gain': 0.9}}]},
    'TurretAdvancedShoot': {'folder': 'Towers',
                            'table': {'Volume': 0.45, 'MinMaxPitch': [0.95, 1.05], 'Priority': LOW},
                            'clips': [{'name': 'CannonBig', 'recipe': {
                                'wave': 'noise', 'freq': 280, 'slide': -3, 'attack': 0.001, 'sustain': 0.05,
                                'decay': 0.4, 'punch': 1.0, 'lowpass': 1500, 'gain': 1.0}}]},
    'TurretTeslaShoot': {'folder': 'Towers', 'table': {'Volume': 0.35, 'MinMaxPitch': [0.9, 1.1], 'Priority': LOW},
                         'clips': [{'name': 'TeslaZap', 'recipe': {
                             'wave': 'square', 'freq': 1400, 'slide': -2, 'duty': 0.15, 'attack': 0.001,
                             'sustain': 0.08, 'decay': 0.15, 'vibrato': [0.3, 55], 'noise_mix': 0.35,
                             'highpass': 400, 'gain': 0.6}}]},
    'TurretFlameThrower': {'folder': 'Towers', 'table': dict(LOOP, Volume=0.35),
                           'clips': [{'name': 'FlameTower', 'recipe': {
                               'wave': 'noise', 'freq': 240, 'attack': 0.02, 'sustain': 1.4, 'decay': 0.05,
                               'noise_mix': 0.9, 'lowpass': 1100, 'tremolo': [0.25, 7], 'loop': True, 'gain': 0.7}}]},
    'BaseUpgrade': {'folder': 'Camp', 'table': {'Volume': 0.6, 'OverrideSpatialBlend': True, 'SpatialBlend': 0},
                    'clips': [{'name': 'CampUpgrade', 'recipe': chime(392, 5, 0.09, wave='triangle', decay=0.3)}]},
    'BaseLose': {'folder': 'Camp', 'table': {'Volume': 0.7, 'OverrideSpatialBlend': True, 'SpatialBlend': 0},
                 'clips': [{'name': 'CampDestroyed', 'recipe': {
                     'wave': 'noise', 'freq': 110, 'slide': -0.8, 'attack': 0.005, 'sustain': 0.3,
                     'decay': 1.4, 'punch': 1.0, 'lowpass': 900, 'gain': 1.0,
                     'layers': [{'wave': 'saw', 'freq': 110, 'slide': -0.7, 'attack': 0.01, 'sustain': 0.4,
                                 'decay': 1.0, 'gain': 0.4}]}}]},
    'BaseMove': {'folder': 'Camp', 'table': dict(LOOP, Volume=0.35),
                 'clips': [{'name': 'TruckEngine', 'recipe': {
                     'wave': 'square', 'freq': 62, 'duty': 0.35, 'attack': 0.02, 'sustain': 1.6, 'decay': 0.05,
                     'noise_mix': 0.3, 'tremolo': [0.3, 9], 'lowpass': 600, 'loop': True, 'gain': 0.8}}]},
    'BaseFireworks': {'folder': 'Camp', 'table': {'Volume': 0.45, 'MinMaxPitch': [0.8, 1.2], 'Priority': LOW},
                      'clips': [{'name': 'Firework1', 'recipe': {
                          'wave': 'noise', 'freq': 700, 'slide': -1.0, 'attack': 0.002, 'sustain': 0.05,
                          'decay': 0.6, 'punch': 0.8, 'lowpass': 3500, 'gain': 0.8,
                          'layers': [{'wave': 'sine', 'freq': 1800, 'slide': -3, 'attack': 0.002, 'sustain': 0,
                                      'decay': 0.1, 'gain': 0.3}]}},
                                {'name': 'Firework2', 'recipe': {
                          'wave': 'noise', 'freq': 900, 'slide': -1.4, 'attack': 0.002, 'sustain': 0.04,
                          'decay': 0.5, 'punch': 0.8, 'lowpass': 4500, 'repeat': [3, 0.06], 'gain': 0.7}}]},
    'BaseHeal': {'folder': 'Camp', 'table': {'Volume': 0.3, 'OverrideSpatialBlend': True, 'SpatialBlend': 0},
                 'clips': [{'name': 'CampRepair', 'recipe': {
                     'wave': 'triangle', 'freq': 660, 'attack': 0.02, 'sustain': 1.0, 'decay': 0.05,
                     'tremolo': [0.6, 8], 'vibrato': [0.02, 8], 'gain': 0.4}}]},
    'PlayerLevelUp': {'folder': 'Player', 'table': dict(UI, Volume=0.6),
                      'clips': [{'name': 'LevelUp', 'recipe': chime(523, 6, 0.07, decay=0.25)}]},
    'PlayerDeath': {'folder': 'Player', 'table': {'Volume': 0.6, 'OverrideSpatialBlend': True, 'SpatialBlend': 0},
                    'clips': [{'name': 'PlayerDeath', 'recipe': {
                        'wave': 'square', 'freq': 330, 'slide': -1.2, 'duty': 0.4, 'attack': 0.005,
                        'sustain': 0.3, 'decay': 0.6, 'vibrato': [0.03, 7], 'lowpass': 2000, 'gain': 0.6}}]},
    'PlayerWin': {'folder': 'Player', 'table': dict(UI, IgnorePause=False, Volume=0.6),
                  'clips': [{'name': 'Victory', 'recipe': chime(392, 5, 0.12, wave='triangle', decay=0.4)}]},
    'PlayerPay': {'folder': 'Player', 'table': {'Volume': 0.35, 'MinMaxPitch': [0.95, 1.15], 'Priority': LOW,
                                                'OverrideSpatialBlend': True, 'SpatialBlend': 0},
                  'clips': [{'name': 'Coin', 'recipe': {
                      'wave': 'square', 'freq': 988, 'duty': 0.5, 'attack': 0.001, 'sustain': 0.03,
                      'decay': 0.15, 'jump': [0.04, 1.335], 'lowpass': 6000, 'gain': 0.45}}]},
    'PlayerWalk': {'folder': 'Player', 'table': {'Volume': 0.2, 'MinMaxPitch': [0.85, 1.15], 'Priority': LOW},
                   'clips': [{'name': 'Step1', 'recipe': {
                       'wave': 'noise', 'freq': 260, 'slide': -2, 'attack': 0.002, 'sustain': 0.01,
                       'decay': 0.07, 'lowpass': 1200, 'gain': 0.8}},
                             {'name': 'Step2', 'recipe': {
                       'wave': 'noise', 'freq': 220, 'slide': -2, 'attack': 0.002, 'sustain': 0.01,
                       'decay': 0.08, 'lowpass': 1000, 'gain': 0.8}}]},
    'PlayerUpgrade': {'folder': 'Player', 'table': dict(UI, Volume=0.6),
                      'clips': [{'name': 'PlayerUpgrade', 'recipe': {
                          'wave': 'square', 'freq': 300, 'slide': 2.2, 'duty': 0.3, 'attack': 0.005,
                          'sustain': 0.2, 'decay': 0.25, 'vibrato': [0.05, 14], 'lowpass': 4000, 'gain': 0.5}}]},
    'UpgradePlayerPopupShow': {'folder': 'UI', 'table': dict(UI, Volume=0.5),
                               'clips': [{'name': 'PanelOpen', 'recipe': {
                                   'wave': 'sine', 'freq': 500, 'slide': 3, 'attack': 0.005, 'sustain': 0.04,
                                   'decay': 0.12, 'gain': 0.6}}]},
    'PopupClose': {'folder': 'UI', 'table': dict(UI, Volume=0.45),
                   'clips': [{'name': 'PopupClose', 'recipe': {
                       'wave': 'sine', 'freq': 800, 'slide': -4, 'attack': 0.003, 'sustain': 0.03,
                       'decay': 0.1, 'gain': 0.6}}]},
    'LosePopupShow': {'folder': 'UI', 'table': dict(UI, Volume=0.6),
                      'clips': [{'name': 'Defeat', 'recipe': {
                          'wave': 'triangle', 'freq': 392, 'attack': 0.005, 'sustain': 0.1, 'decay': 0.35,
                          'repeat': [3, 0.25], 'jump': [0.25, 0.84], 'gain': 0.6}}]},
    'FlagChange': {'folder': 'Campaign', 'table': dict(LOOP, Volume=0.35, OverrideSpatialBlend=True, SpatialBlend=0),
                   'clips': [{'name': 'FlagRope', 'recipe': {
                       'wave': 'noise', 'freq': 900, 'attack': 0.02, 'sustain': 1.0, 'decay': 0.05,
                       'tremolo': [0.7, 5], 'lowpass': 2500, 'highpass': 300, 'loop': True, 'gain': 0.5}}]},
    'WinPopupShow': {'folder': 'UI', 'table': dict(UI, Volume=0.6),
                     'clips': [{'name': 'WinFanfare', 'recipe': chime(523, 4, 0.1, wave='triangle', decay=0.45)}]},
    'LuckyShot': {'folder': 'Player', 'table': {'Volume': 0.6, 'OverrideSpatialBlend': True, 'SpatialBlend': 0},
                  'clips': [{'name': 'LuckyShot', 'recipe': {
                      'wave': 'square', 'freq': 1320, 'duty': 0.25, 'attack': 0.001, 'sustain': 0.05,
                      'decay': 0.35, 'vibrato': [0.04, 20], 'repeat': [2, 0.09], 'jump': [0.09, 1.5],
                      'gain': 0.5}}]},
    'BasicPopupShow': {'folder': 'UI', 'table': dict(UI, Volume=0.45),
                       'clips': [{'name': 'PopupShow', 'recipe': {
                           'wave': 'sine', 'freq': 600, 'slide': 2.5, 'attack': 0.003, 'sustain': 0.04,
                           'decay': 0.12, 'gain': 0.6}}]},
}

MUSIC = {'OverrideSpatialBlend': True, 'SpatialBlend': 0, 'Priority': HIGH, 'LoopMusic': True, 'Volume': 0.4}
SOUNDS.update({
    'MusicAttack1': {'folder': 'Music', 'table': dict(MUSIC, AttackMusic=True, LoopTimes=[2, 3]),
                     'clips': [music('Attack1')]},
    'MusicAttack2': {'folder': 'Music', 'table': dict(MUSIC, AttackMusic=True, LoopTimes=[2, 3]),
                     'clips': [music('Attack2')]},
    'MusicAttack3': {'folder': 'Music', 'table': dict(MUSIC, AttackMusic=True, LoopTimes=[2, 3]),
                     'clips': [music('Attack3')]},
    'MusicNoAttack1': {'folder': 'Music', 'table': dict(MUSIC, NoAttackMusic=True, LoopTimes=[2, 3], Volume=0.3),
                       'clips': [music('Calm1')]},
    'MusicNoAttack2': {'folder': 'Music', 'table': dict(MUSIC, NoAttackMusic=True, LoopTimes=[2, 3], Volume=0.3),
                       'clips': [music('Calm2')]},
})
