// The browser build in headless Chromium, touched as a phone would be: the page loads, a tap
// starts the game, a finger dragged over the canvas walks the soldier (a second finger lands
// on the way), the game sees the finger where it is (at twice the pixel density, and in
// landscape between the bars), the run logs no error, and a reload keeps the save, even one
// made while the previous page was still copying it into IndexedDB.
//   node browser-test.mjs SITE_FOLDER     (BROWSER_TEST_VERBOSE=1 shows what the page logs)
// Chromium draws WebGL 2 with SwiftShader, its software renderer; no GPU is needed.
import {spawn, execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, '..', '..', 'build', 'web', 'src', 'main'));
// A phone's screen: 360x640 CSS pixels at twice the density, so that the canvas has 720x1280.
const width = 360, height = 640, density = 2;
// Game seconds are bounded, wall seconds too: SwiftShader on a loaded machine is slow.
const waitMs = 120000;

function fail(message) {
  console.error('browser-test: ' + message);
  process.exitCode = 1;
  throw new Error(message);
}

function findChromium() {
  for (const name of ['chromium-headless-shell', 'chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', 'command -v ' + name]).toString().trim();
    } catch {}
  }
  fail('no Chromium on PATH (scripts/setup installs it)');
}

// The project's own server on a free port of 127.0.0.1.
function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(here, '..', 'serve.py'), site, '--port', '0'],
                         {stdio: ['ignore', 'pipe', 'inherit']});
    server.stdout.on('data', chunk => {
      const m = /http:\/\/[^:]+:(\d+)\//.exec(chunk.toString());
      if (m) resolve({server, url: `http://127.0.0.1:${m[1]}/`});
    });
    server.on('exit', code => reject(new Error('the server stopped: ' + code)));
  });
}

async function main() {
  for (const f of ['index.html', 'game.js', 'game.wasm', 'game.data'])
    if (!fs.existsSync(path.join(site, f))) fail(`${site}/${f} is missing: build with scripts/web --build-only`);
  const {server, url} = await startServer();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'states-defence-chromium-'));
  const args = ['--headless', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
                '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--disable-background-timer-throttling',
                '--disable-renderer-backgrounding', '--mute-audio', '--autoplay-policy=user-gesture-required',
                `--window-size=${width},${height}`, `--user-data-dir=${profile}`];
  if (process.geteuid && process.geteuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: findChromium(), headless: true, args,
                                          userDataDir: profile, protocolTimeout: waitMs});
  const problems = [];
  try {
    const page = await browser.newPage();
    page.on('console', m => {
      const text = m.text();
      if (m.type() === 'error') problems.push('console error: ' + text);
      if (process.env.BROWSER_TEST_VERBOSE) console.log('page: ' + text);
    });
    page.on('pageerror', e => problems.push('page error: ' + e.message));
    const cdp = await page.createCDPSession();
    await page.setViewport({width, height, deviceScaleFactor: density, isMobile: true, hasTouch: true});
    await cdp.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});

    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map(([x, y, id]) => ({x, y, id, radiusX: 4, radiusY: 4, force: 1}))});
    const tap = async (x, y) => {
      await touch('touchStart', [[x, y, 1]]);
      await touch('touchEnd', []);
    };
    const report = () => page.evaluate(() => window.Module && window.Module.gameReport);
    const waitFor = (fn, arg, what) => page.waitForFunction(fn, {timeout: waitMs, polling: 100}, arg)
                                           .catch(() => fail('timed out waiting for ' + what));
    const startGame = async () => {
      await waitFor(() => document.getElementById('message').textContent === 'Tap to play', null, 'the tap prompt');
      await tap(width / 2, height / 2);
      await waitFor(() => document.getElementById('cover').classList.contains('hidden'), null, 'the game to start');
    };
    const readSave = () => page.evaluate(() => {
      try {
        return window.Module.FS.readFile(window.Module.dataFolder + '/Saves/Save.txt', {encoding: 'utf8'});
      } catch {
        return null;
      }
    });

    await page.goto(url + '?seed=1&no-ads', {waitUntil: 'load'});
    await startGame();
    // The loading scene gives way to the battle: the soldier exists and the game's clock runs.
    await waitFor(() => {
      const r = window.Module.gameReport;
      return r && r.soldier && r.gameSeconds > 4;
    }, null, 'the soldier on the battlefield');
    const before = await report();
    const wallStart = Date.now(), framesStart = before.frames;

    // One finger dragged up from the middle (the soldier walks "up" the screen), a second
    // finger landing and lifting on the way; then held a moment before it lifts.
    const x = width / 2, y0 = height * 0.65, y1 = height * 0.45;
    await touch('touchStart', [[x, y0, 1]]);
    for (let i = 1; i <= 20; ++i) {
      await touch('touchMove', [[x, y0 + (y1 - y0) * i / 20, 1]]);
      await new Promise(r => setTimeout(r, 30));
    }
    // The game sees the finger where it is, in the canvas's pixels with y up (the page has
    // the game's portrait aspect, so the viewport is the whole canvas).
    const x2 = width * 0.8, y2 = height * 0.2;
    const expect = (touches, fingers, what) => {
      if (!touches || touches.length !== fingers.length)
        fail(`${what}: the game saw ${JSON.stringify(touches)} for ${fingers.length} finger(s)`);
      fingers.forEach(([fx, fy], i) => {
        const [id, tx, ty] = touches[i];
        const want = [fx * density, (height - fy) * density];
        if (id !== i || Math.abs(tx - want[0]) > 2 || Math.abs(ty - want[1]) > 2)
          fail(`${what}: finger ${i} at ${JSON.stringify(want)} came as ${JSON.stringify(touches[i])}`);
      });
    };
    const nextReport = async () => {
      const frames = (await report()).frames;
      await waitFor(n => window.Module.gameReport.frames > n, frames, 'the next report');
      return report();
    };
    // The game plays with one finger (multi-touch is off): a second finger landing on the way
    // changes nothing, and the first still walks the soldier once it has lifted.
    await touch('touchStart', [[x, y1, 1], [x2, y2, 2]]);
    expect((await nextReport()).touches, [[x, y1]], 'a second finger down');
    // A touch list without the second finger lifts it alone (touchEnd would lift both).
    await touch('touchMove', [[x, y1, 1]]);
    expect((await nextReport()).touches, [[x, y1]], 'the second finger lifted');
    const held = Date.now();
    await waitFor(frames => window.Module.gameReport.frames > frames + 60, (await report()).frames,
                  '60 frames with the finger held');
    await touch('touchEnd', []);
    const heldMs = Date.now() - held;
    await waitFor(frames => window.Module.gameReport.frames > frames + 30, (await report()).frames, 'the frames after');
    const after = await report();
    const moved = Math.hypot(after.soldier[0] - before.soldier[0], after.soldier[2] - before.soldier[2]);
    const frameMs = (Date.now() - wallStart) / Math.max(1, after.frames - framesStart);
    console.log(`browser-test: soldier moved ${moved.toFixed(2)} m in ${heldMs} ms held; ` +
                `${(1000 / frameMs).toFixed(1)} frames/s (${frameMs.toFixed(1)} ms a frame, ` +
                `game median ${after.frameMsMedian.toFixed(2)} ms) at ${width}x${height} x${density}`);
    if (!(moved > 1)) fail(`the drag did not walk the soldier: ${JSON.stringify(before.soldier)} -> ` +
                           JSON.stringify(after.soldier));
    if (after.errors !== 0) fail(`the run logged ${after.errors} error(s)`);

    // Turned to landscape, the game keeps its portrait view between bars: a finger in the
    // middle of the screen is in the middle of the game's view, in the view's own pixels.
    await page.setViewport({width: height, height: width, deviceScaleFactor: density, isMobile: true, hasTouch: true});
    const drawable = [height * density, width * density];
    const scale = Math.min(drawable[0] / 720, drawable[1] / 1280);
    const view = [Math.round(720 * scale), Math.round(1280 * scale)];
    const origin = [Math.floor((drawable[0] - view[0]) / 2), Math.floor((drawable[1] - view[1]) / 2)];
    await waitFor(w => window.Module.gameReport.screen[0] === w, view[0], 'the landscape screen');
    const [cx, cy] = [height / 2, width / 2];
    await touch('touchStart', [[cx, cy, 1]]);
    const landscape = await nextReport();
    await touch('touchEnd', []);
    const want = [cx * density - origin[0], view[1] - (cy * density - origin[1])];
    const seen = landscape.touches && landscape.touches[0];
    if (!seen || Math.abs(seen[1] - want[0]) > 2 || Math.abs(seen[2] - want[1]) > 2)
      fail(`in landscape a finger at ${JSON.stringify(want)} of the view came as ${JSON.stringify(seen)}`);
    if (process.env.BROWSER_TEST_VERBOSE) console.log(`landscape: ${JSON.stringify(want)} -> ${JSON.stringify(seen)}`);
    await page.setViewport({width, height, deviceScaleFactor: density, isMobile: true, hasTouch: true});

    // The save as the game wrote it, copied into IndexedDB.
    await waitFor(() => {
      const s = window.Module.storeSync;
      return s && s.done > 0 && !s.running && !s.again;
    }, null, 'the save to reach IndexedDB');
    const saved = await readSave();
    if (!saved) fail('the game wrote no save');

    // A reload brings it back before the game starts.
    await page.reload({waitUntil: 'load'});
    await waitFor(() => document.getElementById('message').textContent === 'Tap to play', null, 'the tap prompt');
    const reloaded = await readSave();
    if (reloaded !== saved) fail('the save after a reload differs from the one before it');

    // The game starts on it and writes it again; the page reloads the moment the copy into
    // IndexedDB begins. What comes back is a whole save: the old one or the new one.
    await page.evaluate(() => {
      const fileSystem = window.Module.FS, syncfs = fileSystem.syncfs;
      fileSystem.syncfs = function (populate) {
        const result = syncfs.apply(this, arguments);
        if (!populate) {
          sessionStorage.setItem('written', fileSystem.readFile(window.Module.dataFolder + '/Saves/Save.txt',
                                                                {encoding: 'utf8'}));
          location.reload();
        }
        return result;
      };
    });
    await tap(width / 2, height / 2);
    await page.waitForNavigation({waitUntil: 'load', timeout: waitMs}).catch(() => fail('no reload during the write'));
    const written = await page.evaluate(() => sessionStorage.getItem('written'));
    await waitFor(() => document.getElementById('message').textContent === 'Tap to play', null, 'the tap prompt');
    const third = await readSave();
    if (third !== saved && third !== written)
      fail('a reload during a write left a save that is neither the old nor the new one');
    JSON.parse(third);
    await startGame();
    await waitFor(() => {
      const r = window.Module.gameReport;
      return r && r.soldier && r.frames > 60;
    }, null, 'the game on the reloaded save');
    const last = await report();
    if (last.errors !== 0) fail(`the run on the reloaded save logged ${last.errors} error(s)`);
    const unreadable = await page.evaluate(() => window.Module.FS.readdir(window.Module.dataFolder + '/Saves'));
    if (unreadable.some(name => name !== '.' && name !== '..' && name !== 'Save.txt'))
      fail('the game set the save aside: ' + unreadable.join(' '));
    if (problems.length) fail(problems.join('\n'));
    console.log('browser-test: 1 passed, 0 failed');
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().catch(e => {
  if (!process.exitCode) console.error('browser-test: ' + (e && e.stack || e));
  console.log('browser-test: 0 passed, 1 failed');
  process.exitCode = 1;
});
