#pragma once

#include "app/cli/Cli.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTextStream>

struct SaidaCli {
    int codigo;
    QString out;
    QString err;
};

// Runs ofertix-cli in-process with `args` and collects what it printed. Every CLI test runs the
// program through here.
inline SaidaCli RodaCli(const QStringList& args) {
    QString out, err;
    QTextStream o(&out), e(&err);
    const int codigo = executaCli(args, o, e);
    o.flush();
    e.flush();
    return {codigo, out, err};
}

// The same with --data-dir `pasta` before the command.
inline SaidaCli RodaCli(const QString& pasta, const QStringList& args) {
    return RodaCli(QStringList{QStringLiteral("--data-dir"), pasta} + args);
}

// The supplier the command tests price for, as registered from the command line.
inline const QStringList kCadastroFornecedorA{
    "fornecedor", "adicionar", "--documento", "12.345.678/0001-95", "--nome", "Fornecedor A", "--tipo", "ME"};

// The options that name the supplier's proposal for the fixture processes (process 15/2024).
inline const QStringList kProposta{
    "--ano",   "2024",       "--processo", "15/2024",     "--municipio",
    "4205407", "--entidade", "3",          "--documento", "12.345.678/0001-95"};

// Registers supplier A and imports the fixture process `processo` (a file of tests/fixtures/processos)
// for it into the data folder `pasta`, without the process's brands.
void ImportaParaFornecedorA(const QString& pasta, const QString& processo);

// One value read straight from the database file of the data folder `pasta`, to check what a
// command wrote (or that it wrote nothing); empty when the query gives no row.
QString ValorNoBanco(const QString& pasta, const QString& sql);

// Runs `sql` straight on the database file of the data folder `pasta`, as another program would.
void ExecutaNoBanco(const QString& pasta, const QString& sql);

// A readjustment request for the supplier's proposal of processo_lote.xml: lot 3, value 100, with
// its item 4, 2 units.
inline const QString kPedidoLote3 = QStringLiteral(OFERTIX_TEST_DATA "/readequacao/pedido_lote3.xml");

// A copy of the fixture `origem` written as `destino`, with each text of `trocas` replaced (each
// must be found); for a process that differs from a fixture by a few fields.
using TrocasTexto = QList<QPair<QByteArray, QByteArray>>;
QString CopiaAlterada(const QString& origem, const QString& destino, const TrocasTexto& trocas);

// What the bash completion file offers for `palavras` as typed, the last one being completed,
// with the built ofertix-cli first on the PATH: COMPREPLY's words joined by spaces.
QString CompletaCli(const QStringList& palavras);
