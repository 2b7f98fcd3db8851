// The browser build in Debian's Chromium on a phone-sized touch screen: a fresh start taps through
// to the first battle, buys an egg, and after a reload the money spent is still spent (the saves
// went to IndexedDB). Needs build/web/site (scripts/web build) and Chromium (scripts/setup-web).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import url from 'node:url';

import { openSite, PHONE } from './browser.mjs';
import { money, sleep, tap, waitFor, waitForGame } from './page.mjs';

const here = path.dirname(url.fileURLToPath(import.meta.url));
const site = process.env.HF_WEB_SITE || path.join(here, '..', '..', 'build', 'web', 'site');
const screenshot = process.env.HF_WEB_SCREENSHOT;  // where to save the battle's picture, if asked

test('a fresh start plays on a phone and keeps its money across a reload', { timeout: 180000 }, async (t) => {
  const { browser, server } = await openSite(t, site);
  const errors = [], log = [];
  const page = await browser.newPage();
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => log.push(m.text()));
  // What the page said helps when it does not start.
  const started = (what) => waitForGame(page).catch((e) => {
    throw new Error(`${what}: ${e.message}; the page's log:\n${log.slice(-30).join('\n')}`);
  });
  await page.setViewport(PHONE);
  const address = `http://127.0.0.1:${server.address().port}/`;
  await page.goto(address);
  await started('the first load');

  // Splash, level selector, then the tutorial's battle, whose first step is a tap on the spawner.
  await waitFor(page, 'SpawnerSlot0', 30000);
  await sleep(2500);  // the opening curtain takes taps until it has drawn back
  const before = await money(page);
  await tap(page, 'SpawnerSlot0');
  let spent = before;
  for (let i = 0; i < 50 && spent >= before; i++) {
    await sleep(200);
    spent = await money(page);
  }
  assert.ok(spent < before, `buying an egg costs money (${before} before, ${spent} after)`);
  if (screenshot) {
    await sleep(500);
    await page.screenshot({ path: screenshot });
  }

  // What a closed tab keeps: the page writes to IndexedDB on hiding and every few seconds.
  await sleep(3000);
  log.length = 0;
  await page.reload();
  await started('the reload');
  assert.equal(await money(page), spent, 'the money after the reload is the money before it');
  assert.deepEqual(errors, [], 'the page raised no errors');
});
