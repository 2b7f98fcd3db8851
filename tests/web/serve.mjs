// Serves the browser build (build/web/site) on this machine: node tests/web/serve.mjs DIR [PORT].
// Listens on all of the machine's addresses only when asked (--lan), so a phone on the same
// network can open it; otherwise on 127.0.0.1.
import http from 'node:http';
import fs from 'node:fs';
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
  const [dir = 'build/web/site', port = '8080'] = args.filter((a) => a !== '--lan');
  const server = await serve(dir, Number(port), lan ? '0.0.0.0' : '127.0.0.1');
  const p = server.address().port;
  console.log(`Hatchfield is served at http://localhost:${p}/`);
  if (lan) console.log(`On a phone on the same network: http://THIS-MACHINE'S-ADDRESS:${p}/`);
}
