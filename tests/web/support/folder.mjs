// The page's folder as the user and the browser's storage see it.
import { readFileSync } from "node:fs";

// The names the page's Objects list offers for download, once the folder is open (it opens
// while the program starts).
export async function listedObjects(page) {
  await page.waitForFunction(() => window.tessaloom.folderReady);
  return page.$$eval("#folder a", (links) => links.map((link) => link.textContent));
}

// The bytes of an object as the page gives it back for download.
export async function downloadObject(page, name) {
  await page.click("#objects summary");
  const [download] = await Promise.all([
    page.waitForEvent("download"),
    page.click(`#folder a:text-is("${name}")`),
  ]);
  // Closing the list gives the keys back to the screen.
  await page.click("#objects summary");
  await page.waitForFunction(() => document.activeElement.id === "screen");
  return readFileSync(await download.path());
}

// The bytes the browser's storage holds for a file of the folder, or null.
export function storedBytes(page, name) {
  return page.evaluate(
    (key) =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open("/tessaloom");
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const db = open.result;
          const get = db.transaction("FILE_DATA").objectStore("FILE_DATA").get(key);
          get.onerror = () => reject(get.error);
          get.onsuccess = () => {
            db.close();
            resolve(get.result ? Array.from(get.result.contents) : null);
          };
        };
      }),
    "/tessaloom/" + name,
  ).then((bytes) => (bytes ? Buffer.from(bytes) : null));
}

// Drops a file on the page as a file manager does; resolves to what the page told of it.
export async function dropFile(page, name, bytes) {
  const before = await page.evaluate(() => window.tessaloom.told.length);
  await page.evaluate(
    ({ name, data }) => {
      const file = new File([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))], name);
      const transfer = new DataTransfer();
      transfer.items.add(file);
      document.dispatchEvent(
        new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }),
      );
    },
    { name, data: Buffer.from(bytes).toString("base64") },
  );
  return toldAfter(page, before);
}

// Gives a file to the page's button; resolves to what the page told of it.
export async function chooseFile(page, name, bytes) {
  const before = await page.evaluate(() => window.tessaloom.told.length);
  await page.setInputFiles("#take-in", { name, mimeType: "application/octet-stream", buffer: bytes });
  return toldAfter(page, before);
}

async function toldAfter(page, before) {
  await page.waitForFunction((count) => window.tessaloom.told.length > count, before);
  return page.evaluate((count) => window.tessaloom.told[count], before);
}
