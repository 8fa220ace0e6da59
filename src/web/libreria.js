// The page's side of the module's imports: each calls the view (vista.js) through Module.vista.
// Those that wait for the user (marked "attesa") return a Promise, on which the module is
// suspended (JavaScript Promise Integration); without it the view answers at once.
mergeInto(LibraryManager.library, {
  vw_js_messaggio__postset: '_vw_js_messaggio.attesa = true;',
  vw_js_messaggio: function (tipo, testo) {
    return Module.vista.messaggio(UTF8ToString(tipo), UTF8ToString(testo));
  },
  vw_js_finestra__postset: '_vw_js_finestra.attesa = true;',
  vw_js_finestra: function (nome) {
    return Module.vista.finestra(UTF8ToString(nome));
  },
  vw_js_file_da_aprire__postset: '_vw_js_file_da_aprire.attesa = true;',
  vw_js_file_da_aprire: function () {
    return Module.vista.fileDaAprire();
  },
  vw_js_file_da_salvare__postset: '_vw_js_file_da_salvare.attesa = true;',
  vw_js_file_da_salvare: function (proposto) {
    return Module.vista.fileDaSalvare(UTF8ToString(proposto));
  },
  vw_js_figura__postset: '_vw_js_figura.attesa = true;',
  vw_js_figura: function (svg, larghezza, altezza) {
    return Module.vista.figura(UTF8ToString(svg), larghezza, altezza);
  },
  vw_js_dati_output: function () {
    Module.vista.datiOutput();
  },
  vw_js_avanzamento__postset: '_vw_js_avanzamento.attesa = true;',
  vw_js_avanzamento: function (testo) {
    return Module.vista.avanzamento(UTF8ToString(testo));
  },
  vw_js_scarica: function (nome, testo, tipo) {
    Module.vista.scarica(UTF8ToString(nome), UTF8ToString(testo), UTF8ToString(tipo));
  },
  vw_js_stampa: function () {
    Module.vista.stampa();
  },
  vw_js_chiudi_dati_output: function () {
    Module.vista.chiudiDatiOutput();
  },
  vw_js_carattere_attuale: function () {
    return Module.vista.stringa(Module.vista.carattereAttuale());
  },
  vw_js_carattere_applica: function (formato) {
    Module.vista.carattereApplica(UTF8ToString(formato));
  },
  vw_js_recenti_leggi: function () {
    return Module.vista.stringa(Module.vista.recenti());
  },
  vw_js_recenti_scrivi: function (json) {
    Module.vista.ricordaRecenti(UTF8ToString(json));
  },
});
