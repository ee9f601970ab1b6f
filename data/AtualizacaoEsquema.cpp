#include "data/AtualizacaoEsquema.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "data/ComandoSql.h"
#include "data/Dialeto.h"
#include "data/Esquema.h"
#include "data/MigracaoDados.h"
#include "data/OfertixLib.h"
#include "data/RecriaTabela.h"
#include "data/Transacao.h"
#include "data/historico/TextosProduto.h"

#include <functional>

namespace {

const QString kQuebraLinha = QStringLiteral("\r\n");
const QString kCriado = QStringLiteral("Novo campo criado com sucesso: ");

} // namespace

// A column added with its initial value and announced with its message.
struct NovoCampo {
    QString tabela;
    QString campo;
    int tipo;
    int tamanho;
    int precisao;
    int escala;
    QString valorInicial;
    QString mensagem;
};

namespace {

NovoCampo smallint(const QString& tabela, const QString& campo, const QString& fim = " ") {
    return {tabela, campo, kSmallint, 0, 0, 0, "0", kCriado + campo + fim};
}

NovoCampo numeric(const QString& tabela, const QString& campo, const QString& fim = " ") {
    return {tabela, campo, kNumeric, 0, 15, 2, "0", kCriado + campo + fim};
}

} // namespace

void AtualizacaoEsquema::executa() {
    AtualizaCampos();
    CriaIndices();
    CriaTabelas();
    AjustaTamanhoCampos();
    CriaIndiceQuantidades();
    CriaMemoriaPrecos();
}

// The quantity table may have only just been created by the conversion.
void AtualizacaoEsquema::CriaIndiceQuantidades() {
    if (lib_.TabelaExiste("LIC_PRODUTO_QTDE"))
        lib_.IncluiIndice("LIC_PRODUTO_QTDE", 0,
                          "ANO;PROCESSO;COD_MUNICIPIO;RED_GESTORA;CPF_CNPJ;SEQ;COD_PRODUTO", "Proposta");
}

void AtualizacaoEsquema::incluiCampo(const NovoCampo& c) {
    if (lib_.CampoExiste(c.tabela, c.campo))
        return;
    if (lib_.IncluiCampo(c.tabela, c.campo, c.tipo, c.tamanho, c.precisao, c.escala, c.valorInicial))
        prompter_.info(c.mensagem);
}

void AtualizacaoEsquema::AtualizaCampos() {
    const std::vector<std::function<void()>> passos{
        [&] {
            incluiCampo(
                {"FORNECEDOR", "IMP_ASSINATURA", kBoolean, 0, 0, 0, "False", kCriado + "IMP_ASSINATURA "});
        },
        [&] { incluiCampo(smallint("LICITACAO", "LIC_S_DIFER")); },
        [&] { incluiCampo(numeric("LIC_PRODUTO", "COTA_PRODUTO")); },
        [&] {
            incluiCampo(
                {"LIC_PRODUTO", "ITE_SUB_ITEM", kVarchar, 10, 0, 0, "NULL", kCriado + "ITE_SUB_ITEM "});
        },
        [&] { incluiCampo(numeric("LIC_PRODUTO", "IP_VLR_REF")); },
        [&] { incluiCampo(numeric("LIC_PRODUTO", "ITE_PERC_DESC")); },
        [&] { incluiCampo(numeric("LOTE", "LOT_VLR_REF", "")); },
        [&] { incluiCampo(smallint("LICITACAO", "LIC_MAIOR_DESCONTO")); },
        [&] { incluiCampo(smallint("LICITACAO", "LIC_TP_OBJ")); },
        [&] { incluiCampo(smallint("LOTE", "LOT_TIPO_PROP")); },
        [&] { incluiCampo(smallint("LIC_PRODUTO", "IP_TIPO_PROP")); },
        [&] {
            incluiCampo({"LIC_PRODUTO", "COD_GGREM", kVarchar, 15, 0, 0, "0", kCriado + "COD_GGREM "});
        },
        [&] { alteraChaveMarcas(); },
        [&] { criaTipoCota(); },
        [&] { migraMarcas(); },
        [&] { incluiCampo(smallint("LOTE", "LOT_TIPO_COTA")); },
        [&] { incluiCampo(numeric("LOTE", "LOT_VLR_READEQUA", "")); },
        [&] { incluiCampo(numeric("LOTE", "LOT_VLR_READEQ_NEW", "")); },
        [&] { incluiCampo(smallint("LICITACAO", "READEQUA_EXPORTADA", "")); },
        [&] { incluiCampo(smallint("LICITACAO", "ENVIAR_VLRREF")); },
        // A price saved before its date was kept takes the date its process was generated; the
        // proposal's latest price date follows from its items'.
        [&] {
            incluiDataPreco(
                "LIC_PRODUTO",
                "CASE WHEN VLR_UNT > 0 THEN (SELECT l.DATA_GERACAO FROM LICITACAO l "
                "WHERE l.ANO = LIC_PRODUTO.ANO AND l.PROCESSO = LIC_PRODUTO.PROCESSO "
                "AND l.COD_MUNICIPIO = LIC_PRODUTO.COD_MUNICIPIO "
                "AND l.RED_GESTORA = LIC_PRODUTO.RED_GESTORA AND l.CPF_CNPJ = LIC_PRODUTO.CPF_CNPJ) END");
        },
        [&] { incluiDataPreco("LICITACAO", "DATA_GERACAO"); },
        // An older proposal's last export is not known; its last change is taken as its latest price.
        [&] { incluiMarcaTempo("LICITACAO", "DATA_EXPORTACAO", "NULL"); },
        [&] { incluiMarcaTempo("LICITACAO", "DATA_ALTERACAO", "DATA_PRECO"); },
        // Bookkeeping too: a proposal written before has none, and the next import or restore of it
        // gives it one.
        [&] {
            if (!lib_.CampoExiste("LICITACAO", "CARGA"))
                lib_.IncluiCampo("LICITACAO", "CARGA", kVarchar, 36, 0, 0, "NULL");
        },
    };
    for (const auto& passo : passos)
        passo();
}

void AtualizacaoEsquema::incluiDataPreco(const QString& tabela, const QString& valorInicial) {
    incluiMarcaTempo(tabela, "DATA_PRECO", valorInicial);
}

// The dates are the program's own bookkeeping, added without a word to the user.
void AtualizacaoEsquema::incluiMarcaTempo(const QString& tabela, const QString& campo,
                                          const QString& valorInicial) {
    if (!lib_.CampoExiste(tabela, campo))
        lib_.IncluiCampo(tabela, campo, kTimestamp, 0, 0, 0, valorInicial);
}

// The brand table was keyed by product and brand; it becomes keyed by item (SEQ added), with the
// columns ending in the order SEQ, MARCA.
void AtualizacaoEsquema::alteraChaveMarcas() {
    const QString t = QStringLiteral("PRODUTO_MARCA");
    if (lib_.CampoExiste(t, "SEQ"))
        return;
    bool chaveCriada = false;
    try {
        Transacao transacao(lib_.banco());
        lib_.ExcluiChavePrimaria(t);
        lib_.IncluiCampo(t, "MARCA_OLD", kVarchar, 40, 0, 0, "NULL");
        CopiaColuna(lib_.banco(), t, "MARCA", "MARCA_OLD");
        lib_.ExcluiCampo(t, "MARCA");
        lib_.IncluiCampo(t, "SEQ", kSmallint, 0, 0, 0, "0");
        lib_.IncluiCampo(t, "MARCA", kVarchar, 40, 0, 0, "NULL");
        CopiaColuna(lib_.banco(), t, "MARCA_OLD", "MARCA");
        lib_.ExcluiCampo(t, "MARCA_OLD");
        chaveCriada = lib_.IncluiIndice(
            t, kIndicePrimario, "ANO;PROCESSO;COD_MUNICIPIO;RED_GESTORA;CPF_CNPJ;COD_PRODUTO;SEQ", "");
        transacao.confirma();
    } catch (const Erro& e) {
        GeraErro("Erro ao criar campo: PRODUTO_MARCA.SEQ. Erro:" + e.mensagem());
    }
    if (chaveCriada)
        prompter_.info("Novo campo criado com sucesso: PRODUTO_MARCA.SEQ " + kQuebraLinha +
                       "Alteração de Primary Key Realizada com Sucesso.");
}

void AtualizacaoEsquema::criaTipoCota() {
    if (lib_.CampoExiste("LIC_PRODUTO", "TIPO_COTA"))
        return;
    try {
        Transacao transacao(lib_.banco());
        const bool criado = lib_.IncluiCampo("LIC_PRODUTO", "TIPO_COTA", kSmallint, 0, 0, 0, "0");
        DerivaTipoCota(lib_.banco());
        transacao.confirma();
        // Announced only once it is kept: a failed derivation takes the new column back.
        if (criado)
            prompter_.info(kCriado + "TIPO_COTA ");
    } catch (const Erro& e) {
        GeraErro("Erro ao criar campo TIPO_COTA. Erro:" + e.mensagem());
    }
}

void AtualizacaoEsquema::migraMarcas() {
    if (lib_.CampoExiste("C_VERSAO", "CV000001"))
        return;
    try {
        Transacao transacao(lib_.banco());
        MigraMarcas(lib_.banco());
        // The new column is the marker that keeps the migration from running again.
        lib_.IncluiCampo("C_VERSAO", "CV000001", kSmallint, 0, 0, 0, "0");
        transacao.confirma();
    } catch (const Erro& e) {
        GeraErro("CV000001 - Erro ao Atualizar as Marcas dos Produtos. Erro:" + e.mensagem());
    }
    prompter_.info("CV000001 - Atualização das Marcas dos Produtos Realizadas com Sucesso.");
}

void AtualizacaoEsquema::CriaIndices() {
    lib_.IncluiIndice("LIC_PRODUTO", 0, "ANO;PROCESSO;COD_MUNICIPIO;RED_GESTORA;CPF_CNPJ;SEQ;ITE_SUB_ITEM",
                      "Sequencia1");

    // Older installations keyed the items without the sub-item, which would refuse a process
    // listing two sub-items of one item.
    if (lib_.TabelaExiste("LIC_PRODUTO") && lib_.CampoExiste("LIC_PRODUTO", "ITE_SUB_ITEM") &&
        !ChavePrimaria(lib_.banco(), "LIC_PRODUTO").contains("ITE_SUB_ITEM"))
        lib_.TrocaChavePrimaria("LIC_PRODUTO",
                                "SEQ;ANO;PROCESSO;COD_MUNICIPIO;RED_GESTORA;CPF_CNPJ;COD_PRODUTO;"
                                "ITE_SUB_ITEM");
}

void AtualizacaoEsquema::CriaTabelas() {
    if (!lib_.TabelaExiste("READEQUA_PROD_LOTE"))
        lib_.ExecutaSQL(Esquema::criaTabela(lib_.banco().driver()->dbmsType(), "READEQUA_PROD_LOTE"));
    if (lib_.TabelaExiste("LIC_PRODUTO_QTDE"))
        return;
    prompter_.warning("Atenção! O sistema poderá ficar lento por alguns minutos!" + kQuebraLinha +
                      "Será realizada a conversão de algumas informações.");
    try {
        // The table and its lines come together: a conversion that fails leaves no half-filled
        // table behind, and runs again at the next start.
        Transacao transacao(lib_.banco());
        lib_.ExecutaSQL(Esquema::criaTabela(lib_.banco().driver()->dbmsType(), "LIC_PRODUTO_QTDE"));
        MigraQuantidades(lib_.banco());
        transacao.confirma();
    } catch (const Erro&) {
        prompter_.info("Não foi possível executar a conversão.");
        return;
    }
    prompter_.info("Conversão realizada com sucesso!");
}

void AtualizacaoEsquema::AjustaTamanhoCampos() {
    if (lib_.CampoExiste("LIC_PRODUTO", "DESC_PRODUTO") &&
        lib_.TamanhoCampo("LIC_PRODUTO", "DESC_PRODUTO") != 250 &&
        lib_.RedimensionaCampo("LIC_PRODUTO", "DESC_PRODUTO"))
        prompter_.info("Tamanho do campo alterado com sucesso: DESC_PRODUTO");
}

void AtualizacaoEsquema::CriaMemoriaPrecos() {
    const QString textos = QStringLiteral("TEXTO_PRODUTO");
    if (!lib_.TabelaExiste(textos)) {
        try {
            Transacao transacao(lib_.banco());
            QStringList comandos{Esquema::criaTabela(lib_.banco().driver()->dbmsType(), textos)};
            for (const DefinicaoIndice& i : Esquema::indicesMemoriaPrecos())
                if (i.tabela == textos)
                    comandos << Esquema::criaIndice(lib_.banco().driver()->dbmsType(), i);
            comandos << CriaIndiceTextos(lib_.banco().driver()->dbmsType());
            for (const QString& comando : comandos)
                ComandoSql(lib_.banco(), comando).executa();
            GuardaTextosItens(lib_.banco());
            transacao.confirma();
        } catch (const Erro& e) {
            GeraErro("Erro ao criar a memória de preços. Erro:" + e.mensagem());
        }
    }
    for (const DefinicaoIndice& i : Esquema::indicesMemoriaPrecos())
        lib_.IncluiIndice(i.tabela, i.opcoes, i.colunas.join(';'), i.nome);
}
