// The page's view, continued: a window's model shown, the user's inputs, the main window built.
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
  // A tab's part is shown while its tab is: switching tabs is an input, after which the tab now in
  // front is brought up to date.
  function mostraPrincipale() {
    mostra(finestre.FormMain);
    for (const p of finestre.FormMain.parti) if (!p.pagina || !p.pagina.hidden) mostra(p);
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
    consegnaRelazione();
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
    // The tab each part lies in.
    for (const p of f.parti) {
      const el = Object.values(p.elementi)[0];
      p.pagina = el ? el.closest('.pagina') : null;
    }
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
