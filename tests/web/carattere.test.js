// The report's "Carattere" in the page: a word selected takes the whole font chosen, the view's font
// gives its face to the whole report, "Annulla" and an OK without a change leave the file as it was.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { cartellaProva, nuovaPagina, passo, inserisci, stampaSenzaFigure } = require('./comune');

const DIALOGO = '.dialogo[data-finestra="Form_Carattere"]';

// A checked beam's report in the output window, without figures.
async function conRelazione() {
  const pagina = await nuovaPagina();
  await inserisci(pagina, { TipoSezione: 'Sezione Rettangolare', bo: 30, h: 50, Asup: 10, Csup: 4, Ainf: 10, Cinf: 4, M: 100 });
  await stampaSenzaFigure(pagina);
  return pagina;
}

let salvati = 0;
async function salva(pagina) {
  await passo(pagina, () => pagina.click('#ToolButton1'));
  const [scaricato] = await Promise.all([pagina.waitForEvent('download'), pagina.click('#NomeFileOk')]);
  const file = path.join(cartellaProva(), `carattere-${++salvati}.rtf`);
  await scaricato.saveAs(file);
  return fs.readFileSync(file, 'latin1');
}

// The first word of a run found once in the file selected (or the caret after the run).
async function seleziona(pagina, rtf, solocursore = false) {
  const testi = await pagina.locator('#testoRelazione span').allTextContents();
  const k = testi.findIndex((t) => /^[A-Za-z]{4,}[ -~]{4,}$/.test(t) && rtf.split(t).length === 2);
  assert.ok(k >= 0);
  const parola = /^[A-Za-z]+/.exec(testi[k])[0];
  await pagina.evaluate(([k, n, solocursore]) => {
    const nodo = document.querySelectorAll('#testoRelazione span')[k].firstChild;
    document.getElementById('testoRelazione').focus();
    if (solocursore) getSelection().collapse(nodo, nodo.length);
    else getSelection().setBaseAndExtent(nodo, 0, nodo, n);
  }, [k, parola.length, solocursore]);
  return solocursore ? testi[k] : parola;
}

// "Carattere" from the tool bar: the choices made, then OK or "Annulla". The messages shown.
async function carattere(pagina, scelte, pulsante = 'BitBtn_Ok') {
  await passo(pagina, () => pagina.click('#ToolButton3'));
  const d = pagina.locator(DIALOGO);
  await d.waitFor();
  assert.equal(await d.locator('.titolo').textContent(), 'Carattere');
  for (const [nome, valore] of Object.entries(scelte)) {
    const el = d.locator('#' + nome);
    if (nome === 'ComboBox_Dimensione') {
      await el.click();
      await el.press('Control+A');
      await passo(pagina, () => el.pressSequentially(String(valore)));
    } else if (typeof valore === 'boolean') {
      if ((await el.isChecked()) !== valore) await passo(pagina, () => el.click());
    } else {
      await passo(pagina, () => el.selectOption({ label: valore }));
    }
  }
  return passo(pagina, () => d.locator('#' + pulsante).click());
}

test('a word selected takes the face, style, size and colour chosen; the rest of the file stays', async () => {
  const pagina = await conRelazione();
  const prima = await salva(pagina);
  const parola = await seleziona(pagina, prima);

  // "Annulla", and OK without a change: the file byte for byte as before, the selection kept.
  await carattere(pagina, { ComboBox_Stile: 'Corsivo', CheckBox_Barrato: true }, 'BitBtn_Annulla');
  assert.equal(await pagina.evaluate(() => getSelection().toString()), parola);
  await carattere(pagina, {});
  assert.equal(await pagina.evaluate(() => getSelection().toString()), parola);
  assert.equal(await salva(pagina), prima);

  // The dialog opens on the word's format.
  await seleziona(pagina, prima);
  const [punti, colore, grassetto] = await pagina.evaluate(() => {
    const s = getSelection().anchorNode.parentElement.style;
    return [s.fontSize.replace('pt', ''), s.color, s.fontWeight === 'bold'];
  });
  await passo(pagina, () => pagina.click('#ToolButton3'));
  const d = pagina.locator(DIALOGO);
  assert.equal(await d.locator('#ComboBox_Carattere option:checked').textContent(), 'Courier New');
  assert.equal(await d.locator('#ComboBox_Stile option:checked').textContent(), grassetto ? 'Grassetto' : 'Normale');
  assert.equal(await d.locator('#ComboBox_Dimensione').inputValue(), punti);
  assert.equal(await d.locator('#ComboBox_Colore option:checked').textContent(),
    { 'rgb(0, 0, 0)': 'Nero', 'rgb(0, 0, 255)': 'Blu' }[colore]);
  await passo(pagina, () => d.locator('#BitBtn_Annulla').click());

  // A size out of range is refused at OK, the dialog open.
  await seleziona(pagina, prima);
  const messaggi = await carattere(pagina, { ComboBox_Dimensione: '2000' });
  assert.deepEqual(messaggi, ['Attenzione: la dimensione del carattere deve essere un numero intero compreso tra 1 e 1638']);
  assert.equal(await d.count(), 1);
  await passo(pagina, () => d.locator('#BitBtn_Annulla').click());

  await seleziona(pagina, prima);
  await carattere(pagina, { ComboBox_Carattere: 'Times New Roman', ComboBox_Stile: 'Grassetto corsivo', ComboBox_Dimensione: 14,
    ComboBox_Colore: 'Rosso' });
  assert.equal(await pagina.evaluate(() => getSelection().toString()), parola);
  const dopo = await salva(pagina);
  assert.match(dopo, /\{\\fonttbl\{\\f0\\fmodern\\fcharset0 Courier New;\}\{\\f1\\fnil\\fcharset0 Times New Roman;\}\}/);
  const colori = /\{\\colortbl;([^}]*)\}/.exec(dopo)[1].split(';');
  const rosso = colori.indexOf('\\red255\\green0\\blue0') + 1;
  assert.ok(rosso > 0, dopo);
  assert.ok(dopo.includes(`{\\f1\\fs28\\cf${rosso}\\b\\i ${parola}}`), dopo);
  // That word only: taken out, the rest of the text is as before.
  assert.equal(dopo.split('{\\f1\\fs').length, 2);
  const testo = (rtf) => rtf.replace(/\{\\f\d\\fs\d+\\cf\d+\\b0? ?[^{}]*?\}/g, (r) => r.replace(/^\{[^ ]* ?/, '').slice(0, -1))
    .split('\\pard\\plain')[2];
  // Printed with it too.
  await pagina.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  assert.match(await pagina.evaluate((w) => [...document.querySelectorAll('#stampa span')].find((e) => e.textContent === w)
    .getAttribute('style'), parola), /'Times New Roman';font-size:14pt;color:#ff0000;font-weight:bold;font-style:italic;/);
  assert.ok(testo(prima).includes(parola));
  assert.equal(testo(dopo.replace(`{\\f1\\fs28\\cf${rosso}\\b\\i ${parola}}`, parola)), testo(prima));
  assert.deepEqual(pagina.errori, []);
});

test('without a selection the face goes to the whole report, its sizes and colours stay, and typing takes the font', async () => {
  const pagina = await conRelazione();
  const prima = await salva(pagina);
  await seleziona(pagina, prima, true);
  await carattere(pagina, { ComboBox_Carattere: 'Arial' });
  const dopo = await salva(pagina);
  assert.equal(dopo, prima.replace('{\\f0\\fmodern\\fcharset0 Courier New;}', '{\\f0\\fnil\\fcharset0 Arial;}'));

  // The view's font: sizes and colours written stay, what is typed next takes it.
  const parola = await seleziona(pagina, prima, true);
  await carattere(pagina, { ComboBox_Stile: 'Corsivo', ComboBox_Dimensione: 12, CheckBox_Sottolineato: true });
  await pagina.keyboard.type('Xy');
  const ancora = await salva(pagina);
  assert.ok(ancora.includes(`${parola}}{\\f0\\fs24\\cf1\\b0\\i\\ul Xy}`), ancora);
  assert.ok(ancora.includes('\\pard\\plain\\f0\\fs24\\cf1\n'), ancora);
  const margini = (rtf) => rtf.replace(/\\margl\d+\\margr\d+/, '');
  assert.equal(margini(ancora.replace(/\\i\\ul /g, ' ').replace('{\\f0\\fs24\\cf1\\b0 Xy}', '')
    .replace('\\pard\\plain\\f0\\fs24', '\\pard\\plain\\f0\\fs20')), margini(dopo));
  // A word then chosen without the view's underline: drawn and saved without it.
  const senza = await seleziona(pagina, prima);
  await carattere(pagina, { CheckBox_Sottolineato: false });
  assert.equal(await pagina.evaluate((w) => getComputedStyle([...document.querySelectorAll('#testoRelazione span')]
    .find((e) => e.textContent === w)).textDecorationLine, senza), 'none');
  assert.ok((await salva(pagina)).includes(`\\i ${senza}}`));
  assert.deepEqual(pagina.errori, []);
});

test('without JavaScript Promise Integration the dialog stays closed with the page\'s message', async () => {
  const pagina = await nuovaPagina({ senzaJspi: true });
  const visti = [];
  pagina.on('dialog', (d) => { visti.push(d.message()); d.accept(); });
  await pagina.click('#VoceFile');
  await pagina.click('#MostraDatiOutput');
  await passo(pagina, () => pagina.click('#ToolButton3'));
  assert.equal(visti.length, 1);
  assert.match(visti[0], /JavaScript Promise Integration/);
  assert.equal(await pagina.locator('.dialogo').count(), 0);
  assert.deepEqual(pagina.errori, []);
});
