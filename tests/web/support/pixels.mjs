// Pictures to compare: the page's canvas, the headless run's PNG shots.
import { readFileSync } from "node:fs";
import { PNG } from "pngjs";

// The canvas's backing store: { width, height, rgba } with 4 bytes a pixel.
export async function canvasPixels(page) {
  const shot = await page.evaluate(() => {
    const canvas = document.getElementById("screen");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    }
    return { width: canvas.width, height: canvas.height, base64: btoa(text) };
  });
  return { width: shot.width, height: shot.height, rgba: Buffer.from(shot.base64, "base64") };
}

export function pngPixels(file) {
  const png = PNG.sync.read(readFileSync(file));
  return { width: png.width, height: png.height, rgba: png.data };
}

// "" when the pictures are the same size with the same colour in every pixel; else what differs.
export function pictureDifference(actual, expected) {
  if (actual.width !== expected.width || actual.height !== expected.height) {
    return `${actual.width}x${actual.height}, not ${expected.width}x${expected.height}`;
  }
  let count = 0;
  let first = "";
  for (let i = 0; i < expected.width * expected.height; i += 1) {
    const a = actual.rgba.readUIntBE(i * 4, 3);
    const e = expected.rgba.readUIntBE(i * 4, 3);
    if (a !== e) {
      if (count === 0) {
        first = `(${i % expected.width}, ${Math.floor(i / expected.width)}) is ` +
          `${a.toString(16).padStart(6, "0")}, not ${e.toString(16).padStart(6, "0")}`;
      }
      count += 1;
    }
  }
  return count === 0 ? "" : `${count} pixels differ, the first ${first}`;
}

// The lit (not black) pixels of a picture inside a box, as indexes.
export function litPixels(picture, box) {
  const lit = [];
  for (let y = box.top; y <= box.bottom; y += 1) {
    for (let x = box.left; x <= box.right; x += 1) {
      const i = y * picture.width + x;
      if (picture.rgba.readUIntBE(i * 4, 3) !== 0) {
        lit.push(i);
      }
    }
  }
  return lit;
}
