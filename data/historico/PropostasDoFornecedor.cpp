/*
 * Lists a supplier's proposals from LICITACAO, leaving out the given one, sorted by the date of
 * their latest price. Each entry carries a key text built by the engine, so that rows read from an
 * index can be matched to their proposal.
 */
#include "data/historico/PropostasDoFornecedor.h"

#include "data/ComandoSql.h"

#include <algorithm>

QString ChaveTexto(const QString& tabela) {
    // The unit separator written in the text itself: the engines spell the function that makes it apart.
    const QString separador = QStringLiteral(" || '") + QChar(31) + QStringLiteral("' || ");
    return QStringList{tabela + ".ANO", tabela + ".RED_GESTORA", tabela + ".COD_MUNICIPIO",
                       tabela + ".PROCESSO"}
        .join(separador);
}

std::vector<PropostaDoHistorico> PropostasDoFornecedor(const QSqlDatabase& db, const ChaveProposta& propria) {
    ComandoSql lista(db, "SELECT " + ChaveTexto("LICITACAO") +
                             ", ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, DES_GESTORA, DATA_PRECO "
                             "FROM LICITACAO WHERE CPF_CNPJ = :CPF_CNPJ");
    // Position 1 is the only parameter, :CPF_CNPJ.
    lista.ligaTexto(1, propria.cpfCnpj);
    std::vector<PropostaDoHistorico> propostas;
    while (lista.proximo()) {
        PropostaDoHistorico p{
            {int(lista.inteiro(1)), lista.texto(2), lista.texto(3), int(lista.inteiro(4)), propria.cpfCnpj},
            lista.texto(5),
            lista.texto(6),
            lista.texto(0)};
        if (!MesmaChave(p.chave, propria))
            propostas.push_back(std::move(p));
    }
    // ISO texts sort in time order and an empty date sorts first; stable_sort keeps the engine's
    // order among equal dates.
    std::stable_sort(propostas.begin(), propostas.end(),
                     [](const auto& a, const auto& b) { return a.ultimoPreco < b.ultimoPreco; });
    return propostas;
}
