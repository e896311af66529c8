"use strict";
// The site kept for use without a network: a service worker (sw.js) that answers from its cache
// when the network does not, and takes each new build the server gives.

function keepOffline() {
  if (!("serviceWorker" in navigator)) {
    return;
  }
  navigator.serviceWorker.register("sw.js").catch((error) => {
    console.warn("Tessaloom will not work offline: " + error);
  });
}
