// The page shows what the desktop shows: the program's pictures, the generic section's drawing at
// its area's own size (the mouse's points are the drawing's), the grids' columns over their width.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { nuovaPagina, passo, inserisci, celleGriglia, numeroPagina } = require('./comune');

// The pixels of an element as the page paints it: how many are the hard hat's yellows.
async function gialli(pagina, selettore) {
  const png = await pagina.locator(selettore).screenshot();
  return pagina.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    let gialli = 0, chiari = 0;
    for (let i = 0; i < d.length; i += 4) {
      if (d[i] > 220 && d[i + 1] > 160 && d[i + 2] < 140) ++gialli;
      if (d[i] > 240 && d[i + 1] > 225 && d[i + 2] > 80 && d[i + 2] < 140) ++chiari;  // the dome's lit side
    }
    return { gialli, chiari, tutti: d.length / 4 };
  }, png.toString('base64'));
}

test('the hard hat drawn in the Informazioni tab and in the about box, from the rows\' picture', async () => {
  const pagina = await nuovaPagina();
  const tabelle = await pagina.evaluate(() => window.velmor.tabelle());
  assert.equal(tabelle.SchedaInformazioni.righe.find((r) => r.nome === 'Image_Caschetto').icona, 'Caschetto');
  assert.equal(tabelle.AboutBox.righe.find((r) => r.nome === 'Image1').icona, 'Caschetto');
  const parti = (el) => pagina.locator(el + ' svg').evaluate((s) =>
    [s.getAttribute('viewBox'), ...[...s.querySelectorAll('path, rect')].map((p) => p.getAttribute('class'))]);
  const atteso = ['0 0 32 32', 'cupola', 'cresta', 'tesa'];

  await passo(pagina, () => pagina.click('#linguette > button[data-nome="TabSheet_SchedaInformazioni"]'));
  assert.deepEqual(await parti('#Image_Caschetto'), atteso);
  const scheda = await gialli(pagina, '#Image_Caschetto');
  assert.ok(scheda.gialli > 180 && scheda.chiari > 10, JSON.stringify(scheda));  // the ridge and brim alone: ~140

  // The about box over the output window, the tab's hat hidden meanwhile: its own gradient.
  await passo(pagina, () => pagina.click('#linguette > button[data-nome="TabSheet_SchedaTA"]'));
  await inserisci(pagina, { bo: 30, h: 50, Asup: 10, Csup: 4, Ainf: 10, Cinf: 4, M: 100 });
  await passo(pagina, () => pagina.click('#Button_Verifica'));
  await passo(pagina, () => pagina.click('#Button_Stampa'));
  await pagina.click('#N4');
  await passo(pagina, () => pagina.click('#Informazioni1'));
  const box = pagina.locator('.dialogo[data-finestra="AboutBox"]');
  assert.deepEqual(await parti('.dialogo[data-finestra="AboutBox"] #Image1'), atteso);
  const scatola = await gialli(pagina, '.dialogo[data-finestra="AboutBox"] #Image1');
  assert.ok(scatola.gialli > 180 && scatola.chiari > 10, JSON.stringify(scatola));
  await passo(pagina, () => box.locator('#BitBtn1').click());
  assert.deepEqual(pagina.errori, []);
});

// The drawing's SVG size, and its bars' centres (filled black circles, in the bars' order).
function disegno(pagina) {
  return pagina.locator('#PaintBox_Sezione').evaluate((el) => {
    const svg = el.querySelector('svg');
    const barre = [...svg.querySelectorAll('ellipse')].filter((e) => /^(#000000|#000|black)$/i.test(e.getAttribute('fill') || ''))
      .map((e) => [Number(e.getAttribute('cx')), Number(e.getAttribute('cy'))]);
    return { area: [el.clientWidth, el.clientHeight], viewBox: svg.getAttribute('viewBox'), barre };
  });
}

test('the Sezione generica drawing made at its area\'s size; the mouse adds and drags a bar where it lets go', async () => {
  const pagina = await nuovaPagina();
  await passo(pagina, () => pagina.click('#linguette > button[data-nome="TabSheet_SchedaSezione"]'));
  const prima = await disegno(pagina);
  assert.equal(prima.viewBox, `0 0 ${prima.area[0]} ${prima.area[1]}`);
  // The area's new size reaches the model, which draws again at it, at the next frame.
  await pagina.setViewportSize({ width: 1300, height: 760 });
  await pagina.waitForFunction(() => {
    const el = document.getElementById('PaintBox_Sezione');
    return el.querySelector('svg').getAttribute('viewBox') === `0 0 ${el.clientWidth} ${el.clientHeight}`;
  }, null, { timeout: 5000 });
  const d = await disegno(pagina);
  assert.ok(d.area[0] >= prima.area[0] + 250 && d.area[1] >= prima.area[1] + 200, JSON.stringify([prima.area, d.area]));
  assert.equal(d.viewBox, `0 0 ${d.area[0]} ${d.area[1]}`);

  // The drawing's frame, from two bars apart in x and in y: pixels per cm and the origin.
  const cm = (await celleGriglia(pagina, 'Griglia_Barre')).map((r) => r.slice(0, 2).map(numeroPagina));
  assert.equal(d.barre.length, cm.length);
  const asse = (k) => {
    let [i, j] = [0, 0];
    for (let a = 0; a < cm.length; ++a) if (Math.abs(cm[a][k] - cm[0][k]) > Math.abs(cm[j][k] - cm[0][k])) j = a;
    const s = (d.barre[j][k] - d.barre[i][k]) / (cm[j][k] - cm[i][k]);
    return { s, o: d.barre[i][k] - s * cm[i][k] };
  };
  const fx = asse(0), fy = asse(1);
  assert.ok(fx.s > 0 && Math.abs(fx.s + fy.s) < 0.02 * fx.s, JSON.stringify([fx, fy]));  // one scale, y upwards

  // A double click in the middle adds a bar there; a drag moves it where the mouse lets go.
  const box = await pagina.locator('#PaintBox_Sezione').boundingBox();
  const q = [Math.round(d.area[0] / 2), Math.round(d.area[1] / 2)];
  await passo(pagina, () => pagina.mouse.dblclick(box.x + q[0], box.y + q[1]));
  const r = [q[0] + 37, q[1] - 23];
  await pagina.mouse.move(box.x + q[0], box.y + q[1]);
  await passo(pagina, () => pagina.mouse.down());
  await pagina.mouse.move(box.x + r[0], box.y + r[1], { steps: 4 });
  await passo(pagina, () => pagina.mouse.up());
  const dopo = await disegno(pagina);
  const ultima = (await celleGriglia(pagina, 'Griglia_Barre')).at(-1).map(numeroPagina);
  assert.equal(dopo.barre.length, cm.length + 1);
  // The grid's new bar at the point let go, to the millimetre; drawn there, at that very frame.
  const mm = 0.1 * fx.s;  // pixels of a millimetre
  assert.ok(Math.abs(fx.o + fx.s * ultima[0] - (r[0] + 0.5)) <= mm / 2 + 1.5, JSON.stringify([fx, ultima, r]));
  assert.ok(Math.abs(fy.o + fy.s * ultima[1] - (r[1] + 0.5)) <= mm / 2 + 1.5, JSON.stringify([fy, ultima, r]));
  assert.ok(Math.hypot(dopo.barre.at(-1)[0] - (r[0] + 0.5), dopo.barre.at(-1)[1] - (r[1] + 0.5)) <= 1, JSON.stringify(dopo.barre.at(-1)));
  assert.deepEqual(dopo.barre.slice(0, -1), d.barre);
  assert.deepEqual(pagina.errori, []);
});

test('a grid\'s columns share its width as it changes; the combinations table keeps its own widths', async () => {
  const pagina = await nuovaPagina();
  await passo(pagina, () => pagina.click('#linguette > button[data-nome="TabSheet_SchedaSezione"]'));
  // The columns share the width that the rows' numbers leave, at the grid's left as on the desktop.
  const colonne = (nome) => pagina.locator('#' + nome).evaluate((el) => {
    const th = [...el.querySelectorAll('thead th')];
    const numeri = th[0].getBoundingClientRect().left - el.getBoundingClientRect().left - el.clientLeft;
    return { numeri, larga: el.clientWidth - numeri, colonne: th.map((t) => t.getBoundingClientRect().width) };
  });
  const riempie = (g) => {
    const somma = g.colonne.reduce((a, b) => a + b, 0);
    assert.ok(Math.abs(somma - g.larga) <= 1, JSON.stringify(g));
    for (const c of g.colonne) assert.ok(Math.abs(c - g.larga / g.colonne.length) <= 1, JSON.stringify(g));
  };
  for (const nome of ['Griglia_Regioni', 'Griglia_Fori', 'Griglia_Barre']) {
    const g = await colonne(nome);
    assert.ok(g.numeri >= 16, JSON.stringify(g));
    riempie(g);
  }
  const numerate = await pagina.locator('#Griglia_Regioni tbody tr').evaluateAll((r) =>
    r.map((tr) => getComputedStyle(tr, '::before').content));
  assert.ok(numerate.length > 0 && numerate.every((c) => c === 'counter(riga)'), JSON.stringify(numerate));
  // The grid made wider, then narrower than its columns' least widths: a scroll bar then.
  await pagina.locator('#Griglia_Barre').evaluate((el) => { el.style.width = '500px'; });
  const larga = await colonne('Griglia_Barre');
  assert.ok(larga.larga > 480);
  riempie(larga);
  await pagina.locator('#Griglia_Barre').evaluate((el) => { el.style.width = '40px'; });
  const stretta = await colonne('Griglia_Barre');
  for (const c of stretta.colonne) assert.ok(Math.abs(c - 24) <= 1, JSON.stringify(stretta));

  await passo(pagina, () => pagina.click('#linguette > button[data-nome="TabSheet_SchedaCombinazioni"]'));
  const combinazioni = await pagina.locator('#TableWidget_Combinazioni col').evaluateAll((c) => c.map((x) => x.style.width));
  assert.deepEqual(combinazioni.slice(1, 3), ['90px', '70px']);  // after the rows' numbers
  assert.deepEqual(pagina.errori, []);
});

test('a tab hidden behind another is brought up to date when it comes to the front', async () => {
  const pagina = await nuovaPagina();
  await passo(pagina, () => pagina.click('#linguette > button[data-nome="TabSheet_SchedaNTC"]'));
  const prima = await pagina.locator('#Label_RiepilogoSezione').textContent();
  await passo(pagina, () => pagina.click('#linguette > button[data-nome="TabSheet_SchedaTA"]'));
  await inserisci(pagina, { bo: 30, h: 50 });
  await passo(pagina, () => pagina.click('#linguette > button[data-nome="TabSheet_SchedaNTC"]'));
  const dopo = await pagina.locator('#Label_RiepilogoSezione').textContent();
  assert.notEqual(dopo, prima);
  assert.match(dopo, /30 × 50 cm/);
  assert.deepEqual(pagina.errori, []);
});
