// Starting Debian's Chromium under puppeteer-core for the browser tests and the frame benchmark.
import puppeteer from 'puppeteer-core';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { serve } from './serve.mjs';

export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

export function chromiumPath() {
  for (const p of [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser']) {
    if (p && fs.existsSync(p)) return p;
  }
  throw new Error('no Chromium found: run scripts/setup-web (or set CHROMIUM)');
}

/// A headless Chromium with a profile folder of its own (IndexedDB lives there across restarts).
export async function launch(profileDir) {
  const args = ['--headless=new', '--mute-audio', '--disable-dev-shm-usage', '--autoplay-policy=no-user-gesture-required',
                '--disable-gpu', '--no-first-run', '--no-default-browser-check'];
  // Chromium refuses to run as root with its sandbox.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, userDataDir: profileDir,
                            protocolTimeout: 120000 });
}

/// Serves the browser build in `site` and starts a Chromium with a fresh profile; both go when the
/// test `t` ends. Fails plainly when there is no build.
export async function openSite(t, site) {
  if (!fs.existsSync(path.join(site, 'index.html'))) throw new Error(`no browser build in ${site}: run scripts/web build`);
  const server = await serve(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hatchfield-chromium-'));
  const browser = await launch(profile);
  t.after(async () => {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  });
  return { browser, server, profile };
}
