// sw.js: Cinco Pistas offline: the files of one build, kept in a cache of that build.
// SPDX-License-Identifier: GPL-2.0-or-later
//
// A new build is a new worker with a cache of its own. It waits, as workers do,
// until no page of the site is open any more, so a game always ends on the
// files it began with; the next start is the new build's, and the old cache
// goes then. Caches are named after the site's folder: two copies of the
// game on one host keep theirs apart.
'use strict';

const kFiles = [
  // @FILES@: every file of the build, one a line, written in by the build
];
const kPrefix = 'cinco-pistas ' + self.registration.scope + ' ';
const kCache = kPrefix + '@VERSION@';

self.addEventListener('install', (event) => {
  // Asked of the host again (not taken from the browser's cache unchecked), so
  // that the cache holds this build's files and no older one's.
  event.waitUntil(caches.open(kCache).then((cache) =>
    cache.addAll(kFiles.map((file) => new Request(file, {cache: 'no-cache'})))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith(kPrefix) && name !== kCache)
    .map((name) => caches.delete(name)))));
});

// From the cache first; what it lacks (the source archive), from the host.
// A picture for a dense screen is kept once fetched; offline, the one for
// density 1 stands in for it.
const kDense = '@2x.png';

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope))
    return;
  const url = new URL(request.url);
  // The folder itself is its index page.
  if (url.pathname.endsWith('/'))
    url.pathname += 'index.html';
  const navigating = request.mode === 'navigate';
  const dense = url.pathname.endsWith(kDense);
  event.respondWith(caches.open(kCache).then((cache) => cache
    .match(url.href, {ignoreSearch: navigating}).then((cached) => {
      if (cached || !dense)
        return cached || fetch(request);
      return fetch(request).then((response) => {
        if (response.ok)
          cache.put(url.href, response.clone());
        return response;
      }, () => cache.match(url.href.slice(0, -kDense.length) + '@1x.png')
        .then((plain) => plain || Response.error()));
    })));
});
