// SPDX-License-Identifier: GPL-3.0-or-later
// Where a slider step of the browser edition spends its time, at chosen screen ratios: the
// steps of bench_ratios.mjs run under the DevTools sampling profiler, and the samples taken
// while they run are summed by function (self time), heaviest first. A site built with
// emscripten's --profiling-funcs names the WebAssembly functions too.
// Usage: node profile_step.mjs [steps] [ratio ...] (200 steps at ratios 1, 1.5 and 3 by default).

import { LaunchBrowser, ServeSite } from '../../tests/web/support.mjs';
import { OpenAtRatio, SliderSteps } from './slider_steps.mjs';

const kSteps = Number(process.argv[2] ?? 200);
const kRatios = process.argv.length > 3 ? process.argv.slice(3).map(Number) : [1, 1.5, 3];
const kShown = 22;

/** Self time per function of a CPU profile, in ms, heaviest first. */
function SelfTimes(profile) {
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const times = new Map();
  for (let i = 0; i < profile.samples.length; ++i) {
    const node = byId.get(profile.samples[i]);
    const frame = node.callFrame;
    const where = frame.url ? frame.url.replace(/^.*\//, '') : '';
    const name = `${frame.functionName || '(anonymous)'}${where ? ` ${where}` : ''}`;
    times.set(name, (times.get(name) ?? 0) + profile.timeDeltas[i] / 1000);
  }
  return [...times].sort((a, b) => b[1] - a[1]);
}

async function Main() {
  const server = await ServeSite();
  const browser = await LaunchBrowser();
  try {
    for (const ratio of kRatios) {
      const { context, page } = await OpenAtRatio(browser, server.origin, ratio);
      await SliderSteps(page, 100);
      const session = await context.newCDPSession(page);
      await session.send('Profiler.enable');
      await session.send('Profiler.setSamplingInterval', { interval: 50 });
      await session.send('Profiler.start');
      const times = await SliderSteps(page, kSteps);
      const { profile } = await session.send('Profiler.stop');
      const total = times.reduce((sum, t) => sum + t, 0);
      console.log(`ratio ${ratio}: ${kSteps} steps, ${(total / kSteps).toFixed(3)} ms a step ` +
                  '(self time a step by function):');
      for (const [name, ms] of SelfTimes(profile).slice(0, kShown)) {
        console.log(`  ${(ms / kSteps).toFixed(3).padStart(7)} ms  ${name}`);
      }
      await context.close();
    }
  } finally {
    await browser.close();
    await server.close();
  }
}

await Main();
