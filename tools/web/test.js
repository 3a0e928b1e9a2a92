// Checks the game's page in headless Chromium through its DevTools protocol:
//   node tools/web/test.js URL NATIVE_TITLE.png OUT_DIR
// (scripts/web.sh test starts the server, makes the native picture and calls this).
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");
const { PNG } = require("pngjs");

const [url, nativeTitle, outDir] = process.argv.slice(2);
const width = 1280, height = 720;
const chromium = process.env.CHROMIUM || "/usr/bin/chromium";
const failures = [];
const consoleErrors = [];

function check(ok, what) {
  console.log((ok ? "ok   " : "FAIL ") + what);
  if (!ok) failures.push(what);
}

// The page in a fresh profile of its own (its own saves), or in the given one.
async function open(browser, query, context) {
  const ctx = context || (await browser.createBrowserContext());
  const page = await ctx.newPage();
  await page.setViewport({ width, height });
  const lines = [];
  page.on("console", (m) => {
    lines.push(m.text());
    if (m.type() === "error") consoleErrors.push(query + ": " + m.text());
  });
  page.on("pageerror", (e) => consoleErrors.push(query + ": " + e.message));
  await page.evaluateOnNewDocument(() => {
    window.brindleEnd = null;
    window.Module = { brindleEnded: (code) => { window.brindleEnd = code; } };
  });
  await page.goto(url + "?" + query, { waitUntil: "load" });
  return { ctx, page, lines };
}

async function waitFor(page, fn, arg, seconds, what) {
  try {
    await page.waitForFunction(fn, { timeout: seconds * 1000, polling: 100 }, arg);
    return true;
  } catch (e) {
    check(false, what + " (not within " + seconds + " s)");
    return false;
  }
}

const seconds = (page) => page.evaluate(() => (window.Module && Module.calledRun ? Module._brindle_web_seconds() : 0));
const position = (page, name) =>
  page.evaluate((n) => {
    const s = Module.UTF8ToString(Module.ccall("brindle_web_position", "number", ["string"], [n]));
    return s ? s.split(" ").map(Number) : null;
  }, name);
const active = (page, name) =>
  page.evaluate((n) => Module.UTF8ToString(Module.ccall("brindle_web_active", "number", ["string"], [n])), name);
const summaries = (lines) => lines.filter((l) => l.startsWith("{\"")).map((l) => JSON.parse(l));

function compare(a, b) {
  if (a.width !== b.width || a.height !== b.height) return { sizeDiffers: true };
  let sum = 0, off = 0;
  const diff = new PNG({ width: a.width, height: a.height });
  for (let i = 0; i < a.data.length; i += 4) {
    let worst = 0;
    for (let c = 0; c < 3; ++c) {
      const d = Math.abs(a.data[i + c] - b.data[i + c]);
      sum += d;
      worst = Math.max(worst, d);
    }
    if (worst > 64) ++off;
    diff.data[i] = diff.data[i + 1] = diff.data[i + 2] = Math.min(255, worst * 4);
    diff.data[i + 3] = 255;
  }
  const pixels = a.width * a.height;
  return { mean: sum / (pixels * 3), off: off / pixels, diff };
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "brindle-chromium-"));
  const args = ["--headless=new", "--use-gl=swiftshader", "--disable-gpu", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--autoplay-policy=no-user-gesture-required", "--user-data-dir=" + profile];
  if (process.geteuid && process.geteuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromium, args, headless: true,
    defaultViewport: { width, height }, protocolTimeout: 600000 });
  try {
    // 1. The title, against the native headless picture of the same seed and moment.
    {
      const { ctx, page } = await open(browser, "seed=7&fast&screenshot=3&until-seconds=3.2");
      if (await waitFor(page, () => window.brindleEnd !== null, null, 120, "the title run ends")) {
        const end = await page.evaluate(() => window.brindleEnd);
        check(end === 0, "the title run ends normally (exit code " + end + ")");
        const b64 = await page.evaluate(() => {
          const bytes = Module.FS.readFile("/shots/3.png");
          let s = "";
          for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
          return btoa(s);
        });
        const web = PNG.sync.read(Buffer.from(b64, "base64"));
        fs.writeFileSync(path.join(outDir, "title-web.png"), PNG.sync.write(web));
        const native = PNG.sync.read(fs.readFileSync(nativeTitle));
        const c = compare(web, native);
        if (c.sizeDiffers) {
          check(false, `the title's size ${web.width}x${web.height} matches native ${native.width}x${native.height}`);
        } else {
          fs.writeFileSync(path.join(outDir, "title-diff.png"), PNG.sync.write(c.diff));
          check(c.mean < 4 && c.off < 0.02,
            `the title matches native (mean difference ${c.mean.toFixed(2)} of 255, ${(c.off * 100).toFixed(2)} % of pixels far off)`);
        }
      }
      await ctx.close();
    }

    // 2. A drag moves the Warrior, and a second finger at once the Healer.
    {
      const { ctx, page } = await open(browser, "seed=7&fast&autoplay=idle");
      const ready = await waitFor(page, () => Module.calledRun && Module._brindle_web_seconds() > 12, null, 120,
        "the idle game starts");
      if (ready) {
        const w0 = await position(page, "Warrior"), h0 = await position(page, "Healer");
        const wGrip = await position(page, "WarriorController"), hGrip = await position(page, "HealerController");
        check(w0 && h0 && wGrip && hGrip, "the page shows the Warrior and the Healer");
        if (w0 && h0 && wGrip && hGrip) {
          const cdp = await page.createCDPSession();
          const fingers = [{ from: wGrip, by: [220, -60] }, { from: hGrip, by: [120, 80] }];
          const at = (t) => fingers.map((f, id) => ({ x: f.from[0] + f.by[0] * t, y: f.from[1] + f.by[1] * t, id }));
          await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: at(0) });
          for (let i = 1; i <= 12; ++i) {
            await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: at(i / 12) });
            await new Promise((r) => setTimeout(r, 40));
          }
          await new Promise((r) => setTimeout(r, 300));
          const w1 = await position(page, "Warrior"), h1 = await position(page, "Healer");
          await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
          await page.screenshot({ path: path.join(outDir, "drag-page.png") });
          const moved = (a, b) => Math.hypot(b[0] - a[0], b[1] - a[1]);
          check(w1 && moved(w0, w1) > 60, `the drag moves the Warrior (${w1 ? moved(w0, w1).toFixed(0) : "?"} px)`);
          check(h1 && moved(h0, h1) > 40, `the second finger moves the Healer (${h1 ? moved(h0, h1).toFixed(0) : "?"} px)`);
        }
      }
      await ctx.close();
    }

    // 3. An autoplay game reaches stage 3; its speed beside the native game's.
    {
      const { ctx, page, lines } = await open(browser, "seed=3&fast&autoplay&summary&until-seconds=75");
      const t0 = Date.now();
      if (await waitFor(page, () => window.brindleEnd !== null, null, 600, "the autoplay run ends")) {
        const wall = (Date.now() - t0) / 1000;
        const s = summaries(lines).pop();
        check(s && s.stage >= 3, "an autoplay game reaches stage 3 (stage " + (s ? s.stage : "?") + ")");
        await page.screenshot({ path: path.join(outDir, "autoplay-page.png") });
        const native = JSON.parse(process.env.BRINDLE_NATIVE_SUMMARY || "null");
        if (s && native) {
          console.log(`speed: 75 s of the autoplay game (seed 3): ${wall.toFixed(1)} s in the page ` +
            `(${(75 / wall).toFixed(2)} game s per wall s, every frame drawn), ` +
            `${native.wallSeconds.toFixed(1)} s native headless (${(75 / native.wallSeconds).toFixed(2)}, frames not drawn)`);
          console.log(`stage at 75 s: ${s.stage} in the page, ${native.stage} native`);
        }
      }
      await ctx.close();
    }

    // 4. A reload keeps the saved record: the attempts count up, the tutorial shows only once.
    {
      const ctx = await browser.createBrowserContext();
      const tries = [];
      for (let load = 1; load <= 2; ++load) {
        const { page, lines } = await open(browser, "seed=5&fast&autoplay=idle&games=1&summary", ctx);
        let tutorialSeen = false;
        const t0 = Date.now();
        while (Date.now() - t0 < 300000) {
          const end = await page.evaluate(() => window.brindleEnd);
          if (end !== null) break;
          if ((await active(page, "TutorialCanvas/Panel")) === "1") tutorialSeen = true;
          await new Promise((r) => setTimeout(r, 50));
        }
        await waitFor(page, () => window.brindleEnd !== null && Module.brindleSaved(), null, 30, "load " + load + " saves");
        const s = summaries(lines).pop();
        tries.push(s ? s.tryCount : null);
        check(tutorialSeen === (load === 1), `load ${load}: the tutorial ${load === 1 ? "shows" : "is not shown again"}`);
        await page.close();
      }
      check(tries[0] === 1 && tries[1] === 2, `the attempts count up across a reload (${tries.join(", ")})`);
      await ctx.close();
    }
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  check(consoleErrors.length === 0, "no error in the console" + (consoleErrors.length ? ": " + consoleErrors.join(" | ") : ""));
  if (failures.length) {
    console.log(failures.length + " check(s) failed");
    process.exit(1);
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
