// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the whole site in one versioned cache, so that after the first visit the page opens
// and works without a network. The build writes the version and the file list below.

const kCache = 'brelox-@VERSION@';
const kFiles = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache)
                      .then((cache) => cache.addAll(kFiles))
                      .then(() => self.skipWaiting()));
});

// An older version's cache goes once this one is in charge.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((keys) => Promise.all(keys.filter((key) => key.startsWith('brelox-') &&
                                                                      key !== kCache)
                                                      .map((key) => caches.delete(key))))
                      .then(() => self.clients.claim()));
});

// The worker answers for the site's own files only: each from the cache (or, should the cache
// lack it, the network), and the page for its directory's own address, with or without a query
// or "index.html". Any other address under the site, a mistyped one, gets a plain "not found"
// rather than the page; a request elsewhere is left to the browser.
const kScope = new URL(self.registration.scope);
const kOwn = new Set(kFiles.map((file) => new URL(file, kScope).pathname));

function NotFound() {
  return new Response('404 Not Found\n', {
    status: 404,
    statusText: 'Not Found',
    headers: { 'Content-Type': 'text/plain; charset=utf-8' },
  });
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== kScope.origin ||
      !url.pathname.startsWith(kScope.pathname)) {
    return;
  }
  const page = url.pathname === kScope.pathname || url.pathname === `${kScope.pathname}index.html`;
  if (!page && !kOwn.has(url.pathname)) {
    event.respondWith(NotFound());
    return;
  }
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    const cached = await cache.match(page ? './' : url.pathname, { ignoreSearch: true });
    return cached || fetch(request);
  })());
});
