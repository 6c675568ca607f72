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

// The site's own files come from the cache; anything else, or a file the cache lacks, from
// the network. Any address of the page itself is answered with the page.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    const page = request.mode === 'navigate' ? await cache.match('./') : undefined;
    const cached = page || await cache.match(request, { ignoreSearch: true });
    return cached || fetch(request);
  })());
});
