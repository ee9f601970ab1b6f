#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// A proposal file as the export lays it out, built from value texts so that tests can write
// the files the restore meets: priced proposals, foreign data, plain or broken values.
struct PropostaTeste {
    using Campos = QList<QPair<QString, QString>>; // element name, value text, in file order

    struct Produto {
        Campos campos;
        QStringList quantidades; // one Solicitacao each
    };
    struct Lote {
        Campos campos;
        QList<Produto> produtos;
    };
    struct MarcasProduto {
        QString codigoProd;
        QString seqProd;
        QStringList marcas;
    };

    Campos fornecedor;
    Campos dadosGerais;
    QList<Produto> produtos; // item process
    QList<Lote> lotes;       // lot process
    QList<MarcasProduto> marcas;
};

// Sets the value of `nome` in `campos`, adding it at the end when missing.
void DefineCampo(PropostaTeste::Campos& campos, const QString& nome, const QString& valor);
void RemoveCampo(PropostaTeste::Campos& campos, const QString& nome);

// A priced item process of supplier 12345678000195 with two items and one brand.
PropostaTeste PropostaItensExemplo();
// The same process judged per lot: lot 1 with two items, lot 2 with one.
PropostaTeste PropostaLotesExemplo();
PropostaTeste::Produto ProdutoExemplo(int seq, int codigo, const QString& preco);

// The file's bytes; `cifra` false writes the plain value texts (a file the restore refuses).
QByteArray EscreveProposta(const PropostaTeste& proposta, bool cifra = true);
void GravaArquivo(const QString& caminho, const QByteArray& conteudo);
