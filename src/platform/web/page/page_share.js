"use strict";
// Objects handed on as links: the page's address with "#object=NAME:DATA" after it, DATA the
// object file compressed as raw deflate and written in base64url without padding. Opening such
// a link adds the object to the folder as an added file is added; the fragment then leaves the
// address, so that a reload does not add it again.

const sharePrefix = "#object=";

function base64url(bytes) {
  let text = "";
  for (let i = 0; i < bytes.length; i += 0x8000) {
    text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return btoa(text).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

function fromBase64url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) {
    throw new Error("the data is not base64url");
  }
  const plain = atob(text.replace(/-/g, "+").replace(/_/g, "/"));
  return Uint8Array.from(plain, (c) => c.charCodeAt(0));
}

async function throughStream(bytes, stream) {
  const out = new Blob([bytes]).stream().pipeThrough(stream);
  return new Uint8Array(await new Response(out).arrayBuffer());
}

// The link that carries the object's bytes under its name.
async function shareLinkOf(name, bytes) {
  const packed = await throughStream(bytes, new CompressionStream("deflate-raw"));
  const page = location.href.replace(/#.*$/, "");
  return page + sharePrefix + encodeURIComponent(name) + ":" + base64url(packed);
}

// The name and bytes a fragment carries; throws with the reason when it carries none.
async function sharedObjectOf(fragment) {
  const body = fragment.slice(sharePrefix.length);
  const split = body.lastIndexOf(":");
  if (split < 0) {
    throw new Error("the link has no object data");
  }
  let name;
  try {
    name = decodeURIComponent(body.slice(0, split));
  } catch (error) {
    throw new Error("the link's name is not readable");
  }
  const packed = fromBase64url(body.slice(split + 1));
  let bytes;
  try {
    bytes = await throughStream(packed, new DecompressionStream("deflate-raw"));
  } catch (error) {
    throw new Error("the data does not unpack");
  }
  return { name: name === "" ? "shared.3do" : name, bytes };
}

// Takes the object of the page's address, if it carries one, once the program runs, and again
// whenever the address changes to one that does.
//   started               resolves once the program can take files
//   give(bytes, name)     hands the object to the program, which checks and stores it
//   tell(text, refused)   tells the user on the page
function sharedObjects(started, give, tell) {
  async function takeFromAddress() {
    if (!location.hash.startsWith(sharePrefix)) {
      return;
    }
    const fragment = location.hash;
    history.replaceState(null, "", location.href.replace(/#.*$/, ""));
    await started;
    try {
      const shared = await sharedObjectOf(fragment);
      give(shared.bytes, shared.name);
    } catch (error) {
      tell("The link's object cannot be read (" + error.message + "); nothing was added.", true);
    }
  }
  window.addEventListener("hashchange", takeFromAddress);
  takeFromAddress();
}

// Adds to an entry of the Objects list a button that copies the link to that object.
//   bytes()             the object file's bytes, read when the link is made
//   tell(text, refused, changedFolder)  tells the user on the page
function addShareButton(item, name, bytes, tell) {
  const button = document.createElement("button");
  button.type = "button";
  button.className = "share";
  button.textContent = "link";
  button.setAttribute("aria-label", "Copy a link to " + name);
  button.addEventListener("click", async () => {
    let link;
    try {
      link = await shareLinkOf(name, bytes());
    } catch (error) {
      tell("No link to " + name + " can be made (" + error.message + ").", true);
      return;
    }
    button.dataset.link = link;
    try {
      await navigator.clipboard.writeText(link);
      tell("A link to " + name + " is copied: whoever opens it finds the object in the folder.", false, false);
    } catch (error) {
      tell("The link to " + name + " (copy it from here): " + link, false, false);
    }
  });
  item.append(" ", button);
}
