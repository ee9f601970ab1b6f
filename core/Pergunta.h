#pragma once

#include <QString>

// The questions the program asks, named so that an answer can be matched to its question
// without comparing wordings: the command line answers each by its own flags, and the tests
// expect a given question rather than a text.
enum class Pergunta {
    ImportarMarcas,        // process import: also bring the process's brands into the catalogue?
    SubstituirProposta,    // import or restore: the proposal already exists; replace it? (OK/Cancel)
    CadastrarFornecedor,   // restore: the file's supplier is not registered; register it?
    ExcluirFornecedor,     // supplier register: delete the supplier and its proposals?
    ExcluirMarca,          // brand register: delete the brand?
    ExcluirRegistro,       // any register window: delete the current record?
    SairDoSistema,         // main window: leave the program?
    GravarAlteracoes,      // a window closing with an edit not yet saved: save it?
    ExportarLotesParciais, // export: some lots are priced in part; export them without value?
    SubstituirReadequacao, // readjustment import: the proposal has lines already; delete them? (OK/Cancel)
    ReadequacaoAbaixo,     // readjustment export: some lots sum below their value; answer the smaller sum?
    ExportarComAvisos,     // export: the check found what may lose the tender; export all the same?
};

// How a question is put in a box: its caption, its icon and the answer Enter gives.
struct FormaPergunta {
    enum class Icone { Pergunta, Informacao };
    // Empty: the program's title.
    QString titulo;
    Icone icone = Icone::Pergunta;
    // Enter gives the answer that changes nothing (No, Cancel: the one Escape gives) instead of
    // the first; for questions whose Yes deletes or sends out what the user may not have meant.
    bool padraoSeguro = false;
};

FormaPergunta FormaDaPergunta(Pergunta pergunta);
