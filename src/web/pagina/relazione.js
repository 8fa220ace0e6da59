// The page's view, continued: the output window and its report, the drawings for it, leaving.
  // ---- The output window and the report -----------------------------------------------------------

  const datiOutput = document.getElementById('datiOutput');
  const testoRelazione = document.getElementById('testoRelazione');
  // A face as CSS: the report's own with the faces that stand in for it.
  const famiglia = (f) => "'" + f.replace(/['\\]/g, '') + "'" + (f === 'Courier New' ? ", 'Liberation Mono', monospace" : '');
  // Underline and strike-out travel as an inherited property that each run draws (a decoration
  // drawn by an element would show through every run inside it, whatever the run says).
  const linee = (p) => [p.ul && 'underline', p.st && 'line-through'].filter(Boolean).join(' ') || 'none';
  // A run's format as inline CSS; its vertical offset only where it has one.
  function stileDi(p) {
    let stile = 'font-family:' + famiglia(p.f) + ';font-size:' + p.d + 'pt;color:' + p.c + ';';
    stile += 'font-weight:' + (p.g ? 'bold' : 'normal') + ';';
    if (p.it) stile += 'font-style:italic;';
    if (p.ul || p.st) stile += '--linee:' + linee(p) + ';';
    if (p.o) stile += 'vertical-align:' + (p.o / 20) + 'pt;';
    return stile;
  }
  function righeRelazione(dove) {
    const righe = JSON.parse(chiamaSubito(api.relazione));
    const html = righe.map((pezzi) => '<div>' + pezzi.map((p) => {
      if (p.png) return '<img alt="" data-i="' + p.i + '" width="' + p.l + '" src="data:image/png;base64,' + p.png + '">';
      return '<span data-f="' + esc(p.f).replace(/"/g, '&quot;') + '" style="' + esc(stileDi(p)).replace(/"/g, '&quot;') + '">' + esc(p.t) + '</span>';
    }).join('') + '</div>').join('');
    if (dove.dataset.html !== html) { dove.dataset.html = html; dove.innerHTML = html; }
  }

  // The report is edited in its window, as on the desktop. What the user typed is read back as the
  // model's lines of runs before the model runs anything, so that the writer goes on after it and
  // saving or printing takes it.
  let relazioneToccata = false;
  testoRelazione.addEventListener('input', () => { relazioneToccata = true; });
  function consegnaRelazione() {
    // Not while the model waits inside a command (a dialog's inputs): the writer may be mid-entry.
    if (!relazioneToccata || !api || occupato) return;
    relazioneToccata = false;
    risposta(chiamaSubito(api.relazioneModificata, JSON.stringify({
      vista: formatoDi(testoRelazione, testoRelazione), righe: righeLette(testoRelazione) })));
  }

  // A run's format from the styles around its text, up to the report and the report's own (the
  // view's font): what none of them sets is the report's default, which the model fills in.
  function formatoDi(n, radice) {
    const f = {};
    const punti = (v, px) => (/pt$/.test(v) ? parseFloat(v) : /px$/.test(v) ? parseFloat(v) * px : NaN);
    for (let el = n.nodeType === Node.ELEMENT_NODE ? n : n.parentElement; el; el = el === radice ? null : el.parentElement) {
      const s = el.style;
      if (!('f' in f)) {
        if (el.dataset.f) f.f = el.dataset.f;
        else if (s.fontFamily) f.f = s.fontFamily.split(',')[0].trim().replace(/^["']|["']$/g, '');
      }
      if (!('d' in f) && s.fontSize) { const d = punti(s.fontSize, 0.75); if (d > 0) f.d = Math.round(d); }
      if (!('c' in f) && s.color) {
        const c = /^rgba?\((\d+),\s*(\d+),\s*(\d+)/.exec(s.color);
        if (c) f.c = '#' + c.slice(1, 4).map((x) => Number(x).toString(16).padStart(2, '0')).join('');
      }
      if (!('g' in f)) {
        if (s.fontWeight) f.g = s.fontWeight === 'bold' || s.fontWeight === 'bolder' || Number(s.fontWeight) >= 600;
        else if (el.tagName === 'B' || el.tagName === 'STRONG') f.g = true;
      }
      if (!('it' in f)) {
        if (s.fontStyle) f.it = s.fontStyle === 'italic' || s.fontStyle.startsWith('oblique');
        else if (el.tagName === 'I' || el.tagName === 'EM') f.it = true;
      }
      const righe = s.getPropertyValue('--linee').trim() || s.textDecorationLine;
      if (!('ul' in f)) {
        if (righe) f.ul = righe.includes('underline');
        else if (el.tagName === 'U') f.ul = true;
      }
      if (!('st' in f)) {
        if (righe) f.st = righe.includes('line-through');
        else if (el.tagName === 'S' || el.tagName === 'STRIKE' || el.tagName === 'DEL') f.st = true;
      }
      if (!('o' in f) && s.verticalAlign) {
        if (s.verticalAlign === 'baseline') f.o = 0;
        else { const o = punti(s.verticalAlign, 0.75); if (!Number.isNaN(o)) f.o = Math.round(o * 20); }
      }
    }
    return f;
  }

  // "Carattere": the format at the selection's first character, or the view's; the selection kept
  // across the dialog, then put back and given the format chosen (none: nothing changed). A
  // selection takes the whole format; otherwise it becomes the view's, its face the whole
  // report's (sizes, colours, bold and raised text stay as written), and the next typing's.
  let selezioneCarattere = null;
  let battitura = null;  // the format the next typing takes, at the caret where it was chosen
  function selezioneNellaRelazione() {
    const sel = window.getSelection();
    if (!sel.rangeCount) return null;
    const r = sel.getRangeAt(0);
    return testoRelazione.contains(r.commonAncestorContainer) ? r.cloneRange() : null;
  }
  // The text nodes a range covers, cut at its ends if taglia.
  function testiDi(r, taglia) {
    if (taglia && r.startContainer.nodeType === Node.TEXT_NODE && r.startOffset > 0 && r.startOffset < r.startContainer.length) {
      const stessa = r.endContainer === r.startContainer;
      const fine = r.endOffset - r.startOffset;
      const resto = r.startContainer.splitText(r.startOffset);
      r.setStart(resto, 0);
      if (stessa) r.setEnd(resto, fine);
    }
    if (taglia && r.endContainer.nodeType === Node.TEXT_NODE && r.endOffset > 0 && r.endOffset < r.endContainer.length)
      r.endContainer.splitText(r.endOffset);
    const testi = [];
    const giro = document.createTreeWalker(r.commonAncestorContainer, NodeFilter.SHOW_TEXT);
    for (let n = giro.currentNode; n; n = giro.nextNode())
      if (n.nodeType === Node.TEXT_NODE && n.length && r.intersectsNode(n) &&
          !(n === r.endContainer && r.endOffset === 0) && !(n === r.startContainer && r.startOffset === n.length))
        testi.push(n);
    return testi;
  }
  function carattereAttuale() {
    const r = selezioneNellaRelazione();
    selezioneCarattere = r;
    if (r && !r.collapsed) {
      const primo = testiDi(r, false)[0];
      if (primo) return JSON.stringify(formatoDi(primo, testoRelazione));
    }
    return JSON.stringify(formatoDi(testoRelazione, testoRelazione));
  }
  function applicaStile(el, p) {
    el.dataset.f = p.f;
    el.style.fontFamily = famiglia(p.f);
    el.style.fontSize = p.d + 'pt';
    el.style.color = p.c;
    el.style.fontWeight = p.g ? 'bold' : 'normal';
    el.style.fontStyle = p.it ? 'italic' : 'normal';
    el.style.setProperty('--linee', linee(p));
  }
  function carattereApplica(json) {
    const r = selezioneCarattere;
    selezioneCarattere = null;
    const sel = window.getSelection();
    if (r) {
      testoRelazione.focus({ preventScroll: true });
      sel.removeAllRanges();
      sel.addRange(r);
    }
    if (!json) return;
    const p = JSON.parse(json);
    relazioneToccata = true;
    if (r && !r.collapsed) {
      const testi = testiDi(r, true);
      const pezzi = testi.map((n) => {
        const span = document.createElement('span');
        applicaStile(span, p);
        n.parentNode.insertBefore(span, n);
        span.appendChild(n);
        return span;
      });
      if (pezzi.length) {
        r.setStartBefore(pezzi[0]);
        r.setEndAfter(pezzi[pezzi.length - 1]);
        sel.removeAllRanges();
        sel.addRange(r);
      }
      return;
    }
    applicaStile(testoRelazione, p);
    for (const el of testoRelazione.querySelectorAll('*')) {
      if (!el.dataset.f && !el.style.fontFamily) continue;
      el.dataset.f = p.f;
      el.style.fontFamily = famiglia(p.f);
    }
    battitura = r ? { formato: p, nodo: r.startContainer, posto: r.startOffset } : null;
  }
  // The first character typed where the view's font was chosen takes the whole of it.
  testoRelazione.addEventListener('beforeinput', (e) => {
    const b = battitura;
    battitura = null;
    if (!b || e.inputType !== 'insertText' || !e.data) return;
    const sel = window.getSelection();
    if (!sel.rangeCount) return;
    const r = sel.getRangeAt(0);
    if (!r.collapsed || r.startContainer !== b.nodo || r.startOffset !== b.posto) return;
    e.preventDefault();
    const span = document.createElement('span');
    applicaStile(span, b.formato);
    const t = document.createTextNode(e.data);
    span.appendChild(t);
    r.insertNode(span);
    r.setStart(t, t.length);
    r.collapse(true);
    sel.removeAllRanges();
    sel.addRange(r);
    relazioneToccata = true;
  });
  // The report's text as lines of runs: a block or a line break ends a line, a picture is a run
  // of its own.
  function righeLette(radice) {
    const righe = [];
    let riga = null;
    const apri = () => { if (!riga) righe.push(riga = []); return riga; };
    const visita = (n) => {
      if (n.nodeType === Node.TEXT_NODE) {
        if (n.data) apri().push({ t: n.data, ...formatoDi(n, radice) });
        return;
      }
      if (n.nodeType !== Node.ELEMENT_NODE) return;
      if (n.tagName === 'BR') { apri(); riga = null; return; }
      if (n.tagName === 'IMG') {
        if (n.dataset.i !== undefined) apri().push({ i: Number(n.dataset.i) });
        return;
      }
      const blocco = getComputedStyle(n).display !== 'inline';
      if (blocco && !(riga && riga.length === 0)) riga = null;
      if (blocco) apri();
      for (const c of n.childNodes) visita(c);
      if (blocco) riga = null;
    };
    for (const c of radice.childNodes) visita(c);
    if (!righe.length) righe.push([]);
    return righe;
  }
  function mostraDatiOutput() {
    righeRelazione(testoRelazione);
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
        b.innerHTML = immagine(r.icona, 20, 20);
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
  window.addEventListener('beforeprint', () => {
    if (!api) return;
    consegnaRelazione();
    righeRelazione(document.getElementById('stampa'));
  });
