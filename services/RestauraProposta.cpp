#include "services/RestauraProposta.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "core/XmlTexto.h"
#include "data/fornecedores/Fornecedores.h"
#include "data/historico/DataPreco.h"
#include "data/marcas/CatalogoMarcas.h"
#include "interchange/LeitorProposta.h"
#include "interchange/LeituraArquivoXml.h"
#include "services/ExecucaoImportacao.h"
#include "services/GravacaoProposta.h"
#include "services/LeituraArquivo.h"
#include "services/ProgressoImportacao.h"
#include "services/TextosImportacao.h"

#include <QFileInfo>
#include <QHash>

const QString RestauraProposta::kPerguntaFornecedor =
    QStringLiteral("Este fornecedor não foi encontrado e será inserido ao cadastro. \r\nDeseja continuar?");

namespace {

// The supplier of the file joins the register when the user agrees; a registered one is kept.
void garanteFornecedor(const QSqlDatabase& db, Prompter& prompter, const Fornecedor& f) {
    if (FornecedorCadastrado(db, f.cpfCnpj))
        return;
    if (!prompter.askYesNo(Pergunta::CadastrarFornecedor, RestauraProposta::kPerguntaFornecedor))
        throw OperacaoAbortada();
    InsereFornecedorDoArquivo(db, f);
}

// An item's brand is its brand rows': the last one listed for its product and Seq.
void marcaItens(PropostaArmazenada& p) {
    QHash<QPair<qint64, int>, QString> marcas;
    for (const MarcaArmazenada& m : p.marcas)
        marcas.insert({m.codProduto, m.seq}, m.marca);
    for (ItemArmazenado& item : p.itens)
        item.marca = marcas.value({item.codProduto, item.seq}, item.marca);
}

// The file keeps no price dates: the prices it brings are remembered from the moment they come in.
void dataPrecos(PropostaArmazenada& p) {
    const QString agora = DataPrecoAgora();
    for (ItemArmazenado& item : p.itens)
        if (item.comPreco())
            p.cabecalho.dataPreco = item.dataPreco = agora;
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
        PropostaArmazenada proposta =
            LeOuRecusa(prompter_, [&] { return LeProposta(std::move(texto), cifra_); });
        GravacaoProposta gravacao(db_, prompter_, progresso_, proposta.cabecalho.chave);
        gravacao.substituiExistente();

        progresso_.mostraPasso(TextosImportacao::kPasso1, 1);
        garanteFornecedor(db_, prompter_, *proposta.fornecedor);
        marcaItens(proposta);
        dataPrecos(proposta);
        gravacao.grava(proposta, true);
        // Every brand of the brand rows joins the catalogue.
        CatalogoMarcas catalogo(db_);
        for (const MarcaArmazenada& m : proposta.marcas)
            catalogo.acrescenta(m.marca);
        gravacao.confirma();
    });
}
