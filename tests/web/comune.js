// What the page's tests share: the page opened in Debian's chromium from file://, velmor-cli, a
// user's typing and answers, the panels read back. Each test file that requires it gets its own
// browser and its own temporary folder.
'use strict';
const { before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');

const RADICE = path.resolve(__dirname, '../..');
const HTML = process.env.VELMOR_HTML || path.join(RADICE, 'build-web/velmor.html');
const CLI = process.env.VELMOR_CLI || path.join(RADICE, 'build/src/cli/velmor-cli');
const URL_PAGINA = 'file://' + HTML;

let browser;
let cartella;  // this run's own temporary folder
const cartellaProva = () => cartella;
before(async () => {
  cartella = fs.mkdtempSync(path.join(os.tmpdir(), 'velmor-web-'));
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium' });
});
after(async () => {
  if (browser) await browser.close();
  fs.rmSync(cartella, { recursive: true, force: true });
});

async function nuovaPagina(opzioni = {}) {
  const contesto = await browser.newContext({ locale: 'it-IT', viewport: { width: 1000, height: 520 }, acceptDownloads: true });
  if (opzioni.senzaJspi) {
    // An older browser: no JSPI, nor the decoder of base64 into bytes.
    await contesto.addInitScript(() => { delete WebAssembly.Suspending; delete WebAssembly.promising; delete Uint8Array.fromBase64; });
  }
  const pagina = await contesto.newPage();
  const errori = [];
  pagina.on('pageerror', (e) => errori.push(e.message));
  pagina.errori = errori;
  await pagina.goto(URL_PAGINA);
  await pagina.evaluate(() => window.velmor.pronto);
  return pagina;
}

function cli(argomenti, ingresso) {
  return execFileSync(CLI, argomenti, { input: ingresso, env: { ...process.env, LC_ALL: 'C' } }).toString('utf8');
}

// Runs an action, then answers every message box it raises (risposte: the buttons, in order; OK
// or the default otherwise) until the page is idle. The texts of the boxes, in order.
async function passo(pagina, azione, risposte = []) {
  const messaggi = [];
  await azione();
  for (;;) {
    const aperte = await pagina.evaluate(() => window.velmor.quiete());
    const box = pagina.locator('.messaggio').last();
    if (!aperte || !(await box.count())) break;
    messaggi.push(await box.locator('.testo').textContent());
    const r = risposte.shift();
    if (r) await box.locator(`button[data-risposta="${r}"]`).click();
    else await box.locator('button').first().click();
  }
  return messaggi;
}

// The number as the user types it in the page's (Italian) locale.
const testoNumero = (v) => String(v).replace('.', ',');

// The case's keys of the first tab and its dialogs: window, control and kind.
async function chiavi(pagina) {
  const tabelle = await pagina.evaluate(() => window.velmor.tabelle());
  const principale = Object.fromEntries(tabelle.FormMain.righe.map((r) => [r.nome, r]));
  const nellaPrima = (r) => {
    for (let p = r.padre; p; p = principale[p] && principale[p].padre) if (p === 'TabSheet_SchedaTA') return true;
    return false;
  };
  const m = {};
  for (const finestra of ['FormMain', 'Form_OpzioniPTF', 'Form_OpzioniT']) {
    for (const r of tabelle[finestra].righe) {
      if (!r.chiave || (finestra === 'FormMain' && !nellaPrima(r))) continue;
      (m[r.chiave] = m[r.chiave] || []).push({ finestra, ...r });
    }
  }
  return m;
}

async function digita(pagina, selettore, testo) {
  const campo = pagina.locator(selettore);
  await campo.click();
  await campo.press('Control+A');
  return passo(pagina, () => (testo === '' ? campo.press('Delete') : campo.pressSequentially(testo)));
}

async function imposta(pagina, riga, valore) {
  const sel = '#' + riga.nome;
  if (riga.genere === 'elenco') {
    return passo(pagina, () => pagina.locator(sel).selectOption({ label: String(valore) }));
  }
  if (riga.genere === 'opzione') {
    return passo(pagina, () => pagina.click(`label[data-nome="${riga.nome}"]`));
  }
  if (riga.genere === 'casella') {
    const c = pagina.locator(sel);
    if ((await c.isChecked()) !== valore) return passo(pagina, () => c.click());
    return [];
  }
  return digita(pagina, sel, testoNumero(valore));
}

// Which rows of a window a key names: a radio button's key holds the caption of the one to check.
async function rigaPer(pagina, righe, valore) {
  if (righe[0].genere !== 'opzione') return righe[0];
  for (const r of righe) {
    const c = await pagina.locator(`label[data-nome="${r.nome}"] span`).textContent();
    if (c === valore) return r;
  }
  throw new Error('nessuna opzione ' + valore);
}

// A dialog opened by its button, its keys set, closed with OK.
async function nelDialogo(pagina, pulsante, finestra, voci) {
  if (!voci.length) return [];
  const messaggi = await passo(pagina, () => pagina.click('#' + pulsante));
  await pagina.locator(`.dialogo[data-finestra="${finestra}"]`).waitFor();
  for (const [riga, valore] of voci) messaggi.push(...await imposta(pagina, riga, valore));
  messaggi.push(...await passo(pagina, () => pagina.click(`.dialogo[data-finestra="${finestra}"] #BitBtn_Ok`)));
  assert.equal(await pagina.locator(`.dialogo[data-finestra="${finestra}"]`).count(), 0);
  return messaggi;
}

// Enters a case as a user does: code, class, steel, combination; "Opzioni PTF"; the kind of check
// and "Opzioni T"; the shape; then the numbers in the window's order.
async function inserisci(pagina, caso) {
  const k = await chiavi(pagina);
  const messaggi = [];
  const principale = [], ptf = [], taglio = [], numeri = [];
  let verifica = null, forma = null;
  for (const [chiave, valore] of Object.entries(caso)) {
    const righe = k[chiave];
    assert.ok(righe, 'chiave senza controllo: ' + chiave);
    const r = await rigaPer(pagina, righe, valore);
    if (chiave === 'TipoSezione') forma = [r, valore];
    else if (chiave === 'Verifica') verifica = [r, valore];
    else if (r.finestra === 'Form_OpzioniPTF') ptf.push([r, valore]);
    else if (r.finestra === 'Form_OpzioniT') taglio.push([r, valore]);
    else if (r.genere === 'elenco') principale.push([r, valore]);
    else numeri.push([r, valore]);
  }
  for (const [r, v] of principale) messaggi.push(...await imposta(pagina, r, v));
  messaggi.push(...await nelDialogo(pagina, 'Button_OpzioniPTF', 'Form_OpzioniPTF', ptf));
  if (verifica) messaggi.push(...await imposta(pagina, verifica[0], verifica[1]));
  messaggi.push(...await nelDialogo(pagina, 'Button_OpzioniT', 'Form_OpzioniT', taglio));
  if (forma) messaggi.push(...await imposta(pagina, forma[0], forma[1]));
  const ordine = Object.values((await pagina.evaluate(() => window.velmor.tabelle())).FormMain.righe).map((r) => r.nome);
  numeri.sort((a, b) => ordine.indexOf(a[0].nome) - ordine.indexOf(b[0].nome));
  for (const [r, v] of numeri) messaggi.push(...await imposta(pagina, r, v));
  return messaggi;
}

// The results panel as the page shows it, in velmor-cli's terms.
async function pannello(pagina, nomi) {
  return pagina.evaluate((nomi) => {
    const p = {};
    for (const n of nomi) {
      const el = document.getElementById(n);
      if (el.tagName === 'INPUT') {
        p[n] = { testo: el.value, colore: el.classList.contains('rosso') ? 'rosso' : el.classList.contains('arancio') ? 'arancio' : null,
          abilitato: !el.disabled };
      } else {
        p[n] = el.textContent;
      }
    }
    return p;
  }, nomi);
}

// The panel against velmor-cli's answer for the case.
async function confrontaPannello(pagina, caso, atteso, nome) {
  const visto = await pannello(pagina, Object.keys(atteso.pannello));
  const pannelloAtteso = { ...atteso.pannello };
  if (!caso.Verifica) {
    // velmor-cli always chooses the kind of check, whose handler sets row 4's caption without its
    // colon; a user leaves the button already checked alone, and the window's first caption stays.
    assert.equal(visto.Label_Rigo4, 'Sforzo calc. bordo inf.:', nome);
    delete visto.Label_Rigo4;
    delete pannelloAtteso.Label_Rigo4;
  }
  assert.deepEqual(visto, pannelloAtteso, nome);
}

// The examples of the first tab: every case whose keys all lie in the first tab and its dialogs.
function esempi() {
  const casi = [];
  for (const f of fs.readdirSync(path.join(RADICE, 'examples')).sort()) {
    const p = path.join(RADICE, 'examples', f);
    if (f.endsWith('.json')) casi.push([f, JSON.parse(fs.readFileSync(p, 'utf8'))]);
    if (f.endsWith('.jsonl')) {
      fs.readFileSync(p, 'utf8').split('\n').filter((l) => l.trim()).forEach((l, i) => casi.push([`${f}:${i + 1}`, JSON.parse(l)]));
    }
  }
  return casi;
}

// A number as the tabs write it: Italian separators, thousands grouped, d decimals.
function italiano(x, d) {
  const [intera, decimali] = Math.abs(x).toFixed(d).split('.');
  const segno = x < 0 && Number(Math.abs(x).toFixed(d)) !== 0 ? '-' : '';
  return segno + intera.replace(/\B(?=(\d{3})+(?!\d))/g, '.') + (decimali ? ',' + decimali : '');
}

// The rows of a part of the main window (a tab with a table of its own) that hold a case's key.
async function chiaviParte(pagina, parte) {
  const righe = (await pagina.evaluate(() => window.velmor.tabelle()))[parte].righe;
  return Object.fromEntries(righe.filter((r) => r.chiave).map((r) => [r.chiave, r]));
}

// A case with the NTC tab's keys: the first tab's typed first, then the NTC tab's in its order.
async function inserisciNTC(pagina, caso) {
  const ntc = await chiaviParte(pagina, 'SchedaNTC');
  const primo = Object.fromEntries(Object.entries(caso).filter(([k]) => !ntc[k]));
  const messaggi = await inserisci(pagina, primo);
  await passo(pagina, () => pagina.click('#linguette > button[data-nome="TabSheet_SchedaNTC"]'));
  for (const r of Object.values(ntc)) if (r.chiave in caso) messaggi.push(...await imposta(pagina, r, caso[r.chiave]));
  return messaggi;
}

// A grid control of the page: each row's cell texts.
function celleGriglia(pagina, nome) {
  return pagina.evaluate((n) => [...document.querySelectorAll('#' + n + ' tbody tr')].map((tr) => [...tr.cells].map((td) => td.textContent)), nome);
}

// A number of the page (Italian separators) read back.
const numeroPagina = (t) => Number(t.replace(/\./g, '').replace(',', '.'));

// The output window opened, "Figure" turned off, the case checked and printed into the report.
async function stampaSenzaFigure(pagina) {
  await pagina.click('#VoceFile');
  await pagina.click('#MostraDatiOutput');
  await pagina.click('#MenuRelazione');
  await passo(pagina, () => pagina.click('#Figure'));
  await passo(pagina, () => pagina.click('#Button_Verifica'));
  await passo(pagina, () => pagina.click('#Button_Stampa'));
}

module.exports = {
  RADICE, HTML, CLI, URL_PAGINA, cartellaProva, nuovaPagina, cli, passo, testoNumero, chiavi, digita, imposta, rigaPer,
  nelDialogo, inserisci, pannello, confrontaPannello, esempi, italiano, chiaviParte, inserisciNTC, celleGriglia,
  numeroPagina, stampaSenzaFigure, browser: () => browser,
};
