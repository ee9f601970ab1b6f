#pragma once

#include "core/Dinheiro.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QTextStream>
#include <functional>
#include <optional>
#include <vector>

// The listings of the command line are written twice from one description: as a table for people
// (tab between columns, numbers in pt-BR as the screen shows them) and as JSON for scripts and
// spreadsheets (numbers as text with a dot and four decimals, so no digit is lost to a float).

// One value of a listing in both forms. No value is "-" in the table and null in JSON.
struct CampoCli {
    QString texto;
    QJsonValue json;
};
CampoCli CampoTexto(const QString& texto);
CampoCli CampoInteiro(std::optional<qint64> valor);
CampoCli CampoNumero(std::optional<double> valor, const QString& padrao);
CampoCli CampoDinheiro(std::optional<Dinheiro> valor, const QString& padrao);
CampoCli CampoSimNao(bool sim);                          // "S" / "N", true / false
CampoCli CampoArgumentos(const QStringList& argumentos); // a shell line / an array

// A column of a listing, over rows of type Linha. A column without a title is only in the JSON;
// one without a JSON name only in the table.
template <class Linha> struct ColunaCli {
    QString titulo;
    QString chave;
    std::function<CampoCli(const Linha&)> campo;
};
template <class Linha> using ColunasCli = std::vector<ColunaCli<Linha>>;

void EscreveLinhaCli(QTextStream& out, const QStringList& textos);

template <class Linha>
void EscreveTabelaCli(QTextStream& out, const ColunasCli<Linha>& colunas, const std::vector<Linha>& linhas) {
    QStringList titulos;
    for (const ColunaCli<Linha>& c : colunas)
        if (!c.titulo.isEmpty())
            titulos << c.titulo;
    EscreveLinhaCli(out, titulos);
    for (const Linha& linha : linhas) {
        QStringList textos;
        for (const ColunaCli<Linha>& c : colunas)
            if (!c.titulo.isEmpty())
                textos << c.campo(linha).texto;
        EscreveLinhaCli(out, textos);
    }
}

template <class Linha>
QJsonArray TabelaJson(const ColunasCli<Linha>& colunas, const std::vector<Linha>& linhas) {
    QJsonArray tabela;
    for (const Linha& linha : linhas) {
        QJsonObject objeto;
        for (const ColunaCli<Linha>& c : colunas)
            if (!c.chave.isEmpty())
                objeto.insert(c.chave, c.campo(linha).json);
        tabela.append(objeto);
    }
    return tabela;
}

// The document as indented UTF-8 JSON.
void EscreveJson(QTextStream& out, const QJsonObject& documento);
