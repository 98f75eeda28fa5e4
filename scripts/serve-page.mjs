// Serves the built page (build/web) over HTTP with the types browsers insist on (wasm
// streams only as application/wasm; text says it is UTF-8). Loopback unless told a host.
// A file named by its content's hash is kept by browsers for a year; the page and its
// service worker are asked again on every visit (a 304 when unchanged). Each file goes in
// the best precompressed copy the browser accepts (brotli, then gzip).
//
//   node scripts/serve-page.mjs [--host ADDR] [--port N] [--root DIR]

import {createHash} from 'node:crypto';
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
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.png': 'image/png',
};
const encodings = [{name: 'br', suffix: '.br'}, {name: 'gzip', suffix: '.gz'}];
/// finish-page.mjs names files "name.<16 hex digits>.ext".
const hashedName = /\.[0-9a-f]{16}\.[a-z]+$/;

function sizeOf(file) {
  try {
    const stat = statSync(file);
    return stat.isFile() ? stat : null;
  } catch {
    return null;
  }
}

/// The encodings `header` (Accept-Encoding) allows, by name; q=0 refuses one.
function acceptedEncodings(header = '') {
  const accepted = new Set();
  for (const part of header.split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) accepted.add(name);
  }
  return accepted;
}

/// Starts serving `root`; resolves to {url, server} once it listens (port 0: any free one).
/// `server.sentBytes()` counts what went out on every connection, headers included.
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
    const stat = sizeOf(file);
    if (!stat) {
      response.writeHead(404, {'Content-Type': 'text/plain; charset=utf-8'}).end('not found\n');
      return;
    }
    const accepted = acceptedEncodings(request.headers['accept-encoding']);
    let sent = {file, size: stat.size, encoding: null};
    for (const {name, suffix} of encodings) {
      const copy = accepted.has(name) && sizeOf(file + suffix);
      if (copy) {
        sent = {file: file + suffix, size: copy.size, encoding: name};
        break;
      }
    }
    const immutable = hashedName.test(file);
    // The file's identity for revalidation: its size and time, per encoding.
    const tag = `"${createHash('sha1').update(`${stat.size}-${stat.mtimeMs}-${sent.encoding}`)
      .digest('hex').slice(0, 20)}"`;
    const headers = {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Cache-Control': immutable ? 'public, max-age=31536000, immutable' : 'no-cache',
      'ETag': tag,
      'Vary': 'Accept-Encoding',
      'X-Content-Type-Options': 'nosniff',
    };
    if (sent.encoding) headers['Content-Encoding'] = sent.encoding;
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    response.writeHead(200, {...headers, 'Content-Length': sent.size});
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    createReadStream(sent.file).pipe(response);
  });
  const sockets = new Set();
  let closedBytes = 0;
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => {
      closedBytes += socket.bytesWritten;
      sockets.delete(socket);
    });
  });
  server.sentBytes = () => closedBytes + [...sockets].reduce((sum, s) => sum + s.bytesWritten, 0);
  /// Ends every open connection too: the network is gone, not just quiet.
  server.cut = () => new Promise((resolveClosed) => {
    server.close(() => resolveClosed());
    for (const socket of sockets) socket.destroy();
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
