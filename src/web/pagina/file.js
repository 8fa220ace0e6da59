// The page's view, continued: the File menu, the cases opened, saved and kept in the browser.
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
    consegnaRelazione();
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
