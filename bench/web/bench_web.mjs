// The browser build's figures: frame work in Chromium during a battle at the desktop window's size
// and on a phone screen at 2x and 3x density (each held fixed), the world drawn with WebGL 2 and on
// the CPU, and the download size, gzipped.
// Run through `scripts/web bench`; prints one table. Not a test: nothing here passes or fails.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import url from 'node:url';
import zlib from 'node:zlib';

import { launch } from '../../tests/web/browser.mjs';
import { sleep, tap, waitFor, waitForGame } from '../../tests/web/page.mjs';
import { serve } from '../../tests/web/serve.mjs';

const root = path.resolve(path.dirname(url.fileURLToPath(import.meta.url)), '..', '..');
const site = path.join(root, 'build', 'web', 'site');
const SAMPLE_SECONDS = Number(process.env.HF_BENCH_SECONDS || 6);

const screens = [
  { name: '450x975 at 1x', width: 450, height: 975, density: 1, mobile: false },
  { name: '390x844 at 2x', width: 390, height: 844, density: 2, mobile: true },
  { name: '390x844 at 3x', width: 390, height: 844, density: 3, mobile: true },
];

async function measure(browser, port, s, renderer) {
  const page = await browser.newPage();
  await page.setViewport({ width: s.width, height: s.height, deviceScaleFactor: s.density, isMobile: s.mobile,
                           hasTouch: true });
  await page.goto(`http://127.0.0.1:${port}/?density=${s.density}&renderer=${renderer}&scene=Level_1&set-pref=Tutorial=1&set-pref=money=5000`);
  await waitForGame(page);
  // A battle under way: eggs bought and hatched, creatures on the lane.
  await waitFor(page, 'StartButton');
  await tap(page, 'StartButton');
  for (let i = 0; i < 4; i++) {
    await tap(page, 'SpawnerSlot0');
    await sleep(300);
  }
  await sleep(2000);
  const result = await page.evaluate(async (seconds) => {
    const work = [];
    let frames = 0;
    const start = performance.now();
    await new Promise((done) => {
      (function tick() {
        frames++;
        work.push(Module._hf_last_frame_ms());
        if (performance.now() - start < seconds * 1000) requestAnimationFrame(tick); else done();
      })();
    });
    work.sort((a, b) => a - b);
    const c = document.getElementById('game');
    return { fps: frames / ((performance.now() - start) / 1000), median: work[work.length >> 1],
             p95: work[Math.floor(work.length * 0.95)], pixels: `${c.width}x${c.height}`,
             world: Module._hf_world_on_gpu() ? 'WebGL 2' : 'CPU' };
  }, SAMPLE_SECONDS);
  await page.close();
  return result;
}

function downloadSize() {
  const files = fs.readdirSync(site).filter((f) => f !== 'index.html');
  let raw = 0, gz = 0;
  const rows = files.map((f) => {
    const data = fs.readFileSync(path.join(site, f));
    const z = zlib.gzipSync(data, { level: 9 }).length;
    raw += data.length;
    gz += z;
    return `  ${f.padEnd(20)} ${(data.length / 1024).toFixed(0).padStart(6)} KiB  ${(z / 1024).toFixed(0).padStart(6)} KiB gzipped`;
  });
  return { rows, raw, gz };
}

if (!fs.existsSync(path.join(site, 'index.html'))) {
  console.error(`no browser build in ${site}: run scripts/web build`);
  process.exit(1);
}
const server = await serve(site);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hatchfield-bench-'));
const browser = await launch(profile);
try {
  console.log(`Frame work in Chromium (${os.cpus()[0].model.trim()}), a battle under way, ${SAMPLE_SECONDS} s each:`);
  console.log('  screen           world     canvas       frames/s   work median   work p95');
  for (const s of screens) {
    for (const renderer of ['gpu', 'cpu']) {
      const r = await measure(browser, server.address().port, s, renderer);
      console.log(`  ${s.name.padEnd(16)} ${r.world.padEnd(9)} ${r.pixels.padEnd(12)} ${r.fps.toFixed(1).padStart(8)}   ${r.median.toFixed(2).padStart(8)} ms   ${r.p95.toFixed(2).padStart(6)} ms`);
    }
  }
  const size = downloadSize();
  console.log('Download:');
  for (const row of size.rows) console.log(row);
  console.log(`  in all              ${(size.raw / 1024).toFixed(0).padStart(6)} KiB  ${(size.gz / 1024).toFixed(0).padStart(6)} KiB gzipped`);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
