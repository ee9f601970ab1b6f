/*
 * Writes a new proposal table by table inside one Transacao: header, lots, items, quantities and
 * brands, then the product texts, and only then confirms. Each table gets one Insercao, which
 * prepares an INSERT of the five key columns plus the columns given and binds the key once. The
 * row loops bind the remaining values, run each row with executaEmLote, and finish with
 * concluiLote. Progress goes out through AcompanhaGravacao, and a missing gravou is replaced by a
 * no-op so the loops can call it without checking.
 */
#include "data/propostas/GravaProposta.h"

#include "data/ComandoSql.h"
#include "data/Dialeto.h"
#include "data/Esquema.h"
#include "data/Transacao.h"
#include "data/historico/TextosProduto.h"
#include "data/propostas/CargaProposta.h"

#include <QStringList>

namespace {

// The proposal's key columns; every insert lists them first, and ChaveProposta::liga fills their
// parameters.
const QStringList kChave{"ANO", "PROCESSO", "COD_MUNICIPIO", "RED_GESTORA", "CPF_CNPJ"};

// An insert of the proposal's key and `colunas`, each bound to the parameter of its own name; the key
// is bound once for every row.
class Insercao {
public:
    Insercao(const QSqlDatabase& db, const QString& tabela, const QStringList& colunas,
             const ChaveProposta& chave, const QString& complemento = {})
        : comando_(db, texto(tabela, colunas) + complemento) {
        chave.liga(comando_);
    }

    // Adds the colon to the column name, so "SEQ" looks up ":SEQ"; the loops do this once, before
    // their rows.
    int operator[](const char* coluna) const {
        return comando_.parametro((':' + QByteArray(coluna)).constData());
    }
    ComandoSql* operator->() { return &comando_; }

private:
    // For table T and columns ["NUM_LIC"], gives "INSERT INTO T (ANO, PROCESSO, COD_MUNICIPIO,
    // RED_GESTORA, CPF_CNPJ, NUM_LIC) VALUES (:ANO, :PROCESSO, :COD_MUNICIPIO, :RED_GESTORA,
    // :CPF_CNPJ, :NUM_LIC)".
    static QString texto(const QString& tabela, const QStringList& colunas) {
        const QStringList todas = kChave + colunas;
        QStringList parametros;
        for (const QString& c : todas)
            parametros << ':' + c;
        return "INSERT INTO " + tabela + " (" + todas.join(", ") + ") VALUES (" + parametros.join(", ") + ")";
    }

    ComandoSql comando_;
};

// An absent money value stays absent, so it is stored empty and is not turned into zero.
std::optional<double> real(const std::optional<Dinheiro>& valor) {
    return valor ? std::optional(valor->paraDouble()) : std::nullopt;
}

void cabecalho(const QSqlDatabase& db, const CabecalhoProposta& h) {
    Insercao i(db, "LICITACAO",
               {"NUM_LIC", "DES_GESTORA", "MODALIDADE", "TIPO_JULGAMENTO", "TIPO_LIC", "OBJETO_LIC",
                "DATA_GERACAO", "VERSAO_GERACAO", "EXPORTADO", "LIC_S_DIFER", "LIC_MAIOR_DESCONTO",
                "LIC_TP_OBJ", "READEQUA_EXPORTADA", "ENVIAR_VLRREF", "DATA_PRECO", "CARGA"},
               h.chave);
    i->ligaCampo(i["NUM_LIC"], h.numLic);
    i->ligaCampo(i["DES_GESTORA"], h.desGestora);
    i->ligaCampo(i["MODALIDADE"], h.modalidade);
    i->ligaCampo(i["TIPO_JULGAMENTO"], h.tipoJulgamento);
    i->ligaCampo(i["TIPO_LIC"], h.tipoLic);
    i->ligaCampo(i["OBJETO_LIC"], h.objetoLic);
    // The generation date is stored as ISO text.
    i->ligaCampo(i["DATA_GERACAO"], h.dataGeracao.toString(Qt::ISODate));
    i->ligaInteiro(i["VERSAO_GERACAO"], h.versaoGeracao);
    i->ligaCampo(i["EXPORTADO"], h.exportado);
    i->ligaInteiro(i["LIC_S_DIFER"], h.licSDifer);
    i->ligaInteiro(i["LIC_MAIOR_DESCONTO"], h.licMaiorDesconto);
    i->ligaInteiro(i["LIC_TP_OBJ"], h.licTpObj);
    i->ligaInteiro(i["READEQUA_EXPORTADA"], h.readequaExportada);
    i->ligaInteiro(i["ENVIAR_VLRREF"], h.enviarVlrRef);
    i->ligaCampo(i["DATA_PRECO"], h.dataPreco);
    // Every header written gets a new CARGA, so a GravacaoItem built with an earlier copy's
    // identity has its saves refused as PropostaSubstituida.
    i->ligaTexto(i["CARGA"], NovaCarga());
    i->executa();
}

void lotes(const QSqlDatabase& db, const PropostaArmazenada& p) {
    Insercao i(db, "LOTE",
               {"NRO_LOTE", "DESC_LOTE", "LOT_VLR_REF", "LOT_TIPO_PROP", "LOT_TIPO_COTA", "LOT_VLR_READEQUA",
                "LOT_VLR_READEQ_NEW"},
               p.cabecalho.chave);
    // Parameter indexes are looked up once, outside the row loop.
    const int numero = i["NRO_LOTE"], descricao = i["DESC_LOTE"], referencia = i["LOT_VLR_REF"],
              tipoProposta = i["LOT_TIPO_PROP"], tipoCota = i["LOT_TIPO_COTA"],
              readequado = i["LOT_VLR_READEQUA"], readequadoNovo = i["LOT_VLR_READEQ_NEW"];
    // Lots report no progress of their own; they are written under the items' part.
    for (const LoteArmazenado& l : p.lotes) {
        i->ligaInteiro(numero, l.nroLote);
        i->ligaCampo(descricao, l.descLote);
        i->ligaReal(referencia, l.vlrRef);
        i->ligaInteiro(tipoProposta, l.tipoProp);
        i->ligaInteiro(tipoCota, l.tipoCota);
        i->ligaReal(readequado, l.vlrReadequa);
        i->ligaReal(readequadoNovo, l.vlrReadeqNew);
        // The same statement is rebound and run for each lot, while the key bound by the Insercao
        // stays in place.
        i->executaEmLote();
    }
    i->concluiLote();
}

// The item loop is the hot one of an import: its parameters are looked up once.
void itens(const QSqlDatabase& db, const PropostaArmazenada& p, const std::function<void()>& gravou) {
    Insercao i(db, "LIC_PRODUTO",
               {"SEQ", "COD_PRODUTO", "DET_PRODUTO", "UND_SIGLA", "UND_DESC", "QTDE", "VLR_UNT", "NRO_LOTE",
                "MARCA", "DESC_PRODUTO", "COTA_PRODUTO", "ITE_SUB_ITEM", "TIPO_COTA", "IP_VLR_REF",
                "ITE_PERC_DESC", "IP_TIPO_PROP", "COD_GGREM", "DATA_PRECO"},
               p.cabecalho.chave);
    const int seq = i["SEQ"], codigo = i["COD_PRODUTO"], detalhe = i["DET_PRODUTO"], sigla = i["UND_SIGLA"],
              unidade = i["UND_DESC"], qtde = i["QTDE"], preco = i["VLR_UNT"], lote = i["NRO_LOTE"],
              marca = i["MARCA"], descricao = i["DESC_PRODUTO"], cota = i["COTA_PRODUTO"],
              subItem = i["ITE_SUB_ITEM"], tipoCota = i["TIPO_COTA"], referencia = i["IP_VLR_REF"],
              desconto = i["ITE_PERC_DESC"], tipoProposta = i["IP_TIPO_PROP"], ggrem = i["COD_GGREM"],
              dataPreco = i["DATA_PRECO"];
    for (const ItemArmazenado& item : p.itens) {
        i->ligaInteiro(seq, item.seq);
        i->ligaInteiro(codigo, item.codProduto);
        i->ligaCampo(detalhe, item.detProduto);
        i->ligaCampo(sigla, item.undSigla);
        i->ligaCampo(unidade, item.undDesc);
        i->ligaReal(qtde, item.qtde);
        i->ligaReal(preco, real(item.vlrUnt));
        i->ligaInteiro(lote, item.nroLote);
        i->ligaCampo(marca, item.marca);
        i->ligaCampo(descricao, item.descProduto);
        i->ligaReal(cota, item.cotaProduto);
        i->ligaCampo(subItem, item.iteSubItem);
        i->ligaInteiro(tipoCota, item.tipoCota);
        i->ligaReal(referencia, item.ipVlrRef);
        i->ligaReal(desconto, item.itePercDesc);
        i->ligaInteiro(tipoProposta, item.ipTipoProp);
        i->ligaCampo(ggrem, item.codGgrem);
        i->ligaCampo(dataPreco, item.dataPreco);
        i->executaEmLote();
        // One report per item, matching the count told when the Itens part began.
        gravou();
    }
    i->concluiLote();
}

void quantidades(const QSqlDatabase& db, const PropostaArmazenada& p, const std::function<void()>& gravou) {
    Insercao i(db, "LIC_PRODUTO_QTDE", {"SEQ", "COD_PRODUTO", "SEQ_ITEM", "QTDE"}, p.cabecalho.chave);
    const int seq = i["SEQ"], codigo = i["COD_PRODUTO"], seqItem = i["SEQ_ITEM"], qtde = i["QTDE"];
    for (const ItemArmazenado& item : p.itens) {
        // The rows sent here, summed over all items, equal the count given by contaQuantidades.
        for (const QuantidadeArmazenada& q : item.quantidades) {
            i->ligaInteiro(seq, item.seq);
            i->ligaInteiro(codigo, item.codProduto);
            i->ligaInteiro(seqItem, q.seqItem);
            i->ligaReal(qtde, q.qtde);
            i->executaEmLote();
            gravou();
        }
    }
    i->concluiLote();
}

void marcas(const QSqlDatabase& db, const PropostaArmazenada& p, const std::function<void()>& gravou) {
    Insercao i(db, "PRODUTO_MARCA", {"COD_PRODUTO", "SEQ", "MARCA"}, p.cabecalho.chave,
               ' ' + AtualizaNoConflito(Esquema::chavePrimaria("PRODUTO_MARCA"), "MARCA"));
    const int codigo = i["COD_PRODUTO"], seq = i["SEQ"], marca = i["MARCA"];
    for (const MarcaArmazenada& m : p.marcas) {
        i->ligaInteiro(codigo, m.codProduto);
        i->ligaInteiro(seq, m.seq);
        i->ligaCampo(marca, m.marca);
        i->executaEmLote();
        gravou();
    }
    i->concluiLote();
}

// Items with 2 and 3 quantity rows give 5, the count told before the quantities are written.
size_t contaQuantidades(const std::vector<ItemArmazenado>& itens) {
    size_t total = 0;
    for (const ItemArmazenado& item : itens)
        total += item.quantidades.size();
    return total;
}

} // namespace

void GravaProposta(const QSqlDatabase& db, const PropostaArmazenada& proposta,
                   const AcompanhaGravacao& acompanha) {
    // A missing inicia is skipped; a part with zero rows is still told.
    const auto inicia = [&](ParteProposta parte, size_t linhas) {
        if (acompanha.inicia)
            acompanha.inicia(parte, int(linhas));
    };
    // A copy, so that gravou can be called in the loops whether or not the caller gave one.
    const std::function<void()> gravou = acompanha.gravou ? acompanha.gravou : [] {};
    // Every insert up to confirma runs inside this Transacao; an Erro from any of them leaves
    // before confirma is reached.
    Transacao transacao(db);
    // The header counts as one row, and gravou reports it right after it is written.
    inicia(ParteProposta::Cabecalho, 1);
    cabecalho(db, proposta.cabecalho);
    gravou();
    // The Itens part counts only items, but the lots are written first, under the same part.
    inicia(ParteProposta::Itens, proposta.itens.size());
    lotes(db, proposta);
    itens(db, proposta, gravou);
    inicia(ParteProposta::Quantidades, contaQuantidades(proposta.itens));
    quantidades(db, proposta, gravou);
    inicia(ParteProposta::Marcas, proposta.marcas.size());
    marcas(db, proposta, gravou);
    // The product texts are written in the same transaction, so they are kept only if the proposal
    // is kept.
    GuardaTextosProposta(db, proposta.cabecalho.chave);
    // Confirmed only after all the parts and the texts have been written.
    transacao.confirma();
}
