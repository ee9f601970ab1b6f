#include "BaseImportacao.h"

#include "core/Erro.h"
#include "data/ConexaoBanco.h"
#include "services/ImportaProcesso.h"
#include "services/RestauraProposta.h"
#include "services/TextosImportacao.h"
#include "support/ArquivoPropostaTeste.h"

using Kind = ScriptedPrompter::Kind;

namespace {

// A refused file: a fixture under processos/recusados, or bytes written by `gera`.
struct Recusa {
    const char* nome;
    const char* arquivo;                        // the fixture, or nullptr when `gera` writes the file
    std::function<QByteArray()> gera;           // the file's bytes
    QString mensagem;                           // what the operation ends with
    std::optional<ScriptedPrompter::Box> caixa; // the box shown by the refusal itself
    bool restauracao = false;                   // a proposal given to the restore; else a process import
};

// The item process with its second item under the first one's key, for another process number
// (so that no proposal is replaced first): refused while writing, after the reading went well.
QByteArray chaveRepetida() {
    QByteArray texto = Bytes(Fixture("processos/processo_item.xml"));
    return texto.replace("<Seq>2</Seq>", "<Seq>1</Seq>")
        .replace("<CodigoProd>1002</CodigoProd>", "<CodigoProd>1001</CodigoProd>")
        .replace("<NumProcesso>15/2024</NumProcesso>", "<NumProcesso>16/2024</NumProcesso>");
}

const QString kFalha = TextosImportacao::kFalhaPrefixo;
const QString kAbortada = QStringLiteral("Operação abortada");
// The warning a file of another version gets, word for word.
const QString kAvisoVersao =
    QString::fromUtf8("A versão do aplicativo Ofertix está incompatível com a versão do arquivo importado, "
                      "entre em contato com a administração para providenciar a versão correta do "
                      "aplicativo ou acesse o Link na Barra de Menu para Download da Versão Atual do "
                      "Ofertix...");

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
        {"vappmin_antigo", "vappmin_antigo.xml", {}, kAbortada, {{Kind::Warning, kAvisoVersao}}},
        {"sem_vapp", "sem_vapp.xml", {}, kAbortada, {{Kind::Warning, kAvisoVersao}}},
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
        {"chave_repetida",
         nullptr,
         chaveRepetida,
         kFalha + "Violação de chave: o item 1 (produto 1001) aparece mais de uma vez no arquivo.",
         {}},
        {"restauracao_valor_simples",
         nullptr,
         [] { return EscreveProposta(PropostaItensExemplo(), false); },
         kFalha + "'$CO' não é um valor inteiro válido",
         {},
         true},
        {"restauracao_de_processo",
         nullptr,
         [] { return Bytes(Fixture("processos/processo_item.xml")); },
         kAbortada,
         {{Kind::Warning, kAvisoVersao}},
         true},
        {"restauracao_tipoxml_errado",
         nullptr,
         [] { return EscreveProposta(comCabecalho("TipoXML", "PROCESSO")); },
         kAbortada,
         {{Kind::Error, "Este documento XML não é referente a uma proposta!"}},
         true},
        {"restauracao_vappmin_antigo",
         nullptr,
         [] { return EscreveProposta(comCabecalho("vAPPMin", "OFTX1.00.31")); },
         kAbortada,
         {{Kind::Warning, kAvisoVersao}},
         true},
        // A price no money column can hold is refused before anything is written.
        {"restauracao_preco_fora_do_intervalo",
         nullptr,
         [] {
             PropostaTeste p = PropostaItensExemplo();
             DefineCampo(p.produtos[0].campos, "VlrUnitario", "1E20");
             return EscreveProposta(p);
         },
         kFalha + "Valor fora do intervalo permitido para valores monetários.",
         {},
         true},
        {"restauracao_data_invalida",
         nullptr,
         [] { return EscreveProposta(comCabecalho("DataGeracao", "2024-03-15")); },
         kFalha + "'2024-03-15' não é uma data e hora válida",
         {},
         true},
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
        Executa("UPDATE LIC_PRODUTO SET VLR_UNT = 3 WHERE SEQ = 2");
        Executa("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO) VALUES ('12345678000196', 'OUTRO', 2)");
        antes_ = bytesBanco();
        ASSERT_FALSE(antes_.isEmpty());
    }

    void confereIntacto() { EXPECT_EQ(bytesBanco(), antes_); }

    QByteArray antes_;
};

TEST_P(ArquivosRecusadosTest, RefusedWithItsMessageAndNothingChanges) {
    const Recusa& r = GetParam();
    const size_t caixasAntes = prompter_.boxes().size();
    QString arquivo =
        r.arquivo ? processo(QStringLiteral("recusados/") + r.arquivo) : caminho("recusado.xml");
    if (r.gera)
        GravaArquivo(arquivo, r.gera());
    QString obtida;
    if (r.restauracao) {
        obtida = restaura(arquivo);
    } else {
        prompter_.answer({true});
        obtida = importa(arquivo, kNomeA);
    }
    EXPECT_EQ(obtida, r.mensagem);
    std::vector<ScriptedPrompter::Box> caixas(prompter_.boxes().begin() + long(caixasAntes),
                                              prompter_.boxes().end());
    if (!r.restauracao)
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
