#include "BaseImportacao.h"

#include "core/Erro.h"
#include "core/VersaoArquivo.h"
#include "data/ConexaoBanco.h"
#include "services/ImportaProcesso.h"
#include "services/RestauraProposta.h"
#include "services/TextosImportacao.h"
#include "support/ArquivoPropostaTeste.h"

#include <QFile>

using Kind = ScriptedPrompter::Kind;

namespace {

QByteArray bytes(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Recusa {
    const char* nome;
    const char* arquivo; // under processos/recusados, or a proposal file written by `proposta`
    std::function<QByteArray()> proposta;       // set for the restore cases
    QString mensagem;                           // what the operation ends with
    std::optional<ScriptedPrompter::Box> caixa; // the box shown by the refusal itself
};

const QString kFalha = TextosImportacao::kFalhaPrefixo;
const QString kAbortada = QStringLiteral("Operação abortada");

PropostaTeste comCabecalho(const QString& nome, const QString& valor) {
    PropostaTeste p = PropostaItensExemplo();
    DefineCampo(p.dadosGerais, nome, valor);
    return p;
}

std::vector<Recusa> recusas() {
    return {
        {"vazio", "vazio.xml", {}, kFalha + "Unexpected end of data", {}},
        // The path shows the values read so far: the line breaks between the elements.
        {"truncado",
         "truncado.xml",
         {},
         kFalha + "No ending tag for Produto: =.Licitacao=\r\n  \r\n  .DadosItens=\r\n    "
                  ".ProdutosLicitacao=\r\n      .Produto=",
         {}},
        {"nao_xml", "nao_xml.xml", {}, kFalha + "Missing element", {}},
        {"binario", "binario.xml", {}, kFalha + "Missing element", {}},
        {"raiz_errada", "raiz_errada.xml", {}, kAbortada, {{Kind::Error, "Arquivo Inválido!"}}},
        {"tipoxml_errado",
         "tipoxml_errado.xml",
         {},
         kAbortada,
         {{Kind::Error, "Este documento XML não é referente a um processo!"}}},
        {"vappmin_antigo", "vappmin_antigo.xml", {}, kAbortada, {{Kind::Warning, kAvisoVersaoIncompativel}}},
        {"sem_vapp", "sem_vapp.xml", {}, kAbortada, {{Kind::Warning, kAvisoVersaoIncompativel}}},
        {"numero_invalido",
         "numero_invalido.xml",
         {},
         kFalha + "'1,234,5' não é um valor de ponto flutuante válido",
         {}},
        {"data_invalida", "data_invalida.xml", {}, kFalha + "Valor inválido para o campo 'DataGeracao'", {}},
        {"atributo_produtos",
         "atributo_produtos.xml",
         {},
         kFalha + "'' não é um valor de ponto flutuante válido",
         {}},
        {"restauracao_valor_simples",
         nullptr,
         [] { return EscreveProposta(PropostaItensExemplo(), false); },
         kFalha + "'$CO' não é um valor inteiro válido",
         {}},
        {"restauracao_de_processo",
         nullptr,
         [] { return bytes(QStringLiteral(OFERTIX_TEST_DATA "/processos/processo_item.xml")); },
         kAbortada,
         {{Kind::Warning, kAvisoVersaoIncompativel}}},
        {"restauracao_tipoxml_errado",
         nullptr,
         [] { return EscreveProposta(comCabecalho("TipoXML", "PROCESSO")); },
         kAbortada,
         {{Kind::Error, "Este documento XML não é referente a uma proposta!"}}},
        {"restauracao_vappmin_antigo",
         nullptr,
         [] { return EscreveProposta(comCabecalho("vAPPMin", "OFTX1.00.31")); },
         kAbortada,
         {{Kind::Warning, kAvisoVersaoIncompativel}}},
        {"restauracao_data_invalida",
         nullptr,
         [] { return EscreveProposta(comCabecalho("DataGeracao", "2024-03-15")); },
         kFalha + "'2024-03-15' não é uma data e hora válida",
         {}},
    };
}

} // namespace

// Every refused file leaves the database file exactly as it was, replaced proposal included.
class ArquivosRecusadosTest : public BaseImportacao, public ::testing::WithParamInterface<Recusa> {
protected:
    void SetUp() override {
        BaseImportacao::SetUp();
        // An existing proposal for the same process and supplier as every file below.
        prompter_.answer({true});
        ASSERT_EQ(importa(processo("processo_item.xml"), kNomeA), "");
        executa("UPDATE LIC_PRODUTO SET VLR_UNT = 3 WHERE SEQ = 2");
        executa("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO) VALUES ('12345678000196', 'OUTRO', 2)");
        BancoOfertix().close();
        antes_ = bytes(arquivoBanco());
        ASSERT_FALSE(antes_.isEmpty());
        BancoOfertix().open();
    }

    void confereIntacto() {
        BancoOfertix().close();
        EXPECT_EQ(bytes(arquivoBanco()), antes_);
        BancoOfertix().open();
    }

    QByteArray antes_;
};

TEST_P(ArquivosRecusadosTest, RefusedWithItsMessageAndNothingChanges) {
    const Recusa& r = GetParam();
    const size_t caixasAntes = prompter_.boxes().size();
    QString obtida;
    if (r.proposta) {
        GravaArquivo(caminho("proposta.xml"), r.proposta());
        obtida = restaura(caminho("proposta.xml"));
    } else {
        prompter_.answer({true});
        obtida = importa(processo(QStringLiteral("recusados/") + r.arquivo), kNomeA);
    }
    EXPECT_EQ(obtida, r.mensagem);
    std::vector<ScriptedPrompter::Box> caixas(prompter_.boxes().begin() + long(caixasAntes),
                                              prompter_.boxes().end());
    if (!r.proposta)
        caixas.erase(caixas.begin()); // the brand question
    if (r.caixa) {
        ASSERT_EQ(caixas.size(), 1u);
        EXPECT_EQ(caixas[0].kind, r.caixa->kind);
        EXPECT_EQ(caixas[0].text, r.caixa->text);
    } else {
        EXPECT_TRUE(caixas.empty());
    }
    EXPECT_EQ(passos_.back(), "");
    confereIntacto();
}

INSTANTIATE_TEST_SUITE_P(Tabela, ArquivosRecusadosTest, ::testing::ValuesIn(recusas()),
                         [](const auto& info) { return std::string(info.param.nome); });

// A failure in the middle of the writing phase, after the old proposal was already deleted.
TEST_F(ArquivosRecusadosTest, FailureWhileWritingRollsEverythingBack) {
    aoMudar_ = [](const QString& passo) {
        if (passo == TextosImportacao::kPasso3)
            throw Erro("falha simulada");
    };
    prompter_.answer({true, true});
    EXPECT_EQ(importa(processo("processo_item.xml"), kNomeA), kFalha + "falha simulada");
    confereIntacto();

    GravaArquivo(caminho("proposta.xml"), EscreveProposta(PropostaItensExemplo()));
    prompter_.answer({true});
    EXPECT_EQ(restaura(caminho("proposta.xml")), kFalha + "falha simulada");
    confereIntacto();
}

// Refusing to register the file's supplier after agreeing to replace the proposal keeps it.
TEST_F(ArquivosRecusadosTest, UnknownSupplierAnsweredNoKeepsTheOldProposal) {
    PropostaTeste p = PropostaItensExemplo();
    DefineCampo(p.fornecedor, "CPF_CNPJ", "11222333000181");
    // The rows take the file's Documento (supplier A's proposal); the supplier block names
    // another, unregistered document.
    GravaArquivo(caminho("proposta.xml"), EscreveProposta(p));
    prompter_.answer({true, false});
    EXPECT_EQ(restaura(caminho("proposta.xml")), kAbortada);
    EXPECT_EQ(prompter_.boxes().back().kind, Kind::YesNo);
    EXPECT_EQ(prompter_.boxes().back().text, RestauraProposta::kPerguntaFornecedor);
    confereIntacto();
}
