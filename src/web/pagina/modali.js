// The page's view, continued: the modal windows, the message boxes and the access keys.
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
