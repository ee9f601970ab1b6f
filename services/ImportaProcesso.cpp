/*
 * Imports a process file as an empty proposal of one supplier. `importa` checks the file and the
 * supplier, asks whether to import brands and reads the whole text. Inside `ExecutaImportacao` it
 * then parses the text, sets each item's quota kind and replaces any existing proposal. It writes
 * the proposal through `GravacaoProposta` and, when brands were wanted, adds them to the catalogue
 * before the commit. The two public entry points differ only in how the supplier's document is
 * found.
 */
#include "services/ImportaProcesso.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "core/TipoCota.h"
#include "data/DocumentoFornecedor.h"
#include "data/marcas/CatalogoMarcas.h"
#include "interchange/LeitorProcesso.h"
#include "interchange/LeituraArquivoXml.h"
#include "services/ExecucaoImportacao.h"
#include "services/GravacaoProposta.h"
#include "services/LeituraArquivo.h"
#include "services/ProgressoImportacao.h"
#include "services/TextosImportacao.h"

#include <QFileInfo>

const QString ImportaProcesso::kPerguntaMarcas = QStringLiteral("Deseja importar as marcas do processo?");

namespace {

// Every item's quota kind follows from its quota percentage.
void classificaCotas(std::vector<ItemArmazenado>& itens) {
    for (ItemArmazenado& item : itens)
        item.tipoCota = int(TipoCota(item.cotaProduto.value_or(0)));
}

// The brands the file offers join the catalogue, each unless it is there already.
void acrescentaMarcas(const QSqlDatabase& db, ProgressoImportacao& progresso,
                      const std::vector<QString>& marcas) {
    // The brand step has one progress unit per brand the file offers.
    progresso.mostraPasso(TextosImportacao::kPasso4, int(marcas.size()));
    CatalogoMarcas catalogo(db);
    for (const QString& marca : marcas) {
        catalogo.acrescenta(marca);
        progresso.avanca();
    }
}

} // namespace

ImportaProcesso::ImportaProcesso(const QSqlDatabase& db, Prompter& prompter, ProgressoImportacao& progresso)
    : db_(db), prompter_(prompter), progresso_(progresso) {}

void ImportaProcesso::executa(const QString& arquivo, const QString& fornecedor) {
    // The document lookup by name is deferred into a lambda. Only the emptiness of the name is
    // checked before the file is read.
    importa(arquivo, fornecedor.isEmpty(), [&] { return DocumentoFornecedor(db_, fornecedor); });
}

void ImportaProcesso::executaParaDocumento(const QString& arquivo, const QString& documento) {
    importa(arquivo, documento.isEmpty(), [&] { return documento; });
}

void ImportaProcesso::importa(const QString& arquivo, bool semFornecedor,
                              const std::function<QString()>& documento) {
    progresso_.zeraBarra();
    // A missing file is reported before a missing supplier, and both come before any question is
    // asked.
    if (!QFileInfo(arquivo).isFile())
        GeraErro(TextosImportacao::arquivoNaoEncontrado(arquivo));
    if (semFornecedor)
        GeraErro(QStringLiteral("É Necessário o Preenchimento do Fornecedor!"));
    // The answer is needed before reading, because `LeProcesso` receives it.
    const bool importaMarcas = prompter_.askYesNo(Pergunta::ImportarMarcas, kPerguntaMarcas);
    std::string texto = LeArquivoXml(arquivo);

    ExecutaImportacao(progresso_, prompter_, [&] {
        ProcessoArquivo processo =
            LeOuRecusa(prompter_, [&] { return LeProcesso(std::move(texto), importaMarcas, documento); });
        classificaCotas(processo.proposta.itens);
        GravacaoProposta gravacao(db_, prompter_, progresso_, processo.proposta.cabecalho.chave);
        gravacao.substituiExistente();
        // The brand-row step is turned off here. When brands are wanted, their step is shown by
        // `acrescentaMarcas`, which still runs before `confirma` and so inside the same
        // transaction.
        gravacao.grava(processo.proposta, false);
        if (importaMarcas)
            acrescentaMarcas(db_, progresso_, processo.marcas);
        gravacao.confirma();
    });
}
