// SPDX-License-Identifier: GPL-3.0-or-later
// What every browser test shares: a static server for the built site on a free loopback port,
// headless Chromium, a watch on each page (console errors, page errors, requests to another
// origin) and the desktop's answers from the parity_dump tool.

import { execFile, spawnSync } from 'node:child_process';
import { createReadStream } from 'node:fs';
import { readFile, stat } from 'node:fs/promises';
import http from 'node:http';
import { after, before } from 'node:test';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const kRoot = path.resolve(here, '../..');
export const kSite = process.env.BRELOX_SITE ?? path.join(kRoot, 'build/web/site');
export const kParityDump =
    process.env.BRELOX_PARITY_DUMP ?? path.join(kRoot, 'build/test/tests/web/parity_dump');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

/**
 * Serves the site on 127.0.0.1 at a free port, with any extra response headers; resolves to
 * {origin, close()}.
 */
export async function ServeSite({ root = kSite, headers = {} } = {}) {
  const server = http.createServer(async (request, response) => {
    const { pathname } = new URL(request.url, 'http://localhost');
    const file = path.join(root, decodeURIComponent(pathname).replace(/\/$/, '/index.html'));
    const info = file.startsWith(root) ? await stat(file).catch(() => null) : null;
    if (!info?.isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': kTypes[path.extname(file)] ?? 'application/octet-stream',
      'Content-Length': info.size,
      'Cache-Control': 'no-cache',
      ...headers,
    });
    createReadStream(file).pipe(response);
  });
  const sockets = new Set();
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    close: () => new Promise((resolve) => {
      server.close(resolve);
      for (const socket of sockets) socket.destroy();
    }),
  };
}

export const kChromiumArgs = [
  '--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

/** Headless Chromium from the system, with a fresh profile. */
export function LaunchBrowser() {
  return chromium.launch({ executablePath: '/usr/bin/chromium', args: kChromiumArgs });
}

/**
 * Watches a browser context for what must never happen: a console error, an uncaught page
 * error, a request that leaves the site's origin. Problems() lists what was seen.
 */
export function Watch(context, origin) {
  const problems = [];
  const watchPage = (page) => {
    page.on('console', (message) => {
      if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
    });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  };
  context.pages().forEach(watchPage);
  context.on('page', watchPage);
  context.on('request', (request) => {
    const url = new URL(request.url());
    if (url.origin !== origin) problems.push(`request to another origin: ${request.url()}`);
  });
  return { problems: () => problems };
}

/**
 * Opens the page in a fresh context and waits until its controls are live. The browser speaks
 * Spanish unless contextOptions give another locale, so that the page starts as designed.
 */
export async function OpenPage(browser, origin, { hash = '', contextOptions = {} } = {}) {
  const context = await browser.newContext({ locale: 'es-ES', ...contextOptions });
  const watch = Watch(context, origin);
  const page = await context.newPage();
  await page.goto(`${origin}/${hash}`);
  await WaitReady(page);
  return { context, page, watch };
}

/** Waits until the core has started and the controls take input. */
export function WaitReady(page) {
  return page.waitForFunction(() => !document.getElementById('TrackBar1').disabled);
}

/** The four visible captions, the readout and the SHA-256 of the canvas's RGBA bytes. */
export function PageState(page) {
  return page.evaluate(async () => {
    const text = (id) => document.getElementById(id).textContent;
    const canvas = document.getElementById('PaintBox1');
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return {
      nombre: text('nombre'),
      def: text('def'),
      trazaH: text('trazaH'),
      trazaV: text('trazaV'),
      readout: text('readout'),
      sha256: Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join(''),
    };
  });
}

/** The canvas's RGBA bytes. */
export async function CanvasBytes(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById('PaintBox1');
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    }
    return btoa(binary);
  });
  return Buffer.from(base64, 'base64');
}

/**
 * Case lines for parity_dump: {limits: true}, {example: K} or {line: [six values]}, the last two
 * with constructions: [four switches as 0 or 1, C's abscissa, the profile plane's] if wanted.
 */
export function CaseText(item) {
  if ('limits' in item) return 'limits';
  const text = 'example' in item ? `example ${item.example}` : `line ${item.line.join(' ')}`;
  return item.constructions ? `${text} constructions ${item.constructions.join(' ')}` : text;
}

/** The desktop's answers for the cases, one object per case (or the limits for 'limits'). */
export function DesktopAnswers(cases) {
  const run = spawnSync(kParityDump, [], { input: cases.map(CaseText).join('\n') + '\n',
                                          encoding: 'utf8', maxBuffer: 64 << 20 });
  if (run.status !== 0) throw new Error(`parity_dump failed: ${run.stderr || run.error}`);
  return run.stdout.trim().split('\n').map((line) => JSON.parse(line));
}

/** The desktop's RGBA bytes for one case. */
export async function DesktopBytes(item, scratch) {
  const file = path.join(scratch, 'desktop.rgba');
  await new Promise((resolve, reject) => {
    const child = execFile(kParityDump, ['--raw', file],
                           (error) => (error ? reject(error) : resolve()));
    child.stdin.end(`${CaseText(item)}\n`);
  });
  return readFile(file);
}

/** Where two RGBA pictures of the canvas's width first differ, in words; '' when equal. */
export function FirstDifference(page, desktop, width = 457) {
  const length = Math.max(page.length, desktop.length);
  for (let i = 0; i < length; i += 4) {
    const a = [...page.subarray(i, i + 4)].join(',');
    const b = [...desktop.subarray(i, i + 4)].join(',');
    if (a !== b) {
      const pixel = i / 4;
      return `pixel (${pixel % width}, ${Math.floor(pixel / width)}): page ${a}, desktop ${b}`;
    }
  }
  return '';
}

/**
 * Serves the site and launches the browser before a file's tests and closes both after them.
 * The object returned holds them as `server` and `browser`; a test may close the server early
 * and set it to null.
 */
export function SiteAndBrowser() {
  const env = { server: null, browser: null };
  before(async () => {
    env.server = await ServeSite();
    env.browser = await LaunchBrowser();
  });
  after(async () => {
    await env.browser?.close();
    await env.server?.close();
  });
  return env;
}
