// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the service worker that keeps the whole site for use without a network.

/** Registers sw.js once the page has loaded; a browser without service workers goes without. */
export function RegisterOfflineWorker(win) {
  const { navigator } = win;
  if (!('serviceWorker' in navigator) || !win.isSecureContext) return;
  const register = () => {
    navigator.serviceWorker.register('sw.js', { scope: './' }).catch(() => {
      // Without the worker the page still works; it only needs the network next time.
    });
  };
  if (win.document.readyState === 'complete') register();
  else win.addEventListener('load', register, { once: true });
}
