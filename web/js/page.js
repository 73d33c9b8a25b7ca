// page.js: the page's own script, written into index.html as it is: the input kept
// from the first paint until the game is ready, the game's start, the offline worker.
// SPDX-License-Identifier: GPL-2.0-or-later
//
// The site's build copies this file into the page without its comment lines and
// indentation, and writes the page's Content-Security-Policy with its hash: keep
// every comment on a line of its own.
(function () {
  'use strict';
  var form = document.getElementById('Form1');
  // The site's root, from a page in a folder of its own (a language's): the
  // game's script and worker are the site's, shared by every page.
  var root = document.documentElement.dataset.root || '';
  // Search engines take a page in another language at its full address: the
  // page gives it as the host serves it, wherever that is.
  document.querySelectorAll('link[hreflang]').forEach(function (link) {
    link.setAttribute('href', link.href);
  });

  // What the player did before the game was ready, oldest first. An entry is
  // [name] for a click on a button (Enter and Space on a focused button arrive
  // as clicks), or [name, tick] for a change of a box, tick being the tick the
  // box had before the change.
  var queue = [];
  // The game's press(name), once it has taken the queue.
  var take = null;

  window.cincoInput = {
    // Called by the game once every control is wired and the first screen set:
    // the kept input goes to press(name), each against the screen the ones
    // before it made, then each new one as it comes.
    start: function (press) {
      var kept = queue.splice(0);
      // The browser ticked the boxes as they were clicked: back as the rules
      // last saw them, then each change again in its turn.
      var restored = {};
      kept.forEach(function (entry) {
        if (entry.length > 1 && !restored[entry[0]]) {
          restored[entry[0]] = true;
          document.getElementById(entry[0]).querySelector('input').checked = entry[1];
        }
      });
      kept.forEach(function (entry) {
        var element = document.getElementById(entry[0]);
        // A control an earlier answer has hidden takes nothing, as on screen.
        if (!element.checkVisibility())
          return;
        if (entry.length > 1) {
          var box = element.querySelector('input');
          box.checked = !box.checked;
        }
        press(entry[0]);
      });
      take = press;
    },
  };

  function on(event) {
    var control = event.target.closest('.control');
    if (!control || !form.contains(control))
      return;
    var box = control.classList.contains('box');
    if (box ? event.type !== 'change' : event.type !== 'click' || control.tagName !== 'BUTTON')
      return;
    if (take)
      take(control.id);
    else
      queue.push(box ? [control.id, !event.target.checked] : [control.id]);
  }
  form.addEventListener('click', on);
  form.addEventListener('change', on);
  // Enter does what the rules say it does on the focused control, which the page
  // carries for them (data-enter, from game/focus.h): "once" presses it once per
  // press of the key, "held" at each of the key's repeats too, and without it Enter
  // does nothing there. A button takes Enter as a press by itself; any other
  // control is clicked.
  form.addEventListener('keydown', function (event) {
    if (event.key !== 'Enter')
      return;
    var control = event.target.closest('.control');
    var enter = control ? control.dataset.enter : undefined;
    var presses = enter === 'held' || (enter === 'once' && !event.repeat);
    if (presses && event.target.tagName === 'BUTTON')
      return;
    event.preventDefault();
    if (presses)
      event.target.click();
  }, true);

  // The page shows the game its rules are playing and nothing else: the boxes
  // take no tick the browser kept (autocomplete off in the markup), no scroll
  // position comes back, and a page the browser kept for back and forward and
  // shows again is a new game, as a reload makes it.
  history.scrollRestoration = 'manual';
  addEventListener('pageshow', function (event) {
    if (event.persisted)
      location.reload();
  });

  // Once the first screen is on (its faces loaded and its picture decoded, then
  // one frame): the script with the game. The other pictures come once the game
  // is ready and the page loaded (library.js), in tasks of their own.
  var faces = [];
  document.fonts.forEach(function (face) {
    faces.push(face.load());
  });
  faces.push(document.querySelector('.picture:not([hidden]) img').decode());
  Promise.all(faces).catch(function () {}).then(function () {
    requestAnimationFrame(function () {
      setTimeout(function () {
        var script = document.createElement('script');
        script.src = root + 'cinco.js';
        document.body.appendChild(script);
      });
    });
  });

  // The worker that keeps the site for offline play, once everything of the
  // first visit has loaded, so that it takes nothing from it.
  addEventListener('load', function () {
    if ('serviceWorker' in navigator)
      navigator.serviceWorker.register(root + 'sw.js', {scope: root || './'}).catch(function () {});
  });
})();
