// library.js: the JavaScript side of page_js.h: the page's elements, driven by the front end.
// SPDX-License-Identifier: GPL-2.0-or-later

mergeInto(LibraryManager.library, {
  // The element of a control, by its name.
  $pageControl: function (name) {
    return document.getElementById(UTF8ToString(name));
  },
  // Where a control shows its caption: a check box in its text, the others in themselves.
  $pageCaptionNode: function (element) {
    return element.querySelector('.caption') || element;
  },

  // A wrapping label shows a caption in the lines the build cut it into, as the
  // window wraps it (data-lines: every caption's lines), each kept whole; the
  // blank between two lines is where the line breaks, so the text stays the caption.
  $pageShowLines: function (node, text) {
    var all = JSON.parse(node.dataset.lines || '[]');
    for (var i = 0; i < all.length; ++i) {
      if (all[i].join(' ') !== text)
        continue;
      node.textContent = '';
      all[i].forEach(function (line, n) {
        if (n > 0)
          node.append(' ');
        var span = document.createElement('span');
        span.className = 'line';
        span.textContent = line;
        node.append(span);
      });
      return true;
    }
    return false;
  },

  // The page's language, a tag of ASCII letters and hyphens ("pt-BR", "en"),
  // copied byte by byte: emscripten 3.1.6 gives library code stringToUTF8 and
  // 3.1.69 only to code that declares it, in a way 3.1.6 does not know.
  page_language: function (out, size) {
    var lang = document.documentElement.lang;
    var n = Math.min(lang.length, size - 1);
    for (var i = 0; i < n; ++i)
      HEAPU8[out + i] = lang.charCodeAt(i) & 0x7f;
    HEAPU8[out + n] = 0;
  },

  page_set_caption__deps: ['$pageControl', '$pageCaptionNode', '$pageShowLines'],
  page_set_caption: function (name, caption) {
    // A line feed starts a new line; blanks are kept as they are (CSS white-space).
    var node = pageCaptionNode(pageControl(name));
    var text = UTF8ToString(caption);
    if (node.textContent !== text && !pageShowLines(node, text))
      node.textContent = text;
  },

  page_set_visible__deps: ['$pageControl'],
  page_set_visible: function (name, visible) {
    var element = pageControl(name);
    if (element.hidden !== !visible)
      element.hidden = !visible;
  },

  // Whether the control is the innermost one holding the focus.
  page_has_focus__deps: ['$pageControl'],
  page_has_focus: function (name) {
    var focused = document.activeElement && document.activeElement.closest('.control');
    return focused !== null && focused === pageControl(name) ? 1 : 0;
  },

  // The game area takes the focus from a hidden control (game/focus.h), once the
  // handler has changed everything, as focusing lays the page out.
  page_focus_window: function () {
    queueMicrotask(function () {
      document.getElementById('Form1').focus({preventScroll: true});
    });
  },

  page_is_shown__deps: ['$pageControl'],
  page_is_shown: function (name) {
    return pageControl(name).checkVisibility() ? 1 : 0;
  },

  page_focus__deps: ['$pageControl'],
  page_focus: function (name) {
    var element = pageControl(name);
    (element.querySelector('input') || element).focus();
  },

  page_is_checked__deps: ['$pageControl'],
  page_is_checked: function (name) {
    return pageControl(name).querySelector('input').checked ? 1 : 0;
  },

  page_set_checked__deps: ['$pageControl'],
  page_set_checked: function (name, checked) {
    pageControl(name).querySelector('input').checked = !!checked;
  },

  // Each control's wire, by the control's name.
  $pageWires: {},

  page_listen__deps: ['$pageWires'],
  page_listen: function (name, wire) {
    pageWires[UTF8ToString(name)] = wire;
  },

  // The picture is one the game holds (game.h): decoded ahead of its screen, as
  // soon as it is fetched.
  page_hold_picture__deps: ['$pageControl'],
  page_hold_picture: function (name) {
    var img = pageControl(name).querySelector('img');
    if (img.dataset.held !== undefined)
      return;
    img.dataset.held = '';
    if (img.dataset.src === undefined)
      img.decode().catch(function () {});
  },

  page_announce: function (text) {
    document.getElementById('anuncio').textContent = UTF8ToString(text);
  },

  page_end_game: function () {
    document.getElementById('stage').hidden = true;
    var end = document.getElementById('fim');
    end.hidden = false;
    end.focus({preventScroll: true});
  },

  // The page's own script (js/page.js, in index.html) has kept the input since
  // the first screen was painted: it goes to the rules now, in order, then each
  // new one as it comes.
  page_ready__deps: ['$pageWires'],
  page_ready: function () {
    var form = document.getElementById('Form1');
    window['cincoInput']['start'](function (name) {
      if (pageWires.hasOwnProperty(name))
        Module['_cinco_press'](pageWires[name]);
    });
    // Tab from the game area itself walks the tab chain as the window's does:
    // Shift+Tab too starts there, from the chain's end (game/focus.h). WebKitGTK
    // names Shift+Tab's key "Unidentified" (the toolkit's left tab), so the key's
    // place on the keyboard tells it too.
    form.addEventListener('keydown', function (e) {
      var tab = e.key === 'Tab' || e.code === 'Tab';
      if (!tab || e.target !== form || e.altKey || e.ctrlKey || e.metaKey)
        return;
      e.preventDefault();
      Module['_cinco_tab_from_window'](e.shiftKey ? 0 : 1);
    });
    form.dataset.ready = '';
    // Once the page has loaded, the pictures of the coming levels are fetched,
    // one a task, so that a loaded page plays to the end without the network;
    // those the game holds are decoded while the player reads the screen.
    var fetchLater = function () {
      form.querySelectorAll('img[data-src]').forEach(function (img) {
        setTimeout(function () {
          img.srcset = img.dataset.srcset;
          img.src = img.dataset.src;
          delete img.dataset.srcset;
          delete img.dataset.src;
          if (img.dataset.held !== undefined)
            img.decode().catch(function () {});
        }, 0);
      });
    };
    if (document.readyState === 'complete')
      fetchLater();
    else
      addEventListener('load', fetchLater, {once: true});
  },
});
