/*
 * Turns the test structs into database rows with prepared statements, then prints the proposal
 * through the same report the dialog uses. GravaProcesso writes one LICITACAO row, a LOTE row per
 * lot, and for each item a LIC_PRODUTO row followed by its quantity and brand rows, all under the
 * same five-column proposal key. imprime reads fornecedor and processo as the test left them,
 * writes both, builds the report and returns a PDF only when the layout produced pages.
 */
#include "PropostaTeste.h"

#include "data/CarregaProposta.h"

#include <QSqlError>
#include <QSqlQuery>
#include <numeric>

namespace {

// An absent value binds as a typed null, so the column holds NULL rather than zero.
QVariant opcional(const std::optional<double>& v) {
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Double));
}

QVariant opcional(const std::optional<int>& v) {
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Int));
}

// Values bind by position in placeholder order. A failed ASSERT_TRUE returns only from this
// helper, so the caller goes on after a failed statement.
void executa(const QString& sql, const QVariantList& valores) {
    QSqlQuery q(BancoOfertix());
    ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
    for (int i = 0; i < valores.size(); ++i)
        q.bindValue(i, valores[i]);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString() << "\n" << sql.toStdString();
}

// The key columns in the order each INSERT below lists them first.
QVariantList chave(const ChaveProposta& c) {
    return {c.ano, c.processo, c.municipio, c.redGestora, c.cpfCnpj};
}

} // namespace

// The signature flag is stored as 1 or 0.
void GravaFornecedor(const FornecedorTeste& f) {
    executa(
        QStringLiteral("INSERT OR REPLACE INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO, TIPO_FORNECEDOR, ENDERECO, "
                       "BAIRRO, CIDADE, FONE, TIMBRE_SUPERIOR, TIMBRE_INFERIOR, IMP_ASSINATURA) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {f.cpfCnpj, f.nome, f.tipo, f.tipoFornecedor, f.endereco, f.bairro, f.cidade, f.fone,
         f.timbreSuperior, f.timbreInferior, f.impAssinatura ? 1 : 0});
}

// The generation date is fixed in the SQL rather than bound.
void GravaProcesso(const ProcessoTeste& p) {
    executa(
        QStringLiteral("INSERT INTO LICITACAO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, NUM_LIC, "
                       "DES_GESTORA, MODALIDADE, TIPO_JULGAMENTO, TIPO_LIC, OBJETO_LIC, DATA_GERACAO, "
                       "VERSAO_GERACAO, EXPORTADO, LIC_S_DIFER, LIC_MAIOR_DESCONTO, ENVIAR_VLRREF) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '2024-03-05', ?, ?, ?, ?, ?)"),
        chave(p.chave) + QVariantList{p.numLic, p.desGestora, p.modalidade, p.julgamento, p.tipoLic, p.objeto,
                                      p.versao, p.exportado, p.diferenciada, p.maiorDesconto,
                                      p.enviaReferencia});
    for (const LoteTeste& l : p.lotes)
        executa(
            QStringLiteral("INSERT INTO LOTE (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, NRO_LOTE, "
                           "DESC_LOTE, LOT_VLR_REF, LOT_TIPO_COTA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            chave(p.chave) +
                QVariantList{l.numero, l.descricao, opcional(l.referencia), opcional(l.tipoCota)});
    for (const ItemTeste& i : p.itens) {
        // The product code comes from SEQ, so item 7 gets 5007. The same code ties the item to its
        // quantity and brand rows. QTDE is the sum of the quantity rows: {10, 5} stores 15.
        const qint64 produto = 5000 + i.seq;
        executa(QStringLiteral(
                    "INSERT INTO LIC_PRODUTO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, SEQ, "
                    "COD_PRODUTO, DESC_PRODUTO, DET_PRODUTO, UND_SIGLA, QTDE, VLR_UNT, NRO_LOTE, "
                    "COTA_PRODUTO, ITE_SUB_ITEM, TIPO_COTA, IP_VLR_REF, ITE_PERC_DESC, COD_GGREM) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                chave(p.chave) +
                    QVariantList{i.seq, produto, i.produto, i.detalhe, i.unidade,
                                 std::accumulate(i.quantidades.begin(), i.quantidades.end(), 0.0),
                                 opcional(i.preco), i.lote, i.cota, i.subItem, opcional(i.tipoCota),
                                 opcional(i.referencia), opcional(i.percDesc), i.ggrem});
        // Quantity rows are numbered from 1 in list order. SEQ_ITEM holds the item's SEQ.
        for (int q = 0; q < i.quantidades.size(); ++q)
            executa(QStringLiteral(
                        "INSERT INTO LIC_PRODUTO_QTDE (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, "
                        "CPF_CNPJ, SEQ_ITEM, SEQ, COD_PRODUTO, QTDE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    chave(p.chave) + QVariantList{q + 1, i.seq, produto, i.quantidades[q]});
        // One row per brand, each with the item's product code and SEQ.
        for (const QString& marca : i.marcas)
            executa(QStringLiteral(
                        "INSERT INTO PRODUTO_MARCA (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
                        "COD_PRODUTO, SEQ, MARCA) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    chave(p.chave) + QVariantList{produto, i.seq, marca});
    }
}

// The recreated table is empty, so this must run before GravaProcesso, or the brand rows already
// written are lost.
void RemoveChaveMarcas() {
    executa(QStringLiteral("DROP TABLE PRODUTO_MARCA"), {});
    executa(
        QStringLiteral("CREATE TABLE PRODUTO_MARCA (ANO SMALLINT, PROCESSO VARCHAR(30), COD_MUNICIPIO "
                       "VARCHAR(7), RED_GESTORA SMALLINT, CPF_CNPJ VARCHAR(18), COD_PRODUTO NUMERIC(15,4), "
                       "SEQ SMALLINT, MARCA VARCHAR(40))"),
        {});
}

std::unique_ptr<PdfExtraido> RelatorioPropostaBase::imprime(bool detalhe, bool cotaPrincipal) {
    GravaFornecedor(fornecedor);
    GravaProcesso(processo);
    relatorio = criaRelatorio(detalhe, cotaPrincipal);
    // Zero pages means nothing was laid out, as for a lot process without lots. `paginas` keeps
    // the count for the test to check.
    paginas = PreparaComTotalPaginas(*relatorio);
    if (paginas == 0)
        return nullptr;
    const MetadadosPdf m = relatorio->metadados();
    // The report's title and author go into the PDF's metadata.
    return std::make_unique<PdfExtraido>(relatorio->paginas(), m.titulo, m.autor);
}

std::unique_ptr<RelatorioProposta> RelatorioPropostaBase::criaRelatorio(bool detalhe,
                                                                        bool cotaPrincipal) const {
    // A missing proposal fails the test but still builds a report from an empty
    // PropostaArmazenada, so the caller gets a report rather than a crash.
    const std::optional<PropostaArmazenada> proposta = CarregaProposta(banco.db(), processo.chave);
    EXPECT_TRUE(proposta);
    return CriaRelatorioProposta(proposta.value_or(PropostaArmazenada()), detalhe, cotaPrincipal);
}

// Other fields keep ItemTeste's defaults: unit "UN", quota type 4, lot 0, no brands.
ItemTeste RelatorioPropostaBase::item(int seq, const QString& produto, std::optional<double> preco,
                                      double qtde) {
    ItemTeste i;
    i.seq = seq;
    i.produto = produto;
    i.preco = preco;
    i.quantidades = {qtde};
    return i;
}
