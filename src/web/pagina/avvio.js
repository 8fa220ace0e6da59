// The page's view, ended: the menu bar, the module's calls to the page, the module started.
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
    carattereAttuale,
    carattereApplica,
    stringa,
    recenti: leggiRecenti,
    ricordaRecenti(json) { try { localStorage.setItem(CHIAVE_RECENTI, json); } catch (e) { /* no storage */ } },
  };

  const pronto = (async () => {
    // The module's text decoded by the browser where it can (a copy character by character takes
    // some 50 ms of the load).
    const base64 = document.getElementById('velmorWasm').textContent.trim();
    let compresso;
    if (typeof Uint8Array.fromBase64 === 'function') {
      compresso = Uint8Array.fromBase64(base64);
    } else {
      const testo = atob(base64);
      compresso = new Uint8Array(testo.length);
      for (let i = 0; i < testo.length; ++i) compresso[i] = testo.charCodeAt(i);
    }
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
      relazioneModificata: esportata('vw_relazione_modificata'),
      disponi: esportata('vw_disponi'), misura: esportata('vw_misura'),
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
