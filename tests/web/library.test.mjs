// The model library's formats in the page: read by the worker's second module, fetched only for
// a model the project's own readers do not recognise, into the bytes the desktop tool writes.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { test } from "node:test";
import { nativeImport } from "./support/headless.mjs";
import { dropFile, storedBytes } from "./support/folder.mjs";
import { servedInBrowser } from "./support/served.mjs";

const served = servedInBrowser();

// A box of 8 points and 12 triangles, placed by its node off the origin, turned and stretched,
// so that the scene's placement must be applied as the desktop applies it.
const corners = [
  [0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0],
  [0, 0, 1], [1, 0, 1], [1, 1, 1], [0, 1, 1],
];
const triangles = [
  [0, 2, 1], [0, 3, 2], [4, 5, 6], [4, 6, 7], [0, 1, 5], [0, 5, 4],
  [1, 2, 6], [1, 6, 5], [2, 3, 7], [2, 7, 6], [3, 0, 4], [3, 4, 7],
];

// As glTF with its buffer embedded as a data: address; draco: naming Draco's compression as
// a file whose meshes are compressed names it.
function boxGltf({ draco = false } = {}) {
  const points = Buffer.from(new Float32Array(corners.flat()).buffer);
  const indexes = Buffer.from(new Uint16Array(triangles.flat()).buffer);
  const buffer = Buffer.concat([points, indexes]);
  return JSON.stringify({
    asset: { version: "2.0" },
    ...(draco ? { extensionsUsed: ["KHR_draco_mesh_compression"], extensionsRequired: ["KHR_draco_mesh_compression"] } : {}),
    scene: 0,
    scenes: [{ nodes: [0] }],
    nodes: [{ mesh: 0, translation: [3, -2, 5], rotation: [0, 0.3826834, 0, 0.9238795], scale: [2, 1, 0.5] }],
    meshes: [{ primitives: [{ attributes: { POSITION: 0 }, indices: 1, mode: 4 }] }],
    buffers: [{ byteLength: buffer.length, uri: "data:application/octet-stream;base64," + buffer.toString("base64") }],
    bufferViews: [
      { buffer: 0, byteOffset: 0, byteLength: points.length },
      { buffer: 0, byteOffset: points.length, byteLength: indexes.length },
    ],
    accessors: [
      { bufferView: 0, componentType: 5126, count: 8, type: "VEC3", min: [0, 0, 0], max: [1, 1, 1] },
      { bufferView: 1, componentType: 5123, count: 36, type: "SCALAR" },
    ],
  });
}

// As Collada, placed by a matrix of its node.
function boxCollada() {
  return `<?xml version="1.0" encoding="utf-8"?>
<COLLADA xmlns="http://www.collada.org/2005/11/COLLADASchema" version="1.4.1">
  <asset><unit meter="1"/><up_axis>Y_UP</up_axis></asset>
  <library_geometries>
    <geometry id="box"><mesh>
      <source id="box-points">
        <float_array id="box-points-array" count="24">${corners.flat().join(" ")}</float_array>
        <technique_common><accessor source="#box-points-array" count="8" stride="3">
          <param name="X" type="float"/><param name="Y" type="float"/><param name="Z" type="float"/>
        </accessor></technique_common>
      </source>
      <vertices id="box-vertices"><input semantic="POSITION" source="#box-points"/></vertices>
      <triangles count="12">
        <input semantic="VERTEX" source="#box-vertices" offset="0"/>
        <p>${triangles.flat().join(" ")}</p>
      </triangles>
    </mesh></geometry>
  </library_geometries>
  <library_visual_scenes>
    <visual_scene id="scene">
      <node id="placed">
        <matrix>0 0 1 4  0 2 0 -1  -3 0 0 2  0 0 0 1</matrix>
        <instance_geometry url="#box"/>
      </node>
    </visual_scene>
  </library_visual_scenes>
  <scene><instance_visual_scene url="#scene"/></scene>
</COLLADA>
`;
}

// The desktop tool's lines of its refusal of the model file, the file named as the page names it.
function nativeRefusal(file) {
  try {
    nativeImport(file, ["--fit", "--reduce"]);
  } catch (error) {
    return error.stderr.toString().trim().replaceAll(path.dirname(file) + "/", "");
  }
  throw new Error(file + " was imported");
}

const libraryModule = /tessaloom_import_library\.(js|wasm)$/;

test("the library's formats come in as the desktop tool imports them, its module fetched only for them", async () => {
  // No service worker, which would fetch every file of the site for its cache.
  const context = await served.newContext({ serviceWorkers: "block" });
  const fetched = [];
  context.on("request", (request) => fetched.push(request.url()));
  const { page } = await served.open(context);
  const dir = mkdtempSync(path.join(tmpdir(), "tessaloom-library-"));
  try {
    const obj = "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\nf 1 3 2\nf 1 2 4\nf 1 4 3\nf 2 3 4\n";
    assert.deepEqual(await dropFile(page, "tetra.obj", Buffer.from(obj)), {
      text: "tetra.obj is imported as tetra-2.3do.",
      refused: false,
    });
    assert.ok(fetched.some((url) => /tessaloom_import\.wasm$/.test(url)), "the import's worker ran");
    assert.deepEqual(fetched.filter((url) => libraryModule.test(url)), []);

    for (const [name, text] of [["box.gltf", boxGltf()], ["crate.dae", boxCollada()]]) {
      const file = path.join(dir, name);
      writeFileSync(file, text);
      const stored = name.replace(/\.[a-z]+$/, ".3do");
      assert.deepEqual(await dropFile(page, name, Buffer.from(text)), {
        text: `${name} is imported as ${stored}.`,
        refused: false,
      });
      assert.deepEqual(await storedBytes(page, stored), nativeImport(file, ["--fit", "--reduce"]), name);
    }
    // Once for both.
    assert.equal(fetched.filter((url) => libraryModule.test(url)).length, 2);

    // What the library cannot read is refused in the desktop tool's words, with no way left to
    // point to.
    const broken = path.join(dir, "box.3ds");
    writeFileSync(broken, Buffer.from([0x4d, 0x4d, 0x10, 0, 0, 0, 0, 0, 0, 0]));
    const told = await dropFile(page, "box.3ds", readFileSync(broken));
    assert.deepEqual(told, { text: nativeRefusal(broken), refused: true });
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  await context.close();
});

test("without the library's module the page says which formats need the desktop tool", async () => {
  const context = await served.newContext({ serviceWorkers: "block" });
  await context.route(libraryModule, (route) => route.abort());
  const { page } = await served.open(context);
  const told = await dropFile(page, "box.gltf", Buffer.from(boxGltf()));
  assert.equal(told.refused, true);
  assert.match(told.text, /^3dotool: box\.gltf: not a model this tool reads\. Nothing was written\.\n/);
  assert.match(told.text, /glTF, 3DS, Collada, FBX .* need the desktop tool: 3dotool import MODEL OBJECT\.3do --fit --reduce\.$/);
  await context.close();
});

test("a glTF of Draco-compressed meshes is told to need the desktop tool", async () => {
  const context = await served.newContext({ serviceWorkers: "block" });
  const { page } = await served.open(context);
  const told = await dropFile(page, "engine.gltf", Buffer.from(boxGltf({ draco: true })));
  assert.equal(told.refused, true);
  assert.match(told.text, /compressed with Draco.*the desktop tool reads them: 3dotool import/);
  await context.close();
});
