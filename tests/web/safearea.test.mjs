// A phone's notch and home bar as the page reports them (env(safe-area-inset-*), here set through
// the browser's emulation): the game's counters and buttons move clear of them, as with
// --safe-area on the desktop. Needs build/web/site (scripts/web build) and Chromium.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import url from 'node:url';

import { openSite, PHONE } from './browser.mjs';
import { sleep, waitFor, waitForGame } from './page.mjs';

const here = path.dirname(url.fileURLToPath(import.meta.url));
const site = process.env.HF_WEB_SITE || path.join(here, '..', '..', 'build', 'web', 'site');

test('the page\'s safe-area insets keep the village\'s screen clear of the notch, also when they change', { timeout: 180000 }, async (t) => {
  const { browser, server } = await openSite(t, site);
  const address = `http://127.0.0.1:${server.address().port}/?scene=Village&set-pref=Tutorial=1`;

  // Where the top counter and the bottom row stand, in CSS pixels, on a phone with these insets.
  async function layout(insets) {
    const page = await browser.newPage();
    await page.setViewport(PHONE);
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
    await page.goto(address);
    await waitForGame(page);
    const top = await waitFor(page, 'MoneyCounter', 30000);
    const bottom = await waitFor(page, 'MapButton', 30000);
    await page.close();
    return { top: top.y, bottom: bottom.y };
  }
  const plain = await layout({});
  const notched = await layout({ top: 47, bottom: 34 });
  // A page whose insets change while it plays (a turned phone) moves the screen on show.
  {
    const page = await browser.newPage();
    await page.setViewport(PHONE);
    await page.goto(address);
    await waitForGame(page);
    await waitFor(page, 'MoneyCounter', 30000);
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34 } });
    await page.evaluate(() => window.dispatchEvent(new Event('resize')));
    await sleep(300);
    const top = (await waitFor(page, 'MoneyCounter')).y;
    await page.close();
    assert.ok(Math.abs(top - notched.top) < 2, `the counter follows the new insets (${top}, ${notched.top} from the start)`);
  }
  // The canvas fills this viewport's height: the insets reach it whole. The HUD's own top margin
  // takes the first part of the notch.
  const down = notched.top - plain.top;
  assert.ok(down > 15 && down < 47, `the counter moves down, by less than the notch (${plain.top} -> ${notched.top})`);
  assert.ok(Math.abs(plain.bottom - notched.bottom - 34) < 2,
            `the bottom row moves 34 points up (${plain.bottom} -> ${notched.bottom})`);
});
