// The page's server: each file in the best precompressed copy the browser accepts, hashed
// files kept for good, the page asked again every visit (304 when unchanged), and nothing
// outside the page's folder.

import assert from 'node:assert/strict';
import {request} from 'node:http';
import {readFileSync, readdirSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';
import {brotliDecompressSync, gunzipSync} from 'node:zlib';

import {servePage} from '../../scripts/serve-page.mjs';
import {pageDir} from './support.mjs';

let served;
before(async () => {
  served = await servePage({root: pageDir});
});
after(() => served?.server.cut());

/// GET `path` with `headers`: {status, headers, body}.
function get(path, headers = {}) {
  return new Promise((resolve, reject) => {
    // The path goes as written: no URL parsing that would tidy it first.
    const {hostname, port} = new URL(served.url);
    const req = request({hostname, port, path: path.startsWith('/') ? path : `/${path}`, headers},
                        (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({status: response.statusCode, headers: response.headers,
                                         body: Buffer.concat(chunks)}));
    });
    req.on('error', reject);
    req.end();
  });
}

const wasm = readdirSync(pageDir).find((f) => /^drilltrain\.[0-9a-f]{16}\.wasm$/.test(f));

describe('serving the page', () => {
  test('sends the best copy the browser accepts, the same bytes once unpacked', async () => {
    const plain = readFileSync(join(pageDir, wasm));
    const cases = [
      {accept: 'gzip, deflate, br', encoding: 'br', unpack: brotliDecompressSync},
      {accept: 'gzip', encoding: 'gzip', unpack: gunzipSync},
      {accept: 'br;q=0, gzip', encoding: 'gzip', unpack: gunzipSync},
      {accept: '', encoding: undefined, unpack: (b) => b},
    ];
    for (const {accept, encoding, unpack} of cases) {
      const reply = await get(wasm, {'accept-encoding': accept});
      assert.equal(reply.status, 200, accept);
      assert.equal(reply.headers['content-encoding'], encoding, accept);
      assert.equal(reply.headers['content-type'], 'application/wasm');
      assert.equal(reply.headers.vary, 'Accept-Encoding');
      assert.equal(Number(reply.headers['content-length']), reply.body.length);
      assert.ok(unpack(reply.body).equals(plain), accept);
    }
  });

  test('keeps hashed files for good and has the page asked again', async () => {
    const hashed = await get(wasm);
    assert.match(hashed.headers['cache-control'], /max-age=31536000.*immutable/);
    for (const path of ['drilltrain.html', '/', 'service-worker.js']) {
      const page = await get(path, {'accept-encoding': 'br'});
      assert.equal(page.status, 200, path);
      assert.equal(page.headers['cache-control'], 'no-cache', path);
      const again = await get(path, {'accept-encoding': 'br', 'if-none-match': page.headers.etag});
      assert.equal(again.status, 304, path);
      assert.equal(again.body.length, 0, path);
    }
  });

  test('refuses what lies outside the page folder and names no missing file', async () => {
    assert.equal((await get('/..%2f..%2fpackage.json')).status, 403);
    assert.equal((await get('/../../package.json')).status, 404);  // tidied to /package.json
    assert.equal((await get('/no-such-file.js')).status, 404);
    assert.equal((await get('/%E0%A4%A')).status, 400);
  });
});
