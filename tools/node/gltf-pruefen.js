#!/usr/bin/env node
// Checks .glb files with the Khronos glTF validator: prints its report in
// short and fails on any error or warning (infos and hints pass). With
// --knoten it also prints the scene as a reader sees it: per layer node a
// line "L<TAB>name", per stone under it
// "S<TAB>name<TAB>mesh<TAB>box<TAB>det<TAB>volume<TAB>normals": the box the
// stone's vertices take in the scene (millimetres), the determinant of its
// matrix's turn, the volume its triangles enclose in the scene (mm³,
// positive when they face outwards) and how many of its triangles have a
// stored normal that points against their winding.
//   node tools/node/gltf-pruefen.js [--knoten] DATEI.glb...
"use strict";
const fs = require("fs");
const path = require("path");
const validator = require("gltf-validator");

async function pruefen(datei) {
  const bericht = await validator.validateBytes(new Uint8Array(fs.readFileSync(datei)), {
    uri: path.basename(datei),
    maxIssues: 0,
    externalResourceFunction: () => Promise.reject(new Error("keine externen Dateien")),
  });
  const z = bericht.issues;
  const zeilen = z.messages.filter((m) => m.severity <= 1).map((m) => `  ${m.code} ${m.pointer || ""}: ${m.message}`);
  console.log(`${datei}: ${z.numErrors} Fehler, ${z.numWarnings} Warnungen, ${z.numInfos} Hinweise; ` +
              `${bericht.info ? bericht.info.drawCallCount + " Zeichenaufrufe, " + bericht.info.totalTriangleCount + " Dreiecke" : ""}`);
  for (const l of zeilen.slice(0, 20)) console.log(l);
  return z.numErrors === 0 && z.numWarnings === 0;
}

function Knoten(datei) {
  const b = fs.readFileSync(datei);
  const n = b.readUInt32LE(12);
  const j = JSON.parse(b.subarray(20, 20 + n).toString("utf8"));
  const bin = b.subarray(20 + n + 8);
  const punkte = (zugriff) => {
    const a = j.accessors[zugriff], v = j.bufferViews[a.bufferView];
    const f = new Float32Array(bin.buffer.slice(bin.byteOffset + (v.byteOffset || 0), bin.byteOffset + (v.byteOffset || 0) + a.count * 12));
    return f;
  };
  const indizes = (zugriff) => {
    const a = j.accessors[zugriff], v = j.bufferViews[a.bufferView], anfang = bin.byteOffset + (v.byteOffset || 0);
    const Art = a.componentType === 5123 ? Uint16Array : Uint32Array;
    return new Art(bin.buffer.slice(anfang, anfang + a.count * Art.BYTES_PER_ELEMENT));
  };
  for (const w of j.scenes[j.scene].nodes) {
    const lage = j.nodes[w];
    console.log(`L\t${lage.name}`);
    for (const k of lage.children || []) {
      const s = j.nodes[k], m = s.matrix || [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1];
      const netz = j.meshes[s.mesh], teil = netz.primitives[0], p = punkte(teil.attributes.POSITION);
      const normalen = punkte(teil.attributes.NORMAL), idx = indizes(teil.indices);
      const lo = [Infinity, Infinity, Infinity], hi = [-Infinity, -Infinity, -Infinity];
      const welt = [];
      for (let i = 0; i < p.length; i += 3)
        for (let r = 0; r < 3; ++r) {
          const x = (m[r] * p[i] + m[4 + r] * p[i + 1] + m[8 + r] * p[i + 2] + m[12 + r]) * 1000;
          welt.push(x);
          lo[r] = Math.min(lo[r], x); hi[r] = Math.max(hi[r], x);
        }
      const det = m[0] * (m[5] * m[10] - m[9] * m[6]) - m[4] * (m[1] * m[10] - m[9] * m[2]) + m[8] * (m[1] * m[6] - m[5] * m[2]);
      const kreuz = (q, a, b, c) => {
        const u = [0, 1, 2].map((k) => q[3 * b + k] - q[3 * a + k]), v = [0, 1, 2].map((k) => q[3 * c + k] - q[3 * a + k]);
        return [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]];
      };
      let volumen = 0, falsch = 0;
      for (let t = 0; t < idx.length; t += 3) {
        const [a, b, c] = [idx[t], idx[t + 1], idx[t + 2]];
        const k = kreuz(welt, a, b, c);
        volumen += (welt[3 * a] * k[0] + welt[3 * a + 1] * k[1] + welt[3 * a + 2] * k[2]) / 6;
        // The stored normal in the mesh's own axes against the winding there.
        const kn = kreuz(p, a, b, c);
        if (kn[0] * normalen[3 * a] + kn[1] * normalen[3 * a + 1] + kn[2] * normalen[3 * a + 2] <= 0) ++falsch;
      }
      console.log(`S\t${s.name}\t${netz.name}\t${lo.concat(hi).map((x) => x.toFixed(4)).join(" ")}` +
                  `\t${det.toFixed(9)}\t${volumen.toFixed(3)}\t${falsch}`);
    }
  }
}

(async () => {
  const knoten = process.argv[2] === "--knoten";
  const dateien = process.argv.slice(knoten ? 3 : 2);
  let gut = dateien.length > 0;
  for (const d of dateien) {
    gut = (await pruefen(d)) && gut;
    if (knoten) Knoten(d);
  }
  process.exit(gut ? 0 : 1);
})().catch((e) => { console.error(e); process.exit(1); });
