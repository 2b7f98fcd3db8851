// Driving the game's page: waiting for objects by name and tapping them through the touchscreen,
// as a finger would.
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/// Waits until the game runs in `page` (its main has started and drawn a frame).
export async function waitForGame(page, timeoutMs = 60000) {
  const end = Date.now() + timeoutMs;
  let last = 'no page yet';
  for (;;) {
    try {
      last = await page.evaluate(() => (typeof Module !== 'undefined' && Module._hf_frame_ms ? Module._hf_frame_ms() : 'not started'));
      if (typeof last === 'number' && last > 0) return;
    } catch (e) {
      last = e.message;  // the page is still navigating
    }
    if (Date.now() > end) throw new Error(`the game did not start within ${timeoutMs} ms (${last})`);
    await sleep(200);
  }
}

/// The CSS point of the active object `name`, or null.
export async function locate(page, name) {
  return page.evaluate((n) => {
    if (!Module.ccall('hf_locate', 'number', ['string'], [n])) return null;
    const c = document.getElementById('game'), r = c.getBoundingClientRect();
    return { x: r.left + Module._hf_located_x() * r.width / c.width, y: r.top + Module._hf_located_y() * r.height / c.height };
  }, name);
}

export async function waitFor(page, name, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const p = await locate(page, name);
    if (p) return p;
    if (Date.now() > end) throw new Error(`no object named ${name} appeared within ${timeoutMs} ms`);
    await sleep(100);
  }
}

export async function tap(page, name, timeoutMs) {
  const p = await waitFor(page, name, timeoutMs);
  await page.touchscreen.tap(p.x, p.y);
  return p;
}

export const money = (page) => page.evaluate(() => Module._hf_money());
