// The page's view, continued: the grids, their rows and columns, the cells edited in place.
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
  // The selected row and cell marked: only the rows that gain or lose the mark are touched, and the
  // grid scrolls only when the selected cell is another.
  function segnaCella(el, scorri = true) {
    const righe = el.querySelector('tbody').rows;
    const prima = el.segnata || { r: -1, c: -1 };
    for (const i of new Set([prima.r, el.cella.r])) {
      const tr = righe[i];
      if (!tr) continue;
      tr.classList.toggle('corrente', i === el.cella.r);
      for (const td of tr.cells) td.classList.toggle('attiva', i === el.cella.r && td.cellIndex === el.cella.c);
    }
    el.segnata = { r: el.cella.r, c: el.cella.c };
    const td = righe[el.cella.r] && righe[el.cella.r].cells[el.cella.c];
    if (td && scorri) td.scrollIntoView({ block: 'nearest', inline: 'nearest' });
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

  // A grid as its model says: the cells when they have changed, the selected row always. Only the
  // cells whose text, colour or weight differ from those shown are written.
  function mostraGriglia(el, g) {
    // Cells that come while one is edited are shown once the editing ends.
    if (g.righe && el.editor) { el.daMostrare = g; return; }
    let scorri = false;
    if (g.righe) {
      el.daMostrare = null;
      el.colonne = g.intestazioni.length;
      el.modificabili = g.modificabili;
      el.doppioModifica = !!g.doppioModifica;
      // Columns of their own widths, or sharing the grid's width (none narrower than the least).
      const estese = !g.larghezze;
      // The rows' numbers first, as the desktop's header down the left side: as wide as the last one.
      const numeri = 10 + 7 * String(Math.max(1, g.righe.length)).length;
      const colonne = '<col style="width:' + numeri + 'px">' +
        (estese ? g.intestazioni.map(() => '<col>').join('') : g.larghezze.map((l) => '<col style="width:' + l + 'px">').join(''));
      const tabella = el.firstElementChild;
      tabella.classList.toggle('estesa', estese);
      tabella.style.minWidth = estese ? numeri + g.intestazioni.length * g.larghezzaMinima + 'px' : '';
      const teste = g.intestazioni.map((t) => '<th>' + esc(t) + '</th>').join('');
      if (el.colonneMostrate !== colonne) { el.colonneMostrate = colonne; el.querySelector('colgroup').innerHTML = colonne; }
      if (el.testeMostrate !== teste) { el.testeMostrate = teste; el.querySelector('thead tr').innerHTML = teste; }
      const corpo = el.querySelector('tbody');
      const righe = corpo.rows;
      while (righe.length > g.righe.length) corpo.lastElementChild.remove();
      if (el.segnata && el.segnata.r >= righe.length) el.segnata = null;
      g.righe.forEach((celle, i) => {
        const tr = righe[i] || corpo.appendChild(document.createElement('tr'));
        while (tr.cells.length > celle.length) tr.lastElementChild.remove();
        while (tr.cells.length < celle.length) tr.appendChild(document.createElement('td'));
        const tds = tr.children;
        for (let k = 0; k < celle.length; ++k) {
          // A cell is its text, or {t, s: colour, g: bold}.
          const c = celle[k];
          const semplice = typeof c === 'string';
          const testo = semplice ? c : c.t || '';
          let classi = semplice ? '' : [c.s, c.g ? 'grassetto' : ''].filter((x) => x).join(' ');
          if (g.destra[k]) classi = classi ? classi + ' destra' : 'destra';
          const td = tds[k];
          if (td.mostrato === testo && td.classi === classi) continue;
          td.mostrato = testo;
          td.textContent = testo;
          if (testo) td.title = testo;
          else td.removeAttribute('title');
          if (td.classi !== classi) {
            td.classi = classi;
            // The mark of the selected cell is kept, the rest as the model says.
            td.className = td.classList.contains('attiva') ? (classi ? classi + ' attiva' : 'attiva') : classi;
          }
        }
      });
      // The marks are set again where rows came or went.
      if (!el.segnata || el.segnata.r !== g.corrente) scorri = true;
    }
    if (g.e !== undefined) {
      el.spento = !g.e;
      el.classList.toggle('disabilitato', el.spento);
    }
    const colonna = g.colonna === undefined ? el.cella.c : g.colonna;
    const cambia = g.corrente !== el.cella.r || colonna !== el.cella.c;
    if (cambia || g.righe) {
      el.cella = { r: g.corrente, c: colonna };
      segnaCella(el, cambia || scorri);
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
