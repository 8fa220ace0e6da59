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
          el.className = 'c disegno';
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

  // ---- Grids: rows and columns, the cells edited in place ---------------------------------------

  // The user's inputs in a grid: a cell selected (its row goes to the model), edited by typing, F2,
  // Enter or a click on the selected cell; a row double-clicked; Insert and Delete; a block pasted.
  function griglia(f, r, el) {
    el.cella = { r: -1, c: 0 };
    const invia = (a, riga = -1, colonna = -1, t = '') => evento(f, r.nome, JSON.stringify({ a, r: riga, c: colonna, t }));
    el.invia = invia;
    const cellaDi = (e) => {
      const td = e.target.closest('tbody td');
      return td ? [td.parentElement.sectionRowIndex, td.cellIndex] : null;
    };
    let attesa = null;  // a click on the selected cell edits it, unless a double click follows
    el.addEventListener('mousedown', (e) => {
      const c = cellaDi(e);
      if (!c || e.target.tagName === 'INPUT') return;
      const stessa = c[0] === el.cella.r && c[1] === el.cella.c;
      sposta(el, c[0], c[1]);
      clearTimeout(attesa);
      if (stessa && e.detail === 1) attesa = setTimeout(() => modifica(el, null), 400);
    });
    el.addEventListener('dblclick', (e) => {
      const c = cellaDi(e);
      clearTimeout(attesa);
      if (!c || e.target.tagName === 'INPUT') return;
      // A grid whose double click edits the cell, as the desktop's grid controls do.
      if (el.doppioModifica) modifica(el, null);
      else invia('doppio', c[0]);
    });
    el.addEventListener('keydown', (e) => {
      if (e.target !== el) return;
      const { r: riga, c: colonna } = el.cella;
      const righe = el.querySelector('tbody').rows.length;
      const mosse = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };
      if (mosse[e.key]) {
        e.preventDefault();
        const [dr, dc] = mosse[e.key];
        if (righe) sposta(el, Math.min(righe - 1, Math.max(0, riga + dr)), Math.min(el.colonne - 1, Math.max(0, colonna + dc)));
      } else if (e.key === 'F2' || e.key === 'Enter') {
        e.preventDefault();
        modifica(el, null);
      } else if (e.key === 'Insert') {
        e.preventDefault();
        invia('aggiungi', riga, colonna);
      } else if (e.key === 'Delete') {
        e.preventDefault();
        invia('rimuovi', riga, colonna);
      } else if (e.ctrlKey && !e.altKey && (e.key === 'z' || e.key === 'Z' || e.key === 'y' || e.key === 'Y')) {
        // Ctrl+Z undoes, Ctrl+Y and Ctrl+Maiusc+Z redo: the grid's model says what.
        e.preventDefault();
        invia(e.key.toLowerCase() === 'z' && !e.shiftKey ? 'annulla' : 'ripeti', riga, colonna);
      } else if (e.key.length === 1 && !e.ctrlKey && !e.altKey && !e.metaKey) {
        // Typing over a cell replaces its text.
        if (modifica(el, e.key)) e.preventDefault();
      }
    });
    el.addEventListener('paste', (e) => {
      if (e.target !== el) return;
      e.preventDefault();
      invia('incolla', el.cella.r, el.cella.c, e.clipboardData ? e.clipboardData.getData('text/plain') : '');
    });
  }

  // The selected cell; a new one goes to the model.
  function sposta(el, riga, colonna) {
    const cambia = riga !== el.cella.r || colonna !== el.cella.c;
    el.cella = { r: riga, c: colonna };
    segnaCella(el);
    if (cambia) el.invia('corrente', riga, colonna);
  }
  function segnaCella(el) {
    const righe = el.querySelector('tbody').rows;
    for (let i = 0; i < righe.length; ++i) {
      const tr = righe[i];
      tr.classList.toggle('corrente', i === el.cella.r);
      for (const td of tr.cells) td.classList.toggle('attiva', i === el.cella.r && td.cellIndex === el.cella.c);
    }
    const td = righe[el.cella.r] && righe[el.cella.r].cells[el.cella.c];
    if (td) td.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  }

  // The selected cell edited in place, if its column takes typing: Enter or leaving it keeps the
  // text, Esc drops it. iniziale: the text that replaces the cell's; none keeps it.
  function modifica(el, iniziale) {
    const { r: riga, c: colonna } = el.cella;
    const tr = el.querySelector('tbody').rows[riga];
    if (!tr || colonna >= el.modificabili || el.editor || el.spento) return false;
    const td = tr.cells[colonna];
    const prima = td.textContent;
    const i = document.createElement('input');
    i.type = 'text';
    i.className = 'editor';
    i.value = iniziale === null ? prima : iniziale;
    td.textContent = '';
    td.appendChild(i);
    el.editor = i;
    let finito = false;
    const fine = (tieni) => {
      if (finito) return;
      finito = true;
      el.editor = null;
      const t = i.value;
      i.remove();
      td.textContent = prima;
      el.focus();
      if (el.daMostrare) mostraGriglia(el, el.daMostrare);
      if (tieni && t !== prima) el.invia('cella', riga, colonna, t);
    };
    i.addEventListener('keydown', (e) => {
      e.stopPropagation();
      if (e.key === 'Enter') { e.preventDefault(); fine(true); }
      else if (e.key === 'Escape') { e.preventDefault(); fine(false); }
      else if (e.key === 'Tab') { e.preventDefault(); fine(true); sposta(el, riga, Math.min(el.colonne - 1, colonna + 1)); }
    });
    i.addEventListener('blur', () => fine(true));
    i.focus();
    if (iniziale !== null) i.setSelectionRange(i.value.length, i.value.length);
    return true;
  }

  // A grid as its model says: the cells when they have changed, the selected row always.
  function mostraGriglia(el, g) {
    // Cells that come while one is edited are shown once the editing ends.
    if (g.righe && el.editor) { el.daMostrare = g; return; }
    if (g.righe) {
      el.daMostrare = null;
      el.colonne = g.intestazioni.length;
      el.modificabili = g.modificabili;
      el.doppioModifica = !!g.doppioModifica;
      el.querySelector('colgroup').innerHTML = g.larghezze.map((l) => '<col style="width:' + l + 'px">').join('');
      el.querySelector('thead tr').innerHTML = g.intestazioni.map((t) => '<th>' + esc(t) + '</th>').join('');
      el.querySelector('tbody').innerHTML = g.righe.map((celle) => '<tr>' + celle.map((c, k) => {
        const classi = [c.s, c.g ? 'grassetto' : '', g.destra[k] ? 'destra' : ''].filter((x) => x).join(' ');
        return '<td' + (classi ? ' class="' + classi + '"' : '') + (c.t ? ' title="' + esc(c.t).replace(/"/g, '&quot;') + '"' : '') +
          '>' + esc(c.t) + '</td>';
      }).join('') + '</tr>').join('');
    }
    if (g.e !== undefined) {
      el.spento = !g.e;
      el.classList.toggle('disabilitato', el.spento);
    }
    const colonna = g.colonna === undefined ? el.cella.c : g.colonna;
    if (g.corrente !== el.cella.r || colonna !== el.cella.c || g.righe) {
      el.cella = { r: g.corrente, c: colonna };
      segnaCella(el);
    }
  }

  // The text of a file the user picks in the browser's picker (UTF-8, or else Windows' Western
  // code page, as spreadsheets save it), or null. A file chosen counts as an input being run
  // from then on: the caller ends it.
  function testoDaFile() {
    return new Promise((risolvi) => {
      const i = document.createElement('input');
      i.type = 'file';
      i.accept = '.csv,.txt,text/csv,text/plain';
      i.style.display = 'none';
      document.body.appendChild(i);
      let finito = false;
      const fine = (v) => { if (!finito) { finito = true; i.remove(); risolvi(v); } };
      i.addEventListener('cancel', () => fine(null));
      i.addEventListener('change', async () => {
        const file = i.files && i.files[0];
        if (!file) { fine(null); return; }
        ++occupato;
        const dati = new Uint8Array(await file.arrayBuffer());
        let t;
        try { t = new TextDecoder('utf-8', { fatal: true }).decode(dati); } catch (e) { t = new TextDecoder('windows-1252').decode(dati); }
        fine(t);
      });
      i.click();
    });
  }

  // The places of a window's parts for a page grown by dw × dh, as its model gives them.
  function riposiziona(f, dw, dh) {
    f.misura = [dw, dh];
    const p = stringa(f.nome);
    let posti;
    try {
      posti = risposta(testo(api.disponi(p, dw, dh)));
    } finally {
      M._free(p);
    }
    for (const { nome, posto } of posti) {
      const el = f.elementi[nome];
      if (!el) continue;
      const s = el.style;
      s.right = s.bottom = '';
      s.left = posto[0] + 'px';
      s.top = posto[1] + 'px';
      s.width = posto[2] + 'px';
      s.height = posto[3] + 'px';
    }
  }

  // A caption drawn its own way: the symbols of a row of boxes centred in the gaps between them.
  function simboli(el, caption) {
    const segni = caption.split(' ').filter((s) => s);
    if (segni.length !== 5) { el.textContent = caption; return; }
    const centri = [4.5, 63.5, 122.5, 178.5];
    el.innerHTML = '';
    segni.forEach((s, i) => {
      const span = document.createElement('span');
      span.textContent = s;
      span.style.left = (i < 4 ? centri[i] - misuraTesto(s) / 2 : 230) + 'px';
      el.appendChild(span);
    });
  }

  // ---- Showing a window's model -----------------------------------------------------------------

  function mostra(f) {
    const s = stato(f.nome);
    if (!s) return null;
    const attivo = document.activeElement;
    for (const [nome, c] of Object.entries(s.controlli)) {
      const el = f.elementi[nome];
      if (!el) continue;
      const r = f.righe[nome];
      switch (r.genere) {
        case 'gruppo': {
          const html = conAccesso(c.c, r.accesso);
          const l = el.firstChild;
          if (l.innerHTML !== html) l.innerHTML = html;
          break;
        }
        case 'etichetta':
          if (el.dataset.testo !== c.c) {
            el.dataset.testo = c.c;
            if (r.aspetto === 'propria') simboli(el, c.c);
            else el.textContent = c.c;
          }
          // A letter stands just before the second subscript, in the gap of blanks.
          if (r.primaDelSecondo && s.controlli[r.primaDelSecondo]) {
            const p = f.righe[r.primaDelSecondo];
            const t = s.controlli[r.primaDelSecondo].c;
            const x = p.posto[0] + misuraTesto(t.slice(0, t.lastIndexOf(' ') + 1), p.corpo) - misuraTesto(c.c, r.corpo);
            el.style.left = Math.round(x) + 'px';
          }
          break;
        case 'campo':
          if (el.value !== c.t) {
            el.value = c.t;
            if (el !== attivo) el.scrollLeft = 0;  // a text the program sets shows from its start
          }
          el.disabled = !c.e;
          el.readOnly = c.ro;
          el.tabIndex = c.ro ? -1 : 0;
          el.classList.toggle('rosso', c.col === 'rosso' && !c.err);
          el.classList.toggle('arancio', c.col === 'arancio' && !c.err);
          el.classList.toggle('segnato', !!c.err);
          el.title = c.err || c.h || '';
          break;
        case 'elenco': {
          const voci = c.v.join('\n');
          if (r.digitabile) {
            if (el.dataset.voci !== voci) {
              el.dataset.voci = voci;
              el.lista.innerHTML = c.v.map((v) => '<option value="' + esc(v) + '">').join('');
            }
            if (el.value !== c.t) el.value = c.t;
            el.classList.toggle('segnato', !!c.err);
            el.title = c.err || '';
          } else {
            if (el.dataset.voci !== voci) {
              el.dataset.voci = voci;
              el.innerHTML = c.v.map((v) => '<option>' + esc(v) + '</option>').join('');
            }
            if (el.selectedIndex !== c.i) el.selectedIndex = c.i;
          }
          el.disabled = !c.e;
          break;
        }
        case 'pulsante': {
          const html = conAccesso(c.c, r.accesso);
          if (el.innerHTML !== html) el.innerHTML = html;
          el.disabled = !c.e;
          el.title = c.h || '';
          break;
        }
        case 'opzione':
        case 'casella': {
          const html = conAccesso(c.c, r.accesso);
          const span = el.lastChild;
          if (span.innerHTML !== html) span.innerHTML = html;
          el.input.checked = c.k;
          el.input.disabled = !c.e;
          el.classList.toggle('disabilitato', !c.e);
          break;
        }
      }
    }
    for (const [nome, svg] of Object.entries(s.disegni)) {
      const el = f.elementi[nome];
      if (el && el.dataset.svg !== svg) {
        el.dataset.svg = svg;
        el.innerHTML = svg;
        const g = el.firstElementChild;
        if (g) { g.removeAttribute('width'); g.removeAttribute('height'); }
      }
    }
    // The controls a shortened group hides; the parts placed again, for a block opened or shut.
    for (const [nome, nascosto] of Object.entries(s.nascosti || {})) {
      const el = f.elementi[nome];
      if (el) el.style.visibility = nascosto ? 'hidden' : '';
    }
    if (f.misura) riposiziona(f, f.misura[0], f.misura[1]);
    for (const [nome, g] of Object.entries(s.griglie || {})) {
      const el = f.elementi[nome];
      if (el) mostraGriglia(el, g);
    }
    if (f.stati) Object.assign(f.stati, s.controlli);  // menu items: shown when their menu opens
    for (const [nome, c] of Object.entries(s.controlli)) {
      const r = f.righe[nome], el = f.elementi[nome];
      if (!r || !el) continue;
      if (r.genere === 'menu') {
        const html = conAccesso(c.c, r.accesso);
        if (el.innerHTML !== html) el.innerHTML = html;
      } else if (r.genere === 'strumento') {
        el.title = c.c;
        el.disabled = !c.e;
      }
    }
    if (f.titolo) f.titolo.textContent = s.titolo;
    if (f.stato) f.stato.textContent = s.stato;
    if (f.aggiorna) f.aggiorna(s);
    if (attivo && document.activeElement !== attivo && document.contains(attivo)) attivo.focus();
    return s;
  }

  // The main window with the tabs whose models have tables of their own.
  function mostraPrincipale() {
    mostra(finestre.FormMain);
    for (const p of finestre.FormMain.parti) mostra(p);
  }

  // Every window on screen, the bottom one first.
  function mostraTutte() {
    mostraPrincipale();
    for (const m of modali) if (m.finestra) mostra(m.finestra);
    if (!datiOutput.hidden) mostraDatiOutput();
  }

  // A user's input: the control set and its handler run by the model, then the window shown again.
  let occupato = 0;  // inputs being run (a suspended one included)
  async function evento(f, nome, valore) {
    const t0 = performance.now();
    ++occupato;
    let r;
    try {
      r = risposta(await chiama(api.evento, f.nome, nome, valore));
      misure.modello.push(performance.now() - t0);
    } finally {
      --occupato;
    }
    if (f.chiudi && r.chiudi) f.chiudi();
    else if (modali.some((m) => m.finestra === f)) mostra(f);
    mostraPrincipale();
    if (!datiOutput.hidden) mostraDatiOutput();
    misure.eventi.push(performance.now() - t0);
    return r;
  }

  // ---- The main window ----------------------------------------------------------------------------

  function costruisciPrincipale() {
    const t = tabelle.FormMain;
    const linguette = document.getElementById('linguette');
    const pagine = document.getElementById('pagine');
    const radici = {};
    const elenco = [];
    // The tabs' client area at the window's first size: 996 × 440 less the tabs' frame.
    const dimensione = [t.larghezza - 6, t.altezza - 28];
    for (const r of t.righe) {
      if (r.genere !== 'pagina') continue;
      const p = document.createElement('div');
      p.className = 'pagina';
      p.id = r.nome;
      p.dimensione = dimensione;
      pagine.appendChild(p);
      radici[r.nome] = p;
      const b = document.createElement('button');
      b.type = 'button';
      b.setAttribute('role', 'tab');
      b.dataset.nome = r.nome;
      const indice = elenco.length;
      b.addEventListener('click', () => {
        if (b.getAttribute('aria-selected') !== 'true') evento(finestre.FormMain, 'PageControl_SchedeVerifica', String(indice));
      });
      linguette.appendChild(b);
      elenco.push({ nome: r.nome, linguetta: b, pagina: p });
    }
    const f = costruisci('FormMain', radici, t.righe);
    f.stato = document.getElementById('Label_StatusBar');
    // A part whose rows lie in a panel of their own: the panel fills its tab.
    const radiciDi = (p) => {
      if (!p.radice) return radici;
      const el = document.createElement('div');
      el.className = 'c riquadro';
      el.id = p.radice.nome;
      el.style.inset = '0';
      el.dimensione = dimensione;
      radici[p.radice.pagina].appendChild(el);
      return { ...radici, [p.radice.nome]: el };
    };
    f.parti = Object.entries(tabelle).filter(([, p]) => p.ospite === 'FormMain')
      .map(([nome, p]) => (finestre[nome] = costruisci(nome, radiciDi(p), p.righe)));
    for (const p of f.parti) for (const nome of tabelle[p.nome].mouse || []) mouseSuDisegno(p, nome);
    // The parts that the model places for the page's size, placed again as it changes.
    const disposte = f.parti.filter((p) => tabelle[p.nome].disponi);
    if (disposte.length) {
      const disponi = () => {
        const dw = Math.max(0, pagine.clientWidth - dimensione[0]), dh = Math.max(0, pagine.clientHeight - dimensione[1]);
        for (const p of disposte) riposiziona(p, dw, dh);
      };
      new ResizeObserver(disponi).observe(pagine);
      disponi();
    }
    for (const e of elenco) {
      if (!e.pagina.childElementCount) {
        e.pagina.innerHTML = '<div class="vuota">Questa scheda non è ancora disponibile nella versione per il browser.</div>';
      }
    }
    f.aggiorna = (s) => {
      document.title = s.titolo;
      daPerdere = s.modificato || s.relazioneDaSalvare;
      elenco.forEach((e, i) => {
        const c = s.controlli[e.nome];
        if (c && e.linguetta.textContent !== c.c) e.linguetta.textContent = c.c;
        e.linguetta.setAttribute('aria-selected', String(i === s.pagina));
        e.pagina.hidden = i !== s.pagina;
      });
    };
    finestre.FormMain = f;
  }

  // A drawing area that takes the mouse: the left button's press, its release (wherever the mouse
  // then is) and a double click go to the model, at the point in the drawing's own pixels.
  function mouseSuDisegno(f, nome) {
    const el = f.elementi[nome];
    if (!el) return;
    const invia = (a, e) => {
      const svg = el.querySelector('svg');
      const m = svg && svg.getScreenCTM();
      if (!m) return;
      const p = new DOMPoint(e.clientX, e.clientY).matrixTransform(m.inverse());
      evento(f, nome, JSON.stringify({ a, x: Math.round(p.x), y: Math.round(p.y) }));
    };
    el.addEventListener('mousedown', (e) => {
      if (e.button !== 0) return;
      e.preventDefault();
      invia('giu', e);
      window.addEventListener('mouseup', (u) => { if (u.button === 0) invia('su', u); }, { once: true });
    });
    el.addEventListener('dblclick', (e) => { if (e.button === 0) invia('doppio', e); });
  }

  // ---- Modal windows ----------------------------------------------------------------------------

  function apriModale(contenuto, finestra) {
    const sfondo = document.createElement('div');
    sfondo.className = 'modale';
    sfondo.appendChild(contenuto);
    document.body.appendChild(sfondo);
    const sotto = modali.length ? modali[modali.length - 1].sfondo : document.getElementById('finestra');
    sotto.inert = true;
    datiOutput.inert = true;
    const m = { sfondo, finestra, prima: document.activeElement };
    modali.push(m);
    return m;
  }
  function chiudiModale(m) {
    const i = modali.indexOf(m);
    if (i >= 0) modali.splice(i, 1);
    m.sfondo.remove();
    const sotto = modali.length ? modali[modali.length - 1].sfondo : document.getElementById('finestra');
    sotto.inert = false;
    if (!modali.length) datiOutput.inert = false;
    if (m.prima && document.contains(m.prima)) m.prima.focus();
  }

  // The icons of the desktop's boxes: warning, question, error (the shear question is a warning).
  // While the module waits on something the user does not answer in the page (a figure being
  // drawn, the browser's file picker), the page takes no input: a suspended call resumes only
  // once every call made after it has ended.
  function inAttesa(promessa) {
    const velo = document.createElement('div');
    const m = apriModale(velo, null);
    m.sfondo.classList.add('attesa');
    return promessa.finally(() => chiudiModale(m));
  }

  const ICONE = { avviso: '!', domanda: '?', errore: '\u00d7', salvare: '?', solalettura: '?' };
  // The buttons of each kind, the default one, and the one Esc presses.
  const PULSANTI = {
    avviso: [['OK'], 0, 0],
    errore: [['OK'], 0, 0],
    domanda: [['Sì', 'No'], 0, 1],
    salvare: [['Sì', 'No', 'Annulla'], 0, 2],
    solalettura: [['Sì', 'No'], 1, 1],
  };

  // A message box: a modal HTML dialog; the index of the button pressed.
  function messaggio(tipo, t) {
    mostraTutte();  // the panel as the command has left it
    const [nomi, predefinito, esci] = PULSANTI[tipo] || PULSANTI.avviso;
    if (!JSPI) {
      // The browser's own boxes: the only ones that can wait here.
      if (nomi.length === 1) { window.alert(t); return 0; }
      if (nomi.length === 2) return window.confirm(t) ? 0 : 1;
      if (window.confirm(t + '\n\n(OK: Sì)')) return 0;
      return window.confirm('Continuare senza salvare?\n\n(OK: No, Annulla: Annulla)') ? 1 : 2;
    }
    return new Promise((risolvi) => {
      const d = document.createElement('div');
      d.className = 'dialogo messaggio';
      d.setAttribute('role', 'alertdialog');
      d.dataset.tipo = tipo;
      d.innerHTML = '<div class="titolo">Velmor</div><div class="corpo"><div class="icona"></div><div class="testo"></div></div><div class="pulsanti"></div>';
      const icona = d.querySelector('.icona');
      icona.textContent = ICONE[tipo] || '';
      icona.classList.add(tipo === 'errore' ? 'errore' : ICONE[tipo] === '?' ? 'domanda' : 'avviso');
      d.querySelector('.testo').textContent = t;
      const m = apriModale(d, null);
      const fine = (i) => { chiudiModale(m); risolvi(i); };
      const pulsanti = nomi.map((n, i) => {
        const b = document.createElement('button');
        b.type = 'button';
        b.innerHTML = '<u>' + esc(n[0]) + '</u>' + esc(n.slice(1));
        b.dataset.risposta = n;
        b.addEventListener('click', () => fine(i));
        d.querySelector('.pulsanti').appendChild(b);
        return b;
      });
      d.addEventListener('keydown', (e) => {
        if (e.key === 'Escape') { e.preventDefault(); fine(esci); return; }
        const i = nomi.findIndex((n) => (e.altKey || nomi.length > 1) && e.key.toLowerCase() === n[0].toLowerCase());
        if (i >= 0 && !e.ctrlKey) { e.preventDefault(); fine(i); }
      });
      pulsanti[predefinito].focus();
    });
  }

  // A modal dialog of the model: built from its table, shown until OK, Abort or Esc closes it.
  function finestra(nome) {
    mostraTutte();
    const t = tabelle[nome];
    if (!JSPI || !t) {
      window.alert('Questo browser non può mostrare la finestra di dialogo: serve un browser con ' +
        'JavaScript Promise Integration (Chromium 137 o successivo).');
      return 0;
    }
    return new Promise((risolvi) => {
      const d = document.createElement('div');
      d.className = 'dialogo';
      d.dataset.finestra = nome;
      d.setAttribute('role', 'dialog');
      d.innerHTML = '<div class="titolo"></div><div class="cliente"></div>';
      const cliente = d.querySelector('.cliente');
      cliente.style.width = t.larghezza + 'px';
      cliente.style.height = t.altezza + 'px';
      cliente.dimensione = [t.larghezza, t.altezza];
      const f = costruisci(nome, { [nome]: cliente }, t.righe);
      f.titolo = d.querySelector('.titolo');
      const m = apriModale(d, f);
      f.chiudi = () => { chiudiModale(m); risolvi(0); };
      // The status line of a calculator lies in its table; a dialog's own title is its caption.
      d.addEventListener('keydown', (e) => {
        if (e.key === 'Escape') { e.preventDefault(); f.chiudi(); return; }
        if (e.key === 'Enter' && !e.defaultPrevented && e.target.tagName !== 'BUTTON') {
          const ok = Object.values(f.righe).find((r) => r.ruolo === 'conferma');
          const b = ok && f.elementi[ok.nome];
          if (b && !b.disabled) { e.preventDefault(); b.click(); }
        }
      });
      mostra(f);
      const primo = cliente.querySelector('input:not([disabled]):not([readonly]), select:not([disabled]), button:not([disabled])');
      if (primo) primo.focus();
    });
  }

  // ---- Access keys ------------------------------------------------------------------------------

  function premiAccesso(f, lettera) {
    const l = lettera.toLowerCase();
    for (const r of Object.values(f.righe)) {
      if (!r.accesso || r.accesso.toLowerCase() !== l) continue;
      const el = f.elementi[r.nome];
      if (!el || el.closest('[hidden]')) continue;
      if (r.genere === 'pulsante') { if (!el.disabled) { el.focus(); el.click(); } return true; }
      if (r.genere === 'opzione' || r.genere === 'casella') {
        if (!el.input.disabled) { el.input.focus(); el.input.click(); }
        return true;
      }
      if (r.genere === 'etichetta') {
        // A caption's access key takes the focus to the field after it.
        const righe = Object.values(f.righe);
        const campo = righe.slice(righe.indexOf(r) + 1).find((x) => x.genere === 'campo' || x.genere === 'elenco');
        const c = campo && f.elementi[campo.nome];
        if (c && !c.disabled) { c.focus(); if (c.select) c.select(); return true; }
        continue;
      }
      if (r.genere === 'gruppo') {
        // A group's access key takes the focus to its first field.
        const primo = el.querySelector('input:not([disabled]):not([tabindex="-1"]), select:not([disabled])');
        if (primo) primo.focus();
        return true;
      }
    }
    return false;
  }

  let sep = { decimale: ',', migliaia: '.' };
  document.addEventListener('keydown', (e) => {
    // The keypad's decimal key types the separator the numbers use.
    const t = e.target;
    if (e.code === 'NumpadDecimal' && t.tagName === 'INPUT' && t.type !== 'checkbox' && t.type !== 'radio' && !t.readOnly) {
      e.preventDefault();
      t.setRangeText(sep.decimale, t.selectionStart, t.selectionEnd, 'end');
      t.dispatchEvent(new Event('input', { bubbles: true }));
      return;
    }
    if (e.altKey && !e.ctrlKey && !e.metaKey && /^[a-z]$/i.test(e.key)) {
      const cima = modali[modali.length - 1];
      if (cima && !cima.finestra) return;
      const candidati = cima ? [cima.finestra] : [finestre.FormMain, ...finestre.FormMain.parti];
      if (candidati.some((f) => premiAccesso(f, e.key))) { e.preventDefault(); return; }
      if (!cima && e.key.toLowerCase() === 'f') { e.preventDefault(); apriMenu(); }
      return;
    }
    if (modali.length) return;
    if ((e.ctrlKey || e.metaKey) && !e.altKey) {
      const k = e.key.toLowerCase();
      if (k === 'o') { e.preventDefault(); comando('Apri'); }
      else if (k === 's' && e.shiftKey) { e.preventDefault(); comando('SalvaConNome'); }
      else if (k === 's') { e.preventDefault(); comando('Salva'); }
    }
  });

  // ---- The File menu ----------------------------------------------------------------------------

  let tendina = null;
  function chiudiMenu() {
    if (tendina) { tendina.remove(); tendina = null; }
    const v = document.querySelector('#barraMenu > .voceMenu');
    if (v) v.classList.remove('aperta');
  }
  function apriMenu() {
    if (tendina) { chiudiMenu(); return; }
    const v = document.querySelector('#barraMenu > .voceMenu');
    v.classList.add('aperta');
    tendina = document.createElement('div');
    tendina.className = 'tendina';
    tendina.id = 'MenuFile';
    tendina.setAttribute('role', 'menu');
    const voce = (nome, html, tasti, azione) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.id = nome;
      b.setAttribute('role', 'menuitem');
      b.innerHTML = '<span>' + html + '</span><span class="tasti">' + tasti + '</span>';
      b.addEventListener('click', () => { chiudiMenu(); azione(); });
      tendina.appendChild(b);
    };
    voce('Nuovo', '<u>N</u>uovo', '', () => comando('Nuovo'));
    voce('Apri', '<u>A</u>pri...', 'Ctrl+O', () => comando('Apri'));
    voce('Salva', '<u>S</u>alva', 'Ctrl+S', () => comando('Salva'));
    voce('SalvaConNome', 'Salva <u>c</u>on nome...', 'Ctrl+Maiusc+S', () => comando('SalvaConNome'));
    const recenti = JSON.parse(leggiRecenti());
    if (recenti.length) tendina.appendChild(document.createElement('hr'));
    recenti.forEach((p, i) => voce('Recente' + (i + 1), '<u>' + (i + 1) + '</u> ' + esc(p.slice(p.lastIndexOf('/') + 1)), '',
      () => comando('Recente', p)));
    tendina.appendChild(document.createElement('hr'));
    voce('MostraDatiOutput', '<u>D</u>ati di Output', '', () => datiOutputMostra());
    tendina.style.left = v.offsetLeft + 'px';
    document.getElementById('barraMenu').appendChild(tendina);
    tendina.addEventListener('keydown', (e) => {
      const voci = [...tendina.querySelectorAll('button')];
      const i = voci.indexOf(document.activeElement);
      if (e.key === 'Escape') { e.preventDefault(); chiudiMenu(); }
      else if (e.key === 'ArrowDown') { e.preventDefault(); voci[(i + 1) % voci.length].focus(); }
      else if (e.key === 'ArrowUp') { e.preventDefault(); voci[(i - 1 + voci.length) % voci.length].focus(); }
      else {
        const b = voci.find((x) => { const u = x.querySelector('u'); return u && u.textContent.toLowerCase() === e.key.toLowerCase(); });
        if (b) { e.preventDefault(); b.click(); }
      }
    });
    tendina.querySelector('button').focus();
  }
  document.addEventListener('mousedown', (e) => {
    if (tendina && !tendina.contains(e.target) && !e.target.closest('#barraMenu')) chiudiMenu();
  });

  function scarica(nome, contenuto, tipo) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([contenuto], { type: tipo }));
    a.download = nome;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }

  async function comando(nome, percorso) {
    chiudiMenu();
    ++occupato;
    let r;
    try {
      if (nome === 'Apri' && !JSPI) {
        // The module cannot wait for the picker here: the file is chosen first, then opened.
        percorso = await sceltaFile();
        if (!percorso) return null;
        nome = 'Recente';
      }
      r = risposta(await chiama(api.menu, nome, percorso || ''));
    } finally {
      --occupato;
    }
    if (r.scarica) {
      // The case saved: kept by the browser for the recent files, and handed over as a download.
      try { localStorage.setItem(CHIAVE_FILE + r.percorso, r.scarica.testo); } catch (e) { /* full */ }
      scarica(r.scarica.nome, r.scarica.testo, 'application/json');
    }
    mostraTutte();
    return r;
  }

  function leggiRecenti() {
    try { return localStorage.getItem(CHIAVE_RECENTI) || '[]'; } catch (e) { return '[]'; }
  }

  // The browser's file picker: the file read into the module's files; its path (in the module's
  // heap), or none.
  function fileDaAprire() {
    if (!JSPI) return 0;
    return inAttesa(sceltaFile()).then((p) => (p ? stringa(p) : 0));
  }
  function sceltaFile() {
    return new Promise((risolvi) => {
      const i = document.createElement('input');
      i.type = 'file';
      i.accept = '.velmor,.json,application/json';
      i.id = 'SceltaFile';
      i.style.display = 'none';
      document.body.appendChild(i);
      let finito = false;
      const fine = (v) => { if (!finito) { finito = true; i.remove(); risolvi(v); } };
      i.addEventListener('cancel', () => fine(0));
      i.addEventListener('change', async () => {
        const file = i.files && i.files[0];
        if (!file) { fine(0); return; }
        const contenuto = new Uint8Array(await file.arrayBuffer());
        const percorso = CARTELLA + file.name.replace(/\//g, '_');
        M.FS.writeFile(percorso, contenuto);
        try { localStorage.setItem(CHIAVE_FILE + percorso, new TextDecoder().decode(contenuto)); } catch (e) { /* full */ }
        fine(percorso);
      });
      i.click();
    });
  }

  // "Salva con nome": the file's name asked in a modal dialog; the download takes it.
  function fileDaSalvare(proposto) {
    if (!JSPI) {
      const n = window.prompt('Salva con nome', proposto);
      return n ? stringa(CARTELLA + n.replace(/\//g, '_')) : 0;
    }
    return new Promise((risolvi) => {
      const d = document.createElement('div');
      d.className = 'dialogo nomeFile';
      d.setAttribute('role', 'dialog');
      d.id = 'SalvaConNome';
      d.innerHTML = '<div class="titolo">Salva con nome</div><div class="corpo"><label for="NomeFile">Nome del file:</label>' +
        '<input id="NomeFile" type="text"></div><div class="pulsanti"><button type="button" id="NomeFileOk"><u>S</u>alva</button>' +
        '<button type="button" id="NomeFileAnnulla"><u>A</u>nnulla</button></div>';
      const campo = d.querySelector('input');
      campo.value = proposto;
      const m = apriModale(d, null);
      const fine = (ok) => {
        const n = campo.value.trim().replace(/\//g, '_');
        chiudiModale(m);
        risolvi(ok && n ? stringa(CARTELLA + n) : 0);
      };
      d.querySelector('#NomeFileOk').addEventListener('click', () => fine(true));
      d.querySelector('#NomeFileAnnulla').addEventListener('click', () => fine(false));
      d.addEventListener('keydown', (e) => {
        if (e.key === 'Enter') { e.preventDefault(); fine(true); }
        if (e.key === 'Escape') { e.preventDefault(); fine(false); }
      });
      campo.focus();
      const punto = proposto.lastIndexOf('.');
      campo.setSelectionRange(0, punto > 0 ? punto : proposto.length);
    });
  }

  // ---- The output window and the report -----------------------------------------------------------

  const datiOutput = document.getElementById('datiOutput');
  function righeRelazione(dove) {
    const righe = JSON.parse(chiamaSubito(api.relazione));
    const html = righe.map((pezzi) => '<div>' + pezzi.map((p) => {
      if (p.png) return '<img alt="" width="' + p.l + '" src="data:image/png;base64,' + p.png + '">';
      let stile = 'font-size:' + p.d + 'pt;color:' + p.c + ';';
      if (p.g) stile += 'font-weight:bold;';
      if (p.o) stile += 'vertical-align:' + (p.o / 20) + 'pt;';
      return '<span style="' + stile + '">' + esc(p.t) + '</span>';
    }).join('') + '</div>').join('');
    if (dove.dataset.html !== html) { dove.dataset.html = html; dove.innerHTML = html; }
  }
  function mostraDatiOutput() {
    righeRelazione(document.getElementById('testoRelazione'));
    mostra(finestre.DatiOutput);
  }
  function datiOutputMostra() {
    datiOutput.hidden = false;
    mostraDatiOutput();
  }
  // The output window moves with its title bar.
  datiOutput.querySelector('.titolo').addEventListener('mousedown', (e) => {
    const r = datiOutput.getBoundingClientRect();
    const dx = e.clientX - r.left, dy = e.clientY - r.top;
    const muovi = (m) => {
      datiOutput.style.left = Math.max(0, m.clientX - dx) + 'px';
      datiOutput.style.top = Math.max(0, m.clientY - dy) + 'px';
    };
    const fine = () => { document.removeEventListener('mousemove', muovi); document.removeEventListener('mouseup', fine); };
    document.addEventListener('mousemove', muovi);
    document.addEventListener('mouseup', fine);
    e.preventDefault();
  });
  document.getElementById('ChiudiDatiOutput').addEventListener('click', () => { datiOutput.hidden = true; });

  // The output window's menus, items, shortcuts and tool bar from its table; each runs the
  // model's command.
  const ICONE_STRUMENTI = {
    Dischetto: '<path d="M3 3h14l3 3v15H3z" fill="#4a6fa5"/><path d="M6 3h10v6H6z" fill="#e8eef6"/><path d="M6 13h12v8H6z" fill="#fff"/>',
    Stampante: '<path d="M6 3h12v6H6z" fill="#fff" stroke="#555"/><path d="M3 9h18v8H3z" fill="#888"/><path d="M6 14h12v7H6z" fill="#fff" stroke="#555"/>',
    LetteraA: '<path d="M5 20L11 4h2l6 16h-3l-1.6-4.5H9.6L8 20zm5.4-7h3.2L12 8.3z" fill="#333"/>',
  };
  let tendinaOutput = null;
  function chiudiMenuOutput() {
    if (!tendinaOutput) return;
    tendinaOutput.remove();
    tendinaOutput = null;
    for (const v of document.querySelectorAll('#menuDatiOutput > .voceMenu')) v.classList.remove('aperta');
  }
  function costruisciDatiOutput() {
    const t = tabelle.DatiOutput;
    const f = { nome: 'DatiOutput', elementi: {}, righe: {}, stati: {} };
    f.titolo = datiOutput.querySelector('.titolo > span');
    const barra = document.getElementById('menuDatiOutput');
    const strumenti = document.getElementById('strumentiDatiOutput');
    for (const r of t.righe) {
      f.righe[r.nome] = r;
      if (r.genere === 'menu') {
        const v = document.createElement('div');
        v.className = 'voceMenu';
        v.id = r.nome;
        v.dataset.nome = r.nome;
        v.addEventListener('click', () => apriMenuOutput(f, r.nome));
        barra.appendChild(v);
        f.elementi[r.nome] = v;
      } else if (r.genere === 'strumento') {
        const b = document.createElement('button');
        b.type = 'button';
        b.id = r.nome;
        b.dataset.nome = r.nome;
        b.innerHTML = '<svg width="20" height="20" viewBox="0 0 24 24">' + (ICONE_STRUMENTI[r.icona] || '') + '</svg>';
        b.addEventListener('click', () => evento(f, r.nome, ''));
        strumenti.appendChild(b);
        f.elementi[r.nome] = b;
      }
    }
    datiOutput.addEventListener('keydown', (e) => {
      if (modali.length) return;
      const k = e.key.toLowerCase();
      if (e.altKey && !e.ctrlKey && /^[a-z?]$/.test(k)) {
        const m = t.righe.find((r) => r.genere === 'menu' && r.accesso && r.accesso.toLowerCase() === k);
        if (m) { e.preventDefault(); apriMenuOutput(f, m.nome); }
        e.stopPropagation();
        return;
      }
      if ((e.ctrlKey || e.metaKey) && !e.altKey) {
        const tasti = (e.shiftKey ? 'Ctrl+Shift+' : 'Ctrl+') + e.key.toUpperCase();
        const v = t.righe.find((r) => r.scorciatoia === tasti);
        if (v) { e.preventDefault(); premiVoce(f, v); }
      }
      // A window of its own: the main window's keys do not reach it.
      if (e.ctrlKey || e.metaKey || e.altKey) e.stopPropagation();
    });
    finestre.DatiOutput = f;
    return f;
  }
  // An item run: a choice turned over, a command run; none while it is disabled.
  function premiVoce(f, r) {
    // The window keeps the focus, for its keys, once the command and its boxes are done.
    if (tendinaOutput && tendinaOutput.contains(document.activeElement)) datiOutput.focus();
    chiudiMenuOutput();
    const c = f.stati[r.nome];
    if (!c || !c.e) return;
    evento(f, r.nome, 'k' in c ? (c.k ? '0' : '1') : '');
  }
  function apriMenuOutput(f, menu) {
    const era = tendinaOutput && tendinaOutput.dataset.menu === menu;
    chiudiMenuOutput();
    if (era) return;
    const v = f.elementi[menu];
    v.classList.add('aperta');
    const d = document.createElement('div');
    d.className = 'tendina';
    d.dataset.menu = menu;
    d.setAttribute('role', 'menu');
    for (const r of tabelle.DatiOutput.righe) {
      if (r.padre !== menu) continue;
      if (r.genere === 'separatore') { d.appendChild(document.createElement('hr')); continue; }
      if (r.genere !== 'voce') continue;
      const c = f.stati[r.nome] || { c: r.nome, e: true };
      const b = document.createElement('button');
      b.type = 'button';
      b.id = r.nome;
      b.dataset.nome = r.nome;
      b.disabled = !c.e;
      if ('k' in c) { b.setAttribute('role', 'menuitemcheckbox'); b.setAttribute('aria-checked', String(c.k)); }
      else b.setAttribute('role', 'menuitem');
      b.innerHTML = '<span>' + conAccesso(c.c, r.accesso) + '</span><span class="tasti">' + esc(r.scorciatoia || '') + '</span>';
      b.addEventListener('click', () => premiVoce(f, r));
      d.appendChild(b);
    }
    d.style.left = v.offsetLeft + 'px';
    document.getElementById('menuDatiOutput').appendChild(d);
    tendinaOutput = d;
    d.addEventListener('keydown', (e) => {
      const voci = [...d.querySelectorAll('button:not(:disabled)')];
      const i = voci.indexOf(document.activeElement);
      e.stopPropagation();
      if (e.key === 'Escape') { e.preventDefault(); chiudiMenuOutput(); datiOutput.focus(); }
      else if (e.key === 'ArrowDown') { e.preventDefault(); voci[(i + 1) % voci.length].focus(); }
      else if (e.key === 'ArrowUp') { e.preventDefault(); voci[(i - 1 + voci.length) % voci.length].focus(); }
      else if (!e.ctrlKey) {
        const b = voci.find((x) => { const u = x.querySelector('u'); return u && u.textContent.toLowerCase() === e.key.toLowerCase(); });
        if (b) { e.preventDefault(); b.click(); }
      }
    });
    const primo = d.querySelector('button:not(:disabled)');
    if (primo) primo.focus();
  }
  document.addEventListener('mousedown', (e) => {
    if (tendinaOutput && !tendinaOutput.contains(e.target) && !e.target.closest('#menuDatiOutput')) chiudiMenuOutput();
  });
  datiOutput.tabIndex = -1;

  // The drawing of a report's figure: the SVG painted on a canvas of its size, kept as PNG.
  function figura(svg, larghezza, altezza) {
    if (!JSPI) return 0;
    return inAttesa(new Promise((risolvi) => {
      const img = new Image();
      img.onerror = () => risolvi(0);
      img.onload = () => {
        const c = document.createElement('canvas');
        c.width = larghezza;
        c.height = altezza;
        const g = c.getContext('2d');
        g.fillStyle = '#fff';
        g.fillRect(0, 0, larghezza, altezza);
        g.drawImage(img, 0, 0, larghezza, altezza);
        c.toBlob(async (blob) => {
          if (!blob) { risolvi(0); return; }
          const dati = new Uint8Array(await blob.arrayBuffer());
          const p = M._malloc(dati.length + 4);
          new DataView(M.HEAPU8.buffer).setUint32(p, dati.length, true);
          M.HEAPU8.set(dati, p + 4);
          risolvi(p);
        }, 'image/png');
      };
      img.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg);
    }));
  }

  // Closing the page would lose the case's changes or a report not saved: the browser asks.
  let daPerdere = false;
  window.addEventListener('beforeunload', (e) => {
    if (!daPerdere) return;
    e.preventDefault();
    e.returnValue = '';
  });
  // What the browser prints, from its own menu too, is the report.
  window.addEventListener('beforeprint', () => { if (api) righeRelazione(document.getElementById('stampa')); });

  // ---- Start --------------------------------------------------------------------------------------

  function costruisciMenu() {
    const v = document.createElement('div');
    v.className = 'voceMenu';
    v.id = 'VoceFile';
    v.innerHTML = '<u>F</u>ile';
    v.addEventListener('click', apriMenu);
    document.getElementById('barraMenu').appendChild(v);
  }

  // The recent cases kept by the browser, back among the module's files.
  function ripristinaFile() {
    try {
      for (let i = 0; i < localStorage.length; ++i) {
        const k = localStorage.key(i);
        if (k && k.startsWith(CHIAVE_FILE)) M.FS.writeFile(k.slice(CHIAVE_FILE.length), localStorage.getItem(k));
      }
    } catch (e) { /* no storage */ }
  }

  // A fault of the page or of the module: said once, in Italian, instead of a silent stop.
  let guasto = false;
  function segnalaGuasto(e) {
    if (guasto) return;
    guasto = true;
    const t = 'Errore interno della pagina: ' + ((e && e.message) || e) + '\nRicaricare la pagina; i dati non salvati potrebbero andare persi.';
    if (JSPI) messaggio('errore', t); else window.alert(t);
  }
  window.addEventListener('unhandledrejection', (e) => segnalaGuasto(e.reason));
  window.addEventListener('error', (e) => segnalaGuasto(e.error || e.message));

  const vista = {
    messaggio,
    finestra,
    fileDaAprire,
    fileDaSalvare,
    figura,
    datiOutput: datiOutputMostra,
    chiudiDatiOutput() { chiudiMenuOutput(); datiOutput.hidden = true; },
    scarica,
    // Printed once the command has ended: the browser's print dialog waits for the user.
    stampa() { setTimeout(() => window.print(), 0); },
    // How far a long command has gone, on its progress line; the page painted before it goes on.
    avanzamento(t) {
      for (const f of Object.values(finestre)) {
        for (const r of Object.values(f.righe)) {
          const el = r.avanzamento && f.elementi[r.nome];
          if (el) { el.textContent = t; el.dataset.testo = t; }
        }
      }
      if (!t || !JSPI) return 0;
      return inAttesa(new Promise((fatto) => requestAnimationFrame(() => setTimeout(fatto, 0)))).then(() => 0);
    },
    stringa,
    recenti: leggiRecenti,
    ricordaRecenti(json) { try { localStorage.setItem(CHIAVE_RECENTI, json); } catch (e) { /* no storage */ } },
  };

  const pronto = (async () => {
    const compresso = Uint8Array.from(atob(document.getElementById('velmorWasm').textContent.trim()), (c) => c.charCodeAt(0));
    if (typeof DecompressionStream !== 'function') {
      document.getElementById('caricamento').textContent = 'Questo browser è troppo vecchio per Velmor: aggiornarlo.';
      throw new Error('DecompressionStream');
    }
    const binario = await new Response(new Blob([compresso]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
    M = await CreaVelmor({
      vista,
      instantiateWasm(importazioni, riuscito) {
        // The imports that wait for the user, whatever names the linker gave them.
        if (JSPI) {
          for (const modulo of Object.values(importazioni)) {
            for (const [n, f] of Object.entries(modulo)) {
              if (typeof f === 'function' && f.attesa) modulo[n] = new WebAssembly.Suspending(f);
            }
          }
        }
        WebAssembly.instantiate(binario, importazioni).then((r) => riuscito(r.instance, r.module));
        return {};
      },
    });
    // The module's own export behind each of its wrappers (the linker shortens their names):
    // JSPI wraps the export itself.
    const esportata = (nome) => {
      const f = M['_' + nome];
      const m = /Module\["asm"\]\["([^"]+)"\]/.exec(String(f));
      return (m && M.asm[m[1]]) || M.asm[nome] || f;
    };
    const promessa = (nome) => (JSPI ? WebAssembly.promising(esportata(nome)) : esportata(nome));
    api = {
      avvia: promessa('vw_avvia'), evento: promessa('vw_evento'), menu: promessa('vw_menu'),
      tabelle: esportata('vw_tabelle'), stato: esportata('vw_stato'), relazione: esportata('vw_relazione'),
      disponi: esportata('vw_disponi'),
    };
    M.FS.mkdirTree('/casi');
    ripristinaFile();
    sep = separatori();
    chiamaSubito(esportata('vw_crea'), sep.decimale, sep.migliaia);
    tabelle = JSON.parse(chiamaSubito(api.tabelle));
    costruisciMenu();
    costruisciPrincipale();
    costruisciDatiOutput();
    const pAvvio = chiama(api.avvia);
    document.getElementById('caricamento').hidden = true;
    await pAvvio;
    mostraTutte();
    misure.caricamento = performance.now();
    misure.moduloPronto = performance.now() - inizio;
  })();

  // A browser that cannot run the module (no WebAssembly exceptions, say) is told so.
  pronto.catch((e) => {
    const c = document.getElementById('caricamento');
    if (!c.textContent.includes('aggiornarlo')) {
      c.textContent = 'Velmor non può partire in questo browser (' + ((e && e.message) || e) + '): aggiornarlo.';
    }
    c.hidden = false;
  });

  window.velmor = {
    pronto,
    jspi: JSPI,
    misure,
    tabelle: () => tabelle,
    stato: (nome) => stato(nome),
    separatori,
    // Resolves once every input has been run or one waits for the user (for the tests).
    quiete() {
      return new Promise((risolvi) => {
        const domande = () => modali.filter((m) => !m.sfondo.classList.contains('attesa')).length;
        const prova = () => (occupato === 0 || domande() ? risolvi(domande()) : setTimeout(prova, 1));
        prova();
      });
    },
  };
})();
