// Serves the browser build on this machine: node tests/web/serve.mjs [DIR] [--port N] [--lan].
// Listens on all of the machine's addresses only when asked (--lan), so a phone on the same
// network can open it; otherwise on 127.0.0.1.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import url from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
};

export function serve(root, port = 0, host = '127.0.0.1') {
  root = path.resolve(root);
  const server = http.createServer((req, res) => {
    let file;
    try {
      const name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
      file = path.normalize(path.join(root, name === '/' ? 'index.html' : name));
    } catch {
      res.writeHead(400).end('bad request');
      return;
    }
    // Nothing outside the site folder, whatever the address says.
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(403).end('forbidden');
      return;
    }
    fs.readFile(file, (err, data) => {
      if (err) {
        res.writeHead(404).end('not found');
        return;
      }
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                           'Cache-Control': 'no-cache' });
      res.end(data);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (process.argv[1] === url.fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const lan = args.includes('--lan');
  const portAt = args.indexOf('--port');
  const port = portAt >= 0 ? Number(args[portAt + 1]) : 8080;
  const dir = args.find((a, i) => !a.startsWith('--') && (portAt < 0 || i !== portAt + 1)) || 'build/web/site';
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error(`serve: --port wants a number from 0 to 65535, not '${args[portAt + 1]}'`);
    process.exit(2);
  }
  const server = await serve(dir, port, lan ? '0.0.0.0' : '127.0.0.1');
  const p = server.address().port;
  console.log(`Hatchfield is served at http://localhost:${p}/ (Ctrl+C stops it)`);
  if (lan) {
    for (const list of Object.values(os.networkInterfaces())) {
      for (const a of list) if (a.family === 'IPv4' && !a.internal) console.log(`  on a phone on the same network: http://${a.address}:${p}/`);
    }
  }
}
