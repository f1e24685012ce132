#!/usr/bin/env node
// Checks .glb files with the Khronos glTF validator: prints its report in
// short and fails on any error or warning (infos and hints pass).
//   node tools/node/gltf-pruefen.js DATEI.glb...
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

(async () => {
  let gut = process.argv.length > 2;
  for (const d of process.argv.slice(2)) gut = (await pruefen(d)) && gut;
  process.exit(gut ? 0 : 1);
})().catch((e) => { console.error(e); process.exit(1); });
