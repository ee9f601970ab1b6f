#include "services/ImportaProcesso.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "core/TipoCota.h"
#include "data/DocumentoFornecedor.h"
#include "interchange/LeitorProcesso.h"
#include "interchange/LeituraArquivoXml.h"
#include "services/ColunasProduto.h"
#include "services/ExecucaoImportacao.h"
#include "services/GravacaoProposta.h"
#include "services/TextosImportacao.h"

#include <QFileInfo>

const QString ImportaProcesso::kPerguntaMarcas = QStringLiteral("Deseja importar as marcas do processo?");

namespace {

void gravaItens(GravacaoProposta& gravacao, ProgressoImportacao& progresso, const ProcessoArquivo& p,
                bool porLote) {
    progresso.mostraPasso(TextosImportacao::kPasso2, int(p.itens.size()));
    ComandoSqlite insere(
        gravacao.banco(),
        QStringLiteral("INSERT INTO LIC_PRODUTO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
                       "SEQ, NRO_LOTE, COD_PRODUTO, DESC_PRODUTO, DET_PRODUTO, UND_DESC, UND_SIGLA, "
                       "QTDE, IP_VLR_REF, COTA_PRODUTO, TIPO_COTA, ITE_SUB_ITEM, IP_TIPO_PROP) "
                       "VALUES (:ANO, :PROCESSO, :COD_MUNICIPIO, :RED_GESTORA, :CPF_CNPJ, :SEQ, "
                       ":NRO_LOTE, :COD_PRODUTO, :DESC_PRODUTO, :DET_PRODUTO, :UND_DESC, "
                       ":UND_SIGLA, :QTDE, :IP_VLR_REF, :COTA_PRODUTO, :TIPO_COTA, :ITE_SUB_ITEM, "
                       ":IP_TIPO_PROP)"));
    gravacao.chave().liga(insere);
    ColunasProduto produto(insere);
    const int qtde = insere.parametro(":QTDE"), vlrRef = insere.parametro(":IP_VLR_REF"),
              cota = insere.parametro(":COTA_PRODUTO"), tipo = insere.parametro(":TIPO_COTA"),
              subItem = insere.parametro(":ITE_SUB_ITEM"), tipoProp = insere.parametro(":IP_TIPO_PROP");
    for (const ItemProcesso& item : p.itens) {
        if (porLote) {
            const LoteArmazenado& lote = p.lotes[size_t(item.lote)];
            gravacao.garanteLote(lote, false);
            produto.liga(insere, item, lote.nroLote, item.iteSubItem);
            insere.ligaNulo(tipoProp);
        } else {
            produto.liga(insere, item, 0, item.iteSubItem);
            insere.ligaInteiro(tipoProp, item.tipoProposta);
        }
        const double cotaProduto = item.cotaProd.value_or(0);
        insere.ligaReal(qtde, item.quantidadeTotal);
        insere.ligaReal(vlrRef, item.valorReferencia);
        insere.ligaReal(cota, cotaProduto);
        insere.ligaInteiro(tipo, int(TipoCota(cotaProduto)));
        insere.ligaCampo(subItem, item.iteSubItem);
        insere.executa();
        progresso.avanca();
    }
}

void gravaMarcas(GravacaoProposta& gravacao, ProgressoImportacao& progresso,
                 const std::vector<QString>& marcas) {
    progresso.mostraPasso(TextosImportacao::kPasso4, int(marcas.size()));
    ComandoSqlite procura(gravacao.banco(),
                          QStringLiteral("SELECT MAR_A_DES FROM COMMARCA WHERE MAR_A_DES = :MARCA"));
    ComandoSqlite insere(gravacao.banco(),
                         QStringLiteral("INSERT INTO COMMARCA (MAR_A_DES) VALUES (:MARCA)"));
    const int marcaProcura = procura.parametro(":MARCA"), marcaInsere = insere.parametro(":MARCA");
    for (const QString& marca : marcas) {
        if (!marca.isEmpty()) {
            procura.ligaTexto(marcaProcura, marca);
            const bool existe = procura.proximo();
            procura.reinicia();
            if (!existe) {
                insere.ligaTexto(marcaInsere, marca);
                // The same brand under another spelling of its letters is already in the catalogue.
                insere.executaIgnorandoChaveDuplicada();
            }
        }
        progresso.avanca();
    }
}

} // namespace

ImportaProcesso::ImportaProcesso(const QSqlDatabase& db, Prompter& prompter, ProgressoImportacao& progresso)
    : db_(db), prompter_(prompter), progresso_(progresso) {}

void ImportaProcesso::executa(const QString& arquivo, const QString& fornecedor) {
    importa(arquivo, fornecedor.isEmpty(), [&] { return DocumentoFornecedor(db_, fornecedor); });
}

void ImportaProcesso::executaParaDocumento(const QString& arquivo, const QString& documento) {
    importa(arquivo, documento.isEmpty(), [&] { return documento; });
}

void ImportaProcesso::importa(const QString& arquivo, bool semFornecedor,
                              const std::function<QString()>& documento) {
    progresso_.zeraBarra();
    if (!QFileInfo(arquivo).isFile())
        GeraErro(TextosImportacao::arquivoNaoEncontrado(arquivo));
    if (semFornecedor)
        GeraErro(QStringLiteral("É Necessário o Preenchimento do Fornecedor!"));
    const bool importaMarcas = prompter_.askYesNo(Pergunta::ImportarMarcas, kPerguntaMarcas);
    std::string texto = LeArquivoXml(arquivo);

    ExecutaImportacao(progresso_, prompter_, [&] {
        const ProcessoArquivo processo = LeProcesso(std::move(texto), importaMarcas, prompter_, documento);
        const DadosGeraisArquivo& d = processo.dadosGerais;
        GravacaoProposta gravacao(db_, prompter_, progresso_,
                                  {d.anoProcesso, d.numProcesso, d.municipio, d.codEntidade, d.documento});
        gravacao.substituiExistente();

        progresso_.mostraPasso(TextosImportacao::kPasso1, 1);
        gravacao.gravaCabecalho(d, std::nullopt);
        progresso_.avanca();

        if (d.tipoInformacao == QLatin1String("LOTE") || d.tipoInformacao == QLatin1String("ITEM"))
            gravaItens(gravacao, progresso_, processo, d.tipoInformacao == QLatin1String("LOTE"));
        gravacao.gravaQuantidades(processo.itens, processo.quantidades);
        if (importaMarcas)
            gravaMarcas(gravacao, progresso_, processo.marcas);
        gravacao.confirma();
    });
}
