#!/usr/bin/env node
// The exported web page in a real browser: writes the page of a building
// with the program, opens it in headless Chromium (the one on PATH, driven
// through the DevTools protocol), takes screenshots at layer 1 and, after
// the slider is moved with the keyboard, at the top layer, and checks that
// the building is drawn in its stone colours, that the top layer shows
// more of it than layer 1, that the slider changed the picture and the
// listed stones, that the buttons step, and that the page made no network
// request. Then it steps up through every layer with the button: each shows
// its own stones in their full colours, the layers below pale, and leaves
// the border of the view to the background (nothing drawn across it).
//   node tools/node/webseite-pruefen.js QUIRLO3D BAU.q3d [BILDORDNER]
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const { spawn, execFileSync } = require("child_process");
const WebSocket = require("ws");

const [programm, bauwerk, bildordner] = process.argv.slice(2);
if (!programm || !bauwerk) {
  console.error("Aufruf: webseite-pruefen.js QUIRLO3D BAU.q3d [BILDORDNER]");
  process.exit(2);
}

let bestanden = 0, durchgefallen = 0;
function pruefe(gut, was) {
  if (gut) ++bestanden;
  else ++durchgefallen;
  console.log(`${gut ? "ok  " : "FEHL"} ${was}`);
}

// A PNG as RGBA pixels: 8 bits per channel, RGB or RGBA, not interlaced,
// as Chromium writes its screenshots.
function PngLesen(daten) {
  let i = 8, breite = 0, hoehe = 0, art = 0;
  const idat = [];
  while (i < daten.length) {
    const n = daten.readUInt32BE(i), typ = daten.toString("ascii", i + 4, i + 8);
    const inhalt = daten.subarray(i + 8, i + 8 + n);
    if (typ === "IHDR") {
      breite = inhalt.readUInt32BE(0); hoehe = inhalt.readUInt32BE(4); art = inhalt[9];
      if (inhalt[8] !== 8 || (art !== 2 && art !== 6) || inhalt[12] !== 0) throw new Error("PNG-Art nicht lesbar");
    }
    if (typ === "IDAT") idat.push(inhalt);
    i += 12 + n;
  }
  const bpp = art === 6 ? 4 : 3, zeile = breite * bpp;
  const roh = zlib.inflateSync(Buffer.concat(idat));
  const px = Buffer.alloc(breite * hoehe * 4);
  let vorige = Buffer.alloc(zeile);
  for (let y = 0; y < hoehe; ++y) {
    const f = roh[y * (zeile + 1)], z = Buffer.from(roh.subarray(y * (zeile + 1) + 1, (y + 1) * (zeile + 1)));
    for (let x = 0; x < zeile; ++x) {
      const a = x >= bpp ? z[x - bpp] : 0, b = vorige[x], c = x >= bpp ? vorige[x - bpp] : 0;
      let p = 0;
      if (f === 1) p = a;
      else if (f === 2) p = b;
      else if (f === 3) p = (a + b) >> 1;
      else if (f === 4) {
        const q = a + b - c, pa = Math.abs(q - a), pb = Math.abs(q - b), pc = Math.abs(q - c);
        p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      z[x] = (z[x] + p) & 0xff;
    }
    for (let x = 0; x < breite; ++x)
      for (let k = 0; k < 4; ++k) px[(y * breite + x) * 4 + k] = k < 3 ? z[x * bpp + k] : bpp === 4 ? z[x * bpp + 3] : 255;
    vorige = z;
  }
  return { breite, hoehe, px };
}

function Rgb(hex) { return [1, 3, 5].map((i) => parseInt(hex.substr(i, 2), 16)); }
function Blass(c) { return c.map((k) => k + (255 - k) * 0.55); }

// Pixels of the stones (not the white background) and per colour those
// whose hue is that colour's, full or pale, whatever the light.
function Auszaehlen(bild, farben) {
  const r = { steine: 0, voll: farben.map(() => 0), blass: farben.map(() => 0) };
  const richtung = (c) => { const l = Math.hypot(c[0], c[1], c[2]); return c.map((k) => k / l); };
  const voll = farben.map((f) => richtung(Rgb(f))), blass = farben.map((f) => richtung(Blass(Rgb(f))));
  for (let i = 0; i < bild.px.length; i += 4) {
    const p = [bild.px[i], bild.px[i + 1], bild.px[i + 2]];
    if (p[0] > 250 && p[1] > 250 && p[2] > 250) continue;
    ++r.steine;
    const d = richtung(p);
    const naechste = (liste) => {
      let best = -1, bestCos = 0.9997;
      liste.forEach((v, c) => { const cos = v[0] * d[0] + v[1] * d[1] + v[2] * d[2]; if (cos > bestCos) { bestCos = cos; best = c; } });
      return best;
    };
    const v = naechste(voll), b = naechste(blass);
    if (v >= 0) ++r.voll[v];
    else if (b >= 0) ++r.blass[b];
  }
  return r;
}

// Pixels of the stones within the outer tenth of the picture at the top,
// left and right, where the view, fitted to the building, shows only the
// background (the bottom holds the hint and, seen from above, the front).
function AmRand(bild) {
  let n = 0;
  const rx = Math.floor(bild.breite / 10), ry = Math.floor(bild.hoehe / 10);
  for (let y = 0; y < bild.hoehe - ry; ++y)
    for (let x = 0; x < bild.breite; ++x) {
      if (x >= rx && x < bild.breite - rx && y >= ry) continue;
      const i = (y * bild.breite + x) * 4;
      if (bild.px[i] < 200 || bild.px[i + 1] < 200 || bild.px[i + 2] < 200) ++n;
    }
  return n;
}

function Unterschied(a, b) {
  let n = 0;
  for (let i = 0; i < a.px.length; i += 4)
    if (Math.abs(a.px[i] - b.px[i]) + Math.abs(a.px[i + 1] - b.px[i + 1]) + Math.abs(a.px[i + 2] - b.px[i + 2]) > 30) ++n;
  return n;
}

async function main() {
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), "q3d-webseite-"));
  const seite = path.join(ordner, "bau.html");
  execFileSync(programm, ["--export-html", seite, bauwerk], { stdio: "inherit" });
  const adresse = "file://" + seite;

  const flaggen = ["--headless", "--disable-gpu", "--enable-unsafe-swiftshader", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-extensions",
    "--mute-audio", "--user-data-dir=" + path.join(ordner, "profil"), "--remote-debugging-port=0",
    "--window-size=1200,800", "about:blank"];
  if (process.getuid && process.getuid() === 0) flaggen.unshift("--no-sandbox");
  const browser = spawn("chromium", flaggen, { stdio: ["ignore", "ignore", "pipe"] });
  const beendet = new Promise((r) => browser.on("exit", r));
  const ende = () => { try { browser.kill("SIGKILL"); } catch (e) { /* gone */ } };
  // The profile is removed once Chromium has ended: asked to close, it ends
  // its helper processes too, which write there to the last.
  const aufraeumen = async (schliessen) => {
    await Promise.race([schliessen().catch(() => null), new Promise((r) => setTimeout(r, 5000))]);
    const uhr = setTimeout(ende, 5000);
    await beendet;
    clearTimeout(uhr);
    fs.rmSync(ordner, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  };
  process.on("exit", ende);
  const wsAdresse = await new Promise((gut, schlecht) => {
    let text = "";
    const uhr = setTimeout(() => schlecht(new Error("Chromium meldet keinen DevTools-Anschluss")), 30000);
    browser.stderr.on("data", (d) => {
      text += d;
      const m = /DevTools listening on (ws:\/\/\S+)/.exec(text);
      if (m) { clearTimeout(uhr); gut(m[1]); }
    });
    browser.on("exit", () => schlecht(new Error("Chromium endete: " + text.slice(-500))));
  });

  const ws = new WebSocket(wsAdresse, { perMessageDeflate: false });
  await new Promise((gut, schlecht) => { ws.on("open", gut); ws.on("error", schlecht); });
  let naechste = 0;
  const offen = new Map(), anfragen = [];
  ws.on("message", (roh) => {
    const m = JSON.parse(roh);
    if (m.id && offen.has(m.id)) {
      const { gut, schlecht } = offen.get(m.id);
      offen.delete(m.id);
      if (m.error) schlecht(new Error(JSON.stringify(m.error)));
      else gut(m.result);
    }
    if (m.method === "Network.requestWillBeSent") anfragen.push(m.params.request.url);
  });
  const senden = (method, params = {}, sessionId) => new Promise((gut, schlecht) => {
    const id = ++naechste;
    offen.set(id, { gut, schlecht });
    ws.send(JSON.stringify({ id, method, params, sessionId }));
  });
  const { targetId } = await senden("Target.createTarget", { url: "about:blank" });
  const { sessionId } = await senden("Target.attachToTarget", { targetId, flatten: true });
  const s = (method, params) => senden(method, params, sessionId);
  const werten = async (ausdruck) => {
    const r = await s("Runtime.evaluate", { expression: ausdruck, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error(ausdruck + ": " + JSON.stringify(r.exceptionDetails));
    return r.result.value;
  };
  await s("Network.enable");
  await s("Page.enable");
  await s("Emulation.setDeviceMetricsOverride", { width: 1200, height: 800, deviceScaleFactor: 1, mobile: false });
  await s("Page.navigate", { url: adresse + "#lage=1" });
  for (let t = 0; ; t += 100) {
    const bereit = await werten("document.body && document.body.getAttribute('data-bereit')").catch(() => null);
    if (bereit === "1") break;
    if (t > 20000) throw new Error("die Seite wurde nicht fertig");
    await new Promise((r) => setTimeout(r, 100));
  }
  const zweiBilder = "new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r))).then(() => 1)";
  const rechteck = await werten("(() => { const r = document.querySelector('#ansicht canvas').getBoundingClientRect(); " +
    "return {x: r.x, y: r.y, width: r.width, height: r.height}; })()");
  const zustand = () => werten("({titel: document.getElementById('lagentitel').textContent, " +
    "liste: document.getElementById('lagenliste').innerText, regler: document.getElementById('lage').value, " +
    "lagen: Number(document.getElementById('lage').max), farben: JSON.parse(document.getElementById('daten').textContent).farben})");
  const foto = async (name) => {
    await werten(zweiBilder);
    const r = await s("Page.captureScreenshot", { format: "png", clip: { ...rechteck, scale: 1 } });
    const daten = Buffer.from(r.data, "base64");
    if (bildordner) fs.writeFileSync(path.join(bildordner, name), daten);
    return PngLesen(daten);
  };

  const unten = await zustand();
  const bildUnten = await foto("webseite-lage1.png");
  pruefe(unten.titel === `Lage 1 von ${unten.lagen}` && unten.lagen > 1, `erst Lage 1 gezeigt: „${unten.titel}“`);

  // The slider moved as a user moves it: a click on it, then the End key.
  const regler = await werten("(() => { const r = document.getElementById('lage').getBoundingClientRect(); " +
    "return {x: r.x + 3, y: r.y + r.height / 2}; })()");
  for (const type of ["mousePressed", "mouseReleased"])
    await s("Input.dispatchMouseEvent", { type, x: regler.x, y: regler.y, button: "left", clickCount: 1 });
  for (const type of ["keyDown", "keyUp"])
    await s("Input.dispatchKeyEvent", { type, key: "End", code: "End", windowsVirtualKeyCode: 35 });
  const oben = await zustand();
  const bildOben = await foto("webseite-oben.png");
  pruefe(oben.titel === `Lage ${oben.lagen} von ${oben.lagen}`, `nach dem Regler die oberste Lage: „${oben.titel}“`);
  pruefe(oben.liste !== unten.liste && oben.liste.length > 0, "die Steinliste wechselt mit der Lage");
  const anders = Unterschied(bildUnten, bildOben);
  pruefe(anders > 2000, `der Regler ändert das Bild (${anders} Pixel anders)`);

  const farbenIn = (liste) => {
    const buchstaben = "grbs";
    return [...new Set(liste.split("\n").map((z) => z.trim().split(/\s+/)[0]).filter(Boolean)
      .map((label) => buchstaben.indexOf(label[label.length - 1])).filter((c) => c >= 0))];
  };
  const zU = Auszaehlen(bildUnten, unten.farben), zO = Auszaehlen(bildOben, oben.farben);
  for (const [name, z, st] of [["Lage 1", zU, unten], ["oberste Lage", zO, oben]])
    for (const c of farbenIn(st.liste))
      pruefe(z.voll[c] > 200, `${name}: Farbe ${c} der Steine dieser Lage gezeichnet (${z.voll[c]} Pixel)`);
  const gesamt = await werten("document.getElementById('gesamtliste').innerText");
  for (const c of farbenIn(gesamt))
    pruefe(zO.voll[c] + zO.blass[c] > 200, `oberste Lage: Farbe ${c} des Bauwerks gezeichnet (${zO.voll[c] + zO.blass[c]} Pixel)`);
  pruefe(zO.steine > zU.steine * 1.2, `oben mehr vom Bauwerk als in Lage 1 (${zO.steine} gegen ${zU.steine} Pixel)`);

  await werten("document.getElementById('zurueck').click(), 1");
  const zurueck = await zustand();
  pruefe(zurueck.titel === `Lage ${oben.lagen - 1} von ${oben.lagen}`, `„<“ geht eine Lage zurück: „${zurueck.titel}“`);

  // Every layer from the first up, stepped with the button.
  await werten("document.getElementById('lage').value = '1', document.getElementById('lage').dispatchEvent(new Event('input')), 1");
  for (let k = 1; k <= oben.lagen; ++k) {
    if (k > 1) await werten("document.getElementById('weiter').click(), 1");
    const st = await zustand();
    if (st.titel !== `Lage ${k} von ${st.lagen}`) { pruefe(false, `„>“ führt zu Lage ${k}: „${st.titel}“`); break; }
    const bild = await foto(`webseite-lage${k}.png`), z = Auszaehlen(bild, st.farben);
    const fehlt = farbenIn(st.liste).filter((c) => z.voll[c] <= 100);
    pruefe(fehlt.length === 0, `Lage ${k}: die Farben ihrer Steine voll gezeichnet${fehlt.length ? " (es fehlt Farbe " + fehlt.join(", ") + ")" : ""}`);
    const blass = z.blass.reduce((a, b) => a + b, 0);
    pruefe(k === 1 || blass > 200, `Lage ${k}: die Lagen darunter blass (${blass} Pixel)`);
    const rand = AmRand(bild);
    pruefe(rand < 50, `Lage ${k}: der Rand der Ansicht bleibt frei (${rand} Pixel)`);
  }

  const fremde = anfragen.filter((u) => u.split("#")[0] !== adresse);
  pruefe(fremde.length === 0, `keine Anfrage ins Netz${fremde.length ? ": " + fremde.join(", ") : ""}`);
  const groesse = fs.statSync(seite).size;
  console.log(`Seite: ${groesse} Bytes`);
  await aufraeumen(() => senden("Browser.close"));
  ws.close();
  console.log(`${bestanden} passed, ${durchgefallen} failed`);
  process.exit(durchgefallen === 0 ? 0 : 1);
}

main().catch((e) => { console.error(e.stack || e); process.exit(1); });
