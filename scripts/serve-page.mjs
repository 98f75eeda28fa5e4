// Serves the built page (build/web) over HTTP with the types browsers insist on (wasm
// streams only as application/wasm; text says it is UTF-8). Loopback unless told a host.
//
//   node scripts/serve-page.mjs [--host ADDR] [--port N] [--root DIR]

import {createServer} from 'node:http';
import {createReadStream, statSync} from 'node:fs';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {fileURLToPath} from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json; charset=utf-8',
  '.png': 'image/png',
};

/// Starts serving `root`; resolves to {url, server} once it listens (port 0: any free one).
export function servePage({root, host = '127.0.0.1', port = 0}) {
  const base = resolve(root);
  const server = createServer((request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://page').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    const file = normalize(join(base, path === '/' ? '/drilltrain.html' : path));
    if (file !== base && !file.startsWith(base + sep)) {
      response.writeHead(403).end();
      return;
    }
    let size = 0;
    try {
      const stat = statSync(file);
      if (!stat.isFile()) throw new Error('not a file');
      size = stat.size;
    } catch {
      response.writeHead(404, {'Content-Type': 'text/plain; charset=utf-8'}).end('not found\n');
      return;
    }
    response.writeHead(200, {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Content-Length': size,
      'Cache-Control': 'no-cache',
    });
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    createReadStream(file).pipe(response);
  });
  return new Promise((resolvePromise, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const address = server.address();
      const shownHost = address.family === 'IPv6' ? `[${address.address}]` : address.address;
      resolvePromise({url: `http://${shownHost}:${address.port}/`, server});
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const options = {root: join(fileURLToPath(new URL('..', import.meta.url)), 'build', 'web')};
  const args = process.argv.slice(2);
  for (let i = 0; i < args.length; i++) {
    const value = args[i + 1];
    if (args[i] === '--host' && value) options.host = args[++i];
    else if (args[i] === '--port' && /^\d+$/.test(value || '')) options.port = Number(args[++i]);
    else if (args[i] === '--root' && value) options.root = args[++i];
    else {
      console.error(`serve-page: unknown argument '${args[i]}'`);
      process.exit(2);
    }
  }
  const {url} = await servePage(options);
  console.log(`Serving the game at ${url}drilltrain.html (Ctrl-C stops)`);
}
