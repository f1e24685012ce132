#!/usr/bin/env node
// Checks .glb files with the Khronos glTF validator: prints its report in
// short and fails on any error or warning (infos and hints pass). With
// --knoten it also prints the scene as a reader sees it: per layer node a
// line "L<TAB>name", per stone under it "S<TAB>name<TAB>mesh<TAB>box", the
// box the stone's vertices take in the scene, in millimetres.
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
  for (const w of j.scenes[j.scene].nodes) {
    const lage = j.nodes[w];
    console.log(`L\t${lage.name}`);
    for (const k of lage.children || []) {
      const s = j.nodes[k], m = s.matrix || [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1];
      const netz = j.meshes[s.mesh], p = punkte(netz.primitives[0].attributes.POSITION);
      const lo = [Infinity, Infinity, Infinity], hi = [-Infinity, -Infinity, -Infinity];
      for (let i = 0; i < p.length; i += 3)
        for (let r = 0; r < 3; ++r) {
          const x = (m[r] * p[i] + m[4 + r] * p[i + 1] + m[8 + r] * p[i + 2] + m[12 + r]) * 1000;
          lo[r] = Math.min(lo[r], x); hi[r] = Math.max(hi[r], x);
        }
      console.log(`S\t${s.name}\t${netz.name}\t${lo.concat(hi).map((x) => x.toFixed(4)).join(" ")}`);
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
