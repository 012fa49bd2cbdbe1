// The browser edition in real Chromium: played by mouse on a desktop-sized page and by touch alone
// on a phone-sized one, with a test portal that records the stats it is sent, and the faults a
// page meets: a slow language file, no portal or a throwing one, blocked storage, a hidden tab, no
// WebGL 2 and a file that fails to load.
//
// Chromium draws in software here, a few frames a second, so the test never waits for the game's
// own timers: it plays at the game's top speed, calls the next wave as soon as the button allows,
// and waits on what the page shows (the portal's calls, the stored preferences, pixels of the
// picture) rather than for fixed times.
import assert from "node:assert/strict";
import { existsSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { delimiter, dirname, join } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";
import { gzipSync, inflateSync } from "node:zlib";
import { chromium } from "playwright-core";
import { serve } from "./serve.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const site = process.env.TAMSEL_WEB_DIR || join(root, "build", "web");
const shots = process.env.TAMSEL_SHOT_DIR || join(root, "build", "web-shots");
mkdirSync(shots, { recursive: true });

// Chromium as the system installs it, found on PATH.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH || "").split(delimiter)) {
    const candidate = join(folder, "chromium");
    if (folder && existsSync(candidate)) return candidate;
  }
  throw new Error("chromium is not on PATH: run tools/setup check");
}

// Mesa's software renderer through EGL draws the game about three times as fast as SwiftShader;
// SwiftShader is what is left where Mesa gives no WebGL 2.
const renderers = [
  ["--use-angle=gl-egl", "--ignore-gpu-blocklist"],
  ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
];

let browser;
let server;

async function hasWebGL2(candidate) {
  const page = await candidate.newPage();
  try {
    return await page.evaluate(() => !!document.createElement("canvas").getContext("webgl2"));
  } finally {
    await page.close();
  }
}

before(async () => {
  server = await serve(site);
  for (const flags of renderers) {
    const args = [...flags, "--autoplay-policy=no-user-gesture-required"];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    const candidate = await chromium.launch({ executablePath: chromiumPath(), args });
    if (await hasWebGL2(candidate)) {
      browser = candidate;
      return;
    }
    await candidate.close();
  }
  throw new Error("Chromium gives no WebGL 2 with any software renderer");
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// A portal as a hosting page supplies it. It records each stat it is sent and, when `throwing`,
// throws afterwards, as a portal whose service is down would.
function portalScript(throwing) {
  return `
    window.portalStats = window.portalStats || [];
    window.zelvoraPortal = {
      init() { ${throwing ? 'throw new Error("portal down")' : "return true"}; },
      submitStat(name, value) {
        window.portalStats.push([name, value]);
        ${throwing ? 'throw new Error("portal down")' : ""}
      },
    };`;
}

// A page with its console watched: every error it logs or throws is kept in `errors`. It is
// closed when the test `t` ends, passed or not.
async function openPage(t, { width, height, touch = false, portal = null, init = [], route = null }) {
  const context = await browser.newContext({
    viewport: { width, height },
    deviceScaleFactor: touch ? 3 : 1,
    hasTouch: touch,
    isMobile: touch,
  });
  t.after(() => context.close());
  if (portal) await context.addInitScript(portalScript(portal === "throwing"));
  for (const script of init) await context.addInitScript(script);
  const page = await context.newPage();
  const errors = [];
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(String(error)));
  if (route) await page.route(route.pattern, route.handler);
  return { context, page, errors, ui: new Layout(width, height) };
}

// Loads the page and waits for its first frame; returns milliseconds from navigation to it.
async function loadToTitle(page) {
  await page.goto(server.url);
  await page.waitForFunction(() => window.tamselTitleTime !== undefined, null, { timeout: 60000 });
  return page.evaluate(() => window.tamselTitleTime);
}

// Waits for `count` of the page's frames; the game draws one for each.
const frames = (page, count) =>
  page.evaluate(
    (n) =>
      new Promise((done) => {
        const step = () => (--n <= 0 ? done() : requestAnimationFrame(step));
        requestAnimationFrame(step);
      }),
    count,
  );

// Places on the interface in CSS pixels from the page's top left. The interface is laid out in
// units of a 1280x720 screen, scaled by the square root of the page's area over that one's; `u`
// turns units from the top left into pixels.
class Layout {
  constructor(width, height) {
    this.width = width;
    this.height = height;
    this.k = Math.sqrt((width * height) / (1280 * 720));
    const W = width / this.k;
    const H = height / this.k;
    this.W = W;
    this.H = H;
    // A screen taller than wide has its own places: the title panel along the bottom, the corner
    // buttons larger and above the offer bar.
    this.upright = H > W;
    if (this.upright) {
      this.play = this.u(W / 2, H - 24 - 70 - 32);
      this.offer = this.u(W / 2, H - 6 - 42 * 1.17);
      const s = 1.3;
      this.speed = this.u(W - 10 - 48 * s, H - 112 - (56 + 8 + 28) * s);
      this.startWave = this.u(W - 10 - 100 * s, H - 112 - 28 * s);
      this.menuButton = this.u(W - 10 - 28 * s, 10 + 28 * s);
    } else {
      this.play = this.u(48 + 220, H / 2 + 260 - 70 - 32);
      // The middle offer of the five a run starts with.
      this.offer = this.u(W / 2, H - 12 - 42);
      this.speed = this.u(W - 12 - 48, H - 12 - 56 - 8 - 28);
      // Where the offer bar leaves the start button uncovered.
      const startLeft = Math.max(W - 12 - 200, W / 2 + 300);
      this.startWave = this.u((startLeft + W - 12) / 2, H - 12 - 28);
      this.menuButton = this.u(W - 12 - 28, 12 + 28);
    }
    this.settingsTab = this.u(24 + 20 + 86, 24 + 84 + 3 * 66 + 28);
    this.frameRateToggle = this.u(24 + 212 + 170, 24 + 84 + 56 + 68 + 28);
    this.meadow = [width * 0.5, height * 0.56];
  }
  u(x, y) {
    return [x * this.k, y * this.k];
  }
  // A rectangle in units from the top left, as a screenshot clip in pixels.
  box(x, y, w, h) {
    return { x: x * this.k, y: y * this.k, width: w * this.k, height: h * this.k };
  }
  // A band across the first-hero hint, under the top strip and right of the wave preview.
  get hint() {
    // Upright the hint runs the width of the screen; the band keeps above its line of text.
    if (this.upright) return this.box(this.W / 2 - 250, 516, 500, 8);
    const left = Math.max(this.W / 2 - 250, 260);
    return this.box(left, 164, this.W / 2 + 250 - left, 16);
  }
  // The frame-rate counter's place, below the menu button.
  get frameRate() {
    return this.box(this.W - 72, 84, 60, 28);
  }
}

// A PNG as the screenshots come (8 bits a channel, RGB or RGBA, not interlaced), as RGBA bytes.
function decodePng(png) {
  let at = 8;
  let header;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString("latin1", at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9], interlace: body[12] };
    if (type === "IDAT") data.push(body);
    at += 12 + length;
  }
  const channels = { 2: 3, 6: 4 }[header.colour];
  assert.ok(channels && header.depth === 8 && !header.interlace, "a screenshot in an unexpected PNG form");
  const { width, height } = header;
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rgba = new Uint8Array(width * height * 4);
  let previous = new Uint8Array(stride);
  let line = new Uint8Array(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? line[x - channels] : 0;
      const b = previous[x];
      const c = x >= channels ? previous[x - channels] : 0;
      let guess = 0;
      if (filter === 1) guess = a;
      else if (filter === 2) guess = b;
      else if (filter === 3) guess = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        guess = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[x] = (row[x] + guess) & 255;
    }
    for (let x = 0; x < width; x++) {
      const to = (y * width + x) * 4;
      rgba[to] = line[x * channels];
      rgba[to + 1] = line[x * channels + 1];
      rgba[to + 2] = line[x * channels + 2];
      rgba[to + 3] = channels === 4 ? line[x * channels + 3] : 255;
    }
    [previous, line] = [line, previous];
  }
  return { width, height, rgba };
}

// The page's picture in CSS pixels, decoded; saved as `name` in the screenshot folder when given.
async function snap(page, name) {
  const png = await page.screenshot({ scale: "css" });
  if (name) writeFileSync(join(shots, name), png);
  return decodePng(png);
}

// Each pixel of `clip` (CSS pixels, within the picture) in turn, with its place in the picture.
function* within(picture, clip) {
  const x0 = Math.max(0, Math.round(clip.x));
  const y0 = Math.max(0, Math.round(clip.y));
  const x1 = Math.min(picture.width, Math.round(clip.x + clip.width));
  const y1 = Math.min(picture.height, Math.round(clip.y + clip.height));
  for (let y = y0; y < y1; y++)
    for (let x = x0; x < x1; x++) {
      const i = (y * picture.width + x) * 4;
      yield [x, y, picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]];
    }
}

// The share of pixels in `clip` for which `test(r, g, b)` holds.
function share(picture, clip, test) {
  let hits = 0;
  let all = 0;
  for (const [, , r, g, b] of within(picture, clip)) {
    all++;
    if (test(r, g, b)) hits++;
  }
  return hits / all;
}

// The hint's backing, the round buttons and the text outlines are dark slate; the meadow, the
// road and the sky never are. Texts are light.
const dark = (r, g, b) => Math.max(r, g, b) < 80;
const light = (r, g, b) => Math.min(r, g, b) > 190;

// How much two pictures differ in `clip`, from 0 (alike) to 255.
function difference(before, after, clip) {
  const other = within(after, clip);
  let sum = 0;
  let all = 0;
  for (const [, , r, g, b] of within(before, clip)) {
    const [, , r2, g2, b2] = other.next().value;
    sum += Math.abs(r - r2) + Math.abs(g - g2) + Math.abs(b - b2);
    all += 3;
  }
  return sum / all;
}

// The pair of round buttons that confirm or cancel a placing, found by their dark slate discs
// near where the hero was dropped: the confirm button is the left one.
function confirmButton(picture, ui, near) {
  const half = 110 * ui.k;
  let x = 0;
  let y = 0;
  let n = 0;
  for (const [px, py, r, g, b] of within(picture, { x: near[0] - half, y: near[1] - half, width: 2 * half, height: 2 * half })) {
    if (Math.abs(r - 0x26) < 24 && Math.abs(g - 0x32) < 24 && Math.abs(b - 0x40) < 24) {
      x += px;
      y += py;
      n++;
    }
  }
  assert.ok(n > 200 * ui.k * ui.k, "no confirm and cancel buttons near the dropped hero");
  return [x / n - 36 * ui.k, y / n];
}

// The mouse, as a person moves it: presses, a few steps a frame apart, releases.
async function mouseDrag(page, from, to, steps = 4) {
  await page.mouse.move(from[0], from[1]);
  await page.mouse.down();
  await frames(page, 1);
  for (let i = 1; i <= steps; i++) {
    const t = i / steps;
    await page.mouse.move(from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t);
    await frames(page, 1);
  }
  await page.mouse.up();
  await frames(page, 1);
}

async function mouseClick(page, at) {
  await page.mouse.move(at[0], at[1]);
  await page.mouse.down();
  await frames(page, 1);
  await page.mouse.up();
  await frames(page, 1);
}

// Touches go in through the protocol, as a phone's would: one finger or several.
class Fingers {
  constructor(cdp, page) {
    this.cdp = cdp;
    this.page = page;
  }
  async send(type, points) {
    await this.cdp.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: points.map(([x, y], id) => ({ x, y, id })),
    });
    await frames(this.page, 1);
  }
  async tap(at) {
    await this.send("touchStart", [at]);
    await this.send("touchEnd", []);
  }
  async drag(from, to, steps = 4) {
    await this.send("touchStart", [from]);
    for (let i = 1; i <= steps; i++) {
      const t = i / steps;
      await this.send("touchMove", [[from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t]]);
    }
    await this.send("touchEnd", []);
  }
  // Two fingers move apart from `centre`, from `start` to `start + spread` pixels each.
  async pinch(centre, start, spread, steps = 4) {
    const at = (d) => [
      [centre[0] - d, centre[1]],
      [centre[0] + d, centre[1]],
    ];
    await this.send("touchStart", [at(start)[0]]);
    await this.send("touchStart", at(start));
    for (let i = 1; i <= steps; i++) await this.send("touchMove", at(start + (spread * i) / steps));
    await this.send("touchEnd", []);
  }
}

async function stored(page) {
  return page.evaluate(() => JSON.parse(localStorage.getItem("tamsel.preferences") || "{}"));
}

// Waits until `check` (run in the page) holds, doing `press` between looks: the start button
// takes a press only once the wave before has spawned, and that takes game time.
async function pressUntil(page, check, press, seconds, what) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    if (await page.evaluate(check)) return;
    if (Date.now() > end) throw new Error(`${what} within ${seconds} s`);
    await press();
    await frames(page, 4);
  }
}

const heard = (wave) => `window.portalStats.some(([name, value]) => name === "highestWaveReached" && value === ${wave})`;

// Summons the middle offer onto the meadow by `drag` and confirms with `tap`; the first-hero
// hint goes once a hero stands. Returns the picture after.
async function summon(page, ui, drag, tap) {
  assert.ok(share(await snap(page, `game-${ui.width}x${ui.height}.png`), ui.hint, dark) > 0.5, "the first-hero hint is not shown");
  await drag(ui.offer, ui.meadow);
  const confirm = confirmButton(await snap(page, `placing-${ui.width}x${ui.height}.png`), ui, ui.meadow);
  await tap(confirm);
  await frames(page, 2);
  const after = await snap(page, `placed-${ui.width}x${ui.height}.png`);
  assert.ok(share(after, ui.hint, dark) < 0.1, "the hero was not summoned: the hint stays");
  return after;
}

// Pans by `drag` and checks that the field moved from where it was in `still`, by more than it
// changes of itself.
async function pan(page, ui, still, drag) {
  const clip = ui.box(0, 100, ui.W, ui.H - 210);
  const idle = difference(still, await snap(page), clip);
  await drag([ui.width * 0.6, ui.height * 0.4], [ui.width * 0.45, ui.height * 0.5]);
  const moved = difference(still, await snap(page), clip);
  assert.ok(moved > 3 * idle + 2, `the field did not pan (the picture changed by ${moved.toFixed(1)}, ${idle.toFixed(1)} of itself)`);
}

const figures = {};

test("by mouse on a desktop page: summon, call waves, pan and zoom, and keep a setting", async (t) => {
  const { page, errors, ui } = await openPage(t, { width: 1280, height: 720, portal: "recording" });
  figures.desktopTitleMs = await loadToTitle(page);
  assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), [1280, 720]);
  await page.evaluate(() => window.OnZelvoraAPILoaded());
  await snap(page, "desktop-title.png");

  await mouseClick(page, ui.play);
  await frames(page, 4);
  const drag = (from, to) => mouseDrag(page, from, to);
  const still = await summon(page, ui, drag, (at) => mouseClick(page, at));
  assert.ok(share(still, ui.frameRate, dark) < 0.02, "a frame-rate counter shows before it is turned on");
  await pan(page, ui, still, drag);
  const zoom = (await stored(page)).cameraZoom;
  await page.mouse.move(ui.width / 2, ui.height / 2);
  await page.mouse.wheel(0, -300);
  await frames(page, 2);
  assert.notEqual((await stored(page)).cameraZoom, zoom, "the wheel did not zoom");

  // Top speed: two presses, each stored at once; then the first wave, and the second as soon as
  // the first has spawned.
  await mouseClick(page, ui.speed);
  await mouseClick(page, ui.speed);
  assert.equal((await stored(page)).p_speed, 2, "the speed button did not store the game speed");
  const start = () => mouseClick(page, ui.startWave);
  await start();
  await pressUntil(page, heard(2), start, 90, "the portal heard of no second wave");
  await snap(page, "desktop-wave.png");
  assert.deepEqual(await page.evaluate(() => window.portalStats), [["highestWaveReached", 2]]);

  // The frame-rate counter, turned on in the menu's settings, is there again after a reload.
  await mouseClick(page, ui.menuButton);
  await mouseClick(page, ui.settingsTab);
  await mouseClick(page, ui.frameRateToggle);
  await snap(page, "desktop-settings.png");
  assert.ok((await stored(page)).fpsOn, "the frame-rate setting was not stored");
  await loadToTitle(page);
  await mouseClick(page, ui.play);
  await frames(page, 4);
  assert.ok(share(await snap(page), ui.frameRate, dark) > 0.02, "the frame-rate counter did not come back after a reload");
  assert.deepEqual(errors, []);
});

test("by touch alone on a phone page: summon, pan, pinch, start a wave, and come back to a hidden tab", async (t) => {
  const { context, page, errors, ui } = await openPage(t, { width: 390, height: 844, touch: true });
  figures.phoneTitleMs = await loadToTitle(page);
  // A dense screen is drawn at no more than twice its CSS pixels.
  assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), [780, 1688]);
  await snap(page, "phone-title.png");
  const cdp = await context.newCDPSession(page);
  const fingers = new Fingers(cdp, page);

  await fingers.tap(ui.play);
  await frames(page, 4);
  const drag = (from, to) => fingers.drag(from, to);
  const still = await summon(page, ui, drag, (at) => fingers.tap(at));
  await pan(page, ui, still, drag);
  const zoom = (await stored(page)).cameraZoom;
  await fingers.pinch([ui.width / 2, ui.height / 2], 40, 60);
  assert.notEqual((await stored(page)).cameraZoom, zoom, "the pinch did not zoom");
  await fingers.tap(ui.speed);
  await fingers.tap(ui.speed);
  assert.equal((await stored(page)).p_speed, 2, "the speed button did not take the taps");

  // The wave preview's heading tells that the wave is coming once the start button has taken
  // the tap.
  const heading = ui.upright ? ui.box(15, 224, 278, 31) : ui.box(14, 58, 232, 26);
  const waiting = await snap(page);
  await fingers.tap(ui.startWave);
  await frames(page, 2);
  const started = await snap(page, "phone-wave.png");
  assert.ok(difference(waiting, started, heading) > 4, "the start button did not take the tap");

  // Put away and brought back: the browser sends no frames meanwhile, and the game goes on from
  // where it was rather than catching up. A frame of a running wave changes the picture a little
  // by itself; coming back may change it no more than a couple of such frames do. The field is
  // compared, between the wave list (which folds away once the wave runs) and the buttons.
  const top = ui.upright ? 520 : 360;
  const bottom = ui.upright ? 380 : 300;
  const full = ui.box(0, top, ui.W, ui.H - top - bottom);
  const calm = await snap(page);
  await frames(page, 1);
  const before = await snap(page);
  const ordinary = difference(calm, before, full);
  await page.evaluate(() => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await cdp.send("Page.setWebLifecycleState", { state: "frozen" });
  await new Promise((done) => setTimeout(done, 3000));
  await cdp.send("Page.setWebLifecycleState", { state: "active" });
  await page.evaluate(() => {
    delete document.hidden;
    delete document.visibilityState;
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await frames(page, 1);
  const back = await snap(page);
  const jump = difference(before, back, full);
  const allowed = Math.max(6, 2.5 * ordinary);
  assert.ok(jump < allowed, `the game jumped while the tab was hidden (the picture changed by ${jump.toFixed(1)}, a frame by ${ordinary.toFixed(1)})`);
  assert.equal(await page.evaluate(() => canvas.getContext("webgl2").isContextLost()), false);
  assert.deepEqual(errors, []);
});

test("a slow language file, blocked storage, and no portal or a throwing one do no harm", async (t) => {
  let release;
  const held = new Promise((done) => (release = done));
  const { page, errors, ui } = await openPage(t, {
    width: 800,
    height: 450,
    init: [
      `window.storageTries = 0;
       Object.defineProperty(window, "localStorage", {
         get() { window.storageTries++; throw new DOMException("blocked", "SecurityError"); },
       });`,
    ],
    route: {
      pattern: "**/languages/*.json",
      handler: async (route) => {
        await held;
        await route.continue();
      },
    },
  });
  await loadToTitle(page);
  // The title is up without its texts: no key stands in for a text that has not come.
  const waiting = await snap(page, "slow-language-title.png");
  assert.equal(share(waiting, ui.box(68, ui.H / 2 - 240, 400, 300), light), 0, "the title shows text before its language file arrived");

  // Play pressed before the texts have come takes the player into the game once they have: its
  // hint has its words, and the top strip says "Wave" before the wave's number.
  await mouseClick(page, ui.play);
  await frames(page, 4);
  release();
  const bright = (r, g, b) => Math.min(r, g, b) > 150;
  const hintWords = ui.box(ui.W / 2 - 200, 166, 400, 16);
  const waveWord = ui.box(ui.W / 2 + 274, 36, 42, 20);
  for (let i = 0; ; i++) {
    const game = await snap(page, "slow-language-game.png");
    if (share(game, ui.hint, dark) > 0.4 && share(game, hintWords, bright) > 0.02 && share(game, waveWord, bright) > 0.05) break;
    assert.ok(i < 30, "the game and its texts never came");
  }

  // No portal when the second wave comes (the getter counts the game's looks for one), and one
  // that throws when the third does.
  await page.evaluate(() => {
    window.portalLooks = 0;
    Object.defineProperty(window, "zelvoraPortal", {
      configurable: true,
      get() {
        window.portalLooks++;
        return undefined;
      },
    });
  });
  await summon(page, ui, (from, to) => mouseDrag(page, from, to), (at) => mouseClick(page, at));
  await mouseClick(page, ui.speed);
  await mouseClick(page, ui.speed);
  const start = () => mouseClick(page, ui.startWave);
  await start();
  await pressUntil(page, "window.portalLooks > 0", start, 90, "the game never looked for a portal");
  await page.evaluate(`delete window.zelvoraPortal; ${portalScript(true)}`);
  await pressUntil(page, heard(3), start, 90, "the throwing portal heard of no third wave");
  assert.deepEqual(await page.evaluate(() => window.portalStats), [["highestWaveReached", 3]]);

  // The game plays on: the menu still opens.
  const playing = await snap(page);
  await mouseClick(page, ui.menuButton);
  const menu = await snap(page, "faults-menu.png");
  assert.ok(share(menu, ui.box(200, 200, 400, 200), dark) > 0.5 && share(playing, ui.box(200, 200, 400, 200), dark) < 0.2, "the menu did not open");
  assert.ok(await page.evaluate(() => window.storageTries > 0), "the game never tried the page's storage");
  assert.ok(await page.isHidden("#problem"), await page.textContent("#problem"));
  assert.deepEqual(errors, []);
});

test("the page says in words when it cannot run", async (t) => {
  const cases = [
    {
      what: "no WebGL 2",
      init: [
        `const get = HTMLCanvasElement.prototype.getContext;
         HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
           return kind === "webgl2" ? null : get.call(this, kind, ...rest);
         };`,
      ],
      says: /no WebGL 2/,
    },
    { what: "no pack", route: { pattern: "**/tamsel.pack", handler: (route) => route.fulfill({ status: 404 }) }, says: /Could not load tamsel\.pack/ },
    { what: "no program", route: { pattern: "**/tamsel.wasm", handler: (route) => route.abort() }, says: /Could not load tamsel\.wasm/ },
    {
      what: "no language file",
      route: { pattern: "**/languages/*.json", handler: (route) => route.fulfill({ status: 404 }) },
      says: /Could not load .*english\.json/,
    },
  ];
  await Promise.all(
    cases.map(async (c) => {
      const { page } = await openPage(t, { width: 640, height: 360, init: c.init, route: c.route });
      await page.goto(server.url);
      await page.waitForSelector("#problem:not([hidden])", { timeout: 30000 }).catch(() => {});
      assert.match(String(await page.textContent("#problem")), c.says, c.what);
    }),
  );
});

// What a player downloads, each file compressed as a server would send it.
test("the page's files come to 8 MB or less, compressed", () => {
  const files = ["index.html", "page.js", "page.css", "tamsel.js", "tamsel.wasm", "tamsel.pack"];
  for (const name of readdirSync(join(site, "languages"))) files.push(join("languages", name));
  let total = 0;
  for (const name of files) total += gzipSync(readFileSync(join(site, name)), { level: 9 }).length;
  figures.compressedBytes = total;
  assert.ok(total <= 8e6, `the page's files come to ${total} bytes compressed`);
});

test("figures", () => {
  console.log(`compressed: ${(figures.compressedBytes / 1e6).toFixed(2)} MB`);
  console.log(`time to the title: desktop ${Math.round(figures.desktopTitleMs)} ms, phone ${Math.round(figures.phoneTitleMs)} ms`);
});
