// The browser edition in real Chromium: played by mouse on a desktop-sized page and by touch alone
// on a phone-sized one, with a test portal that records the stats it is sent, and the faults a
// page meets: a slow language file, no portal or a throwing one, blocked storage, no WebGL 2 and
// a file that fails to load.
import assert from "node:assert/strict";
import { existsSync, mkdirSync } from "node:fs";
import { delimiter, dirname, join } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";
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

let browser;
let server;

before(async () => {
  server = await serve(site);
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  browser = await chromium.launch({ executablePath: chromiumPath(), args });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// A portal as a hosting page supplies it: it records what it is sent, or throws at every call.
function portalScript(throwing) {
  return `
    window.portalStats = [];
    window.zelvoraPortal = {
      init() { ${throwing ? 'throw new Error("portal down")' : "return true"}; },
      submitStat(name, value) {
        ${throwing ? 'throw new Error("portal down")' : "window.portalStats.push([name, value])"};
      },
    };`;
}

// A page with its console watched: every error it logs or throws is kept in `errors`.
async function openPage({ width, height, touch = false, portal = null, init = [], route = null }) {
  const context = await browser.newContext({
    viewport: { width, height },
    deviceScaleFactor: touch ? 3 : 1,
    hasTouch: touch,
    isMobile: touch,
  });
  if (portal) await context.addInitScript(portalScript(portal === "throwing"));
  for (const script of init) await context.addInitScript(script);
  const page = await context.newPage();
  const errors = [];
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(String(error)));
  if (route) await page.route(route.pattern, route.handler);
  return { context, page, errors };
}

// Loads the page and waits for its first frame; returns milliseconds from navigation to it.
async function loadToTitle(page) {
  await page.goto(server.url);
  await page.waitForFunction(() => window.tamselTitleTime !== undefined, null, { timeout: 60000 });
  return page.evaluate(() => window.tamselTitleTime);
}

const frames = (page, count) =>
  page.evaluate(
    (n) =>
      new Promise((done) => {
        const step = () => (--n <= 0 ? done() : requestAnimationFrame(step));
        requestAnimationFrame(step);
      }),
    count,
  );

// Places on the interface, in CSS pixels from the top left. The interface is laid out for
// 1280x720 and scaled by the square root of the page's area over that.
function layout(width, height) {
  const k = Math.sqrt((width * height) / (1280 * 720));
  return {
    play: [(48 + 220) * k, height / 2 + (260 - 102) * k],
    firstOffer: [width / 2 - 270 * k + 32 * k, height - (12 + 42) * k],
    startWave: [width - 112 * k, height - 40 * k],
    speed: [width - 12 * k - 48 * k, height - (12 + 56 + 8 + 28) * k],
    meadow: [width * 0.52, height * 0.5],
    k,
  };
}

// The mouse, as a person moves it: presses, a few steps, releases.
async function mouseDrag(page, from, to, steps = 10) {
  await page.mouse.move(from[0], from[1]);
  await page.mouse.down();
  for (let i = 1; i <= steps; i++) {
    const t = i / steps;
    await page.mouse.move(from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t);
    await frames(page, 1);
  }
  await page.mouse.up();
  await frames(page, 2);
}

async function mouseClick(page, at) {
  await page.mouse.move(at[0], at[1]);
  await frames(page, 1);
  await page.mouse.down();
  await frames(page, 2);
  await page.mouse.up();
  await frames(page, 3);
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
    await frames(this.page, 1);
    await this.send("touchEnd", []);
    await frames(this.page, 3);
  }
  async drag(from, to, steps = 10) {
    await this.send("touchStart", [from]);
    for (let i = 1; i <= steps; i++) {
      const t = i / steps;
      await this.send("touchMove", [[from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t]]);
    }
    await this.send("touchEnd", []);
    await frames(this.page, 2);
  }
  // Two fingers move apart from `centre` by `spread` pixels each.
  async pinch(centre, start, spread, steps = 8) {
    const at = (d) => [
      [centre[0] - d, centre[1]],
      [centre[0] + d, centre[1]],
    ];
    await this.send("touchStart", [at(start)[0]]);
    await this.send("touchStart", at(start));
    for (let i = 1; i <= steps; i++) await this.send("touchMove", at(start + (spread * i) / steps));
    await this.send("touchEnd", []);
    await frames(this.page, 2);
  }
}

async function stored(page) {
  return page.evaluate(() => JSON.parse(localStorage.getItem("tamsel.preferences") || "{}"));
}

// Presses `press` until the portal has heard of the second wave, or time runs out.
async function untilSecondWave(page, press, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const stats = await page.evaluate(() => window.portalStats);
    if (stats.some(([name, value]) => name === "highestWaveReached" && value === 2)) return stats;
    await press();
    await page.waitForTimeout(700);
  }
  return page.evaluate(() => window.portalStats);
}

const figures = {};

test("by mouse on a desktop page: summon, start waves, pan and zoom, and keep a setting", async () => {
  const { context, page, errors } = await openPage({ width: 1280, height: 720, portal: "recording" });
  figures.desktopTitleMs = await loadToTitle(page);
  await page.evaluate(() => window.OnZelvoraAPILoaded());
  await frames(page, 20);
  await page.screenshot({ path: join(shots, "desktop-title.png") });

  const ui = layout(1280, 720);
  await mouseClick(page, ui.play);
  await frames(page, 10);
  await mouseDrag(page, ui.firstOffer, ui.meadow, 12);
  await page.screenshot({ path: join(shots, "desktop-placing.png") });
  await mouseClick(page, [ui.meadow[0] - 36, ui.meadow[1] - 80]);
  await mouseClick(page, ui.speed);
  const speed = (await stored(page)).p_speed;
  assert.equal(speed, 1, "the speed button did not store the game speed");

  await mouseClick(page, ui.startWave);
  await mouseDrag(page, [700, 300], [560, 360], 8);
  await page.mouse.move(640, 360);
  await page.mouse.wheel(0, -300);
  await frames(page, 10);
  const stats = await untilSecondWave(page, () => mouseClick(page, ui.startWave), 60);
  await page.screenshot({ path: join(shots, "desktop-wave.png") });
  assert.deepEqual(stats.at(-1), ["highestWaveReached", 2], `the portal heard ${JSON.stringify(stats)}`);

  // After a reload the stored speed is the one the game starts from: one more press makes it 2.
  await loadToTitle(page);
  await mouseClick(page, ui.play);
  await frames(page, 10);
  await mouseClick(page, ui.speed);
  assert.equal((await stored(page)).p_speed, 2, "the game speed was not kept over a reload");
  assert.deepEqual(errors, []);
  await context.close();
});

test("by touch alone on a phone page: summon, start waves, pan and pinch", async () => {
  const { context, page, errors } = await openPage({ width: 390, height: 844, touch: true, portal: "recording" });
  figures.phoneTitleMs = await loadToTitle(page);
  await page.evaluate(() => window.OnZelvoraAPILoaded());
  await frames(page, 20);
  await page.screenshot({ path: join(shots, "phone-title.png") });
  const cdp = await context.newCDPSession(page);
  const fingers = new Fingers(cdp, page);

  const ui = layout(390, 844);
  await fingers.tap(ui.play);
  await frames(page, 10);
  await fingers.drag(ui.firstOffer, ui.meadow, 12);
  await page.screenshot({ path: join(shots, "phone-placing.png") });
  await fingers.tap([ui.meadow[0] - 36 * ui.k, ui.meadow[1] - 80 * ui.k]);
  await fingers.tap(ui.startWave);
  await fingers.drag([200, 300], [150, 380], 8);
  const zoomBefore = (await stored(page)).cameraZoom;
  await fingers.pinch([195, 420], 40, 60);
  await frames(page, 10);
  // A tab put away and brought back plays on from where it was.
  await cdp.send("Page.setWebLifecycleState", { state: "frozen" });
  await new Promise((done) => setTimeout(done, 2000));
  await cdp.send("Page.setWebLifecycleState", { state: "active" });
  await frames(page, 5);
  const stats = await untilSecondWave(page, () => fingers.tap(ui.startWave), 60);
  await page.screenshot({ path: join(shots, "phone-wave.png") });
  assert.deepEqual(stats.at(-1), ["highestWaveReached", 2], `the portal heard ${JSON.stringify(stats)}`);
  assert.notEqual((await stored(page)).cameraZoom, zoomBefore, "the pinch did not zoom");
  assert.deepEqual(errors, []);
  await context.close();
});

test("a slow language file, a throwing portal and blocked storage do no harm", async () => {
  let released;
  const languageHeld = new Promise((done) => (released = done));
  const { context, page, errors } = await openPage({
    width: 1024,
    height: 640,
    portal: "throwing",
    init: [
      `Object.defineProperty(window, "localStorage", { get() { throw new DOMException("blocked", "SecurityError"); } });`,
    ],
    route: {
      pattern: "**/languages/*.json",
      handler: async (route) => {
        await languageHeld;
        await route.continue();
      },
    },
  });
  await loadToTitle(page);
  // Into the game before any text has arrived; then the texts come.
  const ui = layout(1024, 640);
  await mouseClick(page, ui.play);
  await frames(page, 30);
  released();
  await page.waitForTimeout(1500);
  await page.evaluate(() => window.OnZelvoraAPILoaded());
  await mouseDrag(page, ui.firstOffer, ui.meadow, 10);
  await mouseClick(page, [ui.meadow[0] - 36 * ui.k, ui.meadow[1] - 80 * ui.k]);
  await untilSecondWave(page, () => mouseClick(page, ui.startWave), 25);
  await page.screenshot({ path: join(shots, "slow-language.png") });
  assert.ok(await page.isHidden("#problem"), await page.textContent("#problem"));
  assert.deepEqual(errors, []);
  await context.close();
});

test("the page says in words when it cannot run", async () => {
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
  for (const c of cases) {
    const { context, page } = await openPage({ width: 800, height: 600, init: c.init, route: c.route });
    await page.goto(server.url);
    await page.waitForSelector("#problem:not([hidden])", { timeout: 30000 });
    assert.match(await page.textContent("#problem"), c.says, c.what);
    await context.close();
  }
});

test("figures", () => {
  console.log(`time to the title: desktop ${Math.round(figures.desktopTitleMs)} ms, phone ${Math.round(figures.phoneTitleMs)} ms`);
});
