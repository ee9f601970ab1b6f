#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>

// The help is one HTML page compiled into the program; each screen's help context is an anchor
// "ctx<number>" in it.
inline const QString kRecursoAjuda = QStringLiteral(":/ajuda/ofertix.html");
// The copy of the help written into the data folder.
inline const QString kArquivoAjuda = QStringLiteral("ofertix.html");

// Help contexts of the screens. Every one a screen uses is listed in kContextosAjuda, whose
// topics the help page must have.
enum ContextoAjuda {
    kAjudaConteudo = 100,
    kAjudaJanelaPrincipal = 102,
    kAjudaCadastroFornecedor = 106,
    kAjudaCadastroMarcas = 107,
    kAjudaProposta = 108,
    kAjudaImportacao = 109,
    kAjudaRestauracao = 110,
    kAjudaRelatorio = 111,
};

inline constexpr std::initializer_list<ContextoAjuda> kContextosAjuda = {
    kAjudaConteudo, kAjudaJanelaPrincipal, kAjudaCadastroFornecedor, kAjudaCadastroMarcas,
    kAjudaProposta, kAjudaImportacao,      kAjudaRestauracao,        kAjudaRelatorio,
};

// The anchor of a help context ("ctx109").
QString AncoraAjuda(int contexto);

// The help page.
QByteArray ConteudoAjuda();

// Writes the help page into the data folder when no copy is there; an existing copy is left as
// it is. A failure to write is not reported: the program's own help window does not need the copy.
void EscreveArquivoAjuda(const QString& pastaDados);
