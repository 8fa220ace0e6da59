// The browser's view of Velmor: builds every window from its table of controls, shows what the
// models say, and turns each user input into: control set, handler run, model shown again. It
// decides nothing. A handler that asks the user (a message box, a modal dialog, a file) suspends
// the module until the answer (JavaScript Promise Integration); a browser without it gets the
// browser's own message boxes, and the dialogs stay closed with a message.
'use strict';
(function () {
  const inizio = performance.now();
  const JSPI = typeof WebAssembly.Suspending === 'function' && typeof WebAssembly.promising === 'function';
  const CARTELLA = '/casi/';
  const CHIAVE_RECENTI = 'velmor.recenti';
  const CHIAVE_FILE = 'velmor.file:';

  let M = null;        // the module
  let api = null;      // its exports
  let tabelle = null;  // every window's table
  const finestre = {}; // the windows built: name -> { elementi, righe, ... }
  const modali = [];   // the open modal windows, the top one last
  const misure = { caricamento: 0, eventi: [], modello: [] };  // ms: each input in all, its handler alone

  // ---- Module calls ---------------------------------------------------------------------------

  function testo(p) { return p ? M.UTF8ToString(p) : ''; }
  function stringa(s) {
    const n = M.lengthBytesUTF8(s) + 1;
    const p = M._malloc(n);
    M.stringToUTF8(s, p, n);
    return p;
  }
  // Arguments in the module's heap (not its stack: a suspended call keeps its stack), freed after.
  async function chiama(f, ...argomenti) {
    const p = argomenti.map(stringa);
    try {
      return testo(await f(...p));
    } finally {
      p.forEach((x) => M._free(x));
    }
  }
  function chiamaSubito(f, ...argomenti) {
    const p = argomenti.map(stringa);
    try {
      return testo(f(...p));
    } finally {
      p.forEach((x) => M._free(x));
    }
  }
  // An answer of the module; an error no handler caught is shown as one.
  function risposta(testo) {
    const r = JSON.parse(testo);
    if (r && r.errore) throw new Error(r.errore);
    return r;
  }
  const stato = (nome) => risposta(chiamaSubito(api.stato, nome));

  // ---- Numbers: the browser's locale, Italian when unknown --------------------------------------

  function separatori() {
    let lingua = navigator.language || '';
    if (!lingua || /^(c|posix)$/i.test(lingua)) lingua = 'it-IT';
    let decimale = ',', migliaia = '.';
    try {
      const parti = new Intl.NumberFormat(lingua, { useGrouping: true }).formatToParts(12345.6);
      for (const p of parti) {
        if (p.type === 'decimal') decimale = p.value;
        if (p.type === 'group') migliaia = p.value;
      }
    } catch (e) { /* Italian */ }
    return { decimale, migliaia };
  }

  // ---- Building a window from its table ---------------------------------------------------------

  const esc = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
  // A caption with its access key underlined: the letter's first occurrence.
  function conAccesso(caption, lettera) {
    const i = lettera ? caption.indexOf(lettera) : -1;
    if (i < 0) return esc(caption);
    return esc(caption.slice(0, i)) + '<u>' + esc(caption[i]) + '</u>' + esc(caption.slice(i + 1));
  }

  // The program's pictures, by the name a table's row gives: each on its own grid of units, its
  // shapes and colours those of the desktop's. "#@" stands for an id of the picture's own, so that
  // two of them on one page do not share a gradient.
  const IMMAGINI = {
    Dischetto: { lato: 24, corpo: '<path d="M3 3h14l3 3v15H3z" fill="#4a6fa5"/><path d="M6 3h10v6H6z" fill="#e8eef6"/><path d="M6 13h12v8H6z" fill="#fff"/>' },
    Stampante: { lato: 24, corpo: '<path d="M6 3h12v6H6z" fill="#fff" stroke="#555"/><path d="M3 9h18v8H3z" fill="#888"/><path d="M6 14h12v7H6z" fill="#fff" stroke="#555"/>' },
    LetteraA: { lato: 24, corpo: '<path d="M5 20L11 4h2l6 16h-3l-1.6-4.5H9.6L8 20zm5.4-7h3.2L12 8.3z" fill="#333"/>' },
    // The hard hat: the dome with its light-to-yellow gradient, the ridge along the top, the brim.
    Caschetto: {
      lato: 32,
      corpo: '<defs><linearGradient id="#@" gradientUnits="userSpaceOnUse" x1="8" y1="6" x2="24" y2="22">' +
        '<stop offset="0" stop-color="rgb(255,236,120)"/><stop offset="1" stop-color="rgb(255,200,0)"/></linearGradient></defs>' +
        '<g stroke="rgb(150,100,0)" stroke-width="1.2">' +
        '<path class="cupola" d="M5 22C5 9 11 5 16 5C21 5 27 9 27 22Z" fill="url(##@)"/>' +
        '<rect class="cresta" x="14" y="4.5" width="4" height="17.5" rx="1.5" ry="1.5" fill="rgb(255,220,60)"/>' +
        '<path class="tesa" d="M1.5 24Q2 21 6 21L26 21Q30 21 30.5 24Q16 27.5 1.5 24Z" fill="rgb(240,180,0)"/></g>',
    },
  };
  let immaginiFatte = 0;
  // The picture of that name as an SVG of w × h pixels; empty for a name it does not know.
  function immagine(nome, w, h) {
    const f = IMMAGINI[nome];
    if (!f) return '';
    const id = 'immagine' + ++immaginiFatte;
    return '<svg width="' + w + '" height="' + h + '" viewBox="0 0 ' + f.lato + ' ' + f.lato + '">' +
      f.corpo.replace(/#@/g, id) + '</svg>';
  }

  // Places an element at its rectangle in a parent of size w × h, following the parent's growth
  // as its anchors say (left 1, top 2, right 4, bottom 8).
  function piazza(el, posto, w, h) {
    const [x, y, l, a, ancore] = posto;
    const s = el.style;
    if ((ancore & 1) && (ancore & 4)) { s.left = x + 'px'; s.right = (w - x - l) + 'px'; }
    else if (ancore & 4) { s.right = (w - x - l) + 'px'; s.width = l + 'px'; }
    else { s.left = x + 'px'; s.width = l + 'px'; }
    if ((ancore & 2) && (ancore & 8)) { s.top = y + 'px'; s.bottom = (h - y - a) + 'px'; }
    else if (ancore & 8) { s.bottom = (h - y - a) + 'px'; s.height = a + 'px'; }
    else { s.top = y + 'px'; s.height = a + 'px'; }
  }

  function misuraTesto(t, corpo) {
    const c = misuraTesto.c || (misuraTesto.c = document.createElement('canvas').getContext('2d'));
    c.font = (corpo || 11) + 'px "Liberation Sans", Arial, sans-serif';
    return c.measureText(t).width;
  }

  // A drawing area that its model draws at the area's own size: the size it has on the page goes
  // to the model whenever it changes (a hidden one keeps its last), and the window is shown again,
  // so the drawing's pixels are the page's.
  function misuraDisegno(f, nome, el) {
    let mandata = '';
    new ResizeObserver(() => {
      const w = el.clientWidth, h = el.clientHeight;
      if (!w || !h || mandata === w + 'x' + h) return;
      mandata = w + 'x' + h;
      const p = [stringa(f.nome), stringa(nome)];
      try {
        risposta(testo(api.misura(p[0], p[1], w, h)));
      } finally {
        p.forEach((x) => M._free(x));
      }
      if (misure.caricamento) mostra(f);
    }).observe(el);
  }

  // Builds the controls lying, directly or through their groups, in one of radici (by name).
  function costruisci(nomeFinestra, radici, righe) {
    const f = { nome: nomeFinestra, elementi: {}, righe: {}, opzioni: {} };
    const contenitori = Object.assign({}, radici);
    const dimensioni = {};
    for (const [nome, el] of Object.entries(radici)) dimensioni[nome] = el.dimensione;
    for (const r of righe) {
      f.righe[r.nome] = r;
      const padre = contenitori[r.padre];
      if (!padre || r.genere === 'pagina') continue;
      const [pw, ph] = dimensioni[r.padre];
      let el;
      switch (r.genere) {
        case 'gruppo':
          el = document.createElement('div');
          el.className = 'c gruppo';
          el.innerHTML = '<span class="legenda"></span>';
          contenitori[r.nome] = el;
          dimensioni[r.nome] = [r.posto[2], r.posto[3]];
          break;
        case 'riquadro':    // a plain panel holding controls
        case 'scorrimento': // an area that scrolls up and down, the panel lying in it
          el = document.createElement('div');
          el.className = 'c ' + r.genere;
          contenitori[r.nome] = el;
          dimensioni[r.nome] = [r.posto[2], r.posto[3]];
          break;
        case 'cornice':     // a sunken frame round other controls
          el = document.createElement('div');
          el.className = 'c cornice' + (r.aspetto ? ' ' + r.aspetto : '');
          break;
        case 'etichetta':
          el = document.createElement('div');
          el.className = 'c etichetta' + (r.aspetto ? ' ' + r.aspetto : '');
          if (r.corpo) el.style.fontSize = r.corpo + 'px';
          break;
        case 'campo':
          el = document.createElement('input');
          el.type = 'text';
          el.className = 'c';
          el.autocomplete = 'off';
          el.spellcheck = false;
          el.addEventListener('input', () => evento(f, r.nome, el.value));
          if (r.invio) {
            el.addEventListener('keydown', (e) => {
              if (e.key !== 'Enter') return;
              e.preventDefault();
              const b = f.elementi[r.invio];
              if (b && !b.disabled) b.click();
            });
          }
          break;
        case 'elenco':
          if (r.digitabile) {
            // A list that takes a typed text: the field with its items to pick from.
            el = document.createElement('input');
            el.className = 'c';
            el.autocomplete = 'off';
            const lista = document.createElement('datalist');
            lista.id = 'voci_' + r.nome;
            el.setAttribute('list', lista.id);
            padre.appendChild(lista);
            el.lista = lista;
            el.addEventListener('input', () => evento(f, r.nome, 't' + el.value));
          } else {
            el = document.createElement('select');
            el.className = 'c';
            el.addEventListener('change', () => evento(f, r.nome, 'i' + el.selectedIndex));
          }
          break;
        case 'pulsante':
          el = document.createElement('button');
          el.type = 'button';
          el.className = 'c' + (r.ruolo === 'conferma' ? ' predefinito' : '');
          el.addEventListener('click', async () => {
            // A button that asks for a file: the browser's picker first, then the file's text.
            if (r.ruolo !== 'sceglifile') { evento(f, r.nome, ''); return; }
            const t = await testoDaFile();
            if (t === null) return;
            try { evento(f, r.nome, t); } finally { --occupato; }
          });
          break;
        case 'griglia':
          el = document.createElement('div');
          el.className = 'c griglia';
          el.tabIndex = 0;
          el.innerHTML = '<table><colgroup></colgroup><thead><tr></tr></thead><tbody></tbody></table>';
          griglia(f, r, el);
          break;
        case 'opzione':
        case 'casella': {
          el = document.createElement('label');
          el.className = 'c';
          const i = document.createElement('input');
          i.type = r.genere === 'opzione' ? 'radio' : 'checkbox';
          i.name = nomeFinestra + '.' + (r.padre || '');
          i.id = r.nome;
          el.appendChild(i);
          el.appendChild(document.createElement('span'));
          el.input = i;
          i.addEventListener('click', (e) => {
            if (r.genere === 'opzione') e.preventDefault();  // the model says which one is checked
            evento(f, r.nome, i.checked ? '1' : '0');
          });
          break;
        }
        case 'disegno':
          el = document.createElement('div');
          el.className = 'c disegno' + (r.icona ? ' figura' : '');
          // A picture of the program's, by its name; a drawing of the model's at the area's size.
          if (r.icona) el.innerHTML = immagine(r.icona, r.posto[2], r.posto[3]);
          if (r.misura) misuraDisegno(f, r.nome, el);
          break;
        default:
          continue;
      }
      if (r.genere !== 'opzione' && r.genere !== 'casella') el.id = r.nome;
      el.dataset.nome = r.nome;
      piazza(el, r.posto, pw, ph);
      padre.appendChild(el);
      f.elementi[r.nome] = el;
    }
    return f;
  }
