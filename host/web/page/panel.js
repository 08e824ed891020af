// The panel, live from gaugehost serve: each open window on a canvas at its own
// pixel size, scaled to the screen; the pointer, a finger or a pen operates the
// gauges as the mouse does in the viewer. Plain JavaScript, no build step.
'use strict';

(() => {
  // The token came in the address once; the server has left it in a cookie the
  // script cannot read, so it leaves the address bar and the history.
  const query = new URLSearchParams(location.search);
  if (query.has('token')) {
    query.delete('token');
    const rest = query.toString();
    history.replaceState(null, '', location.pathname + (rest ? `?${rest}` : '') + location.hash);
  }
  const root = document.getElementById('panel');
  const statusLine = document.getElementById('status');
  const helpBox = document.getElementById('help');
  const reopen = document.getElementById('reopen');

  const HELP_DELAY_MS = 500;
  const LONG_PRESS_MS = 600;
  const POINT_EVERY_MS = 80;
  // A drag's moves go at most this often, whatever the screen's rate: the
  // server counts each one against the browser's bound.
  const MOVE_EVERY_MS = 16;
  const BAR_HEIGHT = 28;
  // A fingertip covers about 44 CSS pixels: a touch finds a click area within
  // half of that when none is under it.
  const FINGER_REACH = 22;
  // In portrait, the other windows go below the main panel when at least this
  // share of the screen is left there.
  const BELOW_AT_LEAST = 0.2;
  // /?window=N: that window alone fills the screen (a phone that is the radio stack).
  const only = /^\d+$/.test(query.get('window') || '') ? Number(query.get('window')) : null;
  const CURSORS = { '-1': 'default', 1: 'n-resize', 2: 's-resize' };

  // What the tests and the benchmark read (and nothing else depends on).
  const panel = {
    ready: false,      // the hello and every open window's first picture are in
    pictures: 0,       // picture rectangles painted so far
    lastPicture: 0,    // performance.now() when the last one was painted
    windows: new Map(),  // number -> { info, element, canvas, context, painted }
    open: [],
    stale: false,
    notTaken: [],
    closed: '',        // why the server closed the connection, if it did
  };
  window.gaugePanel = panel;

  let socket = null;
  let order = [];          // open windows, the last opened on top
  let painting = Promise.resolve();
  let pressed = null;      // { number } while a pointer holds a gauge
  let pendingMove = null;  // the newest drag point not sent yet
  let moveTimer = 0;
  let lastMoveSent = 0;
  let helpTimer = 0;
  let pointTimer = 0;
  let lastPoint = null;
  let helpWanted = false;

  function send(text) {
    if (socket && socket.readyState === WebSocket.OPEN) socket.send(text);
  }

  function setStatus(text, kind) {
    statusLine.textContent = text;
    statusLine.className = kind || '';
  }

  function showHelp(text, clientX, clientY) {
    if (!text) {
      helpBox.hidden = true;
      return;
    }
    helpBox.textContent = text;
    helpBox.hidden = false;
    const x = Math.min(clientX + 14, innerWidth - helpBox.offsetWidth - 4);
    const y = Math.max(4, clientY - helpBox.offsetHeight - 14);
    helpBox.style.left = `${Math.max(4, x)}px`;
    helpBox.style.top = `${y}px`;
  }

  function mainWindow() {
    if (only !== null && panel.windows.has(only)) return panel.windows.get(only);
    for (const shown of panel.windows.values()) if (shown.info.visible) return shown;
    return panel.windows.values().next().value;
  }

  // The window's place on the screen for a position code of the panel
  // configuration: 0 1 2 along the top, 3 4 5 through the middle, 6 7 8 along
  // the bottom.
  function place(position, width, height, areaWidth, areaHeight, top) {
    const column = position % 3;
    const row = Math.floor(position / 3);
    const left = column === 0 ? 0 : column === 1 ? (areaWidth - width) / 2 : areaWidth - width;
    const down = row === 0 ? top : row === 1 ? top + (areaHeight - top - height) / 2
                                              : areaHeight - height;
    return { left: Math.max(0, left), top: Math.max(top, down) };
  }

  function layout() {
    const main = mainWindow();
    if (!main) return;
    const areaWidth = innerWidth;
    const areaHeight = innerHeight;
    const mainRoom = main.element.classList.contains('main') ? 0 : BAR_HEIGHT;
    // The main panel whole on the screen; the others at the same scale where
    // they fit, else smaller.
    const scale = Math.min(areaWidth / main.info.width,
                           (areaHeight - mainRoom) / main.info.height);
    const others = order.filter((number) => number !== main.info.number &&
                                            !panel.windows.get(number)?.element.hidden);
    const mainHeight = Math.round(main.info.height * scale);
    // In portrait the room below the main panel takes the other windows, one
    // under the other, instead of covering it.
    const below = areaHeight - mainRoom - mainHeight;
    const stack = others.length > 0 && below >= BELOW_AT_LEAST * areaHeight;
    let z = 1;
    let stackTop = mainRoom + mainHeight;
    const stackShare = (below - others.length * BAR_HEIGHT) / Math.max(1, others.length);
    for (const number of [main.info.number, ...others]) {
      const shown = panel.windows.get(number);
      if (!shown) continue;
      const isMain = shown === main;
      const room = isMain ? mainRoom : BAR_HEIGHT;
      let fit;
      let at;
      if (isMain) {
        fit = scale;
        const width = Math.round(shown.info.width * fit);
        at = stack || only !== null ? { left: (areaWidth - width) / 2, top: room }
                                    : place(shown.info.position, width, mainHeight, areaWidth,
                                            areaHeight, room);
      } else if (stack) {
        fit = Math.min(areaWidth / shown.info.width, stackShare / shown.info.height);
        const width = Math.round(shown.info.width * fit);
        at = { left: (areaWidth - width) / 2, top: stackTop + BAR_HEIGHT };
        stackTop += BAR_HEIGHT + Math.round(shown.info.height * fit);
      } else {
        fit = Math.min(scale, 0.96 * areaWidth / shown.info.width,
                       0.96 * (areaHeight - room) / shown.info.height);
        const width = Math.round(shown.info.width * fit);
        const height = Math.round(shown.info.height * fit);
        at = place(shown.info.position, width, height, areaWidth, areaHeight, room);
      }
      Object.assign(shown.element.style, {
        left: `${Math.round(at.left)}px`, top: `${Math.round(at.top)}px`,
        width: `${Math.round(shown.info.width * fit)}px`,
        height: `${Math.round(shown.info.height * fit)}px`,
        zIndex: String(isMain ? 0 : ++z),
      });
    }
  }

  function pictureOf(shown, event) {
    const box = shown.canvas.getBoundingClientRect();
    return {
      x: (event.clientX - box.left) * shown.canvas.width / box.width,
      y: (event.clientY - box.top) * shown.canvas.height / box.height,
    };
  }

  function words(...parts) {
    return parts.map((part) => (typeof part === 'number' ? part.toFixed(2) : part)).join(' ');
  }

  function flushMove() {
    clearTimeout(moveTimer);
    moveTimer = 0;
    if (pendingMove) {
      send(words('move', pendingMove.x, pendingMove.y));
      lastMoveSent = performance.now();
    }
    pendingMove = null;
  }

  function listen(shown) {
    const canvas = shown.canvas;
    const number = shown.info.number;
    canvas.addEventListener('pointerdown', (event) => {
      if (!event.isPrimary || event.button > 0) return;
      event.preventDefault();
      canvas.setPointerCapture(event.pointerId);
      const at = pictureOf(shown, event);
      pressed = { number };
      if (event.pointerType === 'mouse') {
        send(words('down', String(number), at.x, at.y));
      } else {
        const box = canvas.getBoundingClientRect();
        send(words('down', String(number), at.x, at.y, FINGER_REACH * canvas.width / box.width));
      }
      showHelp('');
      clearTimeout(helpTimer);
      // A long press asks for the help text without letting go.
      helpWanted = false;
      helpTimer = setTimeout(() => {
        helpWanted = true;
        lastPoint = { number, x: at.x, y: at.y, clientX: event.clientX, clientY: event.clientY };
        send(words('point', String(number), at.x, at.y));
      }, event.pointerType === 'mouse' ? 1e9 : LONG_PRESS_MS);
    });
    canvas.addEventListener('pointermove', (event) => {
      if (!event.isPrimary) return;
      const at = pictureOf(shown, event);
      if (pressed) {
        pendingMove = at;
        if (!moveTimer) {
          moveTimer = setTimeout(flushMove,
                                 Math.max(0, lastMoveSent + MOVE_EVERY_MS - performance.now()));
        }
        return;
      }
      if (event.pointerType !== 'mouse') return;
      // Hovering: what the pointer would do here, and after a rest, the help.
      lastPoint = { number, x: at.x, y: at.y, clientX: event.clientX, clientY: event.clientY };
      showHelp('');
      clearTimeout(helpTimer);
      helpWanted = false;
      helpTimer = setTimeout(() => {
        helpWanted = true;
        showHelp(panel.help, lastPoint.clientX, lastPoint.clientY);
      }, HELP_DELAY_MS);
      if (!pointTimer) {
        pointTimer = setTimeout(() => {
          pointTimer = 0;
          if (lastPoint) send(words('point', String(lastPoint.number), lastPoint.x, lastPoint.y));
        }, POINT_EVERY_MS);
      }
    });
    const letGo = (event) => {
      if (!event.isPrimary || !pressed) return;
      flushMove();
      pressed = null;
      send('up');
      clearTimeout(helpTimer);
      if (event.pointerType !== 'mouse') setTimeout(() => showHelp(''), 1500);
    };
    canvas.addEventListener('pointerup', letGo);
    canvas.addEventListener('pointercancel', letGo);
    canvas.addEventListener('pointerleave', (event) => {
      // A finger leaves as it lifts: its help stays a moment (letGo).
      if (pressed || event.pointerType !== 'mouse') return;
      lastPoint = null;
      clearTimeout(helpTimer);
      showHelp('');
    });
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  }

  function makeWindow(info) {
    const element = document.createElement('div');
    element.className = 'window';
    element.hidden = true;
    const canvas = document.createElement('canvas');
    canvas.width = info.width;
    canvas.height = info.height;
    canvas.dataset.window = String(info.number);
    element.append(canvas);
    const shown = { info, element, canvas, context: canvas.getContext('2d'), painted: false };
    const isMain = only !== null ? info.number === only
      : info.visible && ![...panel.windows.values()].some((other) => other.info.visible);
    if (isMain && info.visible) {
      element.classList.add('main');
    } else {
      const bar = document.createElement('div');
      bar.className = 'bar';
      const title = document.createElement('span');
      title.textContent = info.title || `Window ${info.number}`;
      const close = document.createElement('button');
      close.className = 'close';
      close.textContent = '×';
      close.title = 'Close';
      close.addEventListener('click', () => send(`toggle ${info.number}`));
      bar.append(title, close);
      element.append(bar);
    }
    listen(shown);
    root.append(element);
    return shown;
  }

  function setOpen(open) {
    order = order.filter((number) => open.includes(number));
    for (const number of open) if (!order.includes(number)) order.push(number);
    panel.open = open;
    for (const [number, shown] of panel.windows) {
      // One window alone: the panel's own main window stays out of sight
      // (the windows its buttons open still come over it).
      shown.element.hidden = !open.includes(number) ||
        (only !== null && number !== only && shown.info.visible);
    }
    const alone = only !== null ? panel.windows.get(only) : null;
    reopen.hidden = !alone || open.includes(only);
    if (alone) reopen.textContent = `Open ${alone.info.title || `window ${only}`}`;
    layout();
    checkReady();
  }

  function checkReady() {
    panel.ready = panel.open.every((number) => panel.windows.get(number)?.painted);
  }

  function onText(message) {
    if (message.type === 'hello') {
      root.replaceChildren();
      panel.windows.clear();
      order = [];
      for (const info of message.windows) panel.windows.set(info.number, makeWindow(info));
      setOpen(message.open);
      panel.notTaken = message.not_taken || [];
      onText({ type: 'stale', stale: message.stale });
    } else if (message.type === 'open') {
      setOpen(message.open);
    } else if (message.type === 'point') {
      panel.help = message.help;
      const cursor = CURSORS[message.cursor] || 'pointer';
      for (const shown of panel.windows.values()) shown.canvas.style.cursor = cursor;
      if (helpWanted && lastPoint) showHelp(message.help, lastPoint.clientX, lastPoint.clientY);
    } else if (message.type === 'stale') {
      panel.stale = message.stale;
      showFeed();
    } else if (message.type === 'feed') {
      panel.notTaken = message.not_taken;
      showFeed();
    }
  }

  // The feed's state in the status line: stale, or the controls FlightGear
  // keeps at its own values, or connected.
  function showFeed() {
    if (panel.stale) setStatus('STALE: the live feed has stopped', 'stale');
    else if (panel.notTaken.length) setStatus('Not taken: ' + panel.notTaken.join('; '), 'stale');
    else setStatus('Connected', 'ok');
  }

  function onPicture(data) {
    const head = new DataView(data, 0, 10);
    const number = head.getUint16(0, true);
    const x = head.getUint16(2, true);
    const y = head.getUint16(4, true);
    const decoding = createImageBitmap(new Blob([new Uint8Array(data, 10)], { type: 'image/png' }));
    // Decoded side by side, painted in the order they came.
    painting = painting.then(() => decoding).then((bitmap) => {
      const shown = panel.windows.get(number);
      if (shown) {
        shown.context.drawImage(bitmap, x, y);
        shown.painted = true;
      }
      bitmap.close();
      panel.pictures += 1;
      panel.lastPicture = performance.now();
      checkReady();
    }).catch((error) => console.error('a picture could not be shown', error));
  }

  function connect() {
    const scheme = location.protocol === 'https:' ? 'wss://' : 'ws://';
    socket = new WebSocket(`${scheme}${location.host}/ws`);
    socket.binaryType = 'arraybuffer';
    socket.onopen = () => setStatus('Connected', 'ok');
    socket.onmessage = (event) => {
      if (typeof event.data === 'string') onText(JSON.parse(event.data));
      else onPicture(event.data);
    };
    socket.onclose = (event) => {
      panel.ready = false;
      panel.closed = event.reason || `closed (${event.code})`;
      pressed = null;
      setStatus(`Disconnected: ${panel.closed}. Trying again…`, '');
      setTimeout(connect, 2000);
    };
  }

  reopen.addEventListener('click', () => send(`toggle ${only}`));
  addEventListener('resize', layout);
  connect();
})();
