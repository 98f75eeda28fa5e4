// Turns the page emscripten wrote into the one served: every file but the page itself
// under a name of its content's hash (so that browsers may keep it for good), a web app
// manifest with the game's icons, the service worker that keeps a build for offline
// starts, and a gzip and a brotli copy beside every file that compresses.
//
//   node scripts/finish-page.mjs --from DIR --to DIR
//
// DIR --from holds drilltrain.html, .js, .wasm and .data; --to is emptied and written.

import {createHash} from 'node:crypto';
import {mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync} from 'node:fs';
import {dirname, extname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const webSources = join(root, 'src', 'app', 'web');
const built = ['drilltrain.js', 'drilltrain.wasm', 'drilltrain.data'];
const icons = [192, 512];
export const workerName = 'service-worker.js';
const themeColour = '#171414';

function hashOf(bytes) {
  return createHash('sha256').update(bytes).digest('hex').slice(0, 16);
}

/// "drilltrain.js" with its bytes' hash: "drilltrain.0123456789abcdef.js".
function hashedName(name, bytes) {
  const extension = extname(name);
  return `${name.slice(0, -extension.length)}.${hashOf(bytes)}${extension}`;
}

function manifestOf(iconFiles) {
  return {
    name: 'drilltrain',
    short_name: 'drilltrain',
    description: '在卡牌格子上挖矿的单人触屏游戏',
    lang: 'zh-Hans',
    start_url: './drilltrain.html',
    scope: './',
    display: 'fullscreen',
    orientation: 'portrait',
    theme_color: themeColour,
    background_color: themeColour,
    // Painted edge to edge with the car inside the middle circle: whole as it is, and
    // whole under any mask a home screen lays over it.
    icons: iconFiles.flatMap(({size, file}) => ['any', 'maskable'].map((purpose) => ({
      src: file, sizes: `${size}x${size}`, type: 'image/png', purpose,
    }))),
  };
}

/// Writes `bytes` as `name` into `to`, with .gz and .br copies when `compress`.
function write(to, name, bytes, compress) {
  writeFileSync(join(to, name), bytes);
  if (!compress) return;
  writeFileSync(join(to, `${name}.gz`), gzipSync(bytes, {level: 9}));
  writeFileSync(join(to, `${name}.br`), brotliCompressSync(bytes, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
      [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
      [constants.BROTLI_PARAM_LGWIN]: 24,
    },
  }));
}

/// Finishes the page in `from` into `to`; returns the build's id and its files by name.
export function finishPage({from, to}) {
  const files = {};
  const contents = {};
  for (const name of built) {
    const bytes = readFileSync(join(from, name));
    files[name] = hashedName(name, bytes);
    contents[files[name]] = bytes;
  }
  const iconFiles = icons.map((size) => {
    const bytes = readFileSync(join(webSources, 'icons', `icon-${size}.png`));
    const file = hashedName(`icon-${size}.png`, bytes);
    contents[file] = bytes;
    return {size, file};
  });
  const manifest = Buffer.from(JSON.stringify(manifestOf(iconFiles), null, 2) + '\n');
  const manifestFile = hashedName('drilltrain.webmanifest', manifest);
  contents[manifestFile] = manifest;

  // The build is the sum of its parts: any file changed is a new build.
  const build = hashOf(Object.keys(contents).sort().join('\n'));
  const page = {build, files, keep: Object.keys(contents).sort(), worker: workerName};
  const html = readFileSync(join(from, 'drilltrain.html'), 'utf8')
    .replace('var dtPage = {"build":"","files":{},"keep":[],"worker":""};',
             `var dtPage = ${JSON.stringify(page)};`)
    .replace('<!--@MANIFEST@-->', `<link rel="manifest" href="${manifestFile}">`)
    .replace(/src="drilltrain\.js"/, `src="${files['drilltrain.js']}"`);
  if (!html.includes(build) || !html.includes(manifestFile) ||
      !html.includes(`src="${files['drilltrain.js']}"`)) {
    throw new Error('finish-page: the page has lost a marker of src/app/web/shell.html');
  }
  // The worker reads each build's files from its page: it stays the same from build to
  // build, and browsers need not replace it for a new build to be kept.
  const worker = readFileSync(join(webSources, workerName));

  rmSync(to, {recursive: true, force: true});
  mkdirSync(to, {recursive: true});
  for (const [name, bytes] of Object.entries(contents)) {
    write(to, name, bytes, !name.endsWith('.png'));
  }
  write(to, 'drilltrain.html', Buffer.from(html), true);
  write(to, workerName, worker, true);
  return {build, files: {...files, manifest: manifestFile, icons: iconFiles.map((i) => i.file)}};
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name) => {
    const at = args.indexOf(name);
    return at >= 0 ? args[at + 1] : undefined;
  };
  const from = option('--from');
  const to = option('--to');
  if (!from || !to || args.length !== 4) {
    console.error('usage: node scripts/finish-page.mjs --from DIR --to DIR');
    process.exit(2);
  }
  const {build} = finishPage({from, to});
  const sizes = readdirSync(to).sort().map((name) => {
    const size = readFileSync(join(to, name)).length;
    return `${name} ${(size / 1024).toFixed(1)} KiB`;
  });
  console.log(`build ${build}:\n  ${sizes.join('\n  ')}`);
}
