// The browser page against velmor-cli: velmor.html opened from file:// in Debian's chromium, each
// example case of the first tab typed as a user types it, the panel compared with velmor-cli's
// answer; a question and a dialog; a case saved and opened again; the report saved as RTF and
// compared byte for byte; the fallback of a browser without JavaScript Promise Integration.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {
  RADICE, HTML, URL_PAGINA, cartellaProva, nuovaPagina, cli, passo, testoNumero, chiavi, digita, imposta, nelDialogo, inserisci,
  pannello, confrontaPannello, esempi, italiano, chiaviParte, inserisciNTC, celleGriglia, numeroPagina, stampaSenzaFigure, browser,
} = require('./comune');

test('every example of the first tab typed in the page shows velmor-cli\'s panel and messages', async () => {
  const pagina = await nuovaPagina();
  const k = await chiavi(pagina);
  let provati = 0;
  for (const [nome, caso] of esempi()) {
    if (!Object.keys(caso).every((c) => k[c])) continue;  // other tabs' keys
    const atteso = JSON.parse(cli(['verifica', '-'], JSON.stringify(caso)));
    await pagina.goto(URL_PAGINA);
    await pagina.evaluate(() => window.velmor.pronto);
    const messaggi = await inserisci(pagina, caso);
    // Enter in an action field runs "Verifica".
    const m = pagina.locator('#Edit_Momento');
    await m.click();
    messaggi.push(...await passo(pagina, () => m.press('Enter')));
    await confrontaPannello(pagina, caso, atteso, nome);
    assert.deepEqual(messaggi, atteso.messaggi, nome);
    ++provati;
  }
  assert.ok(provati >= 6, `${provati} esempi provati`);
  assert.deepEqual(pagina.errori, []);
});

test('a question and a dialog: the model waits for the user\'s answer', async () => {
  const pagina = await nuovaPagina();
  assert.equal(await pagina.evaluate(() => window.velmor.jspi), true);
  await inserisci(pagina, { bo: 30, h: 50, Asup: 10, Csup: 4, Ainf: 10, Cinf: 4, M: 100 });
  await passo(pagina, () => pagina.click('#Button_Verifica'));
  await passo(pagina, () => pagina.click('label[data-nome="RadioButton_StampaEstesa"]'));
  await passo(pagina, () => pagina.click('#Button_Stampa'));
  const righe = await pagina.locator('#testoRelazione > div').count();
  assert.ok(righe > 10);
  // The drawing goes into the report as a figure, rendered by the browser, as on the desktop.
  assert.equal(await pagina.locator('#testoRelazione img').count(), 1);
  assert.ok((await pagina.locator('#testoRelazione').textContent()).includes('Figura 1 - Sezione e zona compressa'));
  // "Canc" asks first: No keeps the report, Sì empties it.
  const domanda = await passo(pagina, () => pagina.click('#Button_CancellaStampe'), ['No']);
  assert.equal(domanda.length, 1);
  assert.equal(await pagina.locator('#testoRelazione > div').count(), righe);
  await passo(pagina, () => pagina.click('#Button_CancellaStampe'), ['Sì']);
  assert.ok(await pagina.locator('#testoRelazione > div').count() < righe);

  // The PTF options: Abort leaves them, a refused value keeps the dialog open with its message.
  await passo(pagina, () => pagina.click('#Button_OpzioniPTF'));
  const dialogo = pagina.locator('.dialogo[data-finestra="Form_OpzioniPTF"]');
  assert.equal(await dialogo.locator('.titolo').textContent(), 'Opzioni di calcolo per la verifica a PTF retta');
  const csi = (await chiavi(pagina)).Csi[0].nome;
  await digita(pagina, '#' + csi, '5');
  const rifiuto = await passo(pagina, () => dialogo.locator('#BitBtn_Ok').click());
  assert.equal(rifiuto.length, 1);
  assert.equal(await dialogo.count(), 1);
  await passo(pagina, () => dialogo.press('Escape'));
  assert.equal(await dialogo.count(), 0);
  // The access key of "Opzioni PTF" opens it again, and Abort's closes it.
  await passo(pagina, () => pagina.keyboard.press('Alt+F'));
  assert.equal(await dialogo.count(), 1);
  await passo(pagina, () => pagina.keyboard.press('Alt+A'));
  assert.equal(await dialogo.count(), 0);
  assert.deepEqual(pagina.errori, []);
});

test('a case saved as a download opens again from the file picker', async () => {
  const pagina = await nuovaPagina();
  const caso = { TipoSezione: 'Sezione a T', bo: 20, h: 40, b: 80, s: 10, Asup: 5, Csup: 4, Ainf: 15, Cinf: 4, M: 150 };
  await inserisci(pagina, caso);
  const prima = await pannello(pagina, ['Edit_LarghAnima', 'Edit_AltAnima', 'Edit_LarghAla', 'Edit_SpessAla', 'Edit_ArmInferiore', 'Edit_Momento']);
  await pagina.click('#VoceFile');
  await pagina.click('#SalvaConNome');
  await pagina.locator('#NomeFile').fill('trave a T');
  const [scaricato] = await Promise.all([pagina.waitForEvent('download'), pagina.click('#NomeFileOk')]);
  assert.equal(scaricato.suggestedFilename(), 'trave a T.velmor');
  const file = path.join(cartellaProva(), 'trave a T.velmor');
  await scaricato.saveAs(file);
  assert.match(await pagina.title(), /^Velmor v\.1\.0 - trave a T\.velmor$/);
  // The saved case is velmor-cli's input too: the same panel.
  const testo = fs.readFileSync(file, 'utf8');
  assert.equal(JSON.parse(cli(['verifica', file])).esito, 'ok');

  // A change not saved: "Nuovo" asks first, and Annulla keeps the case.
  await digita(pagina, '#Edit_Momento', '160');
  const domanda = await passo(pagina, () => pagina.click('#VoceFile').then(() => pagina.click('#Nuovo')), ['Annulla']);
  assert.deepEqual(domanda, ['Salvare le modifiche?']);
  assert.equal(await pagina.locator('#Edit_Momento').inputValue(), '160');
  await passo(pagina, () => pagina.click('#VoceFile').then(() => pagina.click('#Nuovo')), ['No']);
  assert.equal(await pagina.locator('#Edit_Momento').inputValue(), '0,00');
  await pagina.click('#VoceFile');
  const [scelta] = await Promise.all([pagina.waitForEvent('filechooser'), pagina.click('#Apri')]);
  await passo(pagina, () => scelta.setFiles(file));
  assert.deepEqual(await pannello(pagina, Object.keys(prima)), prima);
  assert.match(await pagina.title(), /trave a T\.velmor$/);
  assert.ok(testo.includes('"TipoSezione"'));
  // The browser remembers it among the recent files, in a later visit too.
  await pagina.reload();
  await pagina.evaluate(() => window.velmor.pronto);
  await pagina.click('#VoceFile');
  await passo(pagina, () => pagina.click('#Recente1'));
  assert.deepEqual(await pannello(pagina, Object.keys(prima)), prima);
  assert.deepEqual(pagina.errori, []);
});

test('the report saved as RTF is velmor-cli\'s, byte for byte', async () => {
  const caso = { TipoSezione: 'Sezione a T', bo: 20, h: 40, b: 80, s: 10, Asup: 5, Csup: 4, Ainf: 15, Cinf: 4, M: 150, T: 120,
    Verifica: 'Taglio', ArmatureTaglio: 'Staffe e ferri piegati', PercAssorbTaglio: 60 };
  const ingresso = path.join(cartellaProva(), 'caso.json');
  const atteso = path.join(cartellaProva(), 'atteso.rtf');
  fs.writeFileSync(ingresso, JSON.stringify(caso));
  cli(['relazione', '--estesa', '--rtf', atteso, ingresso]);
  const pagina = await nuovaPagina();
  await inserisci(pagina, caso);
  // As velmor-cli without --figure: the output window's "Figure" off.
  await pagina.click('#VoceFile');
  await pagina.click('#MostraDatiOutput');
  await pagina.click('#MenuRelazione');
  assert.equal(await pagina.locator('#Figure').getAttribute('aria-checked'), 'true');
  await passo(pagina, () => pagina.click('#Figure'));
  await passo(pagina, () => pagina.click('#Button_Verifica'));
  await passo(pagina, () => pagina.click('label[data-nome="RadioButton_StampaEstesa"]'));
  await passo(pagina, () => pagina.click('#Button_Stampa'));
  // The tool bar's "Salva con nome": the name asked, then the download.
  await passo(pagina, () => pagina.click('#ToolButton1'));
  assert.equal(await pagina.locator('#NomeFile').inputValue(), 'relazione.rtf');
  const [scaricato] = await Promise.all([pagina.waitForEvent('download'), pagina.click('#NomeFileOk')]);
  const rtf = path.join(cartellaProva(), 'pagina.rtf');
  await scaricato.saveAs(rtf);
  assert.ok(fs.readFileSync(rtf).equals(fs.readFileSync(atteso)), 'RTF diverso da quello di velmor-cli');
  // Printed through the browser: the report alone, on A4 pages.
  await pagina.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  assert.equal(await pagina.locator('#stampa > div').count(), await pagina.locator('#testoRelazione > div').count());
  const pdf = (await pagina.pdf({ preferCSSPageSize: true })).toString('latin1');
  assert.match(pdf, /\/MediaBox \[0 0 594\.9\d* 841\.9\d*\]/);
  assert.deepEqual(pagina.errori, []);
});

test('the report edited in its window: the word typed is in the RTF, the rest as velmor-cli writes it', async () => {
  const caso = { TipoSezione: 'Sezione Rettangolare', bo: 30, h: 50, Asup: 10, Csup: 4, Ainf: 10, Cinf: 4, M: 100 };
  const ingresso = path.join(cartellaProva(), 'modificata.json');
  const atteso = path.join(cartellaProva(), 'modificata-attesa.rtf');
  fs.writeFileSync(ingresso, JSON.stringify(caso));
  cli(['relazione', '--rtf', atteso, ingresso]);
  const pagina = await nuovaPagina();
  await inserisci(pagina, caso);
  await stampaSenzaFigure(pagina);
  // The caret at the end of a run of plain text found once in velmor-cli's RTF; a word typed there.
  const rtfAtteso = fs.readFileSync(atteso, 'latin1');
  const testi = await pagina.locator('#testoRelazione span').allTextContents();
  const k = testi.findIndex((t) => /^[ -~]{8,}$/.test(t) && rtfAtteso.split(t).length === 2);
  assert.ok(k >= 0);
  await pagina.evaluate((k) => {
    const nodo = document.querySelectorAll('#testoRelazione span')[k].firstChild;
    document.getElementById('testoRelazione').focus();
    getSelection().collapse(nodo, nodo.length);
  }, k);
  await pagina.keyboard.type(' (rivisto)');
  await passo(pagina, () => pagina.click('#ToolButton1'));
  const [scaricato] = await Promise.all([pagina.waitForEvent('download'), pagina.click('#NomeFileOk')]);
  const rtf = path.join(cartellaProva(), 'modificata.rtf');
  await scaricato.saveAs(rtf);
  const dopo = rtfAtteso.indexOf(testi[k]) + testi[k].length;
  assert.equal(fs.readFileSync(rtf, 'latin1'), rtfAtteso.slice(0, dopo) + ' (rivisto)' + rtfAtteso.slice(dopo));
  // The writer goes on at the end; the edit stays.
  const righe = await pagina.locator('#testoRelazione > div').count();
  await passo(pagina, () => pagina.click('#Button_Stampa'));
  assert.ok((await pagina.locator('#testoRelazione > div').count()) > righe);
  assert.equal(await pagina.locator('#testoRelazione span').nth(k).textContent(), testi[k] + ' (rivisto)');
  assert.deepEqual(pagina.errori, []);
});

test('without JavaScript Promise Integration the browser\'s own boxes answer', async () => {
  const pagina = await nuovaPagina({ senzaJspi: true });
  assert.equal(await pagina.evaluate(() => window.velmor.jspi), false);
  const visti = [];
  pagina.on('dialog', (d) => { visti.push([d.type(), d.message()]); d.accept(d.type() === 'prompt' ? 'pilastro' : undefined); });
  await inserisci(pagina, { TipoSezione: 'Sezione Rettangolare', bo: 30, h: 30, Asup: 4.52, Csup: 4, Ainf: 4.52, Cinf: 4, N: 1000 });
  await passo(pagina, () => pagina.click('#Button_Verifica'));
  const atteso = JSON.parse(cli(['verifica', path.join(RADICE, 'examples/pilastro.json')]));
  assert.deepEqual(visti.map((v) => v[1]), atteso.messaggi);
  await confrontaPannello(pagina, { N: 1000 }, atteso, 'pilastro.json');
  // A modal dialog cannot wait here: a clear message, and it stays closed.
  await passo(pagina, () => pagina.click('#Button_OpzioniPTF'));
  assert.match(visti[visti.length - 1][1], /JavaScript Promise Integration/);
  assert.equal(await pagina.locator('.dialogo').count(), 0);
  // A case opens all the same, the file chosen before the question about the changes.
  await pagina.click('#VoceFile');
  const [scelta] = await Promise.all([pagina.waitForEvent('filechooser'), pagina.click('#Apri')]);
  await passo(pagina, () => scelta.setFiles(path.join(RADICE, 'examples/trave_flessione.velmor')));
  // Sì to saving the changes, then the name of the file, in the browser's boxes.
  assert.deepEqual(visti.slice(-2).map((v) => v[0]), ['confirm', 'prompt']);
  assert.match(visti[visti.length - 2][1], /^Salvare le modifiche\?/);
  assert.match(await pagina.title(), /trave_flessione\.velmor$/);
  assert.deepEqual(pagina.errori, []);
});

test('figures: load, keystroke, size (reported, not asserted)', async () => {
  const pagina = await nuovaPagina();
  const caricamento = await pagina.evaluate(() => window.velmor.misure.caricamento);
  await inserisci(pagina, { bo: 30, h: 50, Asup: 10, Csup: 4, Ainf: 10, Cinf: 4 });
  await pagina.evaluate(() => { window.velmor.misure.eventi.length = 0; });
  const campo = pagina.locator('#Edit_Momento');
  await campo.click();
  await campo.press('Control+A');
  await campo.pressSequentially('123,45');
  await pagina.evaluate(() => window.velmor.quiete());
  const tempi = await pagina.evaluate(() => window.velmor.misure.eventi.slice());
  const media = tempi.reduce((a, b) => a + b, 0) / tempi.length;
  // "Verifica" with the panel's and the drawing's refresh, ten times.
  await pagina.evaluate(() => { window.velmor.misure.eventi.length = 0; });
  for (let i = 0; i < 10; ++i) await passo(pagina, () => pagina.click('#Button_Verifica'));
  const verifiche = await pagina.evaluate(() => window.velmor.misure.eventi.slice());
  const verifica = verifiche.reduce((a, b) => a + b, 0) / verifiche.length;
  const byte = fs.statSync(HTML).size;
  console.log(`velmor.html: ${(byte / 1048576).toFixed(2)} MB; load to interactive ${caricamento.toFixed(0)} ms; ` +
    `keystroke with repaint ${media.toFixed(2)} ms (max ${Math.max(...tempi).toFixed(2)} ms, ${tempi.length} keys); ` +
    `Verifica with repaint ${verifica.toFixed(2)} ms`);
});

test('keyboard, tabs, places on resize and the browser\'s separators', async () => {
  const pagina = await nuovaPagina();
  // Tab goes through the fields in the table's order.
  await pagina.click('#Edit_LarghAnima');
  await pagina.keyboard.press('Tab');
  assert.equal(await pagina.evaluate(() => document.activeElement.id), 'Edit_AltAnima');
  // The keypad's decimal key types the decimal separator.
  await pagina.keyboard.press('Control+A');
  await passo(pagina, () => pagina.keyboard.type('1'));
  await passo(pagina, () => pagina.keyboard.press('NumpadDecimal'));
  await passo(pagina, () => pagina.keyboard.type('5'));
  assert.equal(await pagina.locator('#Edit_AltAnima').inputValue(), '1,5');
  // The drawing takes the room the window gains; the controls keep their places right of it.
  const box = (id) => pagina.locator('#' + id).boundingBox();
  const [d0, v0] = [await box('PaintBox'), await box('Button_Verifica')];
  await pagina.setViewportSize({ width: 1200, height: 620 });
  const [d1, v1] = [await box('PaintBox'), await box('Button_Verifica')];
  assert.deepEqual([d1.width - d0.width, d1.height - d0.height, v1.x - v0.x, v1.y - v0.y], [200, 100, 200, 0]);
  if (process.env.VELMOR_SCHERMATE) {
    await inserisci(pagina, { bo: 30, h: 50, Asup: 10, Csup: 4, Ainf: 10, Cinf: 4, M: 100 });
    await pagina.setViewportSize({ width: 1000, height: 520 });
    await passo(pagina, () => pagina.click('#Button_Verifica'));
    await pagina.screenshot({ path: path.join(process.env.VELMOR_SCHERMATE, 'browser.png') });
  }
  // The tabs: the page the model says is shown.
  await passo(pagina, () => pagina.click('#linguette > button[data-nome="TabSheet_SchedaInformazioni"]'));
  assert.equal(await pagina.evaluate(() => window.velmor.stato('FormMain').pagina), 4);
  assert.ok(await pagina.locator('#TabSheet_SchedaInformazioni').isVisible());
  assert.match(await pagina.locator('#Label_NomeProgramma').textContent(), /^Velmor/);
  assert.ok(!(await pagina.locator('#Button_Verifica').isVisible()));
  await passo(pagina, () => pagina.click('#linguette > button[data-nome="TabSheet_SchedaTA"]'));
  assert.ok(await pagina.locator('#Button_Verifica').isVisible());
  // Numbers in the browser's locale.
  const inglese = await (await browser().newContext({ locale: 'en-US' })).newPage();
  await inglese.goto(URL_PAGINA);
  await inglese.evaluate(() => window.velmor.pronto);
  assert.equal(await inglese.locator('#Edit_Momento').inputValue(), '0.00');
  assert.deepEqual(pagina.errori, []);
});

test('the NTC tab\'s ductility block: shut under the other checks, opened by its box, its chart drawn', async () => {
  const pagina = await nuovaPagina();
  await inserisci(pagina, { bo: 30, h: 50, Asup: 10, Csup: 4, Ainf: 10, Cinf: 4 });
  await passo(pagina, () => pagina.click('#linguette > button[data-nome="TabSheet_SchedaNTC"]'));
  const box = (id) => pagina.locator('#' + id).boundingBox();
  const fess = await box('GroupBox_FessurazioneNTC');
  let dutt = await box('GroupBox_Duttilita');
  assert.deepEqual([dutt.x, dutt.y, dutt.height], [fess.x, fess.y + fess.height + 6, 42]);
  assert.ok(!(await pagina.locator('#Edit_q0').isVisible()));
  await passo(pagina, () => pagina.click('#CheckBox_Duttilita'));
  dutt = await box('GroupBox_Duttilita');
  assert.equal(dutt.height, 632);
  assert.ok(await pagina.locator('#Edit_q0').isVisible());
  await digita(pagina, '#Edit_MEd', '150');
  await digita(pagina, '#Edit_NEd', '400');
  await passo(pagina, () => pagina.click('#Button_VerificaNTC'));
  assert.notEqual(await pagina.locator('#Edit_Mu').inputValue(), '');
  assert.ok((await pagina.locator('#PaintBox_Duttilita svg line').count()) > 30);
  assert.deepEqual(pagina.errori, []);
});

test('the area calculator: counts and diameters typed, OK copies the areas', async () => {
  const pagina = await nuovaPagina();
  await passo(pagina, () => pagina.click('#Button_CalcoloAreeArmature'));
  const d = pagina.locator('.dialogo[data-finestra="Form_CalcoloAreaArmLongDoppia"]');
  assert.equal(await d.locator('.titolo').textContent(), 'Calcolo area armature');
  for (const [nome, testo] of [['ComboBox_NumPrimoDiamSup', '4'], ['ComboBox_PrimoDiamSup', '12'],
    ['ComboBox_NumPrimoDiamInf', '3'], ['ComboBox_PrimoDiamInf', '16'], ['ComboBox_NumSecondoDiamInf', '2'],
    ['ComboBox_SecondoDiamInf', '14']]) {
    await digita(pagina, '#' + nome, testo);
  }
  assert.equal(await d.locator('#Edit_AreaArmLongSup').inputValue(), '4,52');
  assert.equal(await d.locator('#Edit_AreaArmLongInf').inputValue(), '9,11');
  // A count that does not read: marked, named on the status line, no message box.
  assert.deepEqual(await digita(pagina, '#ComboBox_NumSecondoDiamSup', 'x'), []);
  assert.ok(await d.locator('#ComboBox_NumSecondoDiamSup.segnato').count());
  assert.notEqual((await d.locator('#StatusBar').textContent()).trim(), '');
  await digita(pagina, '#ComboBox_NumSecondoDiamSup', '0');
  await passo(pagina, () => d.locator('#BitBtn_Ok').click());
  assert.equal(await d.count(), 0);
  assert.equal(await pagina.locator('#Edit_ArmSuperiore').inputValue(), '4,52');
  assert.equal(await pagina.locator('#Edit_ArmInferiore').inputValue(), '9,11');
  assert.deepEqual(pagina.errori, []);
});

test('no text typed in any field stops the page or shows a number that is not one', async () => {
  const pagina = await nuovaPagina();
  const campi = (await pagina.evaluate(() => window.velmor.tabelle())).FormMain.righe
    .filter((r) => r.genere === 'campo').map((r) => r.nome);
  for (const testo of ['x', '-', '1e400', '', '-0,0001', '99999999999999999999']) {
    for (const nome of campi) {
      const el = pagina.locator('#' + nome);
      if (!(await el.isEditable())) continue;
      await digita(pagina, '#' + nome, testo);
    }
    for (const pulsante of ['Button_Verifica', 'Button_Progetta']) {
      if (await pagina.locator('#' + pulsante).isEnabled()) await passo(pagina, () => pagina.click('#' + pulsante));
    }
    const mostrati = await pagina.evaluate(() => [...document.querySelectorAll('input')].map((e) => e.value));
    for (const v of mostrati) assert.doesNotMatch(v, /\bnan\b|\binf(inity)?\b/i, testo);
  }
  assert.deepEqual(pagina.errori, []);
});

test('the same page from a static web server', async () => {
  const http = require('node:http');
  const server = http.createServer((req, res) => {
    if (req.url !== '/velmor.html') { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    res.end(fs.readFileSync(HTML));
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  try {
    const contesto = await browser().newContext({ locale: 'it-IT' });
    const pagina = await contesto.newPage();
    const errori = [];
    pagina.on('pageerror', (e) => errori.push(e.message));
    await pagina.goto(`http://127.0.0.1:${server.address().port}/velmor.html`);
    await pagina.evaluate(() => window.velmor.pronto);
    await digita(pagina, '#Edit_Momento', '10');
    assert.equal(await pagina.locator('#Edit_Momento').inputValue(), '10');
    assert.deepEqual(errori, []);
    await contesto.close();
  } finally {
    server.close();
  }
});

test('the NTC tab: an example typed in the page shows velmor-cli\'s results; its blocks placed for the page\'s size', async () => {
  const pagina = await nuovaPagina();
  const file = fs.readdirSync(path.join(RADICE, 'examples')).find((f) => /ntc.*\.json$/.test(f));
  const caso = JSON.parse(fs.readFileSync(path.join(RADICE, 'examples', file), 'utf8'));
  const atteso = JSON.parse(cli(['ntc', '-'], JSON.stringify(caso)));
  await inserisciNTC(pagina, caso);
  const messaggi = await passo(pagina, () => pagina.click('#Button_VerificaNTC'));
  assert.deepEqual(messaggi, atteso.messaggi);
  const { slu_flessione: f, slu_taglio: t, sle_fessurazione: s } = atteso;
  const n = (x, d = 2) => (x === null ? '--' : italiano(x, d));
  const attesi = {
    Edit_NRdMin: n(f.NRd_min), Edit_NRdMax: n(f.NRd_max), Edit_MRd: n(f.MRd), Edit_Rapporto: n(f.rapporto),
    Edit_x: n(f.x), Edit_xd: n(f.x_d, 3), Edit_EpsCSup: n(f.eps_c_sup * 1000), Edit_EpsSInf: n(f.eps_s_inf * 1000),
    Edit_SigmaSSup: n(f.sigma_s_sup), Edit_SigmaSInf: n(f.sigma_s_inf), Edit_Limite: f.limite,
    Edit_Esito: f.verificata ? 'Verificata' : 'Non verificata',
    Edit_dTaglio: n(t.d), Edit_bw: n(t.bw), Edit_SigmaCp: n(t.sigma_cp), Edit_VRdc: n(t.VRdc), Edit_CotTheta: n(t.cot_theta),
    Edit_VRsd: n(t.VRsd), Edit_VRcd: n(t.VRcd), Edit_VRd: n(t.VRd), Edit_RapportoV: n(t.rapporto),
    Edit_SigmaT: n(s.sigma_t), Edit_Fctm12: n(s.fctm_12), Edit_Fessurata: s.fessurata ? 'sì' : 'no', Edit_Mcr: n(s.Mcr),
    Edit_SigmaS: n(s.sigma_s), Edit_xFess: n(s.x), Edit_Hceff: n(s.h_c_eff), Edit_RhoEff: n(s.rho_eff, 4),
    Edit_SrMax: n(s.sr_max, 1), Edit_EpsSmCm: s.eps_sm_cm === null ? '--' : italiano(s.eps_sm_cm * 1000, 3),
    Edit_wk: n(s.wk, 3), Edit_wlim: n(s.w_lim, 3), Edit_EsitoFess: s.verificata ? 'Verificata' : 'Non verificata',
  };
  const visti = await pannello(pagina, Object.keys(attesi));
  assert.deepEqual(Object.fromEntries(Object.entries(visti).map(([k, v]) => [k, v.testo])), attesi);
  // A check that fails is red, as on the desktop.
  assert.equal(visti.Edit_Esito.colore, f.verificata ? null : 'rosso');
  assert.equal(visti.Edit_EsitoFess.colore, s.verificata ? null : 'rosso');

  // The blocks one under the other in the smallest page; side by side, the drawing narrower, in
  // a wide one; back as they were.
  const box = (id) => pagina.locator('#' + id).boundingBox();
  const [f0, t0, d0] = [await box('GroupBox_RisultatiNTC'), await box('GroupBox_TaglioNTC'), await box('PaintBoxNTC')];
  assert.equal(t0.x, f0.x);
  await pagina.setViewportSize({ width: 1700, height: 620 });
  await pagina.waitForFunction(() => {
    const a = document.getElementById('GroupBox_RisultatiNTC').getBoundingClientRect();
    return document.getElementById('GroupBox_TaglioNTC').getBoundingClientRect().x > a.x;
  });
  const [f1, t1, d1] = [await box('GroupBox_RisultatiNTC'), await box('GroupBox_TaglioNTC'), await box('PaintBoxNTC')];
  assert.ok(t1.x >= f1.x + f1.width, 'blocchi affiancati');
  assert.ok(d1.height > d0.height);
  await pagina.setViewportSize({ width: 1000, height: 520 });
  await pagina.waitForFunction((x) => document.getElementById('GroupBox_TaglioNTC').getBoundingClientRect().x === x, f0.x);
  assert.deepEqual(await box('PaintBoxNTC'), d0);
  assert.deepEqual(pagina.errori, []);
});

// The combinations' grid as the page shows it: each row's cells, their text, red and bold.
function grigliaCombinazioni(pagina) {
  return pagina.evaluate(() => [...document.querySelectorAll('#TableWidget_Combinazioni tbody tr')].map((tr) =>
    [...tr.cells].map((td) => ({ t: td.textContent, rosso: td.classList.contains('rosso'), g: td.classList.contains('grassetto') }))));
}

// A block pasted into the focused grid, as the browser hands over a paste from a spreadsheet.
function incolla(pagina, testo) {
  return passo(pagina, () => pagina.evaluate((t) => {
    const g = document.getElementById('TableWidget_Combinazioni');
    g.focus();
    const d = new DataTransfer();
    d.setData('text/plain', t);
    g.dispatchEvent(new ClipboardEvent('paste', { clipboardData: d, bubbles: true, cancelable: true }));
  }, testo));
}

const bloccoCombinazioni = (righe) => 'Nome\tM (kNm)\tN (kN)\tT (kN)\n' +
  righe.map((r) => [r.Nome, ...[r.M, r.N, r.T].map(testoNumero)].join('\t')).join('\n');

test('the combinations tab: a block pasted, "Verifica tutte" of both tabs as velmor-cli; cells edited, rows added and removed; a CSV imported', async () => {
  const pagina = await nuovaPagina();
  const file = fs.readdirSync(path.join(RADICE, 'examples')).find((f) => /combinazioni.*\.json$/.test(f));
  const caso = JSON.parse(fs.readFileSync(path.join(RADICE, 'examples', file), 'utf8'));
  const { Combinazioni: righe, ...resto } = caso;
  await inserisciNTC(pagina, resto);
  await passo(pagina, () => pagina.click('#linguette > button[data-nome="TabSheet_SchedaCombinazioni"]'));
  assert.deepEqual(await incolla(pagina, bloccoCombinazioni(righe)), []);
  assert.deepEqual((await grigliaCombinazioni(pagina)).map((r) => r[0].t), righe.map((r) => r.Nome));
  assert.deepEqual(await passo(pagina, () => pagina.click('#Button_VerificaTutte')), []);
  const atteso = JSON.parse(cli(['verifica', '-'], JSON.stringify(caso)));
  let celle = await grigliaCombinazioni(pagina);
  atteso.combinazioni.forEach(({ Nome, risultato }, i) => {
    const p = risultato.pannello;
    const campi = ['Edit_AsseNeutro', 'Edit_Rigo1', 'Edit_Rigo2', 'Edit_Rigo3', 'Edit_Rigo4'];
    assert.deepEqual(celle[i].slice(4, 9).map((c) => [c.t, c.rosso]), campi.map((k) => [p[k].testo, p[k].colore === 'rosso']), Nome);
    assert.equal(celle[i][9].t, risultato.messaggi.join(' / '), Nome);
    // The governing row in bold.
    assert.equal(celle[i][0].g, i === atteso.governante, Nome);
  });
  assert.match(await pagina.locator('#Label_Governante').textContent(), new RegExp(atteso.combinazioni[atteso.governante].Nome));
  if (process.env.VELMOR_SCHERMATE) {
    await pagina.screenshot({ path: path.join(process.env.VELMOR_SCHERMATE, 'browser_combinazioni.png') });
  }

  // The NTC tab's "Verifica tutte": its columns as velmor-cli's ntc answer.
  await passo(pagina, () => pagina.click('#linguette > button[data-nome="TabSheet_SchedaNTC"]'));
  await passo(pagina, () => pagina.click('#Button_VerificaTutteNTC'));
  await passo(pagina, () => pagina.click('#linguette > button[data-nome="TabSheet_SchedaCombinazioni"]'));
  const ntc = JSON.parse(cli(['ntc', '-'], JSON.stringify(caso)));
  celle = await grigliaCombinazioni(pagina);
  ntc.combinazioni.forEach(({ Nome, risultato: { slu_flessione: f, slu_taglio: t, messaggi } }, i) => {
    assert.equal(celle[i][10].t, f.MRd === null ? '--' : italiano(f.MRd, 2), Nome);
    assert.equal(celle[i][11].t, f.rapporto === null ? '--' : italiano(f.rapporto, 3), Nome);
    const esito = f.verificata && t.verificata ? 'Verificata' : 'Non verificata';
    // velmor-cli adds a note for a check with no actions; the table gives the message boxes only.
    const finestre = messaggi.filter((m) => !m.startsWith('Nessuna azione di calcolo'));
    assert.equal(celle[i][14].t, [esito, ...finestre].join(' / '), Nome);
    assert.equal(celle[i][14].g, i === ntc.governante, Nome);
  });

  // A cell typed in place, a row added after the selected one with Insert and removed with Delete.
  await pagina.click('#TableWidget_Combinazioni tbody tr:nth-child(1) td:nth-child(2)');
  await pagina.keyboard.type('7');
  await passo(pagina, () => pagina.keyboard.press('Enter'));
  celle = await grigliaCombinazioni(pagina);
  assert.equal(celle[0][1].t, '7');
  assert.equal(celle[0][4].t, '', 'risultati della tabella cambiata');
  await passo(pagina, () => pagina.keyboard.press('Insert'));
  assert.equal((await grigliaCombinazioni(pagina)).length, righe.length + 1);
  await passo(pagina, () => pagina.keyboard.press('Delete'));
  assert.equal((await grigliaCombinazioni(pagina)).length, righe.length);
  // A double click copies the row's actions into the first tab and shows it.
  await passo(pagina, () => pagina.dblclick('#TableWidget_Combinazioni tbody tr:nth-child(1) td:nth-child(1)'));
  assert.ok(await pagina.locator('#Edit_Momento').isVisible());
  assert.equal(await pagina.locator('#Edit_Momento').inputValue(), '7');

  // A CSV file from the browser's picker replaces the table, after the question.
  await passo(pagina, () => pagina.click('#linguette > button[data-nome="TabSheet_SchedaCombinazioni"]'));
  const csv = path.join(cartellaProva(), 'combinazioni.csv');
  fs.writeFileSync(csv, 'Nome;M;N;T\nPrima;10,5;0;5\nSeconda;-20;3;0\n');
  const [scelta] = await Promise.all([pagina.waitForEvent('filechooser'), pagina.click('#Button_ImportaCSV')]);
  const domanda = await passo(pagina, () => scelta.setFiles(csv), ['Sì']);
  assert.equal(domanda.length, 1);
  assert.deepEqual((await grigliaCombinazioni(pagina)).map((r) => r.slice(0, 4).map((c) => c.t)),
    [['Prima', '10,5', '0', '5'], ['Seconda', '-20', '3', '0']]);
  // A bad block is refused with one message; the table stays.
  assert.equal((await incolla(pagina, 'x\ty\tz')).length, 1);
  assert.equal((await grigliaCombinazioni(pagina)).length, 2);

  // "Verifica tutte" on 200 rows (reported, not asserted).
  const molte = Array.from({ length: 200 }, (_, i) => ({ Nome: 'C' + (i + 1), M: 50 + i, N: i % 7 * 10, T: 30 + i % 11 }));
  fs.writeFileSync(csv, bloccoCombinazioni(molte).replace(/\t/g, ';'));
  const [altra] = await Promise.all([pagina.waitForEvent('filechooser'), pagina.click('#Button_ImportaCSV')]);
  assert.deepEqual(await passo(pagina, () => altra.setFiles(csv), ['Sì']), ['La tabella contiene già delle combinazioni: sostituirle con quelle del file?']);
  assert.equal((await grigliaCombinazioni(pagina)).length, 200);
  // The progress line's texts as the page paints them meanwhile.
  await pagina.evaluate(() => {
    const l = document.getElementById('Label_Avanzamento');
    window.avanzamenti = [];
    new MutationObserver(() => window.avanzamenti.push(l.textContent)).observe(l, { childList: true, characterData: true, subtree: true });
  });
  await passo(pagina, () => pagina.click('#Button_VerificaTutte'));
  const [tempo, modello, avanzamenti] = await pagina.evaluate(() =>
    [window.velmor.misure.eventi.at(-1), window.velmor.misure.modello.at(-1), window.avanzamenti.filter((t) => t)]);
  for (const t of avanzamenti) assert.match(t, /^Verifica in corso: \d+ di 200$/);
  assert.equal(await pagina.locator('#Label_Avanzamento').textContent(), '');
  console.log(`"Verifica tutte" on ${(await grigliaCombinazioni(pagina)).length} rows: ${modello.toFixed(1)} ms in the model ` +
    `(progress shown ${avanzamenti.length} times), ${tempo.toFixed(1)} ms with the table's refresh`);
  assert.deepEqual(pagina.errori, []);
});

test('the output window: its menus, items, shortcuts and tool bar from its table run the model\'s commands', async () => {
  const pagina = await nuovaPagina();
  await inserisci(pagina, { bo: 30, h: 50, Asup: 10, Csup: 4, Ainf: 10, Cinf: 4, M: 100 });
  await passo(pagina, () => pagina.click('#Button_Verifica'));
  // "Stampa" shows the output window.
  await passo(pagina, () => pagina.click('#Button_Stampa'));
  assert.ok(await pagina.locator('#datiOutput').isVisible());
  const tabella = (await pagina.evaluate(() => window.velmor.tabelle())).DatiOutput.righe;
  // Every menu of the table on the bar, every item of File in its menu with its shortcut.
  const menu = tabella.filter((r) => r.genere === 'menu').map((r) => r.nome);
  assert.deepEqual(await pagina.locator('#menuDatiOutput > .voceMenu').evaluateAll((v) => v.map((e) => e.id)), menu);
  assert.equal(await pagina.locator('#strumentiDatiOutput > button').count(), tabella.filter((r) => r.genere === 'strumento').length);
  await pagina.click('#File1');
  const voci = await pagina.locator('.tendina[data-menu="File1"] > button').evaluateAll((b) => b.map((e) => e.textContent));
  assert.deepEqual(voci, ['Salva con nome...Ctrl+S', 'Imposta stampante', 'StampaCtrl+P', 'EsciCtrl+W']);
  // "Imposta stampante": the browser chooses the printer when it prints.
  assert.equal((await passo(pagina, () => pagina.click('#ImpostaStampante'))).length, 1);

  // "Intestazione...": the header's fields in a form; OK keeps them, and the RTF has them.
  await pagina.keyboard.press('Alt+R');
  await passo(pagina, () => pagina.click('#Intestazione'));
  const d = pagina.locator('.dialogo[data-finestra="Form_Intestazione"]');
  assert.equal(await d.locator('.titolo').textContent(), 'Intestazione');
  await pagina.keyboard.press('Alt+P');
  assert.equal(await pagina.evaluate(() => document.activeElement.id), 'Edit_Progetto');
  await passo(pagina, () => pagina.keyboard.type('Ponte sul Po'));
  await passo(pagina, () => d.locator('#BitBtn_Ok').click());
  assert.equal(await d.count(), 0);
  // Ctrl+S in the output window saves the report, not the case.
  await pagina.locator('#testoRelazione').click();
  await passo(pagina, () => pagina.keyboard.press('Control+S'));
  await pagina.locator('#NomeFile').fill('trave');
  const [scaricato] = await Promise.all([pagina.waitForEvent('download'), pagina.click('#NomeFileOk')]);
  assert.equal(scaricato.suggestedFilename(), 'trave.rtf');
  const rtf = path.join(cartellaProva(), 'intestazione.rtf');
  await scaricato.saveAs(rtf);
  assert.ok(fs.readFileSync(rtf, 'latin1').includes('Ponte sul Po'));

  // "Riepilogo" appends the table of the checks; "?" shows the about box; "Esci" hides the window.
  const prima = await pagina.locator('#testoRelazione > div').count();
  await pagina.click('#MenuRelazione');
  await passo(pagina, () => pagina.click('#Riepilogo'));
  assert.ok(await pagina.locator('#testoRelazione > div').count() > prima);
  await pagina.click('#N4');
  await passo(pagina, () => pagina.click('#Informazioni1'));
  const box = pagina.locator('.dialogo[data-finestra="AboutBox"]');
  assert.match(await box.locator('#Label2').textContent(), /stampare e salvare/);
  await passo(pagina, () => box.locator('#BitBtn1').click());
  assert.equal(await box.count(), 0);
  await pagina.locator('#testoRelazione').click();
  await passo(pagina, () => pagina.keyboard.press('Control+W'));
  assert.ok(await pagina.locator('#datiOutput').isHidden());
  assert.deepEqual(pagina.errori, []);
});

test('the Sezione generica tab: a case file opened and checked as velmor-cli; its grids edited, undone and redone', async () => {
  const riga = fs.readFileSync(path.join(RADICE, 'examples/sezione/pilastro_L.jsonl'), 'utf8').split('\n')[0];
  const sezione = JSON.parse(riga);
  const file = path.join(cartellaProva(), 'pilastro L.velmor');
  fs.writeFileSync(file, JSON.stringify({ formato: 'velmor-caso', versione: 1, SezioneGenerica: sezione }));
  const atteso = JSON.parse(cli(['sezione', '-'], riga));
  const pagina = await nuovaPagina();
  await pagina.click('#VoceFile');
  const [scelta] = await Promise.all([pagina.waitForEvent('filechooser'), pagina.click('#Apri')]);
  assert.deepEqual(await passo(pagina, () => scelta.setFiles(file)), []);
  await passo(pagina, () => pagina.click('#linguette > button[data-nome="TabSheet_SchedaSezione"]'));
  assert.ok(await pagina.locator('#Griglia_Regioni').isVisible());
  const barre = await celleGriglia(pagina, 'Griglia_Barre');
  assert.equal(barre.length, atteso.sle.barre.length);
  assert.deepEqual(await pagina.evaluate(() => [...document.querySelectorAll('#Griglia_Barre thead th')].map((th) => th.textContent)),
    ['x (cm)', 'y (cm)', 'Ø (mm)']);
  assert.deepEqual(await passo(pagina, () => pagina.click('#Button_VerificaSezione')), []);
  const campi = { Edit_NRdMinSez: atteso.slu.NRd_min, Edit_NRdMaxSez: atteso.slu.NRd_max, Edit_MRdxSez: atteso.slu.MRdx,
    Edit_MRdySez: atteso.slu.MRdy, Edit_RapportoSez: atteso.slu.rapporto, Edit_SigmaCSez: atteso.sle.sigma_c_max };
  for (const [nome, valore] of Object.entries(campi)) {
    const t = await pagina.locator('#' + nome).inputValue();
    assert.ok(Math.abs(numeroPagina(t) - valore) <= 0.0051, `${nome}: ${t} / ${valore}`);
  }
  assert.equal(await pagina.locator('#Edit_EsitoSez').inputValue(), atteso.slu.verificata ? 'Verificata' : 'Non verificata');
  assert.ok(await pagina.locator('#PaintBox_Sezione svg').count());

  // The last bar removed with Canc empties the results; Ctrl+Z brings it back, Ctrl+Y takes it away.
  const g = pagina.locator('#Griglia_Barre');
  const ultima = `#Griglia_Barre tbody tr:nth-child(${barre.length}) td:nth-child(1)`;
  await pagina.click(ultima);
  await passo(pagina, () => g.press('Delete'));
  assert.deepEqual(await celleGriglia(pagina, 'Griglia_Barre'), barre.slice(0, -1));
  assert.equal(await pagina.locator('#Edit_MRdxSez').inputValue(), '');
  await passo(pagina, () => g.press('Control+z'));
  assert.deepEqual(await celleGriglia(pagina, 'Griglia_Barre'), barre);
  await passo(pagina, () => g.press('Control+y'));
  assert.deepEqual(await celleGriglia(pagina, 'Griglia_Barre'), barre.slice(0, -1));
  await passo(pagina, () => g.press('Control+z'));

  // A cell typed over, one edited after a double click, then a block pasted (its rows go after the
  // last): the model's texts shown.
  await pagina.click('#Griglia_Barre tbody tr:nth-child(1) td:nth-child(3)');
  await passo(pagina, () => g.pressSequentially('20'));
  await passo(pagina, () => pagina.keyboard.press('Enter'));
  assert.equal((await celleGriglia(pagina, 'Griglia_Barre'))[0][2], '20');
  const y2 = (await celleGriglia(pagina, 'Griglia_Barre'))[1][1];
  await pagina.dblclick('#Griglia_Barre tbody tr:nth-child(2) td:nth-child(2)');
  await pagina.keyboard.press('End');
  await pagina.keyboard.type('5');
  await passo(pagina, () => pagina.keyboard.press('Enter'));
  assert.equal((await celleGriglia(pagina, 'Griglia_Barre'))[1][1], y2 + '5');
  await passo(pagina, () => g.press('Control+z'));
  await pagina.click('#Griglia_Barre tbody tr:nth-child(1) td:nth-child(1)');
  assert.deepEqual(await passo(pagina, () => pagina.evaluate(() => {
    const d = new DataTransfer();
    d.setData('text/plain', '5\t6\t12\n7\t8\t14');
    document.getElementById('Griglia_Barre').dispatchEvent(new ClipboardEvent('paste', { clipboardData: d, bubbles: true, cancelable: true }));
  })), []);
  const incollate = await celleGriglia(pagina, 'Griglia_Barre');
  assert.equal(incollate.length, barre.length + 2);
  assert.deepEqual(incollate.slice(-2).map((r) => r.map(numeroPagina)), [[5, 6, 12], [7, 8, 14]]);
  await passo(pagina, () => g.press('Control+z'));
  assert.equal((await celleGriglia(pagina, 'Griglia_Barre'))[0][2], '20');

  // "Modello...": its preview follows the fields; Annulla keeps the section, OK replaces it as one
  // edit, checked as velmor-cli checks the grids' section.
  const prima = { regioni: await celleGriglia(pagina, 'Griglia_Regioni'), barre: await celleGriglia(pagina, 'Griglia_Barre') };
  const dialogo = pagina.locator('.dialogo[data-finestra="Form_ModelloSezione"]');
  await passo(pagina, () => pagina.click('#Button_ModelloSezione'));
  await passo(pagina, () => dialogo.locator('#BitBtn_Abort').click());
  assert.equal(await dialogo.count(), 0);
  assert.deepEqual(await celleGriglia(pagina, 'Griglia_Regioni'), prima.regioni);
  await passo(pagina, () => pagina.click('#Button_ModelloSezione'));
  const anteprima = await dialogo.locator('#PaintBox_Anteprima').innerHTML();
  assert.match(anteprima, /<svg/);
  await digita(pagina, '.dialogo #Edit_Dim1', '45');
  assert.notEqual(await dialogo.locator('#PaintBox_Anteprima').innerHTML(), anteprima);
  assert.deepEqual(await passo(pagina, () => dialogo.locator('#BitBtn_Ok').click()), []);
  assert.equal(await dialogo.count(), 0);
  const regioni = await celleGriglia(pagina, 'Griglia_Regioni');
  const nuove = (await celleGriglia(pagina, 'Griglia_Barre')).map((r) => r.map(numeroPagina));
  assert.notDeepEqual(regioni, prima.regioni);
  assert.equal(await celleGriglia(pagina, 'Griglia_Fori').then((r) => r.length), 0);
  const { modello, ...azioni } = sezione;
  const vertici = regioni.map((r) => r.map(numeroPagina));
  const dalModello = { ...azioni, regioni: [{ poligono: vertici.map((v) => [v[1], v[2]]) }],
    barre: nuove.map(([x, y, d]) => ({ x, y, diametro: d })) };
  const attesoModello = JSON.parse(cli(['sezione', '-'], JSON.stringify(dalModello)));
  await passo(pagina, () => pagina.click('#Button_VerificaSezione'));
  const mrdx = await pagina.locator('#Edit_MRdxSez').inputValue();
  assert.ok(Math.abs(numeroPagina(mrdx) - attesoModello.slu.MRdx) <= 0.0051, `${mrdx} / ${attesoModello.slu.MRdx}`);
  await passo(pagina, () => pagina.locator('#Griglia_Regioni').press('Control+z'));
  assert.deepEqual(await celleGriglia(pagina, 'Griglia_Regioni'), prima.regioni);
  assert.deepEqual(await celleGriglia(pagina, 'Griglia_Barre'), prima.barre);

  // The mouse: a double click away from every bar adds one of the last bar's diameter there; a drag
  // moves it, as one edit that Ctrl+Z undoes.
  const area = await pagina.locator('#PaintBox_Sezione').boundingBox();
  const cx = area.x + area.width / 2, cy = area.y + area.height / 2;
  await passo(pagina, () => pagina.mouse.dblclick(cx, cy));
  const aggiunta = await celleGriglia(pagina, 'Griglia_Barre');
  assert.equal(aggiunta.length, prima.barre.length + 1);
  assert.equal(aggiunta.at(-1)[2], prima.barre.at(-1)[2]);
  await pagina.mouse.move(cx, cy);
  await passo(pagina, () => pagina.mouse.down());
  await pagina.mouse.move(cx + 30, cy, { steps: 3 });
  await passo(pagina, () => pagina.mouse.up());
  const spostata = await celleGriglia(pagina, 'Griglia_Barre');
  assert.equal(spostata.length, aggiunta.length);
  assert.ok(numeroPagina(spostata.at(-1)[0]) > numeroPagina(aggiunta.at(-1)[0]), JSON.stringify([aggiunta.at(-1), spostata.at(-1)]));
  assert.ok(Math.abs(numeroPagina(spostata.at(-1)[1]) - numeroPagina(aggiunta.at(-1)[1])) < 0.5);
  await passo(pagina, () => pagina.locator('#Griglia_Barre').press('Control+z'));
  assert.deepEqual(await celleGriglia(pagina, 'Griglia_Barre'), aggiunta);
  assert.deepEqual(pagina.errori, []);
});
