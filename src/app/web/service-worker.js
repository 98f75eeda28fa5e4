// The page's service worker: it keeps one build's files, so that the game starts with no
// network after a first visit, and trades them for a new build's as a whole, never a mix.
// A build is what its page names (dtPage in drilltrain.html: its id and the files it
// keeps); every page fetched from the network is checked for a build newer than the kept
// one, so a new build is kept from its first visit on, whatever the browser's own checks
// for a new worker do.

const PAGE = 'drilltrain.html';
const PREFIX = 'drilltrain-';

/// The build a page's text names: {build, keep}, or null for a page without one.
function buildOf(text) {
  const found = /var dtPage = (\{.*\});/.exec(text);
  if (!found) return null;
  const page = JSON.parse(found[1]);
  return page.build && Array.isArray(page.keep) ? page : null;
}

/// Keeps the build of the page `response`, unless it is kept already; then drops every
/// other build. A build half kept is dropped, so that what is kept is always whole.
async function keep(response) {
  const text = await response.text();
  const page = buildOf(text);
  if (!response.ok || !page) return;
  const name = PREFIX + page.build;
  const kept = await caches.keys();
  if (!kept.includes(name) || !(await (await caches.open(name)).match(PAGE))) {
    const cache = await caches.open(name);
    try {
      // The files carry their content's hash in their names: never a stale copy.
      await cache.addAll(page.keep);
      // The page goes in last: it marks the build as whole.
      await cache.put(PAGE, new Response(text, {headers: response.headers}));
    } catch (error) {
      await caches.delete(name);
      throw error;
    }
  }
  for (const key of await caches.keys()) {
    if (key !== name && key.startsWith(PREFIX)) await caches.delete(key);
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    await keep(await fetch(PAGE, {cache: 'no-cache'}));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    // The network first, so that a new build shows at once (and is kept for the next
    // visit); the kept build's page when there is no network.
    event.respondWith((async () => {
      try {
        const response = await fetch(request);
        event.waitUntil(keep(response.clone()).catch(() => {}));
        return response;
      } catch {
        return (await caches.match(PAGE)) || Response.error();
      }
    })());
    return;
  }
  event.respondWith((async () => {
    const cached = await caches.match(request, {ignoreSearch: true});
    return cached || fetch(request);
  })());
});
