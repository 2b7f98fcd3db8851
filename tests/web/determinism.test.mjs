// The same seeded game gives the same event log, byte for byte, on the desktop build and on the
// WebAssembly build under node. Needs the desktop program (HF_NATIVE, else build/ci, build/dev or
// build/release) and the web preset's build/web/src/app/hatchfield.js.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import url from 'node:url';

const root = path.resolve(path.dirname(url.fileURLToPath(import.meta.url)), '..', '..');
const wasm = path.join(root, 'build', 'web', 'src', 'app', 'hatchfield.js');

function nativeProgram() {
  const candidates = [process.env.HF_NATIVE, ...['ci', 'dev', 'release'].map((p) => path.join(root, 'build', p, 'src', 'app', 'hatchfield'))];
  const found = candidates.find((p) => p && fs.existsSync(p));
  assert.ok(found, 'no desktop build of hatchfield: build a preset (scripts/test) or set HF_NATIVE');
  return found;
}

function run(command, args, folder) {
  const events = path.join(folder, 'events.jsonl');
  execFileSync(command, [...args, '--data-dir', path.join(folder, 'data'), '--events', events],
               { stdio: ['ignore', 'ignore', 'pipe'], timeout: 240000, env: { ...process.env, LANG: 'en_US.UTF-8' } });
  return fs.readFileSync(events, 'utf8');
}

const cases = [
  { name: 'a fresh install through the tutorial', args: ['--seed', '7', '--levels', '5'] },
  { name: 'a finished tutorial with money to spend', args: ['--seed', '1234', '--levels', '4', '--set-pref', 'Tutorial=1',
                                                            '--set-pref', 'money=5000'] },
];

for (const c of cases) {
  test(`desktop and WebAssembly write the same event log: ${c.name}`, { timeout: 300000 }, (t) => {
    assert.ok(fs.existsSync(wasm), `no WebAssembly build in ${wasm}: run scripts/web build`);
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'hatchfield-determinism-'));
    t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
    const args = ['--headless', '--autoplay', ...c.args];
    fs.mkdirSync(path.join(folder, 'native'));
    fs.mkdirSync(path.join(folder, 'wasm'));
    const desktop = run(nativeProgram(), args, path.join(folder, 'native'));
    const web = run(process.execPath, ['--no-experimental-fetch', wasm, ...args], path.join(folder, 'wasm'));
    assert.ok(desktop.split('\n').length > 200, 'the run played enough to compare');
    assert.match(desktop, /"OnGameFinished"|"OnGameFailed"/, 'the run reached the end of a level');
    if (desktop !== web) {
      const a = desktop.split('\n'), b = web.split('\n');
      const i = a.findIndex((line, k) => line !== b[k]);
      assert.fail(`the logs part at line ${i + 1}:\n  desktop: ${a[i]}\n  wasm:    ${b[i]}`);
    }
  });
}
