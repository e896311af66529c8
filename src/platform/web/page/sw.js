"use strict";
// Tessaloom's site offline: every file of the site is cached at the first visit; afterwards each
// request goes to the network first, so that a new build is taken as soon as it is served, and
// to the cache only when the network fails.
const cacheName = "tessaloom-site";
const siteFiles = [
  "./",
  "index.html",
  "import_worker.js",
  "tessaloom_import.js",
  "tessaloom_import.wasm",
  "tessaloom_import_library.js",
  "tessaloom_import_library.wasm",
  "tessaloom.js",
  "tessaloom.wasm",
  "manifest.webmanifest",
  "icons/48x48.png",
  "icons/192x192.png",
  "icons/512x512.png",
  "examples/index.txt",
];

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(cacheName);
      await cache.addAll(siteFiles);
      const list = await fetch("examples/index.txt");
      const names = (await list.text()).split("\n").filter((line) => line !== "");
      await cache.addAll(names.map((name) => "examples/" + encodeURIComponent(name)));
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(
    (async () => {
      const cache = await caches.open(cacheName);
      try {
        const response = await fetch(request);
        if (response.ok) {
          await cache.put(request, response.clone());
        }
        return response;
      } catch (error) {
        const kept = await cache.match(request, { ignoreSearch: true });
        if (kept) {
          return kept;
        }
        throw error;
      }
    })(),
  );
});
