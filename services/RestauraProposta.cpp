#include "services/RestauraProposta.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "core/VersaoArquivo.h"
#include "core/XmlTexto.h"
#include "interchange/LeitorProposta.h"
#include "interchange/LeituraArquivoXml.h"
#include "services/ColunasProduto.h"
#include "services/ExecucaoImportacao.h"
#include "services/GravacaoProposta.h"
#include "services/TextosImportacao.h"

#include <QFileInfo>

const QString RestauraProposta::kPerguntaFornecedor =
    QStringLiteral("Este fornecedor não foi encontrado e será inserido ao cadastro. \r\nDeseja continuar?");

namespace {

// The supplier of the file joins the register when the user agrees; a registered one is kept.
void garanteFornecedor(GravacaoProposta& gravacao, Prompter& prompter, const Fornecedor& f) {
    ComandoSqlite procura(
        gravacao.banco(),
        QStringLiteral("SELECT 1 FROM FORNECEDOR WHERE CPF_CNPJ = :CPF_CNPJ COLLATE NOCASE"));
    procura.ligaTexto(procura.parametro(":CPF_CNPJ"), f.cpfCnpj);
    const bool existe = procura.proximo();
    procura.reinicia();
    if (existe)
        return;
    if (!prompter.askYesNo(Pergunta::CadastrarFornecedor, RestauraProposta::kPerguntaFornecedor))
        throw OperacaoAbortada();
    ComandoSqlite insere(
        gravacao.banco(),
        QStringLiteral("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, NOMEFANSTASIA, ENDERECO, COMPLEMENTO, "
                       "BAIRRO, CEP, CIDADE, RG_IE, FONE, EMAIL, TIPO, SITE, TIPO_FORNECEDOR, "
                       "TIMBRE_SUPERIOR, TIMBRE_INFERIOR) VALUES (:CPF_CNPJ, :NOME, "
                       ":NOMEFANSTASIA, :ENDERECO, :COMPLEMENTO, :BAIRRO, :CEP, :CIDADE, :RG_IE, "
                       ":FONE, :EMAIL, :TIPO, :SITE, :TIPO_FORNECEDOR, :TIMBRE_SUPERIOR, "
                       ":TIMBRE_INFERIOR)"));
    insere.ligaTexto(insere.parametro(":CPF_CNPJ"), f.cpfCnpj);
    insere.ligaCampo(insere.parametro(":NOME"), f.nome);
    insere.ligaCampo(insere.parametro(":NOMEFANSTASIA"), f.nomeFantasia);
    insere.ligaCampo(insere.parametro(":ENDERECO"), f.endereco);
    insere.ligaCampo(insere.parametro(":COMPLEMENTO"), f.complemento);
    insere.ligaCampo(insere.parametro(":BAIRRO"), f.bairro);
    insere.ligaCampo(insere.parametro(":CEP"), f.cep);
    insere.ligaCampo(insere.parametro(":CIDADE"), f.cidade);
    insere.ligaCampo(insere.parametro(":RG_IE"), f.rgIe);
    insere.ligaCampo(insere.parametro(":FONE"), f.fone);
    insere.ligaCampo(insere.parametro(":EMAIL"), f.email);
    insere.ligaInteiro(insere.parametro(":TIPO"), f.tipo);
    insere.ligaCampo(insere.parametro(":SITE"), f.site);
    insere.ligaCampo(insere.parametro(":TIPO_FORNECEDOR"), f.tipoFornecedor);
    insere.ligaInteiro(insere.parametro(":TIMBRE_SUPERIOR"), f.timbreSuperior);
    insere.ligaInteiro(insere.parametro(":TIMBRE_INFERIOR"), f.timbreInferior);
    insere.executa();
}

// A unit price of 0 is no price.
std::optional<double> precoInformado(const std::optional<double>& preco) {
    if (preco && *preco != 0)
        return preco;
    return std::nullopt;
}

void gravaItens(GravacaoProposta& gravacao, ProgressoImportacao& progresso, const PropostaArquivo& p,
                bool porLote) {
    progresso.mostraPasso(TextosImportacao::kPasso2, int(p.itens.size()));
    ComandoSqlite insere(
        gravacao.banco(),
        QStringLiteral("INSERT INTO LIC_PRODUTO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
                       "NRO_LOTE, SEQ, COD_PRODUTO, DESC_PRODUTO, DET_PRODUTO, VLR_UNT, UND_DESC, "
                       "UND_SIGLA, QTDE, COTA_PRODUTO, ITE_SUB_ITEM, IP_VLR_REF, ITE_PERC_DESC, "
                       "COD_GGREM) VALUES (:ANO, :PROCESSO, :COD_MUNICIPIO, :RED_GESTORA, "
                       ":CPF_CNPJ, :NRO_LOTE, :SEQ, :COD_PRODUTO, :DESC_PRODUTO, :DET_PRODUTO, "
                       ":VLR_UNT, :UND_DESC, :UND_SIGLA, :QTDE, :COTA_PRODUTO, :ITE_SUB_ITEM, "
                       ":IP_VLR_REF, :ITE_PERC_DESC, :COD_GGREM)"));
    gravacao.chave().liga(insere);
    ColunasProduto produto(insere);
    const int vlrUnt = insere.parametro(":VLR_UNT"), qtde = insere.parametro(":QTDE"),
              cota = insere.parametro(":COTA_PRODUTO"), subItem = insere.parametro(":ITE_SUB_ITEM"),
              vlrRef = insere.parametro(":IP_VLR_REF"), percDesc = insere.parametro(":ITE_PERC_DESC"),
              ggrem = insere.parametro(":COD_GGREM");
    for (const ItemProposta& item : p.itens) {
        if (porLote) {
            // Quotas, sub-items, reference values and discounts are not carried per item of a lot.
            const LoteArmazenado& lote = p.lotes[size_t(item.lote)];
            gravacao.garanteLote(lote, true);
            produto.liga(insere, item, lote.nroLote, QString());
            insere.ligaNulo(cota);
            insere.ligaNulo(subItem);
            insere.ligaNulo(vlrRef);
            insere.ligaNulo(percDesc);
        } else {
            produto.liga(insere, item, 0, item.iteSubItem);
            insere.ligaReal(cota, item.cotaProd.value_or(0));
            insere.ligaCampo(subItem, item.iteSubItem);
            insere.ligaReal(vlrRef, item.valorReferencia);
            insere.ligaReal(percDesc, item.percentualDesconto);
        }
        insere.ligaReal(vlrUnt, precoInformado(item.vlrUnitario));
        insere.ligaReal(qtde, item.quantidadeTotal);
        insere.ligaCampo(ggrem, item.codGGRem);
        insere.executa();
        progresso.avanca();
    }
}

// Every brand row of the file: the brand joins the catalogue when missing, the item gets the
// row and takes the brand into its own MARCA. The table holds one row per item, so when the
// file lists several brands for one item the last one stays, in the row and in the item.
void gravaMarcas(GravacaoProposta& gravacao, ProgressoImportacao& progresso,
                 const std::vector<MarcaProposta>& marcas) {
    progresso.mostraPasso(TextosImportacao::kPasso4, int(marcas.size()));
    ComandoSqlite procura(gravacao.banco(), QStringLiteral("SELECT MAR_A_DES \n"
                                                           "   FROM COMMARCA \n"
                                                           "WHERE MAR_A_DES = :MARCA"));
    ComandoSqlite catalogo(gravacao.banco(),
                           QStringLiteral("INSERT INTO COMMARCA (MAR_A_DES) VALUES (:MARCA)"));
    ComandoSqlite linha(
        gravacao.banco(),
        QStringLiteral("INSERT INTO PRODUTO_MARCA (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, "
                       "CPF_CNPJ, COD_PRODUTO, SEQ, MARCA) VALUES (:ANO, :PROCESSO, :COD_MUNICIPIO, "
                       ":RED_GESTORA, :CPF_CNPJ, :COD_PRODUTO, :SEQ, :MARCA) "
                       "ON CONFLICT DO UPDATE SET MARCA = excluded.MARCA"));
    ComandoSqlite item(
        gravacao.banco(),
        QStringLiteral("UPDATE LIC_PRODUTO                       SET MARCA         = :MARCA          "
                       "WHERE ANO           = :ANO              AND PROCESSO      = :PROCESSO         "
                       "AND COD_MUNICIPIO = :COD_MUNICIPIO    AND RED_GESTORA   = :RED_GESTORA      "
                       "AND CPF_CNPJ      = :CPF_CNPJ         AND COD_PRODUTO   = :COD_PRODUTO      "
                       "AND SEQ           = :SEQ           "));
    gravacao.chave().liga(linha);
    gravacao.chave().liga(item);
    for (const MarcaProposta& m : marcas) {
        if (!m.marca.isEmpty()) {
            procura.ligaTexto(procura.parametro(":MARCA"), m.marca);
            const bool existe = procura.proximo();
            procura.reinicia();
            if (!existe) {
                catalogo.ligaTexto(catalogo.parametro(":MARCA"), m.marca);
                catalogo.executa();
            }
        }
        for (ComandoSqlite* instrucao : {&linha, &item}) {
            instrucao->ligaReal(instrucao->parametro(":COD_PRODUTO"), m.codProduto);
            instrucao->ligaInteiro(instrucao->parametro(":SEQ"), m.seq);
            instrucao->ligaCampo(instrucao->parametro(":MARCA"), m.marca);
            instrucao->executa();
        }
        progresso.avanca();
    }
}

} // namespace

RestauraProposta::RestauraProposta(const QSqlDatabase& db, const FieldCipher& cifra, Prompter& prompter,
                                   ProgressoImportacao& progresso)
    : db_(db), cifra_(cifra), prompter_(prompter), progresso_(progresso) {}

void RestauraProposta::executa(const QString& arquivo) {
    progresso_.zeraBarra();
    if (!QFileInfo(arquivo).isFile())
        GeraErro(TextosImportacao::arquivoNaoEncontrado(arquivo));
    // Named entities are decoded in the whole text before it is parsed.
    std::string texto = DecodeEntities(QByteArray::fromStdString(LeArquivoXml(arquivo))).toStdString();

    ExecutaImportacao(progresso_, prompter_, [&] {
        const PropostaArquivo proposta = LeProposta(std::move(texto), cifra_, prompter_);
        const DadosGeraisArquivo& d = proposta.dadosGerais;
        GravacaoProposta gravacao(db_, prompter_, progresso_,
                                  {d.anoProcesso, d.numProcesso, d.municipio, d.codEntidade, d.documento});
        gravacao.substituiExistente();

        progresso_.mostraPasso(TextosImportacao::kPasso1, 1);
        garanteFornecedor(gravacao, prompter_, proposta.fornecedor);
        gravacao.gravaCabecalho(d, NumeroVersao(d.vAPP));
        progresso_.avanca();

        if (d.tipoInformacao == QLatin1String("LOTE") || d.tipoInformacao == QLatin1String("ITEM"))
            gravaItens(gravacao, progresso_, proposta, d.tipoInformacao == QLatin1String("LOTE"));
        gravacao.gravaQuantidades(proposta.itens, proposta.quantidades);
        gravaMarcas(gravacao, progresso_, proposta.marcas);
        gravacao.confirma();
    });
}
